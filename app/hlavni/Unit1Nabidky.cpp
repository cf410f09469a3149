// The main window's menus and tool bar. Commands whose work is still to come are present and
// do nothing; those that need an area or a route start disabled.

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

#include "app/hlavni/Unit1.h"
#include "komponenty/Komponenty.h"

namespace {

// Builds the main window's menu bar, its context menus and its tool bar in code. Small helpers
// create each element, give it an object name and mostly hand it back, so that calls can be nested
// and the result stored in a member. The names matter, because other methods find some actions by
// them. Few commands are connected here; the Propoj methods connect others, so both building
// methods must run before those. This helper turns a UTF-16 literal into a QString, which keeps
// Czech letters intact.
QString T(const char16_t* text) { return QString::fromUtf16(text); }

// The menu is the action's parent as well as its container, so it deletes the action with itself.
// An empty zkratka means no shortcut. A changed jmeno also has to be changed where the action is
// looked up, as PropojInformace does with Informace2.
QAction* Polozka(QMenu* nabidka, const QString& jmeno, const QString& titulek,
                 const QKeySequence& zkratka = {}) {
  auto* polozka = Pojmenuj(new QAction(titulek, nabidka), jmeno);
  polozka->setShortcut(zkratka);
  nabidka->addAction(polozka);
  return polozka;
}

// Returns the submenu, not the action that shows it in rodic; hiding or disabling that entry goes
// through menuAction().
QMenu* Podnabidka(QMenu* rodic, const QString& jmeno, const QString& titulek) {
  auto* nabidka = Pojmenuj(new QMenu(titulek, rodic), jmeno);
  rodic->addMenu(nabidka);
  return nabidka;
}

QMenu* HlavniNabidka(QMenuBar* lista, const QString& jmeno, const QString& titulek) {
  auto* nabidka = Pojmenuj(new QMenu(titulek, lista), jmeno);
  lista->addMenu(nabidka);
  return nabidka;
}

// A separator has no caption, so it is tagged to be left out of translation. It is returned so
// that the caller can still hide it, as with N5.
QAction* Oddelovac(QMenu* nabidka, const QString& jmeno) {
  QAction* oddelovac = Pojmenuj(nabidka->addSeparator(), jmeno);
  NastavTag(oddelovac, TagBezPrekladu);
  return oddelovac;
}

// Never shown in this edition and never translated.
QAction* Skryta(QAction* polozka) {
  // The action stays in the menu and can be connected like others, as MJazyk is.
  polozka->setVisible(false);
  NastavTag(polozka, TagBezPrekladu);
  return polozka;
}

// Returns its argument, so it can wrap the call that creates the action.
QAction* Zakazana(QAction* polozka) {
  polozka->setEnabled(false);
  return polozka;
}

// Disables the entry that opens the menu. The items inside keep their own setting, so enabling the
// entry later brings them back as they were.
void Zakaz(QMenu* nabidka) { nabidka->menuAction()->setEnabled(false); }

}  // namespace

// Must run before PropojInformace, PropojKlavesy, PropojPanelMapy and PropojKatalog, which connect
// actions made here. The members set here point to objects owned by their menu or by this window,
// so nothing else may delete them. The order of the calls is the order in the menus.
void TForm1::VytvorNabidky() {
  MainMenu1 = Pojmenuj(menuBar(), QStringLiteral("MainMenu1"));

  MSoubor = HlavniNabidka(MainMenu1, QStringLiteral("MSoubor"), QStringLiteral("Soubor"));
  MOtevritOblast = Polozka(MSoubor, QStringLiteral("MOtevritOblast"), T(u"Otevřít mapu..."));
  MPripojitOblast = Podnabidka(MSoubor, QStringLiteral("MPripojitOblast"), T(u"Připojit mapu"));
  // A QMenu is itself a popup widget, so the entry is hidden through its action, not by setVisible
  // on the menu.
  MPripojitOblast->menuAction()->setVisible(false);
  MUlozitOblast = Zakazana(Polozka(MSoubor, QStringLiteral("MUlozitOblast"), T(u"Uložit mapu")));
  // Hidden and disabled are separate states: showing this item later would still leave it greyed.
  // BUlozitOblast in the tool bar starts the same way.
  MUlozitOblast->setVisible(false);
  Oddelovac(MSoubor, QStringLiteral("N1"));
  MNovaTrasa = Zakazana(Polozka(MSoubor, QStringLiteral("MNovaTrasa"), T(u"Nová trasa"),
                                QKeySequence(Qt::CTRL | Qt::Key_N)));
  MOtevritTrasu = Podnabidka(MSoubor, QStringLiteral("MOtevritTrasu"), T(u"Otevřít trasu"));
  MOtevritSoub = Polozka(MOtevritTrasu, QStringLiteral("MOtevritSoub"), T(u"Soubory..."),
                         QKeySequence(Qt::CTRL | Qt::Key_O));
  MOtevritReg =
      Zakazana(Polozka(MOtevritTrasu, QStringLiteral("MOtevritReg"), T(u"Trasy mapy...")));
  MOtevritZnacene =
      Polozka(MOtevritTrasu, QStringLiteral("MOtevritZnacene"), T(u"Značené trasy..."));
  // This item and BUlozitTrasu are two objects with separate enabled states, which is why
  // Vygenerujvechnytrasy1Click saves and restores both. Code that changes one has to change the
  // other.
  MUlozitTrasu = Zakazana(Polozka(MSoubor, QStringLiteral("MUlozitTrasu"), T(u"Uložit trasu"),
                                  QKeySequence(Qt::CTRL | Qt::Key_S)));
  MUlozitTrasuJako =
      Podnabidka(MSoubor, QStringLiteral("MUlozitTrasuJako"), T(u"Uložit trasu jako"));
  Zakaz(MUlozitTrasuJako);
  MUlozitSoub = Polozka(MUlozitTrasuJako, QStringLiteral("MUlozitSoub"), T(u"Do souboru..."));
  MUlozitReg = Polozka(MUlozitTrasuJako, QStringLiteral("MUlozitReg"), T(u"Mezi trasy mapy..."));
  MVlastnostiTrasy =
      Zakazana(Polozka(MSoubor, QStringLiteral("MVlastnostiTrasy"), T(u"Vlastnosti trasy...")));
  Oddelovac(MSoubor, QStringLiteral("N4"));
  MExport = Podnabidka(MSoubor, QStringLiteral("MExport"), T(u"Export trasy"));
  Zakaz(MExport);
  MExportObrazku = Polozka(MExport, QStringLiteral("MExportObrazku"), T(u"Obrázek..."));
  MExportHtml = Polozka(MExport, QStringLiteral("MExportHtml"), T(u"Webová stránka..."));
  MExportOzi = Polozka(MExport, QStringLiteral("MExportOzi"), T(u"Soubor pro GPS..."));
  MExportCSV = Polozka(MExport, QStringLiteral("MExportCSV"), T(u"Tabulka..."));
  MExportXml = Polozka(MExport, QStringLiteral("MExportXml"), T(u"XML..."));
  // Hidden directly and not through Skryta, so it does not get the tag against translation. The
  // same holds for MExportOnLineDenik and MFotogalerie.
  MExportXml->setVisible(false);
  MExportOnLineDenik =
      Polozka(MExport, QStringLiteral("MExportOnLineDenik"), T(u"On-line deník..."));
  MExportOnLineDenik->setVisible(false);
  MImport = Podnabidka(MSoubor, QStringLiteral("MImport"), T(u"Import"));
  Zakaz(MImport);
  GPSsouboru1 = Polozka(MImport, QStringLiteral("GPSsouboru1"), T(u"GPS soubory..."));
  Geocache1 = Polozka(MImport, QStringLiteral("Geocache1"), T(u"Geocaches..."));
  Oddelovac(MSoubor, QStringLiteral("N12"));
  MTisk = Podnabidka(MSoubor, QStringLiteral("MTisk"), T(u"Tisk trasy"));
  Zakaz(MTisk);
  MTiskProfilu = Polozka(MTisk, QStringLiteral("MTiskProfilu"), T(u"Profilu..."));
  MTiskItinerare = Polozka(MTisk, QStringLiteral("MTiskItinerare"), T(u"Itineráře..."));
  MTiskMapy = Polozka(MTisk, QStringLiteral("MTiskMapy"), T(u"Mapy..."));
  MTiskStatistiky = Polozka(MTisk, QStringLiteral("MTiskStatistiky"), T(u"Statistiky..."));
  Oddelovac(MSoubor, QStringLiteral("N2"));
  MKonec = Polozka(MSoubor, QStringLiteral("MKonec"), QStringLiteral("Konec"));
  connect(MKonec, &QAction::triggered, this, &TForm1::MKonecClick);

  MFunkce = HlavniNabidka(MainMenu1, QStringLiteral("MFunkce"), QStringLiteral("Funkce"));
  MDenik = Polozka(MFunkce, QStringLiteral("MDenik"), T(u"Deník..."),
                   QKeySequence(Qt::CTRL | Qt::Key_D));
  MServis = Polozka(MFunkce, QStringLiteral("MServis"), T(u"Servisní záznamy..."));
  MGeocaching = Zakazana(Polozka(MFunkce, QStringLiteral("MGeocaching"), T(u"Geocaching...")));
  MGps = Zakazana(Polozka(MFunkce, QStringLiteral("MGps"), T(u"GPS záznamy...")));
  MPravitko = Zakazana(Polozka(MFunkce, QStringLiteral("MPravitko"), T(u"Pravítko")));
  // Qt flips the mark of a checkable action before triggered arrives. For MPravitko,
  // PropojPanelMapy turns it back and leaves the mark to the ruler.
  for (QAction* nastroj : {MGeocaching, MGps, MPravitko}) nastroj->setCheckable(true);
  // The check mark itself is the administration state: OtevriMisto and FormKeyDown read
  // isChecked() directly. It has already changed when MRezimAdminClick runs.
  MRezimAdmin = Polozka(MFunkce, QStringLiteral("MRezimAdmin"), T(u"Režim administrace"));
  MRezimAdmin->setCheckable(true);
  connect(MRezimAdmin, &QAction::triggered, this, &TForm1::MRezimAdminClick);
  Oddelovac(MFunkce, QStringLiteral("N6"));
  MOtocitTrasu = Zakazana(Polozka(MFunkce, QStringLiteral("MOtocitTrasu"), T(u"Otočit trasu")));
  MUzavritTrasu =
      Zakazana(Polozka(MFunkce, QStringLiteral("MUzavritTrasu"), T(u"Uzavřít okružní trasu")));
  MFotogalerie = Polozka(MFunkce, QStringLiteral("MFotogalerie"), T(u"Fotogalerie..."));
  MFotogalerie->setVisible(false);
  Oddelovac(MFunkce, QStringLiteral("N3"));
  MNastaveni = Polozka(MFunkce, QStringLiteral("MNastaveni"), T(u"Nastavení..."));
  connect(MNastaveni, &QAction::triggered, this, &TForm1::MNastaveniClick);
  // Everything after this separator goes through Skryta, so the line would divide nothing.
  Oddelovac(MFunkce, QStringLiteral("N5"))->setVisible(false);
  // The hidden command that is connected here; the catalogue generators that follow get their
  // slots in PropojKatalog.
  MJazyk = Skryta(Polozka(MFunkce, QStringLiteral("MJazyk"), T(u"Vygeneruj jazykový soubor")));
  connect(MJazyk, &QAction::triggered, this, &TForm1::MJazykClick);
  // The maker's catalogue generators, never offered in this program.
  Vygenerujmapy1 = Skryta(Polozka(MFunkce, QStringLiteral("Vygenerujmapy1"), T(u"Vygeneruj mapu")));
  Vygenerujinfoooblastech1 = Skryta(Polozka(MFunkce, QStringLiteral("Vygenerujinfoooblastech1"),
                                            T(u"Vygeneruj info o oblastech")));
  Vygenerujcelkovoumapu1 = Skryta(
      Polozka(MFunkce, QStringLiteral("Vygenerujcelkovoumapu1"), T(u"Vygeneruj celkovou mapu")));
  Vygenerujseznammst1 =
      Skryta(Polozka(MFunkce, QStringLiteral("Vygenerujseznammst1"), T(u"Vygeneruj seznam míst")));
  VygenerujCSV1 = Skryta(Polozka(MFunkce, QStringLiteral("VygenerujCSV1"), T(u"Vygeneruj CSV")));
  Vygenerujvechnytrasy1 = Skryta(
      Polozka(MFunkce, QStringLiteral("Vygenerujvechnytrasy1"), T(u"Vygeneruj všechny trasy")));
  NatidovechoblastTZ1 = Skryta(
      Polozka(MFunkce, QStringLiteral("NatidovechoblastTZ1"), T(u"Načti do všech oblastí TZ")));

  // Hidden and disabled separately, so both must be undone to offer it. Ctrl+A, Ctrl+C and Ctrl+V
  // below are also the usual select-all, copy and paste keys of text fields, which matters when
  // changing when this menu is active.
  MAdministrace =
      HlavniNabidka(MainMenu1, QStringLiteral("MAdministrace"), QStringLiteral("Administrace"));
  MAdministrace->menuAction()->setVisible(false);
  Zakaz(MAdministrace);
  MPanelAdministrace = Polozka(MAdministrace, QStringLiteral("MPanelAdministrace"),
                               T(u"Panel administrace..."), QKeySequence(Qt::CTRL | Qt::Key_A));
  MMedia = Polozka(MAdministrace, QStringLiteral("MMedia"), T(u"Média..."));
  Oddelovac(MAdministrace, QStringLiteral("N9"));
  // The key in brackets is only caption text. The action answers to Ctrl+M, while FormKeyDown
  // handles Ctrl+1; the next two items pair Ctrl+C with Ctrl+2 and Ctrl+B with Ctrl+3 in the same
  // way. A changed digit has to be changed in both places.
  MVytvoritMisto = Polozka(MAdministrace, QStringLiteral("MVytvoritMisto"),
                           T(u"Vytvořit místo [Ctrl+1]"), QKeySequence(Qt::CTRL | Qt::Key_M));
  MVytvoritCestu = Polozka(MAdministrace, QStringLiteral("MVytvoritCestu"),
                           T(u"Vytvořit cestu [Ctrl+2]"), QKeySequence(Qt::CTRL | Qt::Key_C));
  MVytvoritObjekt = Polozka(MAdministrace, QStringLiteral("MVytvoritObjekt"),
                            T(u"Vytvořit objekt [Ctrl+3]"), QKeySequence(Qt::CTRL | Qt::Key_B));
  Oddelovac(MAdministrace, QStringLiteral("N10"));
  MVlastnostiCest = Zakazana(
      Polozka(MAdministrace, QStringLiteral("MVlastnostiCest"), T(u"Vlastnosti cest v trase")));
  MVlozit = Polozka(MAdministrace, QStringLiteral("MVlozit"), T(u"Vložit ze schránky"),
                    QKeySequence(Qt::CTRL | Qt::Key_V));
  Oddelovac(MAdministrace, QStringLiteral("N11"));
  MZobrazovatOznaceni = Polozka(MAdministrace, QStringLiteral("MZobrazovatOznaceni"),
                                T(u"Zobrazovat objekty označení"));
  MZobrazovatOznaceni->setCheckable(true);
  MExportOblastiDoWPT = Polozka(MAdministrace, QStringLiteral("MExportOblastiDoWPT"),
                                T(u"Export všech míst do WPT..."));

  MNapoveda = HlavniNabidka(MainMenu1, QStringLiteral("MNapoveda"), T(u"Nápověda"));
  MTemataNapovedy = Polozka(MNapoveda, QStringLiteral("MTemataNapovedy"), T(u"Témata nápovědy..."),
                            QKeySequence(Qt::Key_F1));
  connect(MTemataNapovedy, &QAction::triggered, this, &TForm1::MTemataNapovedyClick);
  MVysvtlivky = Polozka(MNapoveda, QStringLiteral("MVysvtlivky"), T(u"Vysvětlivky"));
  MStrankyProduktu = Polozka(MNapoveda, QStringLiteral("MStrankyProduktu"), T(u"Stránky produktu"));
  connect(MStrankyProduktu, &QAction::triggered, this, &TForm1::MStrankyProduktuClick);
  MStrankaOblasti = Podnabidka(MNapoveda, QStringLiteral("MStrankaOblasti"), T(u"Stránka mapy"));
  Zakaz(MStrankaOblasti);
  Oddelovac(MNapoveda, QStringLiteral("N8"));
  MAktualizace = Polozka(MNapoveda, QStringLiteral("MAktualizace"), T(u"Aktualizace"));
  connect(MAktualizace, &QAction::triggered, this, &TForm1::MAktualizaceClick);
  MFAQ = Polozka(MNapoveda, QStringLiteral("MFAQ"), T(u"Často kladené dotazy"));
  connect(MFAQ, &QAction::triggered, this, &TForm1::MFAQClick);
  MKontakt = Polozka(MNapoveda, QStringLiteral("MKontakt"), T(u"Našli jste chybu?"));
  connect(MKontakt, &QAction::triggered, this, &TForm1::MKontaktClick);
  Oddelovac(MNapoveda, QStringLiteral("N7"));
  MOAplikaci = Polozka(MNapoveda, QStringLiteral("MOAplikaci"), T(u"O aplikaci..."));
  connect(MOAplikaci, &QAction::triggered, this, &TForm1::MOAplikaciClick);

  // A context menu belongs to no bar, so the window is its parent. PropojKlavesy finds Oznaitvmap1
  // and PropojInformace finds Informace2 by these exact names; with a different spelling findChild
  // returns null and the connection fails at run time, not when compiling.
  PopUpMista = Pojmenuj(new QMenu(this), QStringLiteral("PopUpMista"));
  Polozka(PopUpMista, QStringLiteral("Pidatmstodotrasy1"), T(u"Přidat do trasy"));
  Polozka(PopUpMista, QStringLiteral("Oznaitvmap1"), T(u"Označit v mapě"));
  Polozka(PopUpMista, QStringLiteral("Informace2"), T(u"Informace"));
  MOdstranit = Polozka(PopUpMista, QStringLiteral("MOdstranit"), T(u"Odstranit"));
  MOdstranit->setVisible(false);

  PopUpPruchozi = Pojmenuj(new QMenu(this), QStringLiteral("PopUpPruchozi"));
  Polozka(PopUpPruchozi, QStringLiteral("MInformace"), T(u"Informace"));
  Polozka(PopUpPruchozi, QStringLiteral("MOdstrait"), T(u"Odstranit z trasy"));

  // Its submenus are filled at each right click on the map.
  PopUpMapa = Pojmenuj(new QMenu(this), QStringLiteral("PopUpMapa"));
  // The names are plain Latin characters, the titles UTF-16 for their Czech letters. The order of
  // the rows is the order in the menu.
  const std::pair<const char*, const char16_t*> polozkyMapy[] = {
      {"MPridejDoTrasy", u"Přidat do trasy"},
      {"MInformaceOMiste", u"Informace o místě"},
      {"MInformaceOCeste", u"Informace o cestě"},
      {"MInformaceOObjektu", u"Informace o objektu"},
      {"MOdstranitMisto", u"Odstranit místo"},
      {"MOdstranitCestu", u"Odstranit cestu"},
      {"MOdstranitObjekt", u"Odstranit objekt"},
      {"MRozdelitCestuMistem", u"Rozdělit cestu místem"},
      {"MKopirovatMisto", u"Kopírovat místo"},
      {"MKopirovatCestu", u"Kopírovat cestu"},
      {"MKopirovatObjekt", u"Kopírovat objekt"},
      {"MOtevritRychleOblast", u"Otevřít mapu"},
      {"MPripojitRychleOblast", u"Připojit mapu"},
  };
  // The submenus have no items yet and are not stored in members here, so their object names are
  // the way to reach them from PopUpMapa.
  for (const auto& [jmeno, titulek] : polozkyMapy)
    Podnabidka(PopUpMapa, QString::fromLatin1(jmeno), T(titulek));
}

namespace {

// lista must already have a layout, because the button is appended to it without a null test. The
// button is owned by lista and has an icon but no caption, so napoveda is what names the command
// to the user.
QToolButton* Tlacitko(QWidget* lista, const QString& jmeno, const QString& napoveda,
                      const QIcon& ikona) {
  auto* tlacitko = Pojmenuj(new QToolButton(lista), jmeno);
  tlacitko->setToolTip(napoveda);
  tlacitko->setIcon(ikona);
  tlacitko->setIconSize(QSize(20, 20));
  tlacitko->setAutoRaise(true);
  // Leaves 7 by 5 pixels around the icon: 27 - 20 and 25 - 20.
  tlacitko->setFixedSize(27, 25);
  lista->layout()->addWidget(tlacitko);
  return tlacitko;
}

// Needs the layout just as Tlacitko does. The line has no text, hence the tag against translation;
// its names below look like a button's although it is a frame.
void Predel(QWidget* lista, const QString& jmeno) {
  auto* predel = Pojmenuj(new QFrame(lista), jmeno);
  predel->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  predel->setFixedSize(8, 22);
  NastavTag(predel, TagBezPrekladu);
  lista->layout()->addWidget(predel);
}

}  // namespace

// Makes the bar without placing it: TB has no parent here and must get one when it is put into the
// window. Buttons and dividers stand from left to right in the order of the calls.
void TForm1::VytvorNastrojovouListu() {
  TB = Pojmenuj(new QWidget, QStringLiteral("TB"));
  // Attached to TB before the first button, since Tlacitko and Predel fetch it through layout().
  auto* rozlozeni = new QHBoxLayout(TB);
  rozlozeni->setContentsMargins(2, 2, 2, 2);
  rozlozeni->setSpacing(0);
  const auto ikona = [this](QStyle::StandardPixmap p) { return style()->standardIcon(p); };
  BOtevritOblast = Tlacitko(TB, QStringLiteral("BOtevritOblast"), T(u"Otevřít mapu..."),
                            ikona(QStyle::SP_DirOpenIcon));
  BUlozitOblast = Tlacitko(TB, QStringLiteral("BUlozitOblast"), T(u"Uložit mapu"),
                           ikona(QStyle::SP_DriveHDIcon));
  BNovaTrasa = Tlacitko(TB, QStringLiteral("BNovaTrasa"), T(u"Nová trasa (Ctrl + N)"),
                        ikona(QStyle::SP_FileIcon));
  BOtevritTrasu =
      Tlacitko(TB, QStringLiteral("BOtevritTrasu"), T(u"Otevřít trasu ze souboru... (Ctrl + O)"),
               ikona(QStyle::SP_DialogOpenButton));
  BUlozitTrasu = Tlacitko(TB, QStringLiteral("BUlozitTrasu"), T(u"Uložit trasu (Ctrl + S)"),
                          ikona(QStyle::SP_DialogSaveButton));
  BOtevritReg = Tlacitko(TB, QStringLiteral("BOtevritReg"), T(u"Otevřít trasu mapy..."),
                         ikona(QStyle::SP_FileDialogContentsView));
  BOtevritZnacene = Tlacitko(TB, QStringLiteral("BOtevritZnacene"), T(u"Otevřít značenou trasu..."),
                             ikona(QStyle::SP_FileDialogInfoView));
  Predel(TB, QStringLiteral("ToolButton1"));
  BDenik = Tlacitko(TB, QStringLiteral("BDenik"), T(u"Deník..."), IkonaZnaku(T(u"D")));
  BServis = Tlacitko(TB, QStringLiteral("BServis"), T(u"Servisní záznamy..."), IkonaZnaku("S"));
  BGeocaching = Tlacitko(TB, QStringLiteral("BGeocaching"), T(u"Geocaching..."), IkonaZnaku("GC"));
  BGps = Tlacitko(TB, QStringLiteral("BGps"), T(u"GPS Záznamy"), IkonaZnaku("GPS"));
  BPravitko = Tlacitko(TB, QStringLiteral("BPravitko"), T(u"Pravítko"), IkonaZnaku(T(u"↔")));
  BAdministrace =
      Tlacitko(TB, QStringLiteral("BAdministrace"), T(u"Administrace..."), IkonaZnaku("A"));
  Predel(TB, QStringLiteral("ToolButton5"));
  BOtocitTrasu =
      Tlacitko(TB, QStringLiteral("BOtocitTrasu"), T(u"Otočit trasu"), IkonaZnaku(T(u"⇄")));
  BUzavritTrasu = Tlacitko(TB, QStringLiteral("BUzavritTrasu"), T(u"Uzavřít okružní trasu"),
                           IkonaZnaku(T(u"↻")));
  BNastaveni = Tlacitko(TB, QStringLiteral("BNastaveni"), T(u"Nastavení..."),
                        ikona(QStyle::SP_FileDialogDetailedView));
  connect(BNastaveni, &QToolButton::clicked, this, &TForm1::MNastaveniClick);
  Predel(TB, QStringLiteral("ToolButton3"));
  // The keys named in the tips of these four map buttons are handled by FormKeyDown, which takes
  // them only from the numeric pad.
  BCelaMapa =
      Tlacitko(TB, QStringLiteral("BCelaMapa"), T(u"Celá mapa (Ctrl + *)"), IkonaZnaku(T(u"▣")));
  BPriblizitMapu = Tlacitko(TB, QStringLiteral("BPriblizitMapu"), T(u"Přiblížit mapu (Ctrl + +)"),
                            IkonaZnaku("+"));
  BOddalitMapu = Tlacitko(TB, QStringLiteral("BOddalitMapu"), T(u"Oddálit mapu (Ctrl + -)"),
                          IkonaZnaku(T(u"−")));
  BZoomTrasa =
      Tlacitko(TB, QStringLiteral("BZoomTrasa"), T(u"Celá trasa (Ctrl + /)"), IkonaZnaku(T(u"⤢")));
  Predel(TB, QStringLiteral("ToolButton2"));
  // FormMouseWheel clicks this pair for wheel turns over the profile. click() does nothing on a
  // disabled button, so their enabled state limits the wheel as well.
  BPriblizitProfil =
      Tlacitko(TB, QStringLiteral("BPriblizitProfil"), T(u"Přiblížit profil"), IkonaZnaku(T(u"⊕")));
  BOddalitProfil =
      Tlacitko(TB, QStringLiteral("BOddalitProfil"), T(u"Oddálit profil"), IkonaZnaku(T(u"⊖")));
  Predel(TB, QStringLiteral("ToolButton4"));
  BNapoveda = Tlacitko(TB, QStringLiteral("BNapoveda"), T(u"Nápověda (F1)"),
                       ikona(QStyle::SP_DialogHelpButton));
  connect(BNapoveda, &QToolButton::clicked, this, &TForm1::MTemataNapovedyClick);

  // The stretch takes the spare width and keeps the buttons together on the left; a button added
  // after it would land at the far right.
  rozlozeni->addStretch();
  BUlozitOblast->setVisible(false);
  BAdministrace->setVisible(false);
  // Left out, and so enabled from the start, are opening an area, a route file or a marked route,
  // the diary, the service records, the settings and help. The two buttons hidden above are in the
  // list, so showing them later does not enable them.
  for (QToolButton* b :
       {BUlozitOblast, BNovaTrasa, BUlozitTrasu, BOtevritReg, BGeocaching, BGps, BPravitko,
        BAdministrace, BOtocitTrasu, BUzavritTrasu, BCelaMapa, BPriblizitMapu, BOddalitMapu,
        BZoomTrasa, BPriblizitProfil, BOddalitProfil})
    b->setEnabled(false);
}
