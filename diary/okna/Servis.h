#pragma once
// The service log window: one log of the diary folder at a time, its records narrowed by a day
// range, a bike and a component, with the total per currency and the count; logs chosen,
// created, saved, saved under a new name and removed, records added, edited and deleted.

#include <QDialog>
#include <QString>

#include <memory>

#include "diary/okna/TextyDeniku.h"
#include "diary/soubory/Servis.h"
#include "komponenty/Razeni.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;

class TFServis : public QDialog {
 public:
  explicit TFServis(QWidget* parent = nullptr);
  ~TFServis() override;

  // Modal; the result is the dialog's.
  int Zobraz();

  void NaplnServisy();
  void NactiServis();
  // The rows, the total and the count for the filters, sorted.
  void Obnov();
  void Serad();
  void PridejZaznam();
  void UpravZaznam();
  void SmazZaznam();
  // Whether the caller may go on: the log saved, its changes dropped, or nothing to ask.
  bool DotazNaUlozeni();
  bool UlozJako();
  // The user's choice of another log in CServisy.
  void CServisyChange(int index);
  void BNovyDenikClick();
  void BUlozitClick();
  void BOdstranitClick();
  void LVZaznamyColumnClick(int sloupec);

  TTextyServis Texty;
  // The log's file inside the diary folder: its name and ".svs"; empty while it is unnamed.
  QString NazevServisu;
  TRazeni RazeniZaznamu;
  const TServis& Servis() const { return *AktualniServis; }
  // The log's file was not read whole: Save does not write over it.
  bool Neuplny() const { return neuplny_; }

  QFrame* PDenik;
  QLabel* LOtevrenyDenik;
  QComboBox* CServisy;
  QPushButton* BNovyDenik;
  QPushButton* BUlozit;
  QPushButton* BUlozitJako;
  QPushButton* BOdstranit;
  QPushButton* BZavrit;
  QTreeWidget* LVZaznamy;
  QFrame* Panel1;
  QPushButton* BNovy;
  QPushButton* BUpravit;
  QPushButton* BSmazat;
  QDateEdit* DTOd;
  QDateEdit* DTDo;
  QComboBox* CKolo;
  QComboBox* CKomponenta;
  QLabel* LCena2;
  QLabel* LPocet2;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* udalost) override;
  bool eventFilter(QObject* objekt, QEvent* udalost) override;

 private:
  std::unique_ptr<TServis> AktualniServis;
  bool Nacitani = false;
  bool neuplny_ = false;

  QString Soubor() const;
  bool Ulozeny() const;
  TVyberZaznamu Vyber() const;
  void NactiFiltry();
  void ZobrazSoucty();
  // The log replaced by an empty, unnamed one.
  void Vyprazdni();
  // The file is the log's own, which was not read whole: shown, and true.
  bool Chraneny(const QString& soubor);
  // Writes the log to its file; a failure, or a file not read whole, is shown.
  bool Zapis();
  void VyberPolozku(const QString& nazev);
};

extern TFServis* FServis;
