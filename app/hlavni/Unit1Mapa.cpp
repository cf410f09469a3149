// The map panel: a left drag pans the map, a Ctrl+left or middle drag zooms to a rectangle, a
// plain left click goes to the ruler, the scroll bars and four tool buttons move the view, and
// the map bitmap follows the panel's size. Every change of the view redraws the whole map.

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QTreeWidget>

#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/PosuvnikMapy.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "mapview/okna/Pravitko.h"

namespace {

constexpr qint32 OkrajMapy = 10;
constexpr int PodilKresby = 5;
constexpr int PodilPrekresleni = 100;

// The view change of a tool button: the ruler's measurement ends first, the map is redrawn
// after.
template <class F>
void ZmenPohled(TForm1& okno, F zmena) {
  if (!okno.Mapa) return;
  okno.ZrusMereniPravitka();
  zmena(*okno.Mapa);
  okno.PrekresliMapu();
}

}  // namespace

void TForm1::PropojPanelMapy() {
  connect(PBMapa, &TPlochaObrazu::MysStisknuta, this, [this](QMouseEvent* udalost) {
    const QPoint p = udalost->position().toPoint();
    Image3MouseDown(udalost->button(), udalost->modifiers(), p.x(), p.y());
  });
  connect(PBMapa, &TPlochaObrazu::MysPohyb, this, [this](QMouseEvent* udalost) {
    const QPoint p = udalost->position().toPoint();
    Image3MouseMove(p.x(), p.y());
  });
  connect(PBMapa, &TPlochaObrazu::MysUvolnena, this, [this](QMouseEvent* udalost) {
    const QPoint p = udalost->position().toPoint();
    Image3MouseUp(udalost->button(), p.x(), p.y());
  });
  connect(PBMapa, &TPlochaObrazu::MysDvojklik, this, [this](QMouseEvent* udalost) {
    if (udalost->button() == Qt::LeftButton) PBMapaDblClick();
  });
  // The map panel changes its size with the window, the splitters and the route panel.
  connect(PBMapa, &TPlochaObrazu::ZmenaVelikosti, this, &TForm1::FormResize);
  for (TPosuvnikMapy* posuvnik : {SBMapaHoriz, SBMapaVert})
    connect(posuvnik, &TPosuvnikMapy::KonecPosunu, this, &TForm1::SBMapaVertScroll);
  connect(BCelaMapa, &QToolButton::clicked, this, &TForm1::BCelaMapaClick);
  connect(BPriblizitMapu, &QToolButton::clicked, this, &TForm1::BPriblizitMapuClick);
  connect(BOddalitMapu, &QToolButton::clicked, this, &TForm1::BOddalitMapuClick);
  connect(BZoomTrasa, &QToolButton::clicked, this, &TForm1::ZobrazCelouTrasu);
  // The menu item's check mark is the ruler's: set when it shows, cleared when it closes.
  connect(MPravitko, &QAction::triggered, this, [this](bool zaskrtnuto) {
    MPravitko->setChecked(!zaskrtnuto);
    MPravitkoClick();
  });
  connect(BPravitko, &QToolButton::clicked, this, &TForm1::MPravitkoClick);
  connect(MVysvtlivky, &QAction::triggered, this, &TForm1::MVysvtlivkyClick);
}

void TForm1::Image3MouseDown(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, qint32 x,
                             qint32 y) {
  // The press that belongs to a double click starts nothing.
  const bool poDvojkliku = Dvojklik;
  Dvojklik = false;
  if (!Mapa) return;
  if (tlacitko == Qt::RightButton) {
    if (TazeniMapy || TazeniRamecku) return;
    MenuOtevreno = true;
    ZobrazPopUpMapa(x, y);
    return;
  }
  if ((tlacitko != Qt::LeftButton && tlacitko != Qt::MiddleButton) || poDvojkliku) return;
  MysDoleX = MysX = x;
  MysDoleY = MysY = y;
  // While the ruler measures, every drag is a pan that the measurement keeps in place.
  const bool mereni = FPravitko && FPravitko->Zahajeno();
  if ((tlacitko == Qt::LeftButton && !(klavesy & Qt::ControlModifier)) || mereni) {
    TazeniMapy = SBMapaHoriz->isEnabled() || SBMapaVert->isEnabled();
  } else {
    TazeniRamecku = true;
    PBMapa->NastavRamecek({x, y}, {x, y});
  }
}

void TForm1::Image3MouseMove(qint32 x, qint32 y) {
  MysNad = 0;
  if (!Mapa) return;
  const bool posunuto = x != MysX || y != MysY;
  if (posunuto) SkryjBubliny(true);
  if (TazeniRamecku) PBMapa->NastavRamecek({MysDoleX, MysDoleY}, {x, y});
  if (TazeniMapy && posunuto && !(FPravitko && FPravitko->Zahajeno())) {
    PBMapa->setCursor(Qt::SizeAllCursor);
    for (const auto& [posuvnik, posun] :
         {std::pair{SBMapaHoriz, MysX - x}, std::pair{SBMapaVert, MysY - y}})
      if (posuvnik->Hodnoty.Povoleny)
        posuvnik->Hodnoty.NastavPozici(posuvnik->Hodnoty.Pozice + posun);
    Mapa->PrevezmiPosuvniky();
    PrekresliMapu();
  }
  // Restarted at every move, so the bubble waits until the mouse rests.
  NatahniBublinu(FNast && FNast->MapaBublina);
  if (FPravitko && FPravitko->isVisible()) FPravitko->PohybMysi(x, y);
  MysX = x;
  MysY = y;
}

void TForm1::Image3MouseUp(Qt::MouseButton tlacitko, qint32 x, qint32 y) {
  if (!Mapa) return;
  const bool tazeni = TazeniRamecku || TazeniMapy;
  if ((tlacitko == Qt::LeftButton || tlacitko == Qt::MiddleButton) && TazeniRamecku) {
    // The rectangle ends at the last move; one without width or height zooms nothing.
    if (MysX != MysDoleX && MysY != MysDoleY) {
      ZrusMereniPravitka();
      Mapa->ZobrazVyrez(MysDoleX, MysDoleY, MysX, MysY);
      PrekresliMapu();
    }
  } else if (tlacitko == Qt::LeftButton && MysX == MysDoleX && MysY == MysDoleY) {
    EMisto->setFocus();
    if (FPravitko && FPravitko->isVisible()) FPravitko->Klik(x, y);
  }
  if (tazeni) {
    MenuOtevreno = false;
    PBMapa->unsetCursor();
  }
  TazeniRamecku = false;
  TazeniMapy = false;
}

void TForm1::SBMapaVertScroll() {
  if (!Mapa) return;
  ZrusMereniPravitka();
  SBMapaHoriz->Prevezmi();
  SBMapaVert->Prevezmi();
  Mapa->PrevezmiPosuvniky();
  PrekresliMapu();
}

void TForm1::FormResize() {
  PrizpusobRozmery();
  if (!Mapa) return;
  ZrusMereniPravitka();
  PrekresliMapu();
  PoZmeneRozmeru();
}

void TForm1::PrizpusobRozmery() {
  PBMapa->PrizpusobBitmapu();
  if (Mapa) {
    PripojMapu();
    Mapa->NastavPosuvniky();
    UkazMapu();
  }
  for (QTreeWidget* seznam : {LVMista, LVPruchoziMista})
    seznam->setColumnWidth(0, std::max(0, seznam->viewport()->width() - 20));
}

void TForm1::BCelaMapaClick() {
  ZmenPohled(*this, [](TMapa& mapa) { mapa.ZobrazCelouOblast(); });
}

void TForm1::BPriblizitMapuClick() {
  ZmenPohled(*this, [](TMapa& mapa) { mapa.Priblizit(); });
}

void TForm1::BOddalitMapuClick() {
  ZmenPohled(*this, [](TMapa& mapa) { mapa.Oddalit(); });
}

void TForm1::PrekresliMapu() {
  Progress->Nastav(0);
  Mapa->Vykresli(Trasa, nullptr, true, PodilPrekresleni);
  Progress->Nastav(0);
  UkazMapu();
}

void TForm1::NakresliCelouOblast() {
  PBMapa->PrizpusobBitmapu();
  PripojMapu();
  Mapa->ZobrazCelouOblast();
  Mapa->Vykresli(nullptr, nullptr, true, PodilKresby);
  UkazMapu();
}

void TForm1::UkazMapu() {
  PBMapa->ZrusRamecek();
  PBMapa->update();
  SBMapaHoriz->Ukaz();
  SBMapaVert->Ukaz();
}

void TForm1::PripojMapu() {
  QImage& bitmapa = PBMapa->Bitmapa();
  Mapa->Nastav(Oblast, Stat, &bitmapa, nullptr, 0, 0, bitmapa.width(), bitmapa.height(), OkrajMapy,
               1.0, Progress, &SBMapaHoriz->Hodnoty, &SBMapaVert->Hodnoty);
}

void TForm1::PoZmeneRozmeru() {
  if (Trasa) NastavPosuvnikyProfilu();
}
