#pragma once
// The area chooser: the installed areas by country on three tabs, the selected area's details
// and an overview of the country with the frames of the area and its neighbours.

#include <QDialog>
#include <QImage>
#include <QString>

#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QGroupBox;
class QTabWidget;
class THlavicky;
class THlavickaOblasti;
class TPrehledOblasti;

class TFOblast : public QDialog {
  Q_OBJECT

 public:
  explicit TFOblast(QWidget* parent = nullptr);

  // Shows the areas of the list modally; true when the user confirmed a row, whose file base
  // name is then in KodOblasti.
  bool VyberMapu(THlavicky& hlavicky);

  // "mailto:" with the administrator's name followed by the address in angle brackets.
  static QString OdkazEmailu(const QString& jmeno, const QString& email);

  bool Potvrzeno = false;
  QString KodOblasti;
  // The plain overview pictures of Czechia and Slovakia that the catalogue's overview maps are
  // drawn onto; what is drawn there stays for the rest of the run.
  QImage IMapaCR;
  QImage IMapaSR;

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override;

 private:
  THlavicky* Hlavicky = nullptr;
  QTabWidget* PCOblasti;
  std::array<QListWidget*, 3> LVOblasti;
  QPushButton* BOtevrit;
  QPushButton* BStorno;
  QGroupBox* GBOblast;
  QLabel* LNazev;
  QLabel* LJmenoSpravce;
  QLabel* LEmailSpravce;
  QLabel* LAktualizace;
  QLabel* LPocetMist;
  QLabel* LPocetCest;
  QLabel* LPocetTextu;
  QLabel* LPocetFotek;
  QLabel* LPocetObjektu;
  QLabel* LSpojeni;
  QLabel* LID;
  QLabel* LMapa;
  QLabel* LWeb;
  TPrehledOblasti* Prehled;

  THlavickaOblasti* Vybrana() const;
  void NastavPrehled();
  void ZobrazDetail();
  void Potvrd();
};

extern TFOblast* FOblast;
