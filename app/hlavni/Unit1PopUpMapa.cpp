// The map's pop-up menu: everything under the right click, the places, paths and map objects
// near it and the other areas whose rectangle holds it, each with the commands that apply to it.
// The profile fills the same menu with its places and paths.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/okna/Cesta.h"
#include "admin/okna/Objekt.h"
#include "app/hlavni/PodnabidkyPopUpMapy.h"
#include "app/hlavni/Unit1.h"
#include "admin/okna/Admin.h"
#include "komponenty/Komponenty.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/PolozkyMist.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "mapview/MereniPravitka.h"
#include "mapview/okna/Pravitko.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/VektorEntit.h"
#include "model/VektorHran.h"
#include "model/VektorUzlu.h"
#include "model/oblast/Hlavicky.h"
#include "model/oblast/Oblast.h"

namespace {

// What lies within this many pixels of the click, and at most this many of each kind.
constexpr qint32 Okoli = 10;
constexpr qint32 Nejvic = 10;

using TPrikaz = void (TForm1::*)(const QAction*);

// Ends are numbered 1 and 2. An end without a place gives an empty name instead of failing, so a
// path from "A" to nothing is titled "A | ".
QString TitulekCesty(const THrana& hrana) {
  const auto nazev = [&](qint32 konec) {
    const TUzel* u = hrana.Uzel(konec);
    return u ? u->Nazev() : QString();
  };
  return nazev(1) + QStringLiteral(" | ") + nazev(2);
}

// An item of the submenu whose command gets the item itself.
void Pridej(TForm1* okno, QMenu* podnabidka, const QString& titulek, int tag, TPrikaz prikaz) {
  QAction* polozka = podnabidka->addAction(titulek);
  // The tag has to be set before the item can be clicked, because the command receives nothing but
  // the item. For places, paths and objects it is an index into the matching Vybrane list; for
  // areas it is the area's id.
  NastavTag(polozka, tag);
  // The window is the context of the connection, so the connection goes away with it. The lambda
  // is needed to pass the item along, since triggered carries only the checked state.
  QObject::connect(polozka, &QAction::triggered, okno,
                   [okno, polozka, prikaz] { (okno->*prikaz)(polozka); });
}

}  // namespace

// The result follows the order of the submenus in PopUpMapa, and the TPodnabidka values index it.
// Moving a submenu in the menu without moving its value in TPodnabidka would put commands under
// the wrong heading. Plain items are skipped and do not shift the indexes.
QList<QMenu*> TForm1::PodnabidkyPopUpMapy() const {
  QList<QMenu*> podnabidky;
  for (const QAction* a : PopUpMapa->actions())
    if (a->menu()) podnabidky.append(a->menu());
  return podnabidky;
}

// Takes over both lists and empties every submenu, those of the objects and areas too, so anything
// else has to be added after this call. With doTrasy false the places get no command that adds
// them to the route.
void TForm1::NaplnMistaACesty(std::unique_ptr<TVektorUzlu> uzly, std::unique_ptr<TVektorHran> hrany,
                              bool doTrasy) {
  // The command handlers below set this back to false as their first step.
  MenuOtevreno = true;
  const QList<QMenu*> podnabidky = PodnabidkyPopUpMapy();
  // Deleted later: the item that was clicked may be among them.
  for (QMenu* podnabidka : podnabidky)
    for (QAction* a : podnabidka->actions()) {
      // Removing the item at once matters as well as the later deletion: UkazPopUp hides submenus
      // by whether they hold any action, so old items must be gone by then.
      podnabidka->removeAction(a);
      a->deleteLater();
    }
  const auto pridej = [&](TPodnabidka kam, const QString& titulek, int tag, TPrikaz prikaz) {
    Pridej(this, podnabidky[kam], titulek, tag, prikaz);
  };
  const bool admin = MRezimAdmin->isChecked();

  // The previous list can go now, as the items whose tags pointed into it have just left the menu.
  // The new one lives in a member because the commands run after this method has returned.
  delete VybraneUzly;
  VybraneUzly = uzly.release();
  // The first null place ends the loop. The same index i is the tag in every submenu, so the third
  // place has tag 2 under each command.
  for (int i = 0; VybraneUzly->Uzel(i); ++i) {
    const QString nazev = VybraneUzly->Uzel(i)->Nazev();
    if (doTrasy) pridej(PridejDoTrasy, nazev, i, &TForm1::PopUpMapaPridejClick);
    pridej(InformaceOMiste, nazev, i, &TForm1::PopUpMapaInfoUzelClick);
    // Outside the administration a place offers only the commands added above; removing and
    // copying are left out.
    if (!admin) continue;
    pridej(OdstranitMisto, nazev, i, &TForm1::PopUpMapaSmazUzelClick);
    pridej(KopirovatMisto, nazev, i, &TForm1::PopUpMapaKopirujUzelClick);
  }

  delete VybraneHrany;
  VybraneHrany = hrany.release();
  for (int i = 0; i < VybraneHrany->Pocet(); ++i) {
    const QString titulek = TitulekCesty(*VybraneHrany->Dej(i));
    pridej(InformaceOCeste, titulek, i, &TForm1::PopUpMapaInfoHranaClick);
    if (!admin) continue;
    pridej(OdstranitCestu, titulek, i, &TForm1::PopUpMapaSmazHranuClick);
    pridej(KopirovatCestu, titulek, i, &TForm1::PopUpMapaKopirujHranuClick);
    pridej(RozdelitCestuMistem, titulek, i, &TForm1::PopUpMapaRozdelHranuClick);
  }
}

// The order of steps matters: NaplnMistaACesty clears all submenus, then the objects and areas are
// added, and UkazPopUp comes last because it looks at what was filled in.
void TForm1::ZobrazPopUpMapa(qint32 x, qint32 y) {
  NaplnMistaACesty(Mapa->MistaVOkoli(x, y, Okoli, Nejvic), Mapa->CestyVOkoli(x, y, Okoli, Nejvic),
                   true);
  const QList<QMenu*> podnabidky = PodnabidkyPopUpMapy();
  const bool admin = MRezimAdmin->isChecked();

  delete VybraneEntity;
  VybraneEntity = Mapa->ObjektyVOkoli(x, y, Okoli, Nejvic).release();
  for (int i = 0; i < VybraneEntity->Pocet(); ++i) {
    // The title joins the name and the type, as in "name [type]", so that objects of the same name
    // but different types can be told apart.
    const TEntita* entita = VybraneEntity->Dej(i);
    const QString titulek =
        entita->Nazev() + QStringLiteral(" [") + entita->NazevTypu(NazvyKonstant) + u']';
    const auto pridej = [&](TPodnabidka kam, TPrikaz prikaz) {
      Pridej(this, podnabidky[kam], titulek, i, prikaz);
    };
    pridej(InformaceOObjektu, &TForm1::PopUpMapaInfoEntitaClick);
    if (!admin) continue;
    pridej(OdstranitObjekt, &TForm1::PopUpMapaSmazEntituClick);
    pridej(KopirovatObjekt, &TForm1::PopUpMapaKopirujEntituClick);
  }

  // The headers belong to the catalogue.
  OblastiPodMysi->Vyprazdni();
  delete OblastiPodMysi;
  OblastiPodMysi = Mapa->OblastiNaPozici(x, y).release();
  // Areas are tagged with their id instead of their index h, because MPripojOblastClick turns the
  // tag straight into the name of the area to read.
  for (qint32 h = 0; h < OblastiPodMysi->Pocet(); ++h) {
    const THlavickaOblasti* hlavicka = OblastiPodMysi->Hlavicka(h);
    const auto pridej = [&](TPodnabidka kam, TPrikaz prikaz) {
      Pridej(this, podnabidky[kam], hlavicka->Jmeno, hlavicka->Id, prikaz);
    };
    // A single open area is not offered for opening again. Once areas are joined, each area under
    // the click is offered, including the one whose id is Oblast->Id.
    if (SpojeneOblasti || hlavicka->Id != Oblast->Id)
      pridej(OtevritRychleOblast, &TForm1::PopUpMapaOblastClick);
    QSet<qint32> videne;
    // The area can be joined only if a link of the open area leads to it. Several links may lead
    // to one neighbour: with links to 5, 5 and 7 and a header of id 7, the second 5 is skipped and
    // 7 adds a single item.
    for (const auto& spoj : Oblast->Spoje) {
      if (videne.contains(spoj->Soused)) continue;
      videne.insert(spoj->Soused);
      if (spoj->Soused != hlavicka->Id) continue;
      pridej(PripojitRychleOblast, &TForm1::MPripojOblastClick);
      break;
    }
  }
  // The click arrives in the coordinates of PBMapa, while the menu is placed in screen
  // coordinates.
  UkazPopUp(PBMapa->mapToGlobal(QPoint(x, y)));
}

// Visibility is set both ways on each showing, so a submenu hidden as empty last time returns once
// it has items. If UkazPopUpMapu is set, it shows the menu instead of popup, which returns without
// waiting for a choice.
void TForm1::UkazPopUp(const QPoint& bod) {
  for (QMenu* podnabidka : PodnabidkyPopUpMapy())
    podnabidka->menuAction()->setVisible(!podnabidka->actions().isEmpty());
  SkryjBubliny(true);
  if (UkazPopUpMapu)
    UkazPopUpMapu(PopUpMapa, bod);
  else
    PopUpMapa->popup(bod);
}

void TForm1::PopUpMapaPridejClick(const QAction* polozka) {
  MenuOtevreno = false;
  TUzel* uzel = VybraneUzly->Uzel(Tag(polozka));
  // A tag that no longer finds a place ends the command quietly.
  if (!uzel) return;
  PridejMistoDoTrasy(IndexZaVybranym(), uzel);
}

void TForm1::PopUpMapaInfoUzelClick(const QAction* polozka) {
  MenuOtevreno = false;
  OtevriMisto(VybraneUzly->Uzel(Tag(polozka)), true);
}

void TForm1::PopUpMapaInfoHranaClick(const QAction* polozka) {
  MenuOtevreno = false;
  THrana* hrana = VybraneHrany->Dej(Tag(polozka));
  if (!hrana || !FCesta) return;
  const bool admin = MRezimAdmin->isChecked();
  // Otevri stands first in the condition so that the window opens in both modes. The refresh
  // follows only when it returned true and the administration is on; with the operands swapped,
  // ordinary users would never see the window.
  if (FCesta->Otevri(admin ? EditorUprava : EditorProhlizeni, Oblast, Stat, hrana, NazvyKonstant) &&
      admin)
    ObnovPoUpraveCesty();
}

void TForm1::PopUpMapaInfoEntitaClick(const QAction* polozka) {
  MenuOtevreno = false;
  TEntita* entita = VybraneEntity->Dej(Tag(polozka));
  if (!entita || !FObjekt) return;
  const bool admin = MRezimAdmin->isChecked();
  if (FObjekt->Otevri(admin ? EditorUprava : EditorProhlizeni, Oblast, Stat, entita, NazvyKonstant,
                      &ILItinerar) &&
      admin)
    ObnovPoUpraveObjektu();
}

// Nothing is split here. The path is kept in DelenaHrana and the ruler window is opened to pick
// the dividing place, which PripojPravitko lets it hand to VlozMistoDoCesty.
void TForm1::PopUpMapaRozdelHranuClick(const QAction* polozka) {
  MenuOtevreno = false;
  THrana* hrana = VybraneHrany->Dej(Tag(polozka));
  if (!hrana || !FPravitko) return;
  // The ruler command's mark stays off: "Pravítko" then switches the window to measuring.
  DelenaHrana = hrana;
  FPravitko->UmistiKMape(PBMapa);
  FPravitko->Zobraz(RezimDeliciMisto, MPravitko, BPravitko, Mapa, Trasa, Progress);
  activateWindow();
}

void TForm1::PopUpMapaSmazUzelClick(const QAction* polozka) {
  MenuOtevreno = false;
  TUzel* uzel = VybraneUzly->Uzel(Tag(polozka));
  if (!uzel || !Oblast) return;
  // The route is passed along with the warning texts. When SmazUzel returns false, the lists and
  // the map are left as they are.
  if (Oblast->SmazUzel(uzel, Trasa, Progress, TextyAdmin.OdstranMistoVNoveTrase,
                       TextyAdmin.OdstranMistoVarovani, TextyAdmin.OdstranitMisto))
    ObnovPoSmazaniMista(uzel);
}

void TForm1::PopUpMapaSmazHranuClick(const QAction* polozka) {
  MenuOtevreno = false;
  THrana* hrana = VybraneHrany->Dej(Tag(polozka));
  if (!hrana || !Oblast) return;
  // A removed path needs the same refresh as an edited one, so both end in ObnovPoUpraveCesty.
  if (Oblast->SmazHranu(hrana, Trasa, Progress, TextyAdmin.OdstranCestuVNoveTrase,
                        TextyAdmin.OdstranCestuVarovani, TextyAdmin.OdstranitCestu))
    ObnovPoUpraveCesty();
}

void TForm1::PopUpMapaSmazEntituClick(const QAction* polozka) {
  MenuOtevreno = false;
  TEntita* entita = VybraneEntity->Dej(Tag(polozka));
  if (!entita || !Oblast) return;
  if (Oblast->SmazEntitu(entita, TextyAdmin.OdstranitObjekt)) ObnovPoUpraveObjektu();
}

// Copying only reads the place, so no refresh follows; if none is found, the clipboard keeps its
// content.
void TForm1::PopUpMapaKopirujUzelClick(const QAction* polozka) {
  MenuOtevreno = false;
  if (const TUzel* uzel = VybraneUzly->Uzel(Tag(polozka)))
    QGuiApplication::clipboard()->setText(uzel->NaRadek());
}

void TForm1::PopUpMapaKopirujHranuClick(const QAction* polozka) {
  MenuOtevreno = false;
  if (const THrana* hrana = VybraneHrany->Dej(Tag(polozka)))
    QGuiApplication::clipboard()->setText(hrana->NaRadek());
}

void TForm1::PopUpMapaKopirujEntituClick(const QAction* polozka) {
  MenuOtevreno = false;
  if (const TEntita* entita = VybraneEntity->Dej(Tag(polozka)))
    QGuiApplication::clipboard()->setText(entita->DoSchranky());
}
