/*
 * Moves the map view so that a chosen thing fits in it: the whole area, a route, a path, a place
 * with its neighbours, a map object, a track, a point or a pixel rectangle. Most methods gather
 * coordinates in a TOhraniceni and pass its four sides to TMapa::Zobraz, which changes the view.
 * When there is nothing to fit, some leave the view alone and others show the whole area, so
 * callers must know which they use.
 */
#include <algorithm>
#include <limits>

#include "mapview/Mapa.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/gps/Track.h"
#include "model/trasa/Trasa.h"

namespace {

// The box of the points handed to it; empty until the first point.
class TOhraniceni {
 public:
  // The infinite starting values make the first point set all four sides without a special case.
  void Zahrn(double delka, double sirka) {
    zapad_ = std::min(zapad_, delka);
    vychod_ = std::max(vychod_, delka);
    jih_ = std::min(jih_, sirka);
    sever_ = std::max(sever_, sirka);
  }
  void Zahrn(const TUzel* uzel) {
    if (uzel) Zahrn(uzel->Delka, uzel->Sirka);
  }
  void Zahrn(const TBody& body) {
    for (qint32 i = 0; i < body.Pocet(); ++i) Zahrn(body.BodNa(i)->x, body.BodNa(i)->y);
  }
  // The starting box has west above east. A single point makes them equal, which already counts as
  // filled.
  bool Prazdne() const { return zapad_ > vychod_; }

  double Vychod() const { return vychod_; }
  double Sever() const { return sever_; }
  double Zapad() const { return zapad_; }
  double Jih() const { return jih_; }

 private:
  double zapad_ = std::numeric_limits<double>::infinity();
  // Members are initialised in the order of declaration, so zapad_ must stay first: the other
  // three are derived from it.
  double vychod_ = -zapad_;
  double jih_ = zapad_;
  double sever_ = -zapad_;
};

}  // namespace

void TMapa::Zobraz(double vychod, double sever, double zapad, double jih, bool okraje) {
  // The scale is set first and the level of detail last; every view change in these methods goes
  // through these four steps.
  NastavMeritko(vychod, sever, zapad, jih, okraje);
  Vycentruj(vychod, sever, zapad, jih);
  NastavPosuvniky();
  SpoctiUrovenDetailu();
}

void TMapa::ZobrazCelouOblast() { Zobraz(Vychod, Sever, Zapad, Jih, true); }

void TMapa::ZobrazTrasu(TTrasa* trasa) {
  if (!trasa || trasa->Uzly->Pocet() < 2) return;
  TOhraniceni box;
  // Places alone would cut off bends that reach beyond them, so the shape points of the paths are
  // added too. Missing places are skipped by Zahrn.
  for (const TUzel* u : trasa->VsechnyUzly()) box.Zahrn(u);
  for (const THrana* h : trasa->VsechnyHrany())
    if (h) box.Zahrn(*h->Tvar);
  // A route whose places the area no longer has gives nothing to fit.
  if (box.Prazdne()) return;
  Zobraz(box.Vychod(), box.Sever(), box.Zapad(), box.Jih(), true);
}

void TMapa::ZobrazHranu(THrana* hrana) {
  TOhraniceni box;
  if (hrana) {
    box.Zahrn(hrana->Uzel(1));
    box.Zahrn(*hrana->Tvar);
    box.Zahrn(hrana->Uzel(2));
  }
  // A null path leaves the box empty and so ends here as well.
  if (box.Prazdne()) return ZobrazCelouOblast();
  Zobraz(box.Vychod(), box.Sever(), box.Zapad(), box.Jih(), true);
}

void TMapa::ZobrazUzelSOkolim(TUzel* uzel) {
  if (!uzel) return;
  TOhraniceni box;
  box.Zahrn(uzel);
  for (qint32 i = 1; i <= uzel->PocetHran(); ++i) {
    const THrana* h = uzel->Hrana(i);
    // Takes the end that is not the place itself. Only the neighbours count, not the shapes of the
    // paths to them.
    if (h) box.Zahrn(h->Uzel(1) == uzel ? h->Uzel(2) : h->Uzel(1));
  }
  Zobraz(box.Vychod(), box.Sever(), box.Zapad(), box.Jih(), true);
}

void TMapa::ZobrazEntitu(TEntita* entita) {
  if (!entita || entita->Body->Pocet() < 2) return ZobrazCelouOblast();
  TOhraniceni box;
  box.Zahrn(*entita->Body);
  Zobraz(box.Vychod(), box.Sever(), box.Zapad(), box.Jih(), true);
}

void TMapa::ZobrazStopu(TTrack* stopa) {
  if (!stopa || stopa->size() < 2) return ZobrazCelouOblast();
  TOhraniceni box;
  for (const TPlt* b : *stopa)
    if (b) box.Zahrn(b->lon, b->lat);
  if (box.Prazdne()) return ZobrazCelouOblast();
  Zobraz(box.Vychod(), box.Sever(), box.Zapad(), box.Jih(), true);
}

// The box has no extent here: west equals east and south equals north.
void TMapa::ZobrazBod(const TPlt& bod) { Zobraz(bod.lon, bod.lat, bod.lon, bod.lat, true); }

void TMapa::ZobrazVyrez(qint32 x1, qint32 y1, qint32 x2, qint32 y2) {
  // The corners may come in any order. With PocatekDelky = 14, MeritkoX = 1000 and x from 500 to
  // 200, west is 14.2 and east 14.5. Pixel rows grow downwards, so the smaller y gives the north.
  const double zapad = PocatekDelky + std::min(x1, x2) / MeritkoX;
  const double vychod = PocatekDelky + std::max(x1, x2) / MeritkoX;
  const double sever = PocatekSirky - std::min(y1, y2) / MeritkoY;
  const double jih = PocatekSirky - std::max(y1, y2) / MeritkoY;
  Zobraz(vychod, sever, zapad, jih, false);
}
