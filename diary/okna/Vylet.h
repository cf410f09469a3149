#pragma once
// The trip dialog: one trip's binding to a stored route of a map or to a route file, its name,
// day, times, weather, wind and description, and its cycle-computer values with the bike.

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>

#include <memory>

#include "diary/okna/TextyDeniku.h"
#include "nazvy/NazvyKonstant.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class THlavicky;
class THlavickyTras;
class TPopis;
class TSkupinaPolozek;
class TVylet;

class TFVylet : public QDialog {
 public:
  enum : int { RezimNovy = 0, RezimUprava = 1, RezimProhlizeni = 2 };

  explicit TFVylet(QWidget* parent = nullptr);
  ~TFVylet() override;

  // Whether the user confirmed with OK; in mode 2 nothing goes back into the trip.
  bool Proved(int rezim, const THlavicky* hlavicky, TVylet& vylet, const TNazvyKonstant& nazvy);

  void RBTrasaNeClick();
  void RBTrasaRegClick();
  void RBTrasaSouborClick();
  void COblastChange();
  // The user's choice of a route.
  void CTrasaChange();
  void ESouborChange();
  void BOKClick();
  // The route file chosen by browsing: its length and heights fill the empty edits.
  void NactiSouborTrasy(const QString& soubor);
  void EDelkaExit();
  void EAVSExit();
  void ECasExit();
  // The first item whose lower-cased caption begins with the typed character.
  void COblastKeyPress(QComboBox* box, QChar znak);

  bool Potvrzeno = false;
  bool ZmenaTrasy = false;
  TTextyVylet Texty;
  // A number or time that does not convert names its field; "#" the text, "$" the field.
  QString ZpravaChybneCislo = QString::fromUtf16(u"„#“ v poli „$“ není číslo.");
  QString ZpravaChybnyCas = QString::fromUtf16(u"„#“ v poli „$“ není čas v rozsahu 00:00 až 23:59.");

  QRadioButton* RBTrasaNe;
  QRadioButton* RBTrasaReg;
  QFrame* PTrasa;
  QComboBox* COblast;
  QComboBox* CTrasa;
  QRadioButton* RBTrasaSoubor;
  QLineEdit* ESoubor;
  QPushButton* BProchazet;
  QLineEdit* ENazev;
  QDateEdit* DTDatum;
  QLineEdit* EOd;
  QLineEdit* EDo;
  QComboBox* CPocasi;
  QComboBox* CVitr;
  TPopis* MPoznamka;
  QGroupBox* GBTachometr;
  QLineEdit* EDelka;
  QLineEdit* EAVS;
  QLineEdit* EMAX;
  QLineEdit* ECas;
  QLineEdit* ENastVyska;
  QLineEdit* ESjetaVyska;
  QLineEdit* EKadence;
  QLineEdit* EEnergie;
  QLineEdit* EPrumTep;
  QLineEdit* EMaxTep;
  QFrame* PKolo;
  QComboBox* CKolo;
  QPushButton* BPridat;
  QPushButton* BOdstranit;
  QPushButton* BOK;
  QPushButton* BStorno;
  QProgressBar* Progress;
  const QList<QIcon> ILPocasiVetry;

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override;

 private:
  const THlavicky* HlavickyOblasti = nullptr;
  std::unique_ptr<THlavickyTras> TrasyOblasti;
  QButtonGroup* vazba_;
  TSkupinaPolozek* kola_;

  QList<QLineEdit*> CiselnaPole() const;
  void NaplnTrasy(qint32 idTrasy);
  qint32 IdVybraneOblasti() const;
  qint32 IdVybraneTrasy() const;
  // Every number and time converts; the first that does not is shown with its field.
  bool HodnotyPlati();
  void Zkopiruj(TVylet& vylet);
};

extern TFVylet* FVylet;
