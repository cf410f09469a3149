// The administration's commands of the main window: places, paths and objects picked on the map
// or pasted, handed to their editors and, once confirmed, to the open area (a cancel leaves the
// area as it was, NovePrvky.h); a place deleted from the place list; the media library.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/Schranka.h"
#include "admin/okna/Cesta.h"
#include "admin/okna/Media.h"
#include "admin/okna/Misto.h"
#include "admin/okna/NovePrvky.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/Rozdeleni.h"
#include "app/hlavni/Unit1.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/PolozkyMist.h"
#include "komponenty/Progress.h"
#include "mapview/MereniPravitka.h"
#include "mapview/okna/Pravitko.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"

#include <utility>

namespace {

// Ends the measuring first and then closes the ruler window, if it is there and visible. The three
// finishing methods call this before anything else, so the ruler is gone even when they then give
// up.
void ZavriPravitko(TForm1& okno) {
  okno.ZrusMereniPravitka();
  if (FPravitko && FPravitko->isVisible()) FPravitko->close();
}

// A path nobody takes lets go of the end places that the picker or the paste told of it.
void PustKonce(THrana& cesta) {
  // The ends are numbered 1 and 2, and either may still be missing. A place that kept the path in
  // its list would point to a destroyed object once the caller drops it.
  for (qint32 konec : {1, 2})
    if (TUzel* uzel = cesta.Uzel(konec)) uzel->OdeberHranu(&cesta);
}

}  // namespace

void TForm1::DokonciNoveMisto(std::unique_ptr<TUzel> misto) {
  ZavriPravitko(*this);
  // The plain pointer is taken beforehand because misto is passed by reference and gives up its
  // place to the area on confirmation. It is used only after the editor has reported success.
  TUzel* uzel = misto.get();
  if (Oblast && FMisto && uzel && NoveMistoVEditoru(*Oblast, Stat, misto, NazvyKonstant))
    ObnovPoVytvoreniMista(uzel);
}

void TForm1::VlozMistoDoCesty(std::unique_ptr<TUzel> misto) {
  ZavriPravitko(*this);
  // The path waiting to be split is cleared whatever happens next, so an early return cannot leave
  // it behind for a later place to split.
  THrana* cesta = std::exchange(DelenaHrana, nullptr);
  if (!Oblast || !FMisto || !FRozdeleni || !misto || !cesta) return;
  const TUzel* a = cesta->Uzel(1);
  const TUzel* b = cesta->Uzel(2);
  // The split is agreed before the place is edited, and both dialogs must be confirmed before the
  // area changes. The new place enters the area first, since RozdelHranu then divides the path at
  // it, using the distance left in FRozdeleni.
  if (!a || !b || !FRozdeleni->Proved(a->Nazev(), b->Nazev(), cesta->Delka)) return;
  TUzel* uzel = misto.get();
  if (!NoveMistoVEditoru(*Oblast, Stat, misto, NazvyKonstant)) return;
  // The area empties its cache of found legs at every split, whether the route uses the path
  // or a cached leg does.
  Oblast->RozdelHranu(cesta, uzel, FRozdeleni->Vzdalenost);
  VlozRadekMista(uzel);
  ObnovPoUpraveCesty();
}

void TForm1::DokonciNovouCestu() {
  ZavriPravitko(*this);
  // Moving the path out empties NovaCesta, so a repeated call finds nothing and returns at the
  // next test.
  std::unique_ptr<THrana> cesta = std::move(NoveObjekty.NovaCesta);
  if (!cesta) return;
  // Without an area or an editor the path is destroyed on return, so its end places must forget it
  // first.
  if (!Oblast || !FCesta) return PustKonce(*cesta);
  if (NovaCestaVEditoru(*Oblast, Stat, cesta, NazvyKonstant)) return ObnovPoUpraveCesty();
  // Reached only when the editor did not confirm the path; the confirmed case has already
  // refreshed the window and returned.
  PrekresliMapu();
  Progress->Nastav(0);
}

void TForm1::DokonciNovyObjekt() {
  ZavriPravitko(*this);
  // Taken out in the same way as a new path: whichever way the method ends, NovyObjekt is empty
  // afterwards.
  std::unique_ptr<TEntita> objekt = std::move(NoveObjekty.NovyObjekt);
  if (!objekt || !Oblast || !FObjekt) return;
  if (NovyObjektVEditoru(*Oblast, Stat, objekt, NazvyKonstant, &ILItinerar))
    return ObnovPoUpraveObjektu();
  PrekresliMapu();
  Progress->Nastav(0);
}

void TForm1::PropojAdministraci() {
  connect(MVytvoritMisto, &QAction::triggered, this, &TForm1::MVytvoritMistoClick);
  connect(MVytvoritCestu, &QAction::triggered, this, &TForm1::MVytvoritCestuClick);
  connect(MVytvoritObjekt, &QAction::triggered, this, &TForm1::MVytvoritObjektClick);
  connect(MVlozit, &QAction::triggered, this, &TForm1::MVlozitClick);
  connect(MOdstranit, &QAction::triggered, this, &TForm1::MOdstranitClick);
  connect(MMedia, &QAction::triggered, this, &TForm1::MMediaClick);
  connect(MPanelAdministrace, &QAction::triggered, this, &TForm1::MPanelAdministraceClick);
  connect(BAdministrace, &QToolButton::clicked, this, &TForm1::MPanelAdministraceClick);
}

// Starts picking on the map in the given mode; nothing is created here. The three commands below
// differ only in the mode they pass.
void TForm1::VyberNaMape(quint8 rezim) {
  if (!Oblast || !FPravitko) return;
  FPravitko->UmistiKMape(PBMapa);
  FPravitko->Zobraz(rezim, MPravitko, BPravitko, Mapa, Trasa, Progress);
  // Showing the ruler can take the focus, so the main window is made active again.
  activateWindow();
}

void TForm1::MVytvoritMistoClick() { VyberNaMape(RezimNoveMisto); }
void TForm1::MVytvoritCestuClick() { VyberNaMape(RezimNovaCesta); }
void TForm1::MVytvoritObjektClick() { VyberNaMape(RezimNovyObjekt); }

void TForm1::MVlozitClick() {
  if (!Oblast) return;
  // Only the first line of the clipboard counts. Its kind decides which object is built, and a
  // line of no known kind does nothing.
  const QString radek = PrvniRadek(QGuiApplication::clipboard()->text());
  switch (DruhRadku(radek)) {
    case TDruhSchranky::Misto: {
      auto misto = std::make_unique<TUzel>();
      TUzel* uzel = misto.get();
      // The order of the tests matters: the editor opens only when its window exists and the line
      // could be read. Otherwise the unfinished place is freed with misto.
      if (FMisto && uzel->ZRadku(radek) && NoveMistoVEditoru(*Oblast, Stat, misto, NazvyKonstant))
        ObnovPoVytvoreniMista(uzel);
      return;
    }
    case TDruhSchranky::Cesta: {
      auto cesta = std::make_unique<THrana>();
      // A path's line is read against the area's places, which is why this branch needs
      // Oblast->Uzly while the other two read the line alone.
      if (FCesta && cesta->ZRadku(radek, Oblast->Uzly) &&
          NovaCestaVEditoru(*Oblast, Stat, cesta, NazvyKonstant))
        ObnovPoUpraveCesty();
      return;
    }
    case TDruhSchranky::Objekt: {
      auto objekt = std::make_unique<TEntita>();
      if (FObjekt && objekt->ZeSchranky(radek) &&
          NovyObjektVEditoru(*Oblast, Stat, objekt, NazvyKonstant, &ILItinerar))
        ObnovPoUpraveObjektu();
      return;
    }
    case TDruhSchranky::Nic:
      return;
  }
}

void TForm1::MOdstranitClick() {
  // With no current row, or a row that stands for no place, there is no uzel and the command ends
  // quietly.
  TUzel* uzel = UzelPolozky(LVMista->currentItem());
  if (!Oblast || !uzel) return;
  // SmazUzel gets the current route and the warning texts along with the place. The window is
  // refreshed only when it reports that the place was removed.
  if (Oblast->SmazUzel(uzel, Trasa, Progress, TextyAdmin.OdstranMistoVNoveTrase,
                       TextyAdmin.OdstranMistoVarovani, TextyAdmin.OdstranitMisto))
    ObnovPoSmazaniMista(uzel);
}

void TForm1::MMediaClick() {
  if (!Oblast || !FMedia) return;
  FMedia->Vyber(Oblast, true, false);
  // The area is marked as changed after each visit to the library, without asking whether anything
  // was altered there.
  NastavZmenuOblasti(true);
}
