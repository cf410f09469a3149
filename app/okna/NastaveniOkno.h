#pragma once
// The settings dialog: five tabs over the settings object, copied into the controls when it
// opens and back into the object only on OK, which also stores them; "Storno" changes nothing.

#include <QDialog>

#include "app/jazyk/TextyOken.h"
#include "model/Pismo.h"

class QCheckBox;
class QColorDialog;
class QComboBox;
class QFontDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TBarevnyPanel;
class TFNast;

class TFNastOkno : public QDialog {
  Q_OBJECT

 public:
  // The dialog edits the given object, which outlives it.
  explicit TFNastOkno(TFNast& nastaveni, QWidget* parent = nullptr);

  // Runs the dialog modally; true when the user pressed OK. Then the object holds the options
  // of the controls and they are stored; otherwise the object is as it was, but after a reset
  // to the defaults, which cannot be taken back.
  bool Proved();
  // The languages offered: the base names of the ".ini" files of the language folder, those
  // only that are bare names.
  void NaplnJazyky();
  void NaplnOvladace();
  void PrevezmiOvladace();

  TTextyNast Texty;

  QTabWidget* PC;
  QWidget* TSTrasa;
  QWidget* TSProfil;
  QWidget* TSMapa;
  QWidget* TSItinerar;
  QWidget* TSProstredi;
  QPushButton* BOK;
  QPushButton* BStorno;
  QPushButton* BitBtn1;
  QColorDialog* CD;
  QFontDialog* FD;

  // The route search.
  QLabel* LTPovrchyCest;
  QListWidget* CLBTrasaTyp;  // path classes 0 to 10
  QLabel* LTLetniZnaceniCest;
  QCheckBox* CBTZimniZnaceniCest;
  QListWidget* CLBTrasaZnaceniSport;  // ski-trail markings 1 to 9
  QLabel* Label2;
  QRadioButton* RBTVzdalenost;
  QRadioButton* RBTNastoupani;
  QRadioButton* RBTSilnice;
  QRadioButton* RBTMTB;
  QCheckBox* CBTZakaz;
  QCheckBox* CBTrasaOkamzite;

  // The elevation profile.
  QLabel* LPInfo1;
  QLabel* LPInfo2;
  QGroupBox* GBPZobrazovat;
  QCheckBox* CBPPesiZnaceni;
  QCheckBox* CBPSportZnaceni;
  QCheckBox* CBPTypCesty;
  QCheckBox* CBPTypMista;
  QCheckBox* CBPNazev;
  QCheckBox* CBPMrizkaX;
  QCheckBox* CBPMrizkaY;
  QCheckBox* CBPPoznMist;
  QCheckBox* CBPPoznCest;
  QCheckBox* CBPPohostin;
  QCheckBox* CBPBublina;
  QGroupBox* GBPMeritkoX;
  QRadioButton* RBPAutoX;
  QRadioButton* RBPNeAutoX;
  QSpinBox* SEPX;
  QGroupBox* GBPMeritkoY;
  QRadioButton* RBPAutoY;
  QRadioButton* RBPNeAutoY;
  QSpinBox* SEPY;
  QCheckBox* CBPMinY;
  QSpinBox* CSPHodnotaMinY;
  QCheckBox* CBPMaxY;
  QSpinBox* CSPHodnotaMaxY;
  QGroupBox* GBPNazvyMist;
  QPushButton* BPFont;
  QLineEdit* EPUkazkovyText;
  QCheckBox* CBPPodkladNazvu;
  TBarevnyPanel* PPBarvaPodkladuNazvu;
  QGroupBox* GBBarvy;
  TBarevnyPanel* PPBarvaPodkladu;
  TBarevnyPanel* PPBarvaMrizek;
  TBarevnyPanel* PPBarvaOs;
  QCheckBox* CBPNebe;
  QRadioButton* RBPJednaBarvaNebe;
  QRadioButton* RBPBarevnyPrechodNebe;
  TBarevnyPanel* PPBarvaNebe1;
  TBarevnyPanel* PPBarvaNebe2;
  QCheckBox* CBPZeme;
  QRadioButton* RBPJednaBarvaZeme;
  QRadioButton* RBPBarevnyPrechodZeme;
  TBarevnyPanel* PPBarvaZeme1;
  TBarevnyPanel* PPBarvaZeme2;
  QCheckBox* CBPKrivka;
  TBarevnyPanel* PPBarvaKrivky;

  // The map.
  QLabel* LMInfo1;
  QLabel* LMInfo2;
  QGroupBox* GBMZobrazovat;
  QCheckBox* CBMPesiZnaceni;
  QCheckBox* CBMSportZnaceni;
  QCheckBox* CBMTypMista;
  QCheckBox* CBMNazev;
  QCheckBox* CBMObjekty;
  QCheckBox* CBMTypSamotnehoMista;
  QCheckBox* CBMSamotnyNazev;
  QCheckBox* CBMNazevObjektu;
  QCheckBox* CBMBublina;
  QCheckBox* CBMMeritko;
  QCheckBox* CBMCislaTras;
  QCheckBox* CBMPohostin;
  QCheckBox* CBMTuristickeZnamky;
  QGroupBox* GBMTrasa;
  TBarevnyPanel* PMBarvaTrasy;
  QSpinBox* SEMSirkaTrasy;
  QGroupBox* GBMNazvy;
  TBarevnyPanel* PMBarvaMista;
  QPushButton* BMFont;
  QLineEdit* EMUkazkovyText;
  QCheckBox* CBMPodkladNazvu;
  TBarevnyPanel* PMBarvaPodkladuNazvu;
  QCheckBox* CBMOznacovatNazvy;
  QGroupBox* GBMStopa;
  TBarevnyPanel* PMBarvaStopy;
  QSpinBox* SEMSirkaStopy;
  TBarevnyPanel* PMBarvaBodu;
  QSpinBox* SEMSirkaBodu;

  // The itinerary.
  QLabel* LIZobrazitSloupce;
  QListWidget* CLBItinerar;  // one row per itinerary column
  QCheckBox* CBINepojmenovane;

  // The environment.
  QLabel* LCJazyk;
  QComboBox* CCJazyk;
  QCheckBox* CBCOtevreniOblasti;
  QCheckBox* CBCZalohovatOblast;
  QCheckBox* CBCZalohovatTrasy;
  QCheckBox* CBCUplneSeznamy;

 protected:
  void keyPressEvent(QKeyEvent* udalost) override;

 private:
  QWidget* VytvorTrasu();
  QWidget* VytvorProfil();
  QWidget* VytvorMapu();
  QWidget* VytvorItinerar();
  QWidget* VytvorProstredi();
  void Propoj();
  void FormCreate();

  void BOKClick();
  void BitBtn1Click();
  void PPBarvaNebeClick(TBarevnyPanel* panel);
  void BPFontClick();
  void BMFontClick();
  void CBPZemeClick();
  void CBPKrivkaClick();
  void CBPTypCestyClick();
  void RBPBarevnyPrechodClick();
  void CBTZimniZnaceniCestClick();
  void CBINepojmenovaneClick();
  void ZmenaHledani();

  // The font dialog for one sample field, its chosen face and size taken into the font.
  void VyberPismo(TPismo& pismo, QLineEdit* ukazka);
  // The colour dialog for the font's colour, opened by a click on the sample field.
  void VyberBarvuPisma(TPismo& pismo, QLineEdit* ukazka);
  static void UkazPismo(const TPismo& pismo, QLineEdit* ukazka);

  TFNast& nastaveni_;
  // The fonts as the sample fields show them, taken over on OK.
  TPismo pismoProfilu_;
  TPismo pismoMapy_;
};

extern TFNastOkno* FNastOkno;
