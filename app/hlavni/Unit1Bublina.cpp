// The hover bubbles: half a second after the pointer came to rest over the map or the profile,
// the place under it, or the neighbouring area drawn under it, shows in its bubble.

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QTabBar>
#include <QTimer>

#include "app/hlavni/Bublina.h"
#include "app/hlavni/Bublinaoblasti.h"
#include "app/hlavni/Unit1.h"
#include "komponenty/PlochaObrazu.h"
#include "mapview/Mapa.h"
#include "model/Uzel.h"
#include "model/oblast/Hlavicky.h"
#include "route/profil/Profil.h"

namespace {

// Pixels on the map, columns on the profile.
constexpr qint32 OkoliBubliny = 20;

// Strictly inside the control, its edges excluded.
bool NadOvladacem(const QWidget* ovladac, QPoint globalni) {
  if (!ovladac->isVisible()) return false;
  const QPoint bod = ovladac->mapFromGlobal(globalni);
  return bod.x() > 0 && bod.x() < ovladac->width() && bod.y() > 0 && bod.y() < ovladac->height();
}

}  // namespace

void TForm1::SkryjBubliny(bool oblasti) {
  TBublina->stop();
  if (FBublina) FBublina->hide();
  if (oblasti && FBublinaOblasti) FBublinaOblasti->hide();
}

void TForm1::NatahniBublinu(bool povoleno) {
  if (!MenuOtevreno && povoleno) TBublina->start();
}

void TForm1::TBublinaTimer() {
  TBublina->stop();
  if (QApplication::activeWindow() != this ||
      QGuiApplication::applicationState() != Qt::ApplicationActive)
    return;
  if (MenuOtevreno || !FBublina || FBublina->isVisible()) return;
  const QPoint kurzor = QCursor::pos();
  const bool nadMapou = NadOvladacem(PBMapa, kurzor);
  const bool nadProfilem = TSTrasa->currentIndex() == 0 && NadOvladacem(IProfil, kurzor);
  if (!nadMapou && !nadProfilem) return;

  const bool admin = MRezimAdmin->isChecked();
  TUzel* misto = nullptr;
  if (MysNad == 0 && Mapa)
    misto = Mapa->NajdiUzel(MysX, MysY, OkoliBubliny, admin, true, false);
  else if (MysNad == 1 && Profil)
    misto = Profil->NajdiMisto(MysX, OkoliBubliny, admin);
  const QPoint vedle = kurzor + QPoint(1, 1);
  if (misto) {
    if (!admin && misto->JeZvlastniDruh()) return;
    FBublina->move(vedle);
    FBublina->Zobraz(Oblast, misto, NazvyKonstant);
    raise();
    return;
  }

  if (MysNad != 0 || !Mapa || !FBublinaOblasti || Mapa->JeVOblasti(MysX, MysY)) return;
  const std::unique_ptr<THlavicky> oblasti = Mapa->OblastiNaPozici(MysX, MysY);
  if (!oblasti || oblasti->Pocet() == 0) return;
  FBublinaOblasti->move(vedle);
  FBublinaOblasti->Zobraz(*oblasti->Hlavicka(0));
  raise();
}
