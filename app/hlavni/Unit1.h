#pragma once
// The main window, owner of the shared model objects for the whole run: the area catalogue, the
// open area with its map view, the current route with its profile, and the names table.
//
// Where each concern lives: Unit1.cpp construction, creation step and destruction;
// Unit1Nabidky.cpp the menus and the tool bar; Unit1Panely.cpp the map, place-list and route
// panels; Unit1Start.cpp showing, first activation, the splash fade, the window state and the
// close; Unit1Jazyk.cpp the language file; Unit1Oblasti.cpp opening, closing and saving areas,
// Unit1Pripojeni.cpp joining them and the two area submenus; Unit1Mapa.cpp the map panel's
// mouse, scroll bars, tool buttons and size; Unit1Pravitko.cpp the ruler, the legend and the
// point picker's completion steps; Unit1Pruchozi.cpp the key places and the find box;
// Unit1Hledani.cpp the route driver and closing a route; Unit1ZobrazTrasy.cpp the route shown in
// the map, the profile and the route lists; Unit1Trasy.cpp the itinerary columns;
// Unit1PrikazyTras.cpp the route commands; Unit1PopUpMapa.cpp the map's pop-up menu;
// Unit1Profil.cpp the profile panel; Unit1Obnova.cpp the refresh after the area was edited;
// Unit1Stav.cpp the windows' state; Unit1Klavesy.cpp keys, the wheel and the double click;
// Unit1Prikazy.cpp the commands served here; Unit1Nastaveni.cpp the settings command;
// Unit1Bublina.cpp the hover bubbles; Unit1Export.cpp the route exports to files; Unit1Tisk.cpp
// printing.

#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

#include "admin/okna/TextyAdmin.h"
#include "app/jazyk/TextyOken.h"
#include "mapview/PredaniVyberu.h"
#include "nazvy/NazvyKonstant.h"
#include "route/IkonyMist.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPoint;
class QPrinter;
class QPushButton;
class QScrollBar;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDialogUlozeni;
class TEntita;
class THlavicky;
class THlavickaOblasti;
class THrana;
class TMapa;
class TOblast;
class TPlochaObrazu;
class TPosuvnikMapy;
class TProfil;
class TProgress;
class TPrubeh;
class TRegistr;
class TStat;
class TTrasa;
class TUzel;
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
  // "X", "Y", "Sirka" and "Vyska" of the window: its outer left and top edges, frame included,
  // and its inner size; read once, before the window is first shown when it is shown at all.
  void NactiPolohu(const TRegistr& registr);
  void setVisible(bool viditelne) override;
  // One window's size, maximised state and the column widths of its list views, in the
  // window's own section (Unit1Stav.cpp); a list view with Tag -1 is left out.
  void NactiRozmeryOkna(const TRegistr& registr, QWidget* okno);
  void UlozRozmeryOkna(TRegistr& registr, const QWidget* okno);

  // The language of the settings applied to every window in creation order, the names table
  // and the message texts (Unit1Jazyk.cpp).
  void NactiJazyk();
  // The hidden command that writes a language template of every key into the file chosen in
  // SDJazyk (Unit1JazykSablona.cpp); a file not written is reported with why. Tests answer in
  // the dialog's place.
  void MJazykClick();
  std::function<QString()> VyberSouborJazyka;
  QString SpustSDJazyk();
  TDialogUlozeni* SDJazyk = nullptr;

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
  // False, reported, when its file could not be read; what the reading passed over goes to
  // vynechano. The area is open all the same.
  bool OtevriOblast(const QString& nazev, QString* vynechano = nullptr);
  void ZavriOblast();
  bool DotazUlozitOblast();
  bool UlozOblast();
  // The open area's changed mark: "Uložit mapu" enabled, the menu item with its tool button.
  // Read from the button: a hidden menu item reads as disabled whatever it was set to.
  bool OblastZmenena() const;
  void NastavZmenuOblasti(bool zmenena);

  // Routes (Unit1Trasy.cpp).
  // The itinerary columns of this window and the diary as the settings show and size them.
  void NastavSloupceItinerare();

  // The map bitmap, the map view and the place lists' first columns after a size change.
  void PrizpusobRozmery();

  // The administration commands shown exactly while MRezimAdmin is checked.
  void ZobrazPrikazyAdministrace();

  // Areas: the chooser's command, the save command, the map pop-up's and the two submenus'
  // area items, whose Tag is the area id (Unit1Oblasti.cpp, Unit1Pripojeni.cpp).
  void OtevriOblastDialogem();
  void MOtevritOblastClick();
  void MUlozitOblastClick();
  void PopUpMapaOblastClick(const QAction* polozka);
  // Another area instead of the open one, once a changed area and route were offered for
  // saving; the caption names it.
  void PrejdiNaOblast(const QString& nazev);
  void PripojOblast(const QString& nazev);
  void NaplnPripojitOblast();
  void MPripojOblastClick(const QAction* polozka);
  void MStrankaOblastiClick(const QAction* polozka);
  // An item of "Stránka mapy" for an area with an id above 0, the submenu then enabled.
  void PridejStrankuOblasti(const THlavickaOblasti& hlavicka);
  // LVMista with the open area's places: every one while the administration mode is on.
  void NaplnSeznamMist(int podil);

  // The map panel (Unit1Mapa.cpp). Pixels are those of PBMapa.
  void Image3MouseDown(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, qint32 x, qint32 y);
  void Image3MouseMove(qint32 x, qint32 y);
  void Image3MouseUp(Qt::MouseButton tlacitko, qint32 x, qint32 y);
  // Once the user lets go of either bar.
  void SBMapaVertScroll();
  void FormResize();
  void BCelaMapaClick();
  void BPriblizitMapuClick();
  void BOddalitMapuClick();
  // The map drawn whole with the current route, no selected place and the visible places
  // rebuilt; the bars show the view.
  void PrekresliMapu();
  // A new drawing on the screen: the zoom outline gone, the bars showing the view.
  void UkazMapu();
  // The map view attached to the map bitmap at the control's size; scale and origin stay.
  void PripojMapu();
  // The whole area fitted and drawn without a route, as an area that was just opened or joined.
  void NakresliCelouOblast();
  // A right click on the map with no drag active; the map's pop-up menu is built here.
  void ZobrazPopUpMapa(qint32 x, qint32 y);
  // After the map panel changed its size with an area open; the route display lays out the
  // profile's bars here.
  void PoZmeneRozmeru();

  // The ruler and the legend (Unit1Pravitko.cpp). PripojPravitko hands the ruler window, once
  // it exists, where the picked objects go and the completion steps, and draws its rubber band
  // over the map.
  void PripojPravitko();
  void ZrusMereniPravitka();
  void MPravitkoClick();
  void MVysvtlivkyClick();
  // The GPS records window (Unit1Gps.cpp). PripojGps, once the window and its detail window
  // exist, connects the commands and hands the detail window the profile settings.
  void PripojGps();
  void MGpsClick();
  void GPSsouboru1Click();
  // The geocache window (Unit1Gps.cpp), the same way.
  void MGeocachingClick();
  void Geocache1Click();
  // A tool window at the top left of the client area, below the top panel.
  void UmistiNastroj(QWidget* okno) const;
  // The point picker's completion steps, which hand the picked object to its editor, and the
  // administration's commands (Unit1Vytvoreni.cpp).
  void DokonciNoveMisto(std::unique_ptr<TUzel> misto);
  void VlozMistoDoCesty(std::unique_ptr<TUzel> misto);
  void DokonciNovouCestu();
  void DokonciNovyObjekt();
  void MVytvoritMistoClick();
  void MVytvoritCestuClick();
  void MVytvoritObjektClick();
  // The first line of the clipboard, when it opens with a known prefix.
  void MVlozitClick();
  void MOdstranitClick();
  void MMediaClick();
  // The administration panel (Unit1Administrace.cpp); after a change, the deleted places' rows
  // dropped, the lists, map, route and area submenu made current and a pick on the map ended.
  void MPanelAdministraceClick();
  void ObnovPoAdministraci(const QList<const TUzel*>& smazana);
  void UkonciVyberNaMape();
  // Key places and the route through them (Unit1Pruchozi.cpp, Unit1Hledani.cpp), the route
  // shown in the map, the profile and the route lists (Unit1ZobrazTrasy.cpp).
  //
  // The current route through all key places, the legs searched between neighbours; with
  // zpravy the user is told why there is none, and the current route stays as it was.
  void NajdiTrasu(bool zpravy, bool priblizit);
  // The place as a key place at the index; a place without any path is refused.
  void PridejMistoDoTrasy(int index, TUzel* uzel);
  void OdstranMistoZTrasy();
  // The selected key place, found at index odkud, put where the key place kam stands.
  void PresunMisto(int odkud, int kam);
  // Every item's caption and icon again from its place, after places were edited.
  void ObnovNazvyMist(QTreeWidget* seznam);
  // Drops the current route and the leg cache, with vcetneMist also the key places.
  void ZavriTrasu(bool vcetneMist);
  void BNajdiTrasuClick();
  void BPridejMistoClick();
  // Whether a drag from the given list may end on the key places.
  bool LVPruchoziMistaDragOver(const QObject* zdroj) const;
  // bod: viewport pixel of the key-place list.
  void LVPruchoziMistaDragDrop(const QObject* zdroj, const QPoint& bod);
  void BPruchoziPredClick();
  void BPruchoziZaClick();
  void BPruchoziSmazClick();
  void LVPruchoziMistaKeyUp(int klavesa);
  // The place editor on the selected place: it edits in administration mode, else shows.
  void BZobrazInfoClick();
  void LVPruchoziMistaDblClick();
  void LVItinerarDblClick();
  // Enter shows the selected place, also in administration mode.
  void LVItinerarKeyUp(int klavesa);
  void LVPruchoziMistaInsert();
  void LVPruchoziMistaDeletion();
  void LVPruchoziMistaSelectItem();
  void LVMistaSelectItem();
  // The typed prefix finds the first place of the list and completes the text to its name.
  void EMistoChange(const QString& text);
  // True when the key was taken here and goes no further.
  bool EMistoKeyPress(int klavesa);
  // The current route, which must exist, into the route lists, the profile and the map; the
  // bar moves by the share and is not set back.
  void ZobrazTrasu(bool itinerar, bool prekreslitMapu, bool priblizit, TPrubeh* prubeh, int podil);
  // The profile images placed and the profile's scroll bars set up, their positions kept; also
  // after the window's size changed.
  void NastavPosuvnikyProfilu();
  // The map fitted to the current route and drawn again: the whole-route tool button.
  void ZobrazCelouTrasu();
  void SBProfilHorizChange(int pozice);
  void SBProfilVertChange(int pozice);
  void BObnovitTrasuClick();
  // The place highlighted on the map when the settings ask for it and the map shows it.
  void OznacMistoVMape(TUzel* uzel);
  // Place kinds, markings and path classes for the map, the profile and the route lists; the
  // statistics rows' icons.
  const TIkonyMist ILItinerar;
  const TIkonyMist ILStatistika;
  // The route panel's height, kept while the panel is hidden, whose splitter then gives it none.
  qint32 VyskaPanelTrasy = 218;

  // Keys, the mouse wheel, the double click on the map and the rows followed on the map
  // (Unit1Klavesy.cpp).
  //
  // The key-down step of the window and of its fourteen controls that take keys; true when the
  // key was used up and reaches no control.
  bool FormKeyDown(int klavesa, Qt::KeyboardModifiers klavesy);
  // delta: the wheel's angle, positive forward; true when the wheel was used here.
  bool FormMouseWheel(int delta);
  // Enter in the place list puts the selected place into the key places; true when taken.
  bool LVMistaKeyPress(int klavesa);
  void PBMapaDblClick();
  // The selected place of the place list fitted with its paths' far ends and marked.
  void BMapaClick();
  // A selected row that holds a place: the map centred on it, the place marked.
  void LVItinerarSelectItem();
  void LVStatistikaSelectItem();
  // The pointer over one of the lists: the wheel is left to the list.
  void LVStatistikaMouseMove();

  // Route commands (Unit1PrikazyTras.cpp): where the current route is saved follows from
  // SouborTrasy (a route file, which wins) and TrasaOblasti (an entry of the stored routes).
  //
  // A route file with the areas it needs opened first; also for the command line.
  void OtevriTrasu(const QString& soubor);
  // Asks to save a changed route and saves it. False when the caller must not go on: the user
  // cancelled, or the save failed and the route stays changed.
  bool DotazUlozitTrasu();
  // nova goes to the stored routes in place of the entry with the id of stara, when given, and
  // the stored-routes file is written. False, reported, when it could not be written.
  bool UlozTrasuDoOblasti(const TTrasa* stara, TTrasa* nova);
  bool UlozTrasuJako();
  bool UlozTrasuDoSouboru();
  // The route just opened shown, with its places as the key places.
  void ZobrazOtevrenouTrasu();
  void MNovaTrasaClick();
  void MOtevritTrasuClick();
  void MImportTrasyClick();
  void MUlozitTrasuClick();
  void MUlozitTrasuJakoClick();
  void MExportTrasyClick();
  // The current route as a web page.
  void MExportHtmlClick();
  void MOtocitTrasuClick();
  void MUzavritTrasuClick();
  void MVlastnostiTrasyClick();
  void MVlastnostiCestClick();
  void MOtevritZnaceneClick();
  // The route file chosen in the save (ulozit) or the open dialog, empty when cancelled; tests
  // answer here in the dialogs' place.
  std::function<QString(bool ulozit)> VyberSouborTrasy;

  // Route exports to files (Unit1Export.cpp): the route for GPS units, its itinerary as a
  // table, all places of the area as waypoints. A file not written is reported, naming it.
  void MExportOziClick();
  void MExportCSVClick();
  void MExportOblastiDoWPTClick();
  // The picture of the route's profile or map; the route as an XML document (hidden).
  void MExportObrazkuClick();
  void MExportXmlClick();
  // The current route alone to the on-line diary (Unit1OnLine.cpp; hidden).
  void PropojOnLine();
  void MExportOnLineDenikClick();
  // The save dialog SD run with the title and filters given: the chosen file and the 1-based
  // index of the chosen filter, an empty file when cancelled; tests answer here in its place.
  struct TVolbaSouboru {
    QString Soubor;
    int Filtr = 0;
  };
  std::function<TVolbaSouboru(const QString& titulek, const QStringList& filtry)>
      VyberSouborExportu;
  TDialogUlozeni* SD = nullptr;

  // The maker's catalogue generators (Unit1Katalog.cpp, Unit1KatalogTrasy.cpp), on hidden items
  // of MFunkce. Their files and folders are the settings' section "Katalog"; those of the open
  // area do nothing without one. A file not written is reported, naming it; nothing else is.
  void Vygenerujmapy1Click();
  void VygenerujCSV1Click();
  void Vygenerujinfoooblastech1Click();
  void Vygenerujseznammst1Click();
  // Each stored route of the open area shown and offered to the web-page export; the route
  // current before, offered for saving first, is current again afterwards.
  void Vygenerujvechnytrasy1Click();
  // The tourist stamps' points of sale imported into every installed area, each opened, saved
  // and closed in turn; the area open before, offered for saving first, is opened again. A
  // table that cannot be read is reported once and no area is saved.
  void NatidovechoblastTZ1Click();
  // The frames of all areas onto the area chooser's two overview pictures, which keep them.
  void Vygenerujcelkovoumapu1Click();

  // Printing the current route (Unit1Tisk.cpp): each command runs the print dialog and prints
  // one document when it is confirmed; a printer that takes no document is reported.
  void MTiskItinerareClick();
  void MTiskMapyClick();
  void MTiskProfiluClick();
  void MTiskStatistikyClick();
  void TiskniMapu();
  void TiskniProfil();
  // The print dialog on Tiskarna; true when confirmed. Tests print to a PDF file here.
  std::function<bool()> PD;
  std::unique_ptr<QPrinter> Tiskarna;

  // The map's pop-up menu (Unit1PopUpMapa.cpp), also filled by the profile. An item's Tag is the
  // index into the hit list of its kind.
  void PopUpMapaPridejClick(const QAction* polozka);
  void PopUpMapaInfoUzelClick(const QAction* polozka);
  void PopUpMapaInfoHranaClick(const QAction* polozka);
  void PopUpMapaInfoEntitaClick(const QAction* polozka);
  void PopUpMapaRozdelHranuClick(const QAction* polozka);
  void PopUpMapaSmazUzelClick(const QAction* polozka);
  void PopUpMapaSmazHranuClick(const QAction* polozka);
  void PopUpMapaSmazEntituClick(const QAction* polozka);
  void PopUpMapaKopirujUzelClick(const QAction* polozka);
  void PopUpMapaKopirujHranuClick(const QAction* polozka);
  void PopUpMapaKopirujEntituClick(const QAction* polozka);
  // The thirteen submenus of PopUpMapa in their order.
  QList<QMenu*> PodnabidkyPopUpMapy() const;
  // Where the menu pops up; a test looks at the menu in its place.
  std::function<void(QMenu* menu, const QPoint& bod)> UkazPopUpMapu;
  // After the editors or the deletes changed the area (Unit1Obnova.cpp).
  void ObnovPoUpraveMista(TUzel* uzel);
  void ObnovPoSmazaniMista(const TUzel* uzel);
  void ObnovPoUpraveCesty();
  void ObnovPoUpraveObjektu();
  void ObnovPoVytvoreniMista(TUzel* uzel);
  // A place-list row inserted where the user locale's order of display names puts it.
  void VlozRadekMista(TUzel* uzel);

  // The profile panel (Unit1Profil.cpp). Pixels are those of IProfil.
  void IProfilMouseMove(qint32 x, qint32 y);
  void IProfilMouseDown(Qt::MouseButton tlacitko, qint32 x, qint32 y);
  void IProfilMouseUp(Qt::MouseButton tlacitko, qint32 x, qint32 y);
  // One step of the profile's horizontal scale, kept within 0.01 to 1 km per column.
  void PriblizProfil();
  void OddalProfil();
  bool TazeniProfilu = false;
  // The pointer moved off the point of the last left press on the profile: the release then
  // selects nothing.
  bool ProfilPosunut = false;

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
  // The map partner's home page, from its logo.
  void IOrvendaClick();
  void MZobrazovatOznaceniClick();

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
  bool PolohaNactena = false;
  bool SpojeneOblasti = false;
  QList<qint32> IdSpojenychOblasti;
  QString SouborTrasy;
  // The point picker's new path and map object; the path being split belongs to the area.
  TNoveObjekty NoveObjekty;
  THrana* DelenaHrana = nullptr;
  // The map's label font from the settings, lent to the map view.
  QFont PismoMapy;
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
  QAction* Vygenerujmapy1;
  QAction* Vygenerujinfoooblastech1;
  QAction* Vygenerujcelkovoumapu1;
  QAction* Vygenerujseznammst1;
  QAction* VygenerujCSV1;
  QAction* Vygenerujvechnytrasy1;
  QAction* NatidovechoblastTZ1;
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
  TPosuvnikMapy* SBMapaHoriz;
  TPosuvnikMapy* SBMapaVert;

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
  void keyPressEvent(QKeyEvent* udalost) override;

 private:
  void VytvorNabidky();
  void VytvorNastrojovouListu();
  void VytvorPanely();
  QWidget* VytvorPanelMapy();
  QWidget* VytvorPravyPanel();
  QWidget* VytvorPanelTrasy();
  void PropojPanelMapy();
  void PropojPrikazyOblasti();
  void FormCreate(const TRegistr& registr);
  // The further windows' part of the window state (Unit1Stav.cpp).
  void NactiStavOken(TRegistr& registr);
  void UlozStavOken(TRegistr& registr);

  // The key places' and the route panel's handlers connected to their controls.
  void PropojKlicovaMista();
  void PropojPanelTrasy();
  // The keys, the wheel and the list rows connected to their controls (Unit1Klavesy.cpp).
  void PropojKlavesy();
  // The place information of the lists connected (Unit1Informace.cpp).
  void PropojInformace();
  // With upravy, an edit in administration mode and the refresh after it; else only shown.
  void OtevriMisto(TUzel* uzel, bool upravy);
  // The commands served here connected to their menu items and controls (Unit1Prikazy.cpp).
  void PropojPrikazy();
  // A selected row of the list whose data is a place, followed on the map.
  void SledujRadek(const QTreeWidget* seznam);
  // The key places' index after the selected row, the end when none is selected.
  int IndexZaVybranym() const;
  void NastavTlacitkaPruchozich();
  // The administration's create commands connected (Unit1Vytvoreni.cpp); the ruler picks in
  // the mode; each editor opened on a new object appended to the area's list, which keeps it
  // only when confirmed, taking it over (a place then in its sorted place).
  void PropojAdministraci();
  void VyberNaMape(quint8 rezim);
  // The first place of the place list whose name begins with the lower-case prefix, selected.
  QTreeWidgetItem* VyberMistoPodlePredpony(const QString& predpona);
  // The route commands once a route is found; the windows that borrow the route get it.
  void PovolPrikazyTrasy();
  void PredejTrasu();
  void UkazPanelTrasy();
  void VykresliProfil(TPrubeh* prubeh, int podil);
  // The whole map again with the current route, rebuilding the list of drawn places.
  void VykresliMapu(TUzel* vybrany, int rozpeti);
  // The route commands' own steps.
  void PropojPrikazyTras();
  void PropojPanelProfilu();
  void PropojExport();
  void PropojTisk();
  void PropojKatalog();
  // The statistics list's rows: each caption with its value, when the row has one.
  QList<QStringList> RadkyStatistiky() const;
  // The diary's and the service log's commands (Unit1Denik.cpp).
  void PropojDenik();
  void MDenikClick();
  void MServisClick();
  // The current route replaced by nova (or none), handed to the windows that borrow it.
  void NahradTrasu(TTrasa* nova);
  // The window title, the area unless joined, then " : " and dalsi when given.
  void NastavTitulek(const QString& dalsi = {});
  // Back into the route file or the stored route it came from, else through the save dialog.
  bool UlozTrasuZpet();
  bool ZapisSouborTrasy(const QString& soubor);
  void NactiTrasyOblasti();
  // The chosen route of a list copied into the current route, its places the key places.
  void OtevriVybranouTrasu(const TTrasa& vybrana, bool trasaOblasti);
  // The submenus emptied and the hit lists filled from the two lists given.
  void NaplnMistaACesty(std::unique_ptr<TVektorUzlu> uzly, std::unique_ptr<TVektorHran> hrany,
                        bool doTrasy);
  void UkazPopUp(const QPoint& bod);
};

extern TForm1* Form1;
