/*
 * Turns clicks and mouse moves on the map into a measured polyline, or into a new place, path or
 * map object that is handed on through the steps in Predani. Zobraz sets the mode and must come
 * first, as it supplies the map. Klik then does one of three things, depending on zahajeno_ and
 * posledni_: it starts or picks, adds a point, or ends on a repeated pixel. The last row of radky_
 * is the live one, which Pohyb overwrites; adding a point fixes it by appending another. A path or
 * object being drawn is kept in Predani.Objekty and not here.
 */
#include "mapview/MereniPravitka.h"

#include <QPainter>

#include "mapview/Mapa.h"
#include "model/Cisla.h"
#include "model/Prubeh.h"
#include "model/Souradnice.h"
#include "model/kresba/PeroGdi.h"
#include "platform/CisloText.h"

namespace {

// Pixels around a click within which a path finds the place it starts or ends at.
constexpr qint32 DosahZacatkuCesty = 20;
// The reach is smaller than at the start: a click 10 pixels from a place can start a path there,
// but later the same click adds a shape point.
constexpr qint32 DosahKonceCesty = 8;

std::unique_ptr<TUzel> NoveMisto(double delka, double sirka) {
  auto uzel = std::make_unique<TUzel>();
  uzel->Delka = Zaokrouhli(delka, 6);
  uzel->Sirka = Zaokrouhli(sirka, 6);
  return uzel;
}

}  // namespace

QString TMereniPravitka::Titulek(quint8 rezim) {
  switch (rezim) {
    case RezimMereni:
      return QStringLiteral("Pravitko");
    case RezimNoveMisto:
      return QString::fromUtf16(u"Zvolte polohu místa (esc = přeskočit)");
    case RezimNovaCesta:
      return QString::fromUtf16(u"Zvolte tvar cesty (esc = přeskočit)");
    case RezimNovyObjekt:
      return QString::fromUtf16(u"Zvolte tvar objektu (esc = přeskočit, dvojklik = ok)");
    case RezimDeliciMisto:
      return QString::fromUtf16(u"Zvolte polohu místa dělícího cestu (esc = přeskočit)");
    default:
      return QString();
  }
}

void TMereniPravitka::Zobraz(quint8 rezim, TMapa* mapa, TTrasa* trasa, TPrubeh* prubeh) {
  rezim_ = rezim;
  mapa_ = mapa;
  trasa_ = trasa;
  prubeh_ = prubeh;
  // No pixel of the map equals (-1, -1), so the first click is not mistaken for a repeated one.
  posledni_ = QPoint(-1, -1);
  vzdalenost_ = 0;
  zahajeno_ = false;
  body_.clear();
  ZmenaKresby();
}

void TMereniPravitka::Pohyb(qint32 x, qint32 y) {
  if (!mapa_) return;
  if (radky_.empty()) radky_.emplace_back();
  mys_ = QPoint(x, y);
  mysZnama_ = true;
  const double usek = zahajeno_ ? mapa_->VzdalenostPixelu(posledni_.x(), posledni_.y(), x, y) : 0.0;
  // The shown value is rounded to metres, and a click later takes it over as the new total. A
  // total of 1.234 and a leg of 0.5678 show 1.802, and the next leg is added to that.
  zobrazeno_ = Zaokrouhli(vzdalenost_ + usek, 3);
  double delka, sirka;
  mapa_->PixelNaSouradnice(x, y, delka, sirka);
  radky_.back() = {CisloNaText(zobrazeno_), SouradniceNaText(sirka, true),
                   SouradniceNaText(delka, false)};
  // Before the start no rubber band hangs on the mouse, so there is nothing to repaint.
  if (zahajeno_) ZmenaKresby();
}

void TMereniPravitka::Klik(qint32 x, qint32 y) {
  if (!mapa_) return;
  // The live row then shows the clicked pixel even when no mouse move reported it.
  Pohyb(x, y);
  const QPoint bod(x, y);
  double delka, sirka;
  mapa_->PixelNaSouradnice(x, y, delka, sirka);

  // A second click on the same pixel, such as a double click, ends the work. A map object is
  // completed by it, while the other modes drop the polyline and redraw the map.
  if (zahajeno_ && bod == posledni_) {
    if (rezim_ == RezimNovyObjekt) {
      // The step is copied before it is called, so it stays valid even if it replaces the one in
      // Predani while running.
      if (auto krok = Predani.DokonciNovyObjekt) krok();
      return;
    }
    Zrus();
    Prekresli();
    return;
  }

  if (zahajeno_) {
    // These must be updated before PridejRadek, which measures from posledni_ again. The new live
    // row then has a leg of 0 and begins at the total just reached.
    posledni_ = bod;
    vzdalenost_ = zobrazeno_;
    body_.push_back(bod);
    PridejRadek(bod);
    if (rezim_ == RezimNovaCesta) {
      THrana* cesta = NovaCesta();
      if (!cesta) return;
      TUzel* konec = mapa_->NajdiUzel(x, y, DosahKonceCesty, true, true, true);
      // Away from any place the click is a bend in the path. A click on a place ends the path, and
      // that place is linked as its end instead of being added to the shape.
      if (!konec) {
        PridejBodTvaru(delka, sirka);
        return;
      }
      cesta->Delka = vzdalenost_;
      cesta->IdUzluB = konec->Id;
      cesta->NastavUzel(2, konec);
      // Both places get the path in their lists only now, once it has both ends and a length.
      if (TUzel* zacatek = cesta->Uzel(1)) zacatek->PridejHranu(cesta);
      konec->PridejHranu(cesta);
      if (auto krok = Predani.DokonciNovouCestu) krok();
    } else if (rezim_ == RezimNovyObjekt) {
      PridejBodTvaru(delka, sirka);
    }
    return;
  }

  // Zrus keeps posledni_, so one more click on the pixel that ended a measurement does not start a
  // new one.
  if (bod == posledni_) return;
  switch (rezim_) {
    case RezimMereni:
      Zahaj(bod);
      break;
    case RezimNoveMisto:
      // Picking a place takes a single click, so zahajeno_ stays false in this mode.
      if (auto krok = Predani.DokonciNoveMisto) krok(NoveMisto(delka, sirka));
      break;
    case RezimDeliciMisto:
      if (auto krok = Predani.VlozMistoDoCesty) krok(NoveMisto(delka, sirka));
      break;
    case RezimNovaCesta: {
      if (!Predani.Objekty) return;
      // A path must start at a place.
      TUzel* zacatek = mapa_->NajdiUzel(x, y, DosahZacatkuCesty, true, true, true);
      if (!zacatek) return;
      auto cesta = std::make_unique<THrana>();
      cesta->IdUzluA = zacatek->Id;
      cesta->NastavUzel(1, zacatek);
      Predani.Objekty->NovaCesta = std::move(cesta);
      qint32 ux, uy;
      // The polyline starts at the place's own pixel and not at the click, so that the length
      // counts from the place.
      mapa_->SouradniceNaPixel(zacatek->Delka, zacatek->Sirka, ux, uy);
      Zahaj(QPoint(ux, uy));
      break;
    }
    case RezimNovyObjekt: {
      if (!Predani.Objekty) return;
      auto objekt = std::make_unique<TEntita>();
      objekt->Body->Pridej(new TBod{delka, sirka, false});
      Predani.Objekty->NovyObjekt = std::move(objekt);
      Zahaj(bod);
      break;
    }
    default:
      break;
  }
}

// Leaves posledni_ and the mode as they are. When nothing was started the rows stay too, unlike in
// OdstranVse.
void TMereniPravitka::Zrus() {
  if (!zahajeno_) return;
  zahajeno_ = false;
  vzdalenost_ = 0;
  radky_.clear();
  body_.clear();
  ZmenaKresby();
}

void TMereniPravitka::OdstranVse() {
  // Remembered before the reset, because only a started measurement has left something on the map
  // to draw away.
  const bool bylo = zahajeno_;
  radky_.clear();
  zahajeno_ = false;
  vzdalenost_ = 0;
  body_.clear();
  if (bylo) Prekresli();
}

void TMereniPravitka::Preskoc() {
  switch (rezim_) {
    case RezimNoveMisto:
      if (auto krok = Predani.DokonciNoveMisto) krok(std::make_unique<TUzel>());
      break;
    case RezimDeliciMisto:
      if (auto krok = Predani.VlozMistoDoCesty) krok(std::make_unique<TUzel>());
      break;
    case RezimNovaCesta:
      if (!Predani.Objekty) return;
      // The empty path replaces one that may already be partly drawn, which is thereby deleted.
      Predani.Objekty->NovaCesta = std::make_unique<THrana>();
      if (auto krok = Predani.DokonciNovouCestu) krok();
      break;
    case RezimNovyObjekt:
      if (!Predani.Objekty) return;
      Predani.Objekty->NovyObjekt = std::make_unique<TEntita>();
      if (auto krok = Predani.DokonciNovyObjekt) krok();
      break;
    default:
      break;
  }
}

QPolygon TMereniPravitka::Cara() const {
  if (!zahajeno_) return {};
  QPolygon cara(qsizetype(body_.size()));
  for (size_t i = 0; i < body_.size(); ++i) cara[qsizetype(i)] = body_[i];
  // The mouse is a last, moving point. It is left out until its position is known.
  if (mysZnama_) cara.append(mys_);
  return cara;
}

void TMereniPravitka::KresliCaru(QPainter& malir) const {
  const QPolygon cara = Cara();
  if (cara.size() < 2) return;
  malir.save();
  malir.setRenderHint(QPainter::Antialiasing, false);
  // Inverting ignores the pen's colour and keeps the line visible on any background. It works on
  // whole pixels, hence no antialiasing.
  malir.setCompositionMode(QPainter::RasterOp_NotDestination);
  malir.setPen(PeroGdi(Qt::black, 5));
  malir.setBrush(Qt::NoBrush);
  malir.drawPolyline(cara);
  malir.restore();
}

void TMereniPravitka::Zahaj(QPoint bod) {
  zahajeno_ = true;
  posledni_ = bod;
  vzdalenost_ = 0;
  body_.assign(1, bod);
  // The row is filled for the mouse and not for the start. When a path starts at a place a few
  // pixels away, the live row already shows that short distance.
  PridejRadek(mys_);
}

void TMereniPravitka::PridejRadek(QPoint mys) {
  radky_.emplace_back();
  // What the next mouse move at the same pixel would show.
  Pohyb(mys.x(), mys.y());
  ZmenaKresby();
}

void TMereniPravitka::PridejBodTvaru(double delka, double sirka) {
  // Stays null in the other modes or when no object is being drawn, and the point is then dropped.
  TBody* body = nullptr;
  if (rezim_ == RezimNovaCesta && NovaCesta()) body = NovaCesta()->Tvar.get();
  if (rezim_ == RezimNovyObjekt && NovyObjekt()) body = NovyObjekt()->Body.get();
  if (body) body->Pridej(new TBod{Zaokrouhli(delka, 6), Zaokrouhli(sirka, 6), false});
}

void TMereniPravitka::Prekresli() {
  if (!mapa_) return;
  mapa_->Vykresli(trasa_, nullptr, false, 100);
  // The profile is set back to 0 together with the redrawn map.
  if (prubeh_) prubeh_->Nastav(0);
  ZmenaKresby();
}

void TMereniPravitka::ZmenaKresby() const {
  if (PriZmeneKresby) PriZmeneKresby();
}

THrana* TMereniPravitka::NovaCesta() const {
  return Predani.Objekty ? Predani.Objekty->NovaCesta.get() : nullptr;
}

TEntita* TMereniPravitka::NovyObjekt() const {
  return Predani.Objekty ? Predani.Objekty->NovyObjekt.get() : nullptr;
}
