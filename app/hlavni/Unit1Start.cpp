// The main window's life: shown with the splash, the first activation's steps, the splash fade,
// the window state of the registry, and the close.

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/nastaveni/RegistrProgramu.h"
#include "app/okna/About.h"
#include "app/okna/NastaveniOkno.h"
#include "export/okna/ExportHtml.h"
#include "komponenty/Komponenty.h"
#include "mapview/Mapa.h"
#include "model/Slozky.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"
#include "nazvy/Konstanty.h"
#include "route/okna/Otevritrasu.h"

namespace {

// Carries the main window from its first showing to its close. setVisible loads the stored
// position before the window appears, showEvent puts up the splash and queues FormActivate, and
// that fills the lists, loads the settings and starts the timer behind TUvodTimer. The flags
// PolohaNactena and PrvniAktivace let the position and the first steps run a single time. On
// closing, both questions come first, then FormClose saves while the map and the area still exist.
// What UlozNastaveni writes under this section, NactiNastaveni and NactiPolohu read back under the
// same keys.
const QString SekceOkna = QStringLiteral("Form1");
const QString OtevrenaOblast = QStringLiteral("OtevrenaOblast");

// The splash fades in steps of 10 and closes once it is this clear.
constexpr int KrokPruhlednosti = 10;
// In milliseconds: from 255, 25 steps lead down to 5 and the next tick closes the splash, about
// 1.3 s in all.
constexpr int IntervalPruhlednosti = 50;
constexpr int IntervalPoOblasti = 100;

// The item joins the end of the list, which owns it. Setting a check state is what makes the box
// appear, even for an unchecked item.
void PridejZaskrtavaci(QListWidget* seznam, const QString& text) {
  auto* polozka = new QListWidgetItem(text, seznam);
  polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
  polozka->setCheckState(Qt::Unchecked);
}

}  // namespace

void TForm1::showEvent(QShowEvent* udalost) {
  QMainWindow::showEvent(udalost);
  // A spontaneous event comes from the window system, as when a minimised window is restored, and
  // must not bring the splash back.
  if (udalost->spontaneous()) return;
  FormShow();
  // A window manager may leave the window inactive; the first steps run all the same.
  QTimer::singleShot(0, this, &TForm1::FormActivate);
}

void TForm1::changeEvent(QEvent* udalost) {
  QMainWindow::changeEvent(udalost);
  if (udalost->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TForm1::FormShow() {
  if (FAbout) FAbout->Zobraz(false, nullptr);
}

void TForm1::FormActivate() {
  if (!PrvniAktivace) return;
  // Cleared first: a message box of the steps that closes activates the window again.
  PrvniAktivace = false;
  Stat->NactiHlavickyOblasti();
  if (QFileInfo::exists(SlozkaProgramu() + QStringLiteral("svet.map"))) Stat->NactiObrysSveta();
  if (FAbout) FAbout->repaint();
  NactiJazyk();
  // The rows must exist before NactiNastaveni: through NactiStavOken it restores the check marks
  // of the HTML export's list row by row, and an empty list would take none. The titles are read
  // after NactiJazyk.
  for (int i = 0; i < LVItinerar->columnCount(); ++i) {
    const QString titulek = LVItinerar->headerItem()->text(i);
    if (FNastOkno) PridejZaskrtavaci(FNastOkno->CLBItinerar, titulek);
    if (FExportHtml) PridejZaskrtavaci(FExportHtml->CLBItinerar, titulek);
  }
  if (FNastOkno) {
    // These rows match their values, while the rows of the list below start from value 1, so its
    // row 0 stands for value 1.
    for (int v = 0; v <= 10; ++v)
      PridejZaskrtavaci(FNastOkno->CLBTrasaTyp,
                        NazvyKonstant.Nazev(TTabulkaNazvu::NazevTypuCesty, v));
    for (int v = 1; v <= 9; ++v)
      PridejZaskrtavaci(FNastOkno->CLBTrasaZnaceniSport,
                        NazvyKonstant.Nazev(TTabulkaNazvu::NazevZnaceniLyze, v));
  }
  if (FNast) FNast->TrasaZnaceni[0] = false;
  NastavSloupceItinerare();
  NactiNastaveni();
  // Started last, so the splash does not begin to fade until the settings, and an area or route
  // opened with them, are done.
  TUvod->start();
}

void TForm1::TUvodTimer() {
  if (!FAbout) return;
  // Tested before the subtraction, so the value handed on below stays at least 1.
  if (FAbout->AlphaBlendValue <= KrokPruhlednosti) {
    TUvod->stop();
    FAbout->close();
    // Restored for the next time the window is shown, which would otherwise start almost
    // transparent.
    FAbout->NastavAlphaBlend(false, 255);
    return;
  }
  TUvod->setInterval(IntervalPruhlednosti);
  FAbout->NastavAlphaBlend(true, FAbout->AlphaBlendValue - KrokPruhlednosti);
}

// Hiding, and showing again later, leaves the position alone.
void TForm1::setVisible(bool viditelne) {
  // A window manager frames a shown window only later: a position given before then would be
  // taken for the inner edges, and the window would creep by its frame at every start.
  if (viditelne && !PolohaNactena) {
    const TRegistrProgramu registr;
    NactiPolohu(registr);
  }
  QMainWindow::setVisible(viditelne);
}

// Without stored values the window is centred: 800 wide on a screen of 1920 gives x = 560. move
// takes the frame's corner, as x and y return it on saving, and resize the inner size, as width
// and height do, so a save and a load agree.
void TForm1::NactiPolohu(const TRegistr& registr) {
  PolohaNactena = true;
  const QSize obrazovka = screen()->geometry().size();
  const int x = registr.CtiCele(SekceOkna, QStringLiteral("X"), (obrazovka.width() - width()) / 2);
  const int y =
      registr.CtiCele(SekceOkna, QStringLiteral("Y"), (obrazovka.height() - height()) / 2);
  const int sirka = registr.CtiCele(SekceOkna, QStringLiteral("Sirka"), width());
  const int vyska = registr.CtiCele(SekceOkna, QStringLiteral("Vyska"), height());
  move(x, y);
  resize(sirka, vyska);
}

void TForm1::NactiNastaveni() {
  TRegistrProgramu registr;
  if (!PolohaNactena) NactiPolohu(registr);
  PrizpusobRozmery();
  LVStatistika->setColumnWidth(0, registr.CtiCele(SekceOkna, QStringLiteral("StatistikaSirkaNazvu"),
                                                  LVStatistika->columnWidth(0)));
  LVStatistika->setColumnWidth(1,
                               registr.CtiCele(SekceOkna, QStringLiteral("StatistikaSirkaHodnoty"),
                                               LVStatistika->columnWidth(1)));
  VyskaPanelTrasy = registr.CtiCele(SekceOkna, QStringLiteral("VyskaProfilu"), VyskaPanelTrasy);
  const int panel = registr.CtiCele(SekceOkna, QStringLiteral("SirkaPanelu"), PLevy->width());
  // The panel's width belongs to the second part and the first takes the rest; a stored width
  // above the splitter's own gives the first part 0.
  SPravy->setSizes({std::max(0, SPravy->width() - panel), panel});
  // Set after the normal size, which the window returns to when it is no longer maximised.
  if (registr.CtiBool(SekceOkna, QStringLiteral("Maximalizovano"), false))
    setWindowState(windowState() | Qt::WindowMaximized);
  MRezimAdmin->setChecked(
      registr.CtiBool(SekceOkna, QStringLiteral("RezimAdmin"), MRezimAdmin->isChecked()));
  // A hidden command is left unchecked whatever is stored, and UlozNastaveni does not write it, so
  // the stored choice survives.
  MZobrazovatOznaceni->setChecked(MZobrazovatOznaceni->isVisible() &&
                                  registr.CtiBool(SekceOkna, QStringLiteral("ZobrazovatOznaceni"),
                                                  MZobrazovatOznaceni->isChecked()));
  ZobrazPrikazyAdministrace();
  if (FTrasa) FTrasa->NactiStav(registr);
  QCoreApplication::setApplicationName(
      registr.CtiText(SekceOkna, QStringLiteral("NazevProgramu"), NazevEdice));
  NactiStavOken(registr);
  update();

  repaint();
  // A route in ParametrTrasy goes before the areas of the last run, which are then not reopened.
  if (!ParametrTrasy.isEmpty()) {
    OtevriTrasu(ParametrTrasy);
  } else if (FNast && FNast->ProstrediOtevreniOblasti) {
    const QString oblasti = registr.CtiText(SekceOkna, OtevrenaOblast, {});
    if (!oblasti.isEmpty()) {
      OtevriOblasti(oblasti);
      // Set before FormActivate starts the timer, so it delays the first tick; TUvodTimer then
      // changes to its own interval.
      TUvod->setInterval(IntervalPoOblasti);
    }
  }
}

void TForm1::UlozNastaveni() {
  TRegistrProgramu registr;
  const bool maximalizovano = isMaximized();
  // A maximised window writes no position or size, which keeps the earlier normal ones in the
  // registry.
  if (!maximalizovano) {
    registr.ZapisCele(SekceOkna, QStringLiteral("X"), x());
    registr.ZapisCele(SekceOkna, QStringLiteral("Y"), y());
    registr.ZapisCele(SekceOkna, QStringLiteral("Sirka"), width());
    registr.ZapisCele(SekceOkna, QStringLiteral("Vyska"), height());
  }
  registr.ZapisCele(SekceOkna, QStringLiteral("StatistikaSirkaNazvu"),
                    LVStatistika->columnWidth(0));
  registr.ZapisCele(SekceOkna, QStringLiteral("StatistikaSirkaHodnoty"),
                    LVStatistika->columnWidth(1));
  registr.ZapisBool(SekceOkna, QStringLiteral("Maximalizovano"), maximalizovano);
  // A hidden panel has no useful height, so the remembered one is written.
  registr.ZapisCele(SekceOkna, QStringLiteral("VyskaProfilu"),
                    PTrasa->isHidden() ? VyskaPanelTrasy : PTrasa->height());
  registr.ZapisCele(SekceOkna, QStringLiteral("SirkaPanelu"), PLevy->width());
  registr.ZapisBool(SekceOkna, QStringLiteral("RezimAdmin"), MRezimAdmin->isChecked());
  if (MZobrazovatOznaceni->isVisible())
    registr.ZapisBool(SekceOkna, QStringLiteral("ZobrazovatOznaceni"),
                      MZobrazovatOznaceni->isChecked());
  if (FNast) registr.ZapisCele(QStringLiteral("Profil"), QStringLiteral("X"), FNast->CeleX());
  UlozStavOken(registr);
  // Joining names the joined areas after the open one, as the reopening at start takes them.
  if (Oblast) registr.ZapisText(SekceOkna, OtevrenaOblast, Oblast->Soubor);
  if (FTrasa) FTrasa->UlozStav(registr);
}

// If the first question is refused, the second is not asked.
bool TForm1::FormCloseQuery() { return DotazUlozitOblast() && DotazUlozitTrasu(); }

void TForm1::closeEvent(QCloseEvent* udalost) {
  if (!FormCloseQuery()) {
    udalost->ignore();
    return;
  }
  FormClose();
  udalost->accept();
}

void TForm1::FormClose() {
  if (FNast) {
    // A column that is turned off keeps the width it had in the settings.
    for (int i = 0; i < PocetSloupcuItinerare && i < LVItinerar->columnCount(); ++i)
      if (FNast->ItinerarSloupec[std::size_t(i)])
        FNast->ItinerarSirkaSloupce[std::size_t(i)] = SirkaSloupce(LVItinerar, i);
    TRegistrProgramu registr;
    FNast->UlozSirkySloupcu(registr);
  }
  // Must precede ZavriOblast, since the name of the open area is taken from Oblast.
  UlozNastaveni();
  delete Mapa;
  // Handlers that test Mapa, such as IProfilMouseUp, then do nothing.
  Mapa = nullptr;
  if (Oblast) ZavriOblast();
}

void TForm1::ZobrazPrikazyAdministrace() {
  const bool rezim = MRezimAdmin->isChecked();
  for (QAction* a : {MUlozitOblast, MAdministrace->menuAction(), MOdstranit}) a->setVisible(rezim);
  for (QToolButton* b : {BUlozitOblast, BAdministrace}) b->setVisible(rezim);
}
