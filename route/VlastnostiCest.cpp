/*
 * Applies one chosen property and two optional texts to the paths of a route, and builds the list
 * from which the property is chosen. The position of an entry in that list is the number that
 * NastavVlastnost decodes, so the two must keep the same order and ranges. ZmenCestyTrasy drives
 * the work: it changes the paths first and, only if something changed, stores the route's steps as
 * cached legs and reports the change to the area.
 */
#include "route/VlastnostiCest.h"

#include <algorithm>

#include "model/Hrana.h"
#include "model/Prubeh.h"
#include "model/Znaceni.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "nazvy/NazvyKonstant.h"
#include "route/Itinerar.h"

namespace {

constexpr int PocetTrid = VlastnostPesi - VlastnostTridy;

// A dropped character leaves no blank behind: a tab between "a" and "b" gives "ab".
QString BezRidicichZnaku(const QString& text) {
  QString cisty;
  for (const QChar z : text)
    if (z.unicode() >= 0x20) cisty += z;
  return cisty;
}

bool PripojText(TRidkyText& cil, const QString& text) {
  if (text.isEmpty()) return false;
  cil = cil.isEmpty() ? text : cil.Hodnota() + QLatin1Char(' ') + text;
  return true;
}

// The main value is compared as well as the size, because adding a marking already in the list can
// still correct a main value that was not the smallest. Adding 1 to a list holding 3 gives 1, 3
// and makes 1 the main value. The list cannot be empty when its first item is read.
bool PridejDoRodiny(THrana& hrana, qint32 rodina, qint32 hodnota) {
  TZnaceni& seznam = *hrana.SeznamZnaceni(rodina);
  const qsizetype pocet = seznam.size();
  const qint32 hlavni = hrana.Znaceni(rodina);
  PridejZnaceni(seznam, hodnota);
  hrana.NastavZnaceni(rodina, seznam.first());
  return seznam.size() != pocet || hrana.Znaceni(rodina) != hlavni;
}

bool BezZnaceni(THrana& hrana, qint32 rodina) {
  TZnaceni& seznam = *hrana.SeznamZnaceni(rodina);
  const bool bylo = !seznam.isEmpty() || hrana.Znaceni(rodina) != 0;
  seznam.clear();
  hrana.NastavZnaceni(rodina, 0);
  return bylo;
}

// Maps an entry number to its family: 0 to 10 is the class itself, 13 is hiking marking 13 - 11 +
// 1 = 3, 22 clears the ski markings, and 25 is ski marking 25 - 22 = 3. Numbers outside the list,
// including -1 for no choice, change nothing.
bool NastavVlastnost(THrana& hrana, int vlastnost) {
  if (vlastnost >= VlastnostTridy && vlastnost < VlastnostPesi) {
    const bool jina = hrana.TypCesty != vlastnost;
    hrana.TypCesty = vlastnost;
    return jina;
  }
  if (vlastnost >= VlastnostPesi && vlastnost < VlastnostLyze)
    return PridejDoRodiny(hrana, RodinaPesi, vlastnost - VlastnostPesi + 1);
  if (vlastnost == VlastnostLyze) return BezZnaceni(hrana, RodinaLyze);
  if (vlastnost > VlastnostLyze && vlastnost < PocetVlastnosti)
    return PridejDoRodiny(hrana, RodinaLyze, vlastnost - VlastnostLyze);
  return false;
}

// Direction matters: a leg from b to a does not count, because the search never turns a leg of a
// single path round.
bool MaUsek(TUkazateleNaTrasy& useky, const TUzel* a, const TUzel* b) {
  for (TTrasa* r = useky.Prvni(); r; r = useky.Dalsi())
    if (r->Uzly->Prvni() == a && r->Uzly->Posledni() == b) return true;
  return false;
}

// A step is kept unless the cache already has a leg from its one place to the other, which the
// search then takes first anyway.
void ZachovejUsekyTrasy(TUkazateleNaTrasy& useky, const TTrasa& trasa) {
  // Step i leads from place i to place i + 1, so the lists are read in parallel and the loop stops
  // when either runs out.
  const QList<TUzel*> uzly = trasa.VsechnyUzly();
  const QList<THrana*> hrany = trasa.VsechnyHrany();
  for (qsizetype i = 0; i < hrany.size() && i + 1 < uzly.size(); ++i) {
    TUzel* a = uzly[i];
    TUzel* b = uzly[i + 1];
    if (!a || !b || !hrany[i] || a == b || MaUsek(useky, a, b)) continue;
    auto* usek = new TTrasa;
    usek->Zacni(a);
    usek->PridejHranu(hrany[i], b);
    useky.Pridej(usek);
  }
}

}  // namespace

// Appends 11 classes, 11 hiking markings and 10 ski entries, 32 in all. Hiking starts at value 1,
// while ski starts at 0, the entry that removes markings.
QList<TPolozkaVlastnosti> PolozkyVlastnosti(const TNazvyKonstant& nazvy) {
  QList<TPolozkaVlastnosti> polozky;
  for (int trida = 0; trida < PocetTrid; ++trida)
    polozky.append({nazvy.Nazev(TTabulkaNazvu::NazevTypuCesty, trida),
                    trida == 0 ? -1 : ObrazekTypuCesty + trida});
  for (int hodnota = 1; hodnota <= VlastnostLyze - VlastnostPesi; ++hodnota)
    polozky.append(
        {nazvy.Nazev(TTabulkaNazvu::NazevZnaceniPesi, hodnota), ObrazekZnaceniPesi + hodnota});
  for (int hodnota = 0; hodnota < PocetVlastnosti - VlastnostLyze; ++hodnota)
    polozky.append(
        {nazvy.Nazev(TTabulkaNazvu::NazevZnaceniLyze, hodnota), ObrazekZnaceniLyze + hodnota});
  return polozky;
}

// The lower bound is both the place where the value would stand if present and the place that
// keeps the order when it is inserted.
void PridejZnaceni(TZnaceni& seznam, qint32 hodnota) {
  const auto misto = std::lower_bound(seznam.begin(), seznam.end(), hodnota);
  if (misto == seznam.end() || *misto != hodnota) seznam.insert(misto, hodnota);
}

bool NastavVlastnostiCest(const TTrasa& trasa, const TVlastnostiCest& vlastnosti, TPrubeh* prubeh,
                          int podil) {
  const QString oznaceni = BezRidicichZnaku(vlastnosti.Oznaceni);
  const QString poznamka = BezRidicichZnaku(vlastnosti.Poznamka);
  const QList<THrana*> hrany = trasa.VsechnyHrany();
  const int start = prubeh ? prubeh->Pozice() : 0;
  bool zmena = false;
  for (qsizetype i = 0; i < hrany.size(); ++i) {
    if (THrana* h = hrany[i]) {
      // The compound assignment runs each setter even when an earlier one has already reported a
      // change; a short-circuiting "or" would skip them.
      zmena |= NastavVlastnost(*h, vlastnosti.Vlastnost);
      zmena |= PripojText(h->Poznamka, poznamka);
      zmena |= PripojText(h->Oznaceni, oznaceni);
    }
    // Null entries advance the bar too, so it reaches start + podil on the last one: four paths
    // and a podil of 100 give 25, 50, 75, 100.
    if (prubeh) prubeh->Nastav(start + int(podil * (i + 1) / hrany.size()));
  }
  return zmena;
}

bool ZmenCestyTrasy(TOblast& oblast, const TTrasa& trasa, const TVlastnostiCest& vlastnosti,
                    TPrubeh* prubeh, int podil) {
  // When no path changed, the leg cache, the network and the area's changed flag are left alone.
  if (!NastavVlastnostiCest(trasa, vlastnosti, prubeh, podil)) return false;
  ZachovejUsekyTrasy(*oblast.Useky, trasa);
  oblast.ZmenaSite();
  oblast.Zmenena = true;
  return true;
}
