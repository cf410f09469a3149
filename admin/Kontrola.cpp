/*
 * Walks an area's paths, places, media and routes and appends a TNalez row for each limit or link
 * that does not hold. KontrolujOblast runs the four passes over one shared list, so the order of
 * its calls is the order of the rows. It also sets the bar, as each pass starts from the position
 * the one before it left. NalezCesty and NalezMista fill the rows of paths and places; the other
 * passes fill theirs in place.
 */
#include "admin/Kontrola.h"

#include <QHash>
#include <QSet>

#include <bit>
#include <cmath>
#include <cstdlib>

#include "model/Body.h"
#include "model/Data.h"
#include "model/Hrana.h"
#include "model/Prubeh.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "platform/CisloText.h"

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

// Moves the bar from where it stood at the start by the share of the elements done.
class TPodilPrubehu {
 public:
  // The start is read from the bar here, so an object must be made only once the pass before it
  // has finished moving the bar.
  TPodilPrubehu(TPrubeh* prubeh, int podil, qint32 celkem)
      : prubeh_(prubeh), podil_(podil), celkem_(celkem), zacatek_(prubeh ? prubeh->Pozice() : 0) {}
  void Hotovo(qint32 hotovo) const {
    // Computed from the start each time, so rounding does not add up: a share of 30 over 7
    // elements gives 4, 8, 12, 17, 21, 25 and 30. The product is taken in 64 bits, as 30 times 100
    // million no longer fits in 32. With no elements the bar stays where it is.
    if (prubeh_ && celkem_ > 0) prubeh_->Nastav(zacatek_ + int(qint64(podil_) * hotovo / celkem_));
  }

 private:
  TPrubeh* prubeh_;
  int podil_;
  qint32 celkem_;
  int zacatek_;
};

QString NazevMista(const TUzel* uzel) { return uzel ? uzel->Nazev() : QString(); }
// Elevations are cut to whole metres before slopes are taken; a missing end place counts as 0 m.
double VyskaMista(const TUzel* uzel) { return uzel ? std::trunc(uzel->Vyska) : 0.0; }

// A step of no length is steep beyond any limit, unless it repeats the point before it, as the
// profile's own end points repeat the end places at 0 km and at the length.
int Sklon(double x1, double y1, double x2, double y2) {
  if (x2 == x1) return y2 == y1 ? 0 : 999;
  // With x in km and y in m, rise over run in per cent is dy / (dx * 10): 45 m over 0.5 km is 9. A
  // descent counts like a climb. The fraction is cut off, so 30.9 becomes 30 and does not exceed a
  // limit of 30.
  return int(std::trunc(std::abs((y2 - y1) / ((x2 - x1) * 10))));
}

TNalez NalezCesty(THrana* h, const QString& chyba, const QString& detail) {
  TNalez n;
  n.Id = QStringLiteral("Cesta ") + QString::number(h->Id);
  n.Nazev = NazevMista(h->Uzel(1)) + QStringLiteral(" | ") + NazevMista(h->Uzel(2));
  n.Chyba = chyba;
  n.Detail = detail;
  n.Obrazek = h->TypCesty + 122;
  n.Hrana = h;
  return n;
}

TNalez NalezMista(TUzel* u, const QString& chyba, const QString& detail) {
  TNalez n;
  n.Id = T(u"Místo ") + QString::number(u->Id);
  n.Nazev = u->Nazev();
  n.Chyba = chyba;
  n.Detail = detail;
  n.Obrazek = u->Druh;
  n.Uzel = u;
  return n;
}

// The profile's first point past the length, else below, else above the limits.
void KontrolujProfil(THrana* h, const TMezeKontroly& meze, QList<TNalez>& nalezy) {
  const QString delka = CisloNaText(h->Delka);
  for (qint32 i = 0; i < h->Profil->Pocet(); ++i) {
    const TBod* b = h->Profil->BodNa(i);
    if (b->x > h->Delka) {
      nalezy.append(NalezCesty(h, T(u"Příliš dlouhý profil"),
                               QStringLiteral("Vzdálenost = ") + CisloNaText(b->x) +
                                   T(u", přitom délka cesty = ") + delka));
    } else if (b->y < meze.MinVyska) {
      nalezy.append(NalezCesty(h, T(u"Příliš nízký profil"),
                               T(u"Výška = ") + CisloNaText(b->y)));
    } else if (b->y > meze.MaxVyska) {
      nalezy.append(NalezCesty(h, T(u"Příliš vysoký profil"),
                               T(u"Výška = ") + CisloNaText(b->y)));
    } else {
      // Reached only by a point within the limits. A point with a finding goes on to the return
      // instead, so a profile gives at most one row here, however many of its points are out.
      continue;
    }
    return;
  }
}

// Looks for another path of the same type between the same two places, among the paths listed at
// end A. Paths at a place are numbered from 1.
bool MaDvojnici(const THrana* h) {
  const TUzel* a = h->Uzel(1);
  const TUzel* b = h->Uzel(2);
  if (!a) return false;
  for (qint32 i = 1; i <= a->PocetHran(); ++i) {
    const THrana* q = a->Hrana(i);
    if (!q || q == h || q->TypCesty != h->TypCesty) continue;
    // The far end seen from a, so a path stored from B to A matches one stored from A to B.
    const TUzel* druhy = q->Uzel(1) == a ? q->Uzel(2) : q->Uzel(1);
    if (druhy == b) return true;
  }
  return false;
}

// The checks do not exclude each other: a path of zero length with a profile point at 1 km gets a
// row for its length and another for its profile.
void KontrolujCestu(THrana* h, const TMezeKontroly& meze, QList<TNalez>& nalezy) {
  const QString delka = QStringLiteral("Délka = ") + CisloNaText(h->Delka);
  if (h->Delka <= 0) nalezy.append(NalezCesty(h, T(u"Nulová délka"), delka));
  if (h->Delka > meze.MaxDelka) nalezy.append(NalezCesty(h, T(u"Příliš dlouhá"), delka));
  if (h->TypCesty == 0)
    nalezy.append(NalezCesty(h, T(u"Není vybrán druh cesty"), T(u"Druh = (Neznámá)")));
  KontrolujProfil(h, meze, nalezy);
  for (int sklon : StrmeKroky(*h, meze.MaxSklon))
    nalezy.append(NalezCesty(h, T(u"Příliš šikmý profil"),
                             QStringLiteral("Sklon = ") + QString::number(sklon) +
                                 QStringLiteral("%")));
  if (MaDvojnici(h))
    nalezy.append(NalezCesty(h, T(u"Duplicitní cesta"),
                             T(u"Mezi místy A a B vedou dvě cesty stejného typu")));
}

// Places at one position share a key; -0.0 is keyed as 0.0, and a NaN position is not keyed,
// since it equals nothing.
using TKlicPolohy = QPair<quint64, quint64>;

bool MaKlic(const TUzel* u) { return !std::isnan(u->Delka) && !std::isnan(u->Sirka); }
TKlicPolohy Klic(const TUzel* u) {
  // Adding 0.0 turns -0.0 into 0.0. The two compare equal but differ in their bits, and the key is
  // made of bits.
  return {std::bit_cast<quint64>(u->Delka + 0.0), std::bit_cast<quint64>(u->Sirka + 0.0)};
}

bool BezCest(qint32 druh) {
  return druh == 1 || druh == 3 || druh == 33 || druh == 59 || druh == 82;
}

// stejnaPoloha contains u itself, which the loop at the end skips. Each place reports each of the
// others, so three places at one position give six rows.
void KontrolujMisto(TUzel* u, const TMezeKontroly& meze, const QList<TUzel*>& stejnaPoloha,
                    QList<TNalez>& nalezy) {
  const QString vyska = T(u"Výška = ") + CisloNaText(u->Vyska);
  const bool vyskaPlati = u->Druh != DruhTuristickaZnamka && u->Druh != DruhKes;
  if (vyskaPlati && u->Vyska < meze.MinVyska)
    nalezy.append(NalezMista(u, T(u"Místo příliš nízko"), vyska));
  if (vyskaPlati && u->Vyska > meze.MaxVyska)
    nalezy.append(NalezMista(u, T(u"Místo příliš vysoko"), vyska));
  if (u->Druh == 0) nalezy.append(NalezMista(u, T(u"Nezadán druh místa"), T(u"Druh = (Neznámý)")));
  if (BezCest(u->Druh) && u->PocetHran() == 0)
    nalezy.append(NalezMista(u, T(u"Z místa nevedou cesty"), QStringLiteral("Počet cest = 0")));
  if (u->Druh == 21 && u->PocetHran() < 3)
    nalezy.append(
        NalezMista(u, T(u"Z křižovatky nevedou cesty"), T(u"Počet cest < 3")));
  for (TUzel* jiny : stejnaPoloha) {
    if (jiny == u || jiny->Delka != u->Delka || jiny->Sirka != u->Sirka) continue;
    nalezy.append(NalezMista(u, T(u"Duplicitní poloha druhého místa"),
                             T(u"ID druhého místa = ") + QString::number(jiny->Id)));
  }
}

}  // namespace

// Steps run from A through the profile points to B. With A at 200 m, points (0, 200) and (0.5,
// 300), length 0.75 and B at 400 m, the slopes are 0, 20 and 40, and a limit of 30 returns only
// 40. An empty profile leaves the single step from A to B.
QList<int> StrmeKroky(const THrana& hrana, double maxSklon) {
  QList<int> kroky;
  double x = 0;
  double y = VyskaMista(hrana.Uzel(1));
  for (qint32 i = 0; i < hrana.Profil->Pocet(); ++i) {
    const TBod* b = hrana.Profil->BodNa(i);
    const double by = std::trunc(b->y);
    const int sklon = Sklon(x, y, b->x, by);
    if (sklon > maxSklon) {
      kroky.append(sklon);
      break;
    }
    x = b->x;
    y = by;
  }
  const int posledni = Sklon(x, y, hrana.Delka, VyskaMista(hrana.Uzel(2)));
  if (posledni > maxSklon) kroky.append(posledni);
  return kroky;
}

void KontrolujCesty(TOblast& oblast, const TMezeKontroly& meze, TPrubeh* prubeh, int podil,
                    QList<TNalez>& nalezy) {
  const TPodilPrubehu bar(prubeh, podil, oblast.Hrany.Pocet());
  qint32 hotovo = 0;
  // Prvni and Dalsi keep the position in the list itself, so nothing called in the loop may walk
  // the same list.
  for (THrana* h = oblast.Hrany.Prvni(); h; h = oblast.Hrany.Dalsi()) {
    KontrolujCestu(h, meze, nalezy);
    bar.Hotovo(++hotovo);
  }
}

void KontrolujMista(TOblast& oblast, const TMezeKontroly& meze, TPrubeh* prubeh, int podil,
                    QList<TNalez>& nalezy) {
  // Filled completely before the checks start, so that each place is compared only with those
  // sharing its key, and also finds places standing later in the list.
  QHash<TKlicPolohy, QList<TUzel*>> polohy;
  for (TUzel* u = oblast.Uzly.Prvni(); u; u = oblast.Uzly.Dalsi())
    if (MaKlic(u)) polohy[Klic(u)].append(u);
  const TPodilPrubehu bar(prubeh, podil, oblast.Uzly.Pocet());
  qint32 hotovo = 0;
  qint32 dulezitych = 0;
  for (TUzel* u = oblast.Uzly.Prvni(); u; u = oblast.Uzly.Dalsi()) {
    // A place with a NaN coordinate has no key and is checked against no others.
    KontrolujMisto(u, meze, MaKlic(u) ? polohy.value(Klic(u)) : QList<TUzel*>{}, nalezy);
    if (u->Vyznam == 1) ++dulezitych;
    bar.Hotovo(++hotovo);
  }
  // 40 such places pass; from 41 on there is one row for them all.
  if (dulezitych > 40) {
    TNalez n;
    n.Id = T(u"Místa");
    n.Chyba = T(u"Příliš mnoho důležitosti 1");
    n.Detail = T(u"Důležitost=1 u ") + QString::number(dulezitych) + T(u" míst");
    nalezy.append(n);
  }
}

void KontrolujMedia(TOblast& oblast, TPrubeh* prubeh, int podil, QList<TNalez>& nalezy) {
  // Media are matched by pointer, not by id, so this needs the places' lists and the area's list
  // to hold the same TData objects.
  QSet<const TData*> prirazena;
  for (TUzel* u = oblast.Uzly.Prvni(); u; u = oblast.Uzly.Dalsi())
    for (qint32 i = 0; i < u->Media->Pocet(); ++i) prirazena.insert(u->Media->Dej(i));
  const TPodilPrubehu bar(prubeh, podil, oblast.Media.Pocet());
  for (qint32 i = 0; i < oblast.Media.Pocet(); ++i) {
    TData* d = oblast.Media.Dej(i);
    if (d && !prirazena.contains(d)) {
      TNalez n;
      n.Id = T(u"Médium ") + QString::number(d->Id);
      n.Nazev = d->Soubor;
      n.Chyba = T(u"Médium není přiřazeno");
      n.Medium = d;
      nalezy.append(n);
    }
    bar.Hotovo(i + 1);
  }
}

void KontrolujTrasy(TOblast& oblast, TPrubeh* prubeh, int podil, QList<TNalez>& nalezy) {
  // The reading gets the whole share of the bar. With routes already read the bar does not move in
  // this pass.
  if (!oblast.Trasy) oblast.NactiTrasy(QString(), nullptr, prubeh, podil);
  // Still null when the reading gave no list, and then there is nothing to report.
  if (!oblast.Trasy) return;
  for (TTrasa* t = oblast.Trasy->Prvni(); t; t = oblast.Trasy->Dalsi()) {
    if (t->Kompletni) continue;
    TNalez n;
    n.Id = QStringLiteral("Trasa ") + QString::number(t->Id);
    n.Nazev = t->Jmeno;
    n.Chyba = T(u"Odkaz na neexistující místo/cestu");
    n.Detail = T(u"Trasu otevřete, zvolte Hledat a uložte");
    n.Trasa = t;
    nalezy.append(n);
  }
}

QList<TNalez> KontrolujOblast(TOblast& oblast, const TMezeKontroly& meze, TPrubeh* prubeh) {
  QList<TNalez> nalezy;
  // The first pass counts from the bar's current position, so it has to stand at 0 here for the
  // shares to end at 100.
  if (prubeh) prubeh->Nastav(0);
  KontrolujCesty(oblast, meze, prubeh, 30, nalezy);
  KontrolujMista(oblast, meze, prubeh, 20, nalezy);
  KontrolujMedia(oblast, prubeh, 40, nalezy);
  KontrolujTrasy(oblast, prubeh, 10, nalezy);
  if (prubeh) prubeh->Nastav(0);
  return nalezy;
}

// The place is taken out first, as inserting it while still listed would leave it there twice. It
// is used again afterwards, so Odeber must release it without deleting it.
void ZaradMistoPodleNazvu(TOblast& oblast, TUzel* uzel) {
  oblast.Uzly.Odeber(uzel);
  oblast.Uzly.VlozPodleNazvu(uzel);
  oblast.ZmenaSite();
}
