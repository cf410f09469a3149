#pragma once
// The main window, owner of the shared model objects for the whole run: the area catalogue, the
// open area with its map view, the current route with its profile, and the names table.
//
// Where each concern lives: Unit1.cpp construction, creation step and destruction;
// Unit1Nabidky.cpp the menus and the tool bar; Unit1Panely.cpp the map, place-list and route
// panels; Unit1Start.cpp showing, first activation, the splash fade, the window state and the
// close; Unit1Jazyk.cpp the language file; Unit1Oblasti.cpp and Unit1Trasy.cpp the area and route
// steps start-up and shutdown call; Unit1Prikazy.cpp the commands served here; Unit1Nastaveni.cpp
// the settings command; Unit1Bublina.cpp the hover bubbles.

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include "app/NazvyKonstant.h"
#include "app/TextyAdmin.h"
#include "app/TextyOken.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolButton;
class QTreeWidget;
class TEntita;
class THlavicky;
class THrana;
class TMapa;
class TOblast;
class TPlochaObrazu;
class TProfil;
class TProgress;
class TRegistr;
class TStat;
class TTrasa;
class TVektorEntit;
class TVektorHran;
class TVektorUzlu;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // argumenty as on the command line, the program's path first; only the next one is read.
  explicit TForm1(const QStringList& argumenty = {}, QWidget* parent = nullptr);
  ~TForm1() override;

  // Start-up (Unit1Start.cpp).
  void FormShow();
  // The first-activation steps, once per run; later activations do nothing.
  void FormActivate();
  void TUvodTimer();
  // True when the window may close: nothing to save, saved, or not to be saved.
  bool FormCloseQuery();
  void FormClose();
  void FormDestroy();
  // The window state of the registry: read at the first activation, ending with the command
  // line; written at the close.
  void NactiNastaveni();
  void UlozNastaveni();

  // The language of the settings applied to every window in creation order, the names table
  // and the message texts (Unit1Jazyk.cpp).
  void NactiJazyk();

  // The settings dialog run, and what it confirmed applied at once (Unit1Nastaveni.cpp).
  void MNastaveniClick();

  // Hover bubbles (Unit1Bublina.cpp). The map's and the profile's mouse moves call the first
  // when the pointer left its pixel, with oblasti over the map, and the second after it, with
  // the bubble setting of that control.
  void SkryjBubliny(bool oblasti);
  void NatahniBublinu(bool povoleno);
  void TBublinaTimer();

  // Areas (Unit1Oblasti.cpp).
  bool OtevriOblasti(const QString& seznam);
  void OtevriOblast(const QString& nazev);
  void ZavriOblast();
  bool DotazUlozitOblast();
  bool UlozOblast();
  // The open area's changed mark: "Uložit mapu" enabled, the menu item with its tool button.
  // Read from the button: a hidden menu item reads as disabled whatever it was set to.
  bool OblastZmenena() const;
  void NastavZmenuOblasti(bool zmenena);

  // Routes (Unit1Trasy.cpp).
  void OtevriTrasu(const QString& soubor);
  bool DotazUlozitTrasu();
  // The itinerary columns of this window and the diary as the settings show and size them.
  void NastavSloupceItinerare();

  // The map bitmap and the place lists' first columns after a size change.
  void PrizpusobRozmery();

  // The administration commands shown exactly while MRezimAdmin is checked.
  void ZobrazPrikazyAdministrace();

  // Commands (Unit1Prikazy.cpp).
  void MKonecClick();
  // Also enables the administration menu and its tool button with the mode.
  void MRezimAdminClick();
  void MOAplikaciClick();
  void MTemataNapovedyClick();
  void MStrankyProduktuClick();
  void MAktualizaceClick();
  void MFAQClick();
  void MKontaktClick();

  // Owned for the whole run.
  TStat* Stat = nullptr;
  // Owned; null while no area is open.
  TOblast* Oblast = nullptr;
  TMapa* Mapa = nullptr;
  // Owned; recreated for every display of a route.
  TProfil* Profil = nullptr;
  // Owned; null while there is none.
  TTrasa* Trasa = nullptr;
  // What the last right click on the map hit; they borrow what they hold.
  TVektorUzlu* VybraneUzly = nullptr;
  TVektorHran* VybraneHrany = nullptr;
  TVektorEntit* VybraneEntity = nullptr;
  THlavicky* OblastiPodMysi = nullptr;
  // The pointer's last position and the last mouse-down point, pixels of the control under it.
  qint32 MysX = 0;
  qint32 MysY = 0;
  qint32 MysDoleX = 0;
  qint32 MysDoleY = 0;
  // The map's drags.
  bool TazeniRamecku = false;
  bool TazeniMapy = false;
  bool MenuOtevreno = false;
  bool Dvojklik = false;
  // A place is marked on the map while the pointer rests on a list row.
  bool OznacenoMisto = false;
  bool TrasaZmenena = false;
  bool TrasaOblasti = false;
  // 0 the map, 1 the profile, 2 a list.
  quint8 MysNad = 0;
  bool PrvniAktivace = true;
  bool SpojeneOblasti = false;
  QList<qint32> IdSpojenychOblasti;
  QString SouborTrasy;
  // Pending objects of point picking, owned; the path being split belongs to the area.
  THrana* NovaHrana = nullptr;
  THrana* DelenaHrana = nullptr;
  TEntita* NovaEntita = nullptr;
  // The route file named on the command line, empty when none.
  QString ParametrTrasy;

  TTextyForm1 Texty;
  // Empty until the language file is read.
  TNazvyKonstant NazvyKonstant;
  // Held here for the administration panel, which asks with them when it deletes.
  TTextyAdmin TextyAdmin;

  // Main menu.
  QMenuBar* MainMenu1;
  QMenu* MSoubor;
  QAction* MOtevritOblast;
  QMenu* MPripojitOblast;
  QAction* MUlozitOblast;
  QAction* MNovaTrasa;
  QMenu* MOtevritTrasu;
  QAction* MOtevritSoub;
  QAction* MOtevritReg;
  QAction* MOtevritZnacene;
  QAction* MUlozitTrasu;
  QMenu* MUlozitTrasuJako;
  QAction* MUlozitSoub;
  QAction* MUlozitReg;
  QAction* MVlastnostiTrasy;
  QMenu* MExport;
  QAction* MExportObrazku;
  QAction* MExportHtml;
  QAction* MExportOzi;
  QAction* MExportCSV;
  QAction* MExportXml;
  QAction* MExportOnLineDenik;
  QMenu* MImport;
  QAction* GPSsouboru1;
  QAction* Geocache1;
  QMenu* MTisk;
  QAction* MTiskProfilu;
  QAction* MTiskItinerare;
  QAction* MTiskMapy;
  QAction* MTiskStatistiky;
  QAction* MKonec;
  QMenu* MFunkce;
  QAction* MDenik;
  QAction* MServis;
  QAction* MGeocaching;
  QAction* MGps;
  QAction* MPravitko;
  QAction* MRezimAdmin;
  QAction* MOtocitTrasu;
  QAction* MUzavritTrasu;
  QAction* MFotogalerie;
  QAction* MNastaveni;
  QAction* MJazyk;
  QMenu* MAdministrace;
  QAction* MPanelAdministrace;
  QAction* MMedia;
  QAction* MVytvoritMisto;
  QAction* MVytvoritCestu;
  QAction* MVytvoritObjekt;
  QAction* MVlastnostiCest;
  QAction* MVlozit;
  QAction* MZobrazovatOznaceni;
  QAction* MExportOblastiDoWPT;
  QMenu* MNapoveda;
  QAction* MTemataNapovedy;
  QAction* MVysvtlivky;
  QAction* MStrankyProduktu;
  QMenu* MStrankaOblasti;
  QAction* MAktualizace;
  QAction* MFAQ;
  QAction* MKontakt;
  QAction* MOAplikaci;

  // Pop-up menus of the place list, the key-place list and the map.
  QMenu* PopUpMista;
  QAction* MOdstranit;
  QMenu* PopUpPruchozi;
  QMenu* PopUpMapa;

  // The top panel: tool bar, partner label and logo, progress bar.
  QWidget* PHorni;
  QWidget* TB;
  QToolButton* BOtevritOblast;
  QToolButton* BUlozitOblast;
  QToolButton* BNovaTrasa;
  QToolButton* BOtevritTrasu;
  QToolButton* BUlozitTrasu;
  QToolButton* BOtevritReg;
  QToolButton* BOtevritZnacene;
  QToolButton* BDenik;
  QToolButton* BServis;
  QToolButton* BGeocaching;
  QToolButton* BGps;
  QToolButton* BPravitko;
  QToolButton* BAdministrace;
  QToolButton* BOtocitTrasu;
  QToolButton* BUzavritTrasu;
  QToolButton* BNastaveni;
  QToolButton* BCelaMapa;
  QToolButton* BPriblizitMapu;
  QToolButton* BOddalitMapu;
  QToolButton* BZoomTrasa;
  QToolButton* BPriblizitProfil;
  QToolButton* BOddalitProfil;
  QToolButton* BNapoveda;
  QLabel* LPartner;
  QLabel* IOrvenda;
  TProgress* Progress;

  // The map panel. IMapa and PBMapa are one control: it holds the bitmap the map view draws
  // onto and receives the mouse.
  QSplitter* SPravy;
  QSplitter* SDolni;
  QWidget* PMapa;
  TPlochaObrazu* IMapa;
  TPlochaObrazu* PBMapa;
  QScrollBar* SBMapaHoriz;
  QScrollBar* SBMapaVert;

  // The right-hand panel: the place list and the key places.
  QWidget* PLevy;
  QGroupBox* GBMista;
  QLabel* LMista;
  QLabel* LHledat;
  QLineEdit* EMisto;
  QPushButton* BZobrazInfo;
  QPushButton* BPridejMisto;
  QPushButton* BMapa;
  QTreeWidget* LVMista;
  QGroupBox* GBTrasa;
  QLabel* LKlicovaMista;
  QPushButton* BNajdiTrasu;
  QPushButton* BObnovitTrasu;
  QPushButton* BPruchoziPred;
  QPushButton* BPruchoziZa;
  QPushButton* BPruchoziSmaz;
  QPushButton* BitBtn1;
  QTreeWidget* LVPruchoziMista;

  // The route panel, hidden until a route is shown: profile, itinerary and statistics.
  QWidget* PTrasa;
  QTabBar* TSTrasa;
  QStackedWidget* StranyTrasy;
  QWidget* PProfil;
  QWidget* Panel3;
  TPlochaObrazu* IMeritkoY;
  TPlochaObrazu* IProfil;
  QScrollBar* SBProfilHoriz;
  QScrollBar* SBProfilVert;
  QTreeWidget* LVItinerar;
  QTreeWidget* LVStatistika;

  // 500 ms after the mouse rests; off at start.
  QTimer* TBublina;
  // The splash fade; off until the first activation's steps are done.
  QTimer* TUvod;

 protected:
  void showEvent(QShowEvent* udalost) override;
  void changeEvent(QEvent* udalost) override;
  void closeEvent(QCloseEvent* udalost) override;
  void resizeEvent(QResizeEvent* udalost) override;

 private:
  void VytvorNabidky();
  void VytvorNastrojovouListu();
  void VytvorPanely();
  QWidget* VytvorPanelMapy();
  QWidget* VytvorPravyPanel();
  QWidget* VytvorPanelTrasy();
  void FormCreate(const TRegistr& registr);
  // The current route after the settings changed: drawn again on the map; the legs found under
  // the old search options dropped, or, when those stayed, the profile scrolled to its end.
  void ObnovTrasuPoNastaveni();
};

extern TForm1* Form1;
