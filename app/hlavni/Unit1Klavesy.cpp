// The main window's own keys, the mouse wheel over the map and the profile, Enter in the place
// list, the double click on the map and the list rows followed on the map.

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QWheelEvent>
#include <functional>

#include "app/hlavni/FiltrUdalosti.h"
#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/PolozkyMist.h"
#include "komponenty/PosuvnikMapy.h"
#include "komponenty/Progress.h"
#include "komponenty/WebovaStranka.h"
#include "mapview/Mapa.h"
#include "mapview/okna/Pravitko.h"
#include "model/HlavickaOblasti.h"
#include "model/Uzel.h"
#include "model/oblast/Hlavicky.h"

namespace {

// Turns keys, wheel turns, double clicks and row selections into view changes of the map or
// additions to the route. PropojKlavesy installs event filters that feed FormKeyDown,
// FormMouseWheel and LVMistaKeyPress, whose true result means the event was used. MysNad, set by
// mouse moves, tells the wheel what lies under the pointer. View changes share one order: end the
// ruler's measurement, change the map, redraw.
constexpr qint32 PolomerDvojkliku = 20;
constexpr int PodilPrekresleni = 100;

}  // namespace

void TForm1::PropojKlavesy() {
  // A focused child gets a key press before the window does, so these controls offer theirs to
  // FormKeyDown first.
  const QList<QWidget*> ovladace = {EMisto,        LVMista,         BZobrazInfo,   BPridejMisto,
                                    BMapa,         LVPruchoziMista, BNajdiTrasu,   BObnovitTrasu,
                                    BPruchoziPred, BPruchoziZa,     BPruchoziSmaz, BitBtn1,
                                    LVItinerar,    LVStatistika};
  for (QWidget* ovladac : ovladace)
    TFiltrUdalosti::Nainstaluj(ovladac, [this](QEvent* u) {
      if (u->type() != QEvent::KeyPress) return false;
      const auto* klavesa = static_cast<QKeyEvent*>(u);
      return FormKeyDown(klavesa->key(), klavesa->modifiers());
    });
  TFiltrUdalosti::Nainstaluj(LVMista, [this](QEvent* u) {
    return u->type() == QEvent::KeyPress && LVMistaKeyPress(static_cast<QKeyEvent*>(u)->key());
  });
  // The viewport, not the list itself, gets the mouse moves, and without tracking it would get
  // them only while a button is held.
  for (QTreeWidget* seznam : {LVMista, LVPruchoziMista, LVItinerar, LVStatistika}) {
    seznam->viewport()->setMouseTracking(true);
    TFiltrUdalosti::Nainstaluj(seznam->viewport(), [this](QEvent* u) {
      if (u->type() == QEvent::MouseMove) LVStatistikaMouseMove();
      return false;
    });
  }
  // The lists scroll with the wheel themselves; the map and the profile leave it to the window.
  for (QWidget* plocha : std::initializer_list<QWidget*>{PBMapa, IProfil})
    TFiltrUdalosti::Nainstaluj(plocha, [this](QEvent* u) {
      // Just the vertical turn counts; a purely horizontal one passes 0, which zooms nothing.
      return u->type() == QEvent::Wheel &&
             FormMouseWheel(static_cast<QWheelEvent*>(u)->angleDelta().y());
    });
  connect(LVItinerar, &QTreeWidget::itemSelectionChanged, this, &TForm1::LVItinerarSelectItem);
  connect(LVStatistika, &QTreeWidget::itemSelectionChanged, this, &TForm1::LVStatistikaSelectItem);
  connect(BMapa, &QPushButton::clicked, this, &TForm1::BMapaClick);
  // This action is found by the object name VytvorNabidky gave it, so the menus must exist by now.
  connect(PopUpMista->findChild<QAction*>(QStringLiteral("Oznaitvmap1")), &QAction::triggered, this,
          &TForm1::BMapaClick);
}

void TForm1::keyPressEvent(QKeyEvent* udalost) {
  if (FormKeyDown(udalost->key(), udalost->modifiers()))
    udalost->accept();
  else
    QMainWindow::keyPressEvent(udalost);
}

// Picks the view change first and runs it in one place below, so that all these keys keep the same
// order of steps. True is returned only for a view change; Escape and the digit keys do their work
// and still return false.
bool TForm1::FormKeyDown(int klavesa, Qt::KeyboardModifiers klavesy) {
  const bool ctrl = klavesy.testFlag(Qt::ControlModifier);
  const bool numerickaKlavesnice = klavesy.testFlag(Qt::KeypadModifier);
  // The view changes: the zoom keys of the numeric pad and the arrows, all with Ctrl.
  std::function<void(TMapa&)> zmena;
  bool posun = false;
  if (ctrl && Mapa && numerickaKlavesnice && klavesa == Qt::Key_Asterisk) {
    zmena = [](TMapa& m) { m.ZobrazCelouOblast(); };
  } else if (ctrl && Mapa && numerickaKlavesnice && klavesa == Qt::Key_Plus) {
    zmena = [](TMapa& m) { m.Priblizit(); };
  } else if (ctrl && Mapa && numerickaKlavesnice && klavesa == Qt::Key_Minus) {
    zmena = [](TMapa& m) { m.Oddalit(); };
  } else if (ctrl && Mapa && Trasa && numerickaKlavesnice && klavesa == Qt::Key_Slash) {
    zmena = [this](TMapa& m) { m.ZobrazTrasu(Trasa); };
  } else if (ctrl && Mapa) {
    // Left and Up go back by one page step, Right and Down forward: from 300 with a step of 50,
    // Left asks for 250.
    TPosuvnikMapy* posuvnik = nullptr;
    int smer = 0;
    switch (klavesa) {
      case Qt::Key_Left:
        posuvnik = SBMapaHoriz, smer = -1;
        break;
      case Qt::Key_Right:
        posuvnik = SBMapaHoriz, smer = 1;
        break;
      case Qt::Key_Up:
        posuvnik = SBMapaVert, smer = -1;
        break;
      case Qt::Key_Down:
        posuvnik = SBMapaVert, smer = 1;
        break;
      default:
        break;
    }
    if (posuvnik) {
      posun = true;
      zmena = [posuvnik, smer](TMapa&) {
        posuvnik->Hodnoty.NastavPozici(posuvnik->Hodnoty.Pozice + smer * posuvnik->pageStep());
      };
    }
  }
  if (zmena) {
    ZrusMereniPravitka();
    zmena(*Mapa);
    // The arrows move only the scroll bars, so the map must take over their positions before it is
    // drawn; the zoom keys act on the map itself.
    if (posun) Mapa->PrevezmiPosuvniky();
    PrekresliMapu();
    SkryjBubliny(!posun);
    return true;
  }

  if (klavesa == Qt::Key_Escape) {
    // The ruler skips its picking by its mode; while it measures nothing happens.
    if (FPravitko && FPravitko->isVisible()) FPravitko->Preskoc();
    return false;
  }
  // Needs administration mode and an open area, but no map. The new path or object is put into
  // NoveObjekty before its method is called, while the new place is passed directly.
  if (ctrl && Oblast && MRezimAdmin->isChecked()) {
    switch (klavesa) {
      case Qt::Key_1:
        DokonciNoveMisto(std::make_unique<TUzel>());
        break;
      case Qt::Key_2:
        NoveObjekty.NovaCesta = std::make_unique<THrana>();
        DokonciNovouCestu();
        break;
      case Qt::Key_3:
        NoveObjekty.NovyObjekt = std::make_unique<TEntita>();
        DokonciNovyObjekt();
        break;
      default:
        break;
    }
  }
  return false;
}

bool TForm1::FormMouseWheel(int delta) {
  if (!Oblast || !Mapa) return false;
  SkryjBubliny(true);
  if (delta == 0) return false;
  // MysNad is 0 over the map, 1 for the profile and 2 over the lists. With ProfilAutoX on, a turn
  // over the profile falls through to the next test and returns false.
  if (MysNad == 1 && FNast && !FNast->ProfilAutoX) {
    // The profile's zoom steps are those of its two tool buttons.
    (delta > 0 ? BPriblizitProfil : BOddalitProfil)->click();
    return true;
  }
  if (MysNad != 0) return false;
  ZrusMereniPravitka();
  if (delta > 0)
    Mapa->Priblizit();
  else
    Mapa->Oddalit();
  PrekresliMapu();
  return true;
}

bool TForm1::LVMistaKeyPress(int klavesa) {
  if (klavesa != Qt::Key_Return && klavesa != Qt::Key_Enter) return false;
  const QTreeWidgetItem* misto = LVMista->currentItem();
  // The current row can be unselected, for instance after the selection was cleared; Enter then
  // adds nothing.
  if (!misto || !misto->isSelected()) return false;
  BPridejMistoClick();
  return true;
}

void TForm1::BMapaClick() {
  const QTreeWidgetItem* misto = LVMista->currentItem();
  if (!Mapa || !misto || !misto->isSelected()) return;
  TUzel* uzel = UzelPolozky(misto);
  if (!uzel) return;
  ZrusMereniPravitka();
  Mapa->ZobrazUzelSOkolim(uzel);
  VykresliMapu(uzel, PodilPrekresleni);
  Progress->Nastav(0);
}

void TForm1::LVItinerarSelectItem() { SledujRadek(LVItinerar); }

void TForm1::LVStatistikaSelectItem() { SledujRadek(LVStatistika); }

// Shared by the itinerary and the statistics. Rows without a node leave the view alone, as does a
// cleared selection.
void TForm1::SledujRadek(const QTreeWidget* seznam) {
  const QTreeWidgetItem* radek = seznam->currentItem();
  if (!Mapa || !radek || !radek->isSelected()) return;
  TUzel* uzel = UzelPolozky(radek);
  if (!uzel) return;
  ZrusMereniPravitka();
  Mapa->VycentrujNaUzel(uzel);
  VykresliMapu(uzel, PodilPrekresleni);
  Progress->Nastav(0);
}

// Called for all four lists, not just the statistics; the value 2 keeps FormMouseWheel from
// zooming.
void TForm1::LVStatistikaMouseMove() { MysNad = 2; }

void TForm1::PBMapaDblClick() {
  // Set before any return, because Image3MouseDown reads and clears it to tell a double click's
  // press from a fresh one.
  Dvojklik = true;
  if (!Mapa) return;
  if (FPravitko && FPravitko->Rezim() != RezimMereni && FPravitko->VyberZahajen()) return;
  TUzel* uzel = Mapa->NajdiUzel(MysX, MysY, PolomerDvojkliku, true, false, true);
  // A DruhKes node with a web link opens its page; without a link it goes into the route like
  // other nodes.
  if (uzel && uzel->Druh == DruhKes && !uzel->WebOdkaz.isEmpty()) {
    const QUrl adresa(uzel->WebOdkaz.Hodnota().trimmed());
    OtevriWebovouStranku(adresa);
    return;
  }
  if (uzel) {
    PridejMistoDoTrasy(IndexZaVybranym(), uzel);
    return;
  }
  // Only a double click outside the open area looks for another one, and the first of those found
  // is opened.
  if (Mapa->JeVOblasti(MysX, MysY)) return;
  const std::unique_ptr<THlavicky> oblasti = Mapa->OblastiNaPozici(MysX, MysY);
  if (!oblasti || oblasti->Pocet() == 0) return;
  // Copied: opening another area may change the catalogue's headers.
  const QString nazev = oblasti->Hlavicka(0)->Soubor;
  PrejdiNaOblast(nazev);
}
