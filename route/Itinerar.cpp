/*
 * Builds the itinerary rows and the route's figures in one walk over the profile points. Two
 * counters follow the walk, one for the current place and one for the path being walked, and both
 * move on when the next point is flagged as a place. A row is filled in three stages: its place
 * when the walk stands there, then the path and the climb columns when the next listed place is
 * reached. Columns are appended by position, so the stages must keep their order and their number
 * of items. The totals gathered on the way go to RadkyStatistiky at the end.
 */
#include "route/Itinerar.h"

#include "model/Cisla.h"
#include "model/Hrana.h"
#include "model/PosunPrubehu.h"
#include "model/UkazateleNaData.h"
#include "model/Uzel.h"
#include "model/trasa/Trasa.h"
#include "platform/CisloText.h"
#include "route/UdajeTrasy.h"

namespace {

const QString ChybiMisto = QStringLiteral("#Chyba: místo neexistuje");
const QString ChybiCesta = QStringLiteral("#Chyba: cesta neexistuje");

QString Nazev(const TUzel* uzel) { return uzel ? uzel->Nazev() : QString(); }

// "A -> B" from the given end of the path, and that end.
TMistoTrasy Usek(const THrana& hrana, qint32 odkud) {
  // The ends are numbered 1 and 2, so this gives the other one.
  const qint32 kam = 3 - odkud;
  return {0, 0, Nazev(hrana.Uzel(odkud)) + QStringLiteral(" -> ") + Nazev(hrana.Uzel(kam)),
          hrana.Uzel(odkud)};
}

// Both lists grow together, so one index means the same column in each.
void Pridej(TRadekItinerare& radek, const QString& text, int obrazek = -1) {
  radek.Podpolozky.append(text);
  radek.Obrazky.append(obrazek);
}

// Zero and negative values have no image; ski marking 3 gives 113 + 3 = 116.
int Obrazek(qint32 hodnota, int prvni) { return hodnota > 0 ? prvni + hodnota : -1; }

// Climb or descent on the stretch to the next listed place, and from the route's start.
struct TSmer {
  // The first two fields restart after each completed row, the last two run on to the end of the
  // route.
  double Metry = 0;
  double Km = 0;
  double MetryCelkem = 0;
  double KmCelkem = 0;
};

// Good for a single walk: the counters and sums are not reset, so Vypis must run once per object.
class TVypis {
 public:
  TVypis(const TTrasa& trasa, bool nepojmenovana)
      : trasa_(trasa),
        nepojmenovana_(nepojmenovana),
        uzly_(trasa.VsechnyUzly()),
        hrany_(trasa.VsechnyHrany()) {
    // Set before the walk, because Extremy compares each point with these heights.
    udaje_.MaxVyska = trasa.MaxVyska();
    udaje_.MinVyska = trasa.MinVyska();
  }

  TItinerar Vypis(const TNazvyKonstant& nazvy, TPrubeh* prubeh, int podil);

 private:
  // value() gives null for a position outside the list, so callers must be ready for null here and
  // in Cesta().
  const TUzel* Misto() const { return uzly_.value(r_ - 1); }
  const THrana* Cesta() const { return hrany_.value(i_ - 1); }
  bool Uvedene() const;
  void Extremy(const TBod& bod);
  void Extrem(const TBod& bod, double vyska, TMistoTrasy& extrem) const;
  void NovyRadek(const TBod& bod, bool prvni);
  void SloupceCesty();
  void Segment(const TBod& predchozi, const TBod& bod, const TUzel* j, const THrana* s);
  void SloupceStoupani();

  const TTrasa& trasa_;
  const bool nepojmenovana_;
  const QList<TUzel*> uzly_;
  const QList<THrana*> hrany_;
  qsizetype r_ = 1;  // the place C, 1-based
  qsizetype i_ = 1;  // the path F, 1-based
  TSmer nahoru_, dolu_;
  TUdajeTrasy udaje_;
  QList<TRadekItinerare> radky_;
};

// The answer is for the place r_ stands at now, so the same call before and after ++r_ asks about
// different places.
bool TVypis::Uvedene() const {
  const TUzel* c = Misto();
  return (c && !c->Jmeno.isEmpty()) || r_ == 1 || r_ == uzly_.size() || nepojmenovana_;
}

void TVypis::Extrem(const TBod& bod, double vyska, TMistoTrasy& extrem) const {
  // Among several points at the extreme height a later one replaces an earlier one.
  if (bod.y != vyska) return;
  const TUzel* c = Misto();
  if (bod.Priznak) {
    extrem.Text = Nazev(c);
    extrem.Uzel = uzly_.value(r_ - 1);
  } else if (const THrana* f = Cesta()) {
    // A point between places is named by its path, from end 1 whichever way the route walks it.
    extrem.Text = QStringLiteral("v úseku ") + Usek(*f, 1).Text;
    extrem.Uzel = f->Uzel(1);
  }
}

void TVypis::Extremy(const TBod& bod) {
  Extrem(bod, udaje_.MaxVyska, udaje_.NejvyssiBod);
  Extrem(bod, udaje_.MinVyska, udaje_.NejnizsiBod);
}

void TVypis::NovyRadek(const TBod& bod, bool prvni) {
  TRadekItinerare radek;
  TUzel* c = uzly_.value(r_ - 1);
  radek.Uzel = c;
  if (!c) {
    radek.Titulek = ChybiMisto;
    // Six blanks put the error text in the seventh sub-item, where a normal row has the place's
    // note.
    for (int sloupec = 1; sloupec <= 6; ++sloupec) Pridej(radek, QString());
    Pridej(radek, ChybiMisto);
    radky_.append(radek);
    return;
  }
  radek.Titulek = c->Nazev();
  radek.Obrazek = c->JeZvlastniDruh() ? -1 : c->Druh;
  Pridej(radek, Zaokrouhlene(bod.x, 2) + QStringLiteral(" km"));
  Pridej(radek, Zaokrouhlene(prvni ? c->Vyska : bod.y, 0) + QStringLiteral(" m n.m."));
  Pridej(radek, c->SouradniceText(true));
  Pridej(radek, c->SouradniceText(false));
  Pridej(radek, QString(), c->Media->PocetFotek() > 0 ? ObrazekFoto : -1);
  Pridej(radek, QString(), c->Media->PocetTextu() > 0 ? ObrazekText : -1);
  Pridej(radek, c->Poznamka());
  radky_.append(radek);
}

void TVypis::SloupceCesty() {
  TRadekItinerare& radek = radky_.last();
  // Without rows for the unnamed places a stretch may span several paths: none is shown.
  if (i_ > hrany_.size() || !nepojmenovana_) {
    for (int sloupec = 8; sloupec <= 13; ++sloupec) Pridej(radek, QString());
    return;
  }
  const THrana* f = Cesta();
  if (!f) {
    for (int sloupec = 8; sloupec <= 12; ++sloupec) Pridej(radek, QString());
    Pridej(radek, ChybiCesta);
    return;
  }
  Pridej(radek, Zaokrouhlene(f->Delka, 2) + QStringLiteral(" km"));
  Pridej(radek, QString(), Obrazek(f->TypCesty, ObrazekTypuCesty));
  Pridej(radek, QString(), Obrazek(f->Znaceni(RodinaPesi), ObrazekZnaceniPesi));
  Pridej(radek, QString(), Obrazek(f->Znaceni(RodinaLyze), ObrazekZnaceniLyze));
  Pridej(radek, f->Oznaceni);
  Pridej(radek, f->Poznamka);
}

void TVypis::Segment(const TBod& predchozi, const TBod& bod, const TUzel* j, const THrana* s) {
  const double d = bod.x - predchozi.x;
  const double dy = bod.y - predchozi.y;
  // A level step counts neither as climb nor as descent, so the two kilometre totals may add up to
  // less than the route's length.
  if (dy == 0) return;
  const bool stoupa = dy > 0;
  TSmer& smer = stoupa ? nahoru_ : dolu_;
  const double metry = stoupa ? dy : -dy;
  smer.Metry += metry;
  smer.Km += d;
  smer.MetryCelkem += metry;
  // Metres over kilometres, in percent: 50 m in 0.5 km is 50 / (10 * 0.5) = 10 %.
  smer.KmCelkem += d;
  // A vertical step climbs metres but has no grade.
  const double sklon = d > 0 ? metry / (10 * d) : 0;
  TMistoTrasy& nejprudsi = stoupa ? udaje_.NejprudsiStoupani : udaje_.NejprudsiKlesani;
  // A strict comparison, so the first of equally steep steps is kept.
  if (!(sklon > nejprudsi.Sklon)) return;
  nejprudsi.Sklon = sklon;
  nejprudsi.Delka = d;
  if (s && j) {
    // j is the place the step was walked from, so the text reads in the direction of travel. Text
    // and place are copied singly to keep the grade and length just stored.
    const TMistoTrasy usek = Usek(*s, s->Uzel(1) == j ? 1 : 2);
    nejprudsi.Text = usek.Text;
    nejprudsi.Uzel = usek.Uzel;
  }
}

void TVypis::SloupceStoupani() {
  TRadekItinerare& radek = radky_.last();
  const auto metry = [](double m) { return Zaokrouhlene(m, 0) + QStringLiteral(" m"); };
  const auto sklon = [](const TSmer& s) {
    // The average over the climbing, or descending, kilometres alone: 120 m in 2 km is 6 %.
    // Callers check Km > 0 first, as it is the divisor.
    return Zaokrouhlene(s.Metry / (10 * s.Km), 1) + QStringLiteral(" %");
  };
  Pridej(radek, nahoru_.Km > 0 ? metry(nahoru_.Metry) : QString());
  Pridej(radek, dolu_.Km > 0 ? metry(dolu_.Metry) : QString());
  Pridej(radek, nahoru_.Km > 0 ? sklon(nahoru_) : QString());
  Pridej(radek, dolu_.Km > 0 ? sklon(dolu_) : QString());
  Pridej(radek, metry(nahoru_.MetryCelkem));
  Pridej(radek, metry(dolu_.MetryCelkem));
  Pridej(radek, Zaokrouhlene(nahoru_.KmCelkem, 2) + QStringLiteral(" km"));
  Pridej(radek, Zaokrouhlene(dolu_.KmCelkem, 2) + QStringLiteral(" km"));
  // Clears the stretch for the next row and leaves the totals shown above running.
  for (TSmer* s : {&nahoru_, &dolu_}) s->Metry = s->Km = 0;
}

TItinerar TVypis::Vypis(const TNazvyKonstant& nazvy, TPrubeh* prubeh, int podil) {
  const TBody& body = *trasa_.Profil;
  const qint32 n = body.Pocet();
  TPosunPrubehu posun(prubeh, podil, n);
  for (qint32 k = 0; k < n; ++k) {
    const TBod& bod = *body.BodNa(k);
    // Must come before the counters move, since the extreme is named by the current place and
    // path.
    if (trasa_.Kompletni) Extremy(bod);
    if (bod.Priznak && Uvedene()) NovyRadek(bod, k == 0);
    // Kept from before the counters move, because Segment below still describes the step that
    // leaves this place.
    const TUzel* j = Misto();
    const THrana* s = Cesta();
    if (k + 1 < n) {
      const TBod& dalsi = *body.BodNa(k + 1);
      // With a place, a plain point and a place, the step at k = 0 only adds to the sums; at k = 1
      // the first row gets its path columns, the last step is added, and then its climb columns
      // follow.
      if (dalsi.Priznak) {
        ++r_;
        if (Uvedene()) SloupceCesty();
        if (i_ <= hrany_.size()) {
          const THrana* f = Cesta();
          // The class indexes KmTypu, so a path outside 0 to 10 adds no kilometres.
          if (trasa_.Kompletni && f && f->TypCesty >= 0 && f->TypCesty < 11)
            udaje_.KmTypu[size_t(f->TypCesty)] += f->Delka;
          ++i_;
        }
      }
      Segment(bod, dalsi, j, s);
      // After Segment, so that the step arriving at the listed place is part of the row. The last
      // place has no next point and keeps its seven sub-items.
      if (dalsi.Priznak && Uvedene()) SloupceStoupani();
    }
    posun.Nastav(k + 1);
  }
  udaje_.Nastoupano = nahoru_.MetryCelkem;
  udaje_.NahoruKm = nahoru_.KmCelkem;
  udaje_.Sjeto = dolu_.MetryCelkem;
  udaje_.DoluKm = dolu_.KmCelkem;
  return {radky_, RadkyStatistiky(trasa_, udaje_, nazvy)};
}

}  // namespace

QString Zaokrouhlene(double v, int desetinnych) { return CisloNaText(Zaokrouhli(v, desetinnych)); }

TItinerar VypisItinerarAStatistiku(const TTrasa& trasa, const TNazvyKonstant& nazvy,
                                   bool nepojmenovana, TPrubeh* prubeh, int podil) {
  return TVypis(trasa, nepojmenovana).Vypis(nazvy, prubeh, podil);
}
