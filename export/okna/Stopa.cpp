/*
 * Shows a track as a list of points and as an elevation profile. Zobraz builds a temporary route
 * from the points, shows the window, draws the profile and then runs the dialog; FormClose drops
 * the route again. VykresliProfil reads the settings afresh at each drawing, and the splitter and
 * the zoom call it too. The wheel reaches the zoom through the event filter, which also tracks
 * whether the pointer is over the profile.
 */
#include "export/okna/Stopa.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "export/okna/RazeniSeznamu.h"
#include "export/soubory/CislaGps.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/Progress.h"
#include "komponenty/Vystredeni.h"
#include "model/Hrana.h"
#include "model/Souradnice.h"
#include "model/Uzel.h"
#include "model/gps/Track.h"
#include "model/trasa/Trasa.h"
#include "route/profil/Profil.h"

TFStopa* FStopa = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

constexpr double KrokMeritka = 1.3;
constexpr double NejmensiMeritko = 0.01;  // km per column
constexpr double NejvetsiMeritko = 1.0;

// The step between two points in space, km; elevations not given count as 0 m.
double Krok(const TPlt& a, const TPlt& b) {
  // For 0.3 km along the ground and heights of 100 m and 500 m, dz is -0.4 km and the step is 0.5
  // km.
  const double d = VzdalenostKm(a.lon, a.lat, b.lon, b.lat);
  const double dz = (a.ele - b.ele) * 0.001;
  return std::sqrt(d * d + dz * dz);
}

}  // namespace

TFStopa::TFStopa(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FStopa"));
  setWindowTitle(QStringLiteral("Detail stopy nebo trasy"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  QFont pismo(QStringLiteral("Tahoma"));
  pismo.setPixelSize(11);
  setFont(pismo);
  resize(582, 374);

  LVTrack = SeznamRadku(QStringLiteral("LVTrack"),
                        {{T(u"Název"), 100},
                         {T(u"Výška"), 40, true},
                         {T(u"Šířka"), 80, true},
                         {T(u"Délka"), 80, true},
                         {T(u"Komentář"), 260}},
                        false);
  LVTrack->setMinimumHeight(100);
  IProfil = new TPlochaObrazu(QStringLiteral("IProfil"));
  SBProfil = new QScrollArea;
  SBProfil->setObjectName(QStringLiteral("SBProfil"));
  SBProfil->setFrameShape(QFrame::NoFrame);
  SBProfil->setBackgroundRole(QPalette::Dark);
  SBProfil->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SBProfil->setWidget(IProfil);
  SBProfil->setMinimumHeight(100);
  SOddelovac = new QSplitter(Qt::Vertical);
  SOddelovac->setObjectName(QStringLiteral("SOddelovac"));
  SOddelovac->setHandleWidth(5);
  // The handle moves the panes only on release, so splitterMoved redraws the profile once per drag
  // and not at each pixel.
  SOddelovac->setOpaqueResize(false);
  SOddelovac->setChildrenCollapsible(false);
  SOddelovac->addWidget(LVTrack);
  SOddelovac->addWidget(SBProfil);
  // The window's 374 pixels less the progress bar's 14, the profile's 166 and the handle's 5 leave
  // 189 for the list.
  SOddelovac->setSizes({374 - 14 - 166 - 5, 166});
  // Extra height goes to the list; the profile pane keeps its own.
  SOddelovac->setStretchFactor(0, 1);
  SOddelovac->setStretchFactor(1, 0);
  Progress = new TProgress;
  Progress->setObjectName(QStringLiteral("Progress"));
  Progress->setFixedHeight(14);

  auto* rozlozeni = new QVBoxLayout(this);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  rozlozeni->setSpacing(0);
  rozlozeni->addWidget(SOddelovac, 1);
  rozlozeni->addWidget(Progress);

  connect(SOddelovac, &QSplitter::splitterMoved, this, &TFStopa::VykresliProfil);
  // Scroll areas get their mouse events on the viewport, so the filter sits there. Tracking is
  // needed to see moves without a pressed button.
  for (QWidget* w : {static_cast<QWidget*>(IProfil), SBProfil->viewport(), LVTrack->viewport()}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
}

// Covers a window destroyed without passing through done().
TFStopa::~TFStopa() { FormClose(); }

int TFStopa::Zobraz(const TTrack* stopa) {
  // Drops a route left from an earlier showing before a new one is made.
  FormClose();
  trasa_ = std::make_unique<TTrasa>();
  LVTrack->clear();
  if (stopa) PridejBody(*stopa);
  // The profile is fitted to the scroll box as the shown window lays it out.
  setModal(true);
  VystredNaHlavnimOkne(*this);
  show();
  VykresliProfil();
  return exec();
}

// For n points it makes n rows, n places and n - 1 paths, in the track's order.
void TFStopa::PridejBody(const TTrack& stopa) {
  const TPlt* predchozi = nullptr;
  for (const TPlt* bod : stopa) {
    // The "(bod)" caption is for the list only; the place below keeps the empty name.
    auto* radek = new QTreeWidgetItem({bod->name.isEmpty() ? QStringLiteral("(bod)") : bod->name,
                                       TextVyskyGps(bod->ele), TextSouradniceGps(bod->lat),
                                       TextSouradniceGps(bod->lon), bod->cmt});
    ZarovnejRadek(radek, LVTrack);
    LVTrack->addTopLevelItem(radek);
    auto* misto = new TUzel;
    misto->Jmeno = bod->name;
    misto->Vyska = bod->ele;
    misto->Delka = bod->lon;
    misto->Sirka = bod->lat;
    // The first point has nothing before it and starts the route; each later one is joined by a
    // path as long as the step in space.
    if (!predchozi) {
      trasa_->Zacni(misto);
    } else {
      auto* cesta = new THrana;
      cesta->Delka = Krok(*predchozi, *bod);
      trasa_->PridejHranu(cesta, misto);
    }
    predchozi = bod;
  }
}

void TFStopa::VykresliProfil() {
  // Without a route there is nothing to draw, for instance after FormClose.
  if (!trasa_) return;
  // The copy stays in nastaveni_ after the drawing, since the zoom writes through its KmNaSloupec
  // pointer; what that points to must outlive the window's use of it.
  nastaveni_ = NastaveniProfilu ? NastaveniProfilu() : TNastaveniProfiluStopy{};
  TVrstvyProfilu vrstvy = nastaveni_.Vrstvy;
  // These layers override the settings: the curve is always drawn, and the others are off whatever
  // the main profile shows.
  vrstvy.Krivka = true;
  vrstvy.Pohostin = false;
  vrstvy.TypMista = false;
  vrstvy.TypCesty = false;
  vrstvy.PodkladNazvu = false;
  vrstvy.Detail = false;
  const TOsyProfilu& osy = nastaveni_.Osy;
  TProfil profil;
  profil.NastavVrstvy(vrstvy);
  profil.NastavBarvy(nastaveni_.Barvy);
  // No painter yet: this pass only prepares the measuring, and the canvas is set again once the
  // bitmap has its final size.
  profil.NastavPlatno(nullptr, nullptr, osy, Progress);
  // Shrunk first, so that the scroll box measures itself without scroll bars.
  IProfil->resize(osy.AutoX ? 0 : SBProfil->width(), osy.AutoY ? 0 : SBProfil->height());
  // With AutoX the value is a width in pixels to fit into, otherwise a scale in km per column,
  // 0.02 if the settings give no pointer. The y value switches in the same way between a height
  // and metres per row.
  const double x = osy.AutoX                ? SBProfil->viewport()->width()
                   : nastaveni_.KmNaSloupec ? *nastaveni_.KmNaSloupec
                                            : 0.02;
  const double y = osy.AutoY ? SBProfil->viewport()->height() : nastaveni_.MetryNaRadek;
  // The margins are measured on the bitmap, which must exist for its resolution.
  IProfil->PrizpusobBitmapu();
  profil.SpocitejProObraz(*trasa_, IProfil->Bitmapa(), false, x, y, nastaveni_.HodnotaMinY,
                          nastaveni_.HodnotaMaxY);
  // The calculated size decides the picture's size, so the bitmap is fitted a second time before
  // anything is painted on it.
  IProfil->resize(profil.VelikostObrazu(IProfil->Bitmapa(), false));
  IProfil->PrizpusobBitmapu();
  IProfil->hide();
  {
    // The inner block ends the painter before the widget is shown and may paint from the same
    // bitmap.
    QPainter platno(&IProfil->Bitmapa());
    profil.NastavPlatno(&platno, nullptr, profil.Osy(), Progress);
    profil.Vykresli(nullptr, IProfil->width(), IProfil->height(), 0, 100);
  }
  IProfil->show();
  IProfil->update();
  Progress->Nastav(0);
}

// Callers must have checked that KmNaSloupec is not null.
void TFStopa::ZmenMeritko(double kmNaSloupec) {
  // A step past a limit is refused, not cut to it: from 0.9, zooming out would give 1.17, so the
  // scale stays 0.9.
  if (kmNaSloupec < NejmensiMeritko || kmNaSloupec > NejvetsiMeritko) return;
  *nastaveni_.KmNaSloupec = kmNaSloupec;
  VykresliProfil();
  Progress->Nastav(0);
}

void TFStopa::PriblizProfil() {
  if (nastaveni_.KmNaSloupec) ZmenMeritko(*nastaveni_.KmNaSloupec * (1 / KrokMeritka));
}

void TFStopa::OddalProfil() {
  if (nastaveni_.KmNaSloupec) ZmenMeritko(*nastaveni_.KmNaSloupec * KrokMeritka);
}

void TFStopa::wheelEvent(QWheelEvent* udalost) {
  const int delta = udalost->angleDelta().y();
  // Left to the dialog are horizontal turns, a pointer last seen over the list, a profile fitted
  // to the width, which has no scale to change, and a window without a route.
  if (delta == 0 || !mysNadProfilem_ || nastaveni_.Osy.AutoX || !trasa_) {
    QDialog::wheelEvent(udalost);
    return;
  }
  if (delta > 0)
    PriblizProfil();
  else
    OddalProfil();
  // Accepted even when the limit refused the step, so the scroll box does not scroll instead.
  udalost->accept();
}

bool TFStopa::eventFilter(QObject* objekt, QEvent* udalost) {
  switch (udalost->type()) {
    case QEvent::MouseMove:
      mysNadProfilem_ = objekt != LVTrack->viewport();
      break;
    case QEvent::Wheel: {
      // The form takes the wheel before the control under the pointer.
      auto* kolo = static_cast<QWheelEvent*>(udalost);
      // Cleared first, so that isAccepted() below tells whether wheelEvent took the turn; if not,
      // the control gets it as usual.
      kolo->ignore();
      wheelEvent(kolo);
      if (kolo->isAccepted()) return true;
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(objekt, udalost);
}

void TFStopa::done(int vysledek) {
  // The route goes before the base class ends the modal loop, so Trasa() is already null when
  // Zobraz returns.
  FormClose();
  QDialog::done(vysledek);
}

void TFStopa::FormClose() {
  // Makes repeated calls harmless: closing runs this from done() and the destructor runs it again.
  if (!trasa_) return;
  trasa_->Uzly->SmazVse();
  trasa_->Hrany->SmazVse();
  trasa_.reset();
}
