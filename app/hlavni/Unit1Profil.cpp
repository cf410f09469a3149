// The profile panel: the pointer over the profile re-arms the hover bubble, a left drag scrolls
// the profile, a click centres the map on the place under it, a right click lists the places
// and paths near the column in the map's pop-up menu; the two zoom buttons change its scale.

#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "model/VektorHran.h"
#include "model/VektorUzlu.h"
#include "route/profil/Profil.h"

namespace {

// Columns either side of the pointer searched for places and paths, and at most this many.
constexpr qint32 OkoliProfilu = 10;
constexpr qint32 NejvicProfilu = 10;
constexpr double KrokMeritka = 1.3;
constexpr double NejmensiMeritko = 0.01;  // km per column
constexpr double NejvetsiMeritko = 1.0;

bool Posuvny(const QScrollBar* posuvnik) { return !posuvnik->isHidden() && posuvnik->isEnabled(); }

// The route shown again at the new scale; a scale out of bounds changes nothing.
void ZmenMeritkoProfilu(TForm1& okno, double kmNaSloupec) {
  if (!FNast || kmNaSloupec < NejmensiMeritko || kmNaSloupec > NejvetsiMeritko) return;
  FNast->ProfilX = kmNaSloupec;
  okno.ZobrazTrasu(false, false, false, okno.Progress, 100);
  okno.Progress->Nastav(0);
}

}  // namespace

void TForm1::PropojPanelProfilu() {
  connect(IProfil, &TPlochaObrazu::MysStisknuta, this, [this](QMouseEvent* udalost) {
    const QPoint p = udalost->position().toPoint();
    IProfilMouseDown(udalost->button(), p.x(), p.y());
  });
  connect(IProfil, &TPlochaObrazu::MysPohyb, this, [this](QMouseEvent* udalost) {
    const QPoint p = udalost->position().toPoint();
    IProfilMouseMove(p.x(), p.y());
  });
  connect(IProfil, &TPlochaObrazu::MysUvolnena, this, [this](QMouseEvent* udalost) {
    const QPoint p = udalost->position().toPoint();
    IProfilMouseUp(udalost->button(), p.x(), p.y());
  });
  connect(BPriblizitProfil, &QToolButton::clicked, this, &TForm1::PriblizProfil);
  connect(BOddalitProfil, &QToolButton::clicked, this, &TForm1::OddalProfil);
}

void TForm1::PriblizProfil() {
  if (FNast) ZmenMeritkoProfilu(*this, FNast->ProfilX * (1 / KrokMeritka));
}

void TForm1::OddalProfil() {
  if (FNast) ZmenMeritkoProfilu(*this, FNast->ProfilX * KrokMeritka);
}

void TForm1::IProfilMouseMove(qint32 x, qint32 y) {
  MysNad = 1;
  if (x != MysX || y != MysY) SkryjBubliny(false);
  if (MenuOtevreno || !FNast || !FNast->ProfilBublina) return;
  NatahniBublinu(true);
  MysX = x;
  MysY = y;
  if (x != MysDoleX || y != MysDoleY) ProfilPosunut = true;
  if (!TazeniProfilu) return;
  // The point grabbed at the press stays under the pointer.
  if (Posuvny(SBProfilHoriz)) {
    SBProfilHoriz->setValue(IMeritkoY->width() + MysDoleX - (x + IProfil->x()));
    MysX = x;
  }
  if (Posuvny(SBProfilVert)) {
    SBProfilVert->setValue(MysDoleY - (y + IProfil->y()));
    MysY = y;
  }
}

void TForm1::IProfilMouseDown(Qt::MouseButton tlacitko, qint32 x, qint32 y) {
  if (tlacitko == Qt::LeftButton) {
    MysDoleX = MysX = x;
    MysDoleY = MysY = y;
    ProfilPosunut = false;
    TazeniProfilu = Posuvny(SBProfilHoriz) || Posuvny(SBProfilVert);
  } else if (tlacitko == Qt::RightButton && Profil) {
    NaplnMistaACesty(Profil->MistaVOkoli(x, OkoliProfilu, NejvicProfilu),
                     Profil->CestyVOkoli(x, OkoliProfilu, NejvicProfilu), false);
    UkazPopUp(IProfil->mapToGlobal(QPoint(x, y)));
  }
}

void TForm1::IProfilMouseUp(Qt::MouseButton tlacitko, qint32 x, qint32 y) {
  const bool klik = tlacitko == Qt::LeftButton && !ProfilPosunut && x == MysDoleX && y == MysDoleY;
  TazeniProfilu = false;
  ProfilPosunut = false;
  if (!klik || !Profil || !Mapa) return;
  TUzel* uzel = Profil->NajdiMisto(x, OkoliProfilu, true);
  if (!uzel) return;
  ZrusMereniPravitka();
  Mapa->VycentrujNaUzel(uzel);
  VykresliMapu(uzel, 100);
  Progress->Nastav(0);
}
