/*
 * Builds the path network in stages: places on a grid, candidate lines between them, a random
 * spanning tree with extra lines up to the wanted density, then the paths themselves. Classes are
 * evened out next, trails are walked over the finished graph, and bridges, tunnels and notes come
 * at the end because they look at class and marking. The helpers draw from one shared TNahoda, so
 * adding, removing or reordering a draw changes what is drawn after it for the same seed.
 */
#include "tools/SitOblasti.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

#include "model/Cisla.h"
#include "model/Hrana.h"
#include "model/Souradnice.h"
#include "model/Uzel.h"
#include "tools/JmenaMist.h"
#include "tools/Nahoda.h"
#include "tools/Sjednoceni.h"
#include "tools/Teren.h"
#include "tools/Vahy.h"

using namespace Qt::StringLiterals;

namespace {

// A row of the weighted table that PodleVahy picks from; the kind brings its importance with it.
// The weights below add up to 100, so a row with weight 40 comes up in 40 of 100 draws.
struct TDruhMista {
  qint32 Druh;
  int Vaha;
  qint32 Vyznam;
};

constexpr TDruhMista DruhyMist[] = {
    {1, 40, 5}, {82, 8, 5}, {21, 6, 5}, {3, 10, 2}, {2, 4, 4},  {39, 5, 3},
    {76, 3, 4}, {8, 4, 4},  {5, 3, 5},  {24, 4, 5}, {37, 2, 4}, {14, 1, 4},
    {31, 2, 5}, {81, 1, 5}, {35, 2, 5}, {18, 2, 5}, {16, 2, 5}, {17, 1, 5},
};

struct TTridaCesty {
  qint32 Typ;
  int Vaha;
};

constexpr TTridaCesty TridyCest[] = {
    {0, 2}, {1, 22}, {2, 28}, {3, 14}, {4, 12}, {5, 7}, {6, 5}, {7, 2}, {8, 2}, {9, 1}, {10, 1},
};
// Has to match the table above, whose classes run from 0 to 10 without a gap, because DoplnTridy
// uses the class as an index into an array of this size.
constexpr qint32 PocetTrid = 11;

// Values start at 1, since PridejZnaceni reads a main value of 0 as a path without marking in that
// family.
struct THodnotaZnaceni {
  qint32 Hodnota;
  int Vaha;
};

constexpr THodnotaZnaceni Pesi[] = {
    {1, 30}, {2, 25}, {3, 25}, {4, 25}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 6}, {10, 1},
};
constexpr THodnotaZnaceni Lyzarske[] = {
    {1, 20}, {2, 20}, {3, 15}, {4, 5}, {5, 5}, {6, 20}, {7, 15}, {8, 3}, {9, 3},
};
constexpr THodnotaZnaceni Cyklisticke[] = {
    {1, 15}, {2, 15}, {3, 15}, {4, 5}, {5, 10}, {6, 15}, {7, 10}, {9, 2},
};

// Which paths a family's trails follow, and how many places of the area there are per trail.
struct TRodinaZnaceni {
  qint32 Rodina;
  // Both bounds are inclusive: a walk may use paths of class OdTridy and of class DoTridy.
  qint32 OdTridy;
  qint32 DoTridy;
  qint32 MistNaTrasu;
  // Points into one of the static tables above. They differ in length, so the count travels along
  // and Znac joins the two into a span again.
  const THodnotaZnaceni* Hodnoty;
  qsizetype PocetHodnot;
};

const TRodinaZnaceni Rodiny[] = {
    {RodinaPesi, 1, 5, 50, Pesi, std::size(Pesi)},
    {RodinaLyze, 1, 3, 70, Lyzarske, std::size(Lyzarske)},
    {RodinaCyklo, 2, 6, 80, Cyklisticke, std::size(Cyklisticke)},
};

constexpr const char16_t* PopisyObci[] = {
    u"Obec v údolí potoka, výchozí bod značených tras.",
    u"Horská obec s kaplí a hospodou na návsi.",
    u"Rozptýlená zástavba chalup na svahu.",
};
constexpr const char16_t* PoznamkyChat[] = {
    u"Otevřeno celoročně.",
    u"V zimě otevřeno jen o víkendech.",
    u"Ubytování po předchozí domluvě.",
};
constexpr const char16_t* PoznamkyCest[] = {
    u"Kamenitý úsek, za deště kluzký.",
    u"V zimě neudržováno.",
    u"Prudké stoupání.",
};

QString T(const char16_t* s) { return QStringView(s).toString(); }

struct TSpojnice {
  qint32 A;
  qint32 B;
};

// The kind is drawn first because the name depends on it. Only kinds 3 and 8 draw a text as well,
// so the number of draws differs from place to place.
TUzel* NoveMisto(qint32 id, double x, double y, const TTeren& teren, TNahoda& n,
                 TJmenaMist& jmena) {
  auto* u = new TUzel;
  const TDruhMista& druh = PodleVahy(n, DruhyMist);
  u->Id = id;
  u->Druh = druh.Druh;
  u->Vyznam = druh.Vyznam;
  u->Jmeno = jmena.Nove(druh.Druh);
  u->Delka = Zaokrouhli(x, 6);
  u->Sirka = Zaokrouhli(y, 6);
  // Taken at the rounded position, so the height belongs to the coordinates that are stored and
  // not to the ones before rounding.
  u->Vyska = Zaokrouhli(teren.Vyska(u->Delka, u->Sirka), 0);
  switch (druh.Druh) {
    case 3:
      u->NazevNadPiktogramem = true;
      u->Text = T(Nektery(n, PopisyObci));
      break;
    case 39:
      u->ZobrazitVysku = true;
      break;
    case 8:
      u->KratkaPoznamka = T(Nektery(n, PoznamkyChat));
      break;
  }
  return u;
}

// Makes an independent place with its own id and draws nothing. Paths and links to other areas are
// not copied; they belong to the place in the other area.
TUzel* KopieOkraje(qint32 id, const TUzel& vzor) {
  auto* u = new TUzel;
  u->Id = id;
  u->Jmeno = vzor.Jmeno;
  u->Druh = vzor.Druh;
  u->Vyznam = vzor.Vyznam;
  u->Delka = vzor.Delka;
  u->Sirka = vzor.Sirka;
  u->Vyska = vzor.Vyska;
  u->Text = vzor.Text;
  u->KratkaPoznamka = vzor.KratkaPoznamka;
  u->NazevNadPiktogramem = vzor.NazevNadPiktogramem;
  u->ZobrazitVysku = vzor.ZobrazitVysku;
  return u;
}

// A bent line through a few points between the ends, its length, and heights sampled along it.
void Tvaruj(THrana& h, const TTeren& teren, TNahoda& n) {
  const TUzel& a = *h.Uzel(1);
  const TUzel& b = *h.Uzel(2);
  const double dx = b.Delka - a.Delka;
  const double dy = b.Sirka - a.Sirka;
  // The bow is a share of the distance between the ends, at most 15 percent to either side. The
  // sine makes it greatest halfway and zero at the ends.
  const double ohyb = n.Mezi(-0.15, 0.15);
  const qint32 bodu = 1 + n.Pod(4);
  double x0 = a.Delka, y0 = a.Sirka, km = 0;
  // The profile holds both ends as well as the bends, while Tvar gets the bends alone, the ends
  // being known from the places.
  h.Profil->Pridej(new TBod{0, a.Vyska, false});
  for (qint32 k = 1; k <= bodu; ++k) {
    // The bends divide the line evenly and leave out its ends: three of them lie at 0.25, 0.5 and
    // 0.75.
    const double t = double(k) / (bodu + 1);
    const double posun = ohyb * std::sin(std::numbers::pi * t) + n.Mezi(-0.03, 0.03);
    // The vector (-dy, dx) is at right angles to the line, so posun shifts the point sideways.
    // With a bow of 0.1 the middle point moves by 0.1 of the line's length, give or take 0.03.
    const double x = Zaokrouhli(a.Delka + t * dx - posun * dy, 6);
    const double y = Zaokrouhli(a.Sirka + t * dy + posun * dx, 6);
    km += VzdalenostKm(x0, y0, x, y);
    h.Tvar->Pridej(new TBod{x, y, false});
    h.Profil->Pridej(new TBod{Zaokrouhli(km, 3), Zaokrouhli(teren.Vyska(x, y), 0), false});
    x0 = x;
    y0 = y;
  }
  km += VzdalenostKm(x0, y0, b.Delka, b.Sirka);
  // Two places that nearly coincide still get a length above zero. The last profile point reuses
  // this value, so the profile ends exactly at the length of the path.
  h.Delka = std::max(0.001, Zaokrouhli(km, 3));
  h.Profil->Pridej(new TBod{h.Delka, b.Vyska, false});
}

THrana* NovaCesta(qint32 id, TUzel* a, TUzel* b, const TTeren& teren, TNahoda& n) {
  auto* h = new THrana;
  h->Id = id;
  h->IdUzluA = a->Id;
  h->IdUzluB = b->Id;
  // Both ends must be set before Tvaruj, which reads their positions and heights. The path is
  // entered at both places too, so that a walk can leave from either end.
  h->NastavUzel(1, a);
  h->NastavUzel(2, b);
  a->PridejHranu(h);
  b->PridejHranu(h);
  h->TypCesty = PodleVahy(n, TridyCest).Typ;
  Tvaruj(*h, teren, n);
  return h;
}

// A class that chance left out takes over a path of a class that has others.
void DoplnTridy(QList<THrana*>& cesty, TNahoda& n) {
  std::array<qint32, PocetTrid> pocty{};
  for (const THrana* h : cesty) ++pocty[size_t(h->TypCesty)];
  // Above 22 paths a donor is sure to exist: while a class is empty, at least 23 paths share at
  // most 10 classes, so one class has three or more. A smaller network is left as it is, since the
  // inner loop might find no donor.
  for (qint32 trida = 0; trida < PocetTrid && cesty.size() > 2 * PocetTrid; ++trida) {
    while (pocty[size_t(trida)] == 0) {
      THrana* h = cesty[n.Pod(qint32(cesty.size()))];
      // A class gives up a path only while it keeps another, so classes already filled do not
      // become empty again.
      if (pocty[size_t(h->TypCesty)] < 2) continue;
      --pocty[size_t(h->TypCesty)];
      h->TypCesty = trida;
      ++pocty[size_t(trida)];
    }
  }
}

// Only the first end is compared, so u has to be one of the two ends of h.
TUzel* DruhyKonec(const THrana& h, const TUzel* u) { return h.Uzel(h.Uzel(1) == u ? 2 : 1); }

// Trails walk from a random place along the paths that suit the family, keeping roughly their
// heading, as marked trails do.
void Znac(const TSit& sit, const TRodinaZnaceni& r, TNahoda& n) {
  const qint32 mist = qint32(sit.Mista.size());
  // A network of 30 by 24 places has 720, which gives 720 / 50 = 14 walking trails; small networks
  // still get three per family.
  const qint32 tras = std::max<qint32>(3, mist / r.MistNaTrasu);
  const std::span<const THodnotaZnaceni> hodnoty(r.Hodnoty, size_t(r.PocetHodnot));
  for (qint32 t = 0; t < tras; ++t) {
    const qint32 hodnota = PodleVahy(n, hodnoty).Hodnota;
    // One number from 4001 up holds for the whole trail. The other families make no draw here.
    const QString cislo = r.Rodina == RodinaCyklo ? QString::number(4001 + n.Pod(300)) : QString();
    TUzel* u = sit.Mista[n.Pod(mist)];
    double smerX = 0, smerY = 0;
    QList<const THrana*> prosle;
    const qint32 kroku = 10 + n.Pod(40);
    for (qint32 s = 0; s < kroku; ++s) {
      THrana* dalsi = nullptr;
      double nejlepsi = -std::numeric_limits<double>::max(), vx = 0, vy = 0;
      for (qint32 i = 1; i <= u->PocetHran(); ++i) {
        THrana* h = u->Hrana(i);
        // A path is walked once per trail at most, which prevents turning straight back; a place
        // may be crossed again.
        if (h->TypCesty < r.OdTridy || h->TypCesty > r.DoTridy || prosle.contains(h)) continue;
        const TUzel* tam = DruhyKonec(*h, u);
        const double x = tam->Delka - u->Delka, y = tam->Sirka - u->Sirka;
        const double d = std::max(1e-12, std::hypot(x, y));
        // The first term is the cosine of the turn against the last step. Going straight on scores
        // 1 to 1.8 and a right-angled turn 0 to 0.8, so the turn cannot win against it, while a
        // slight bend can. On the first step the heading is zero and chance alone decides.
        const double skore = (x * smerX + y * smerY) / d + n.Mezi(0, 0.8);
        if (skore > nejlepsi) {
          nejlepsi = skore;
          dalsi = h;
          vx = x / d;
          vy = y / d;
        }
      }
      // No suitable path is left here, so the trail ends early; it may even have no paths when the
      // starting place offers none.
      if (!dalsi) break;
      PridejZnaceni(*dalsi, r.Rodina, hodnota);
      // Where numbered trails share a path, the number of the first one stays.
      if (!cislo.isEmpty() && dalsi->Oznaceni.isEmpty()) dalsi->Oznaceni = cislo;
      prosle.append(dalsi);
      smerX = vx;
      smerY = vy;
      u = DruhyKonec(*dalsi, u);
    }
  }
}

// Needs the ski markings and final classes, so it runs after Znac and DoplnTridy. The cases
// exclude each other: a path of class 6 to 8 has its chance of a tunnel only after missing the
// bridge, about 0.96 * 0.03 or 2.9 percent.
void Dokonci(THrana& h, TNahoda& n) {
  const double vyska = (h.Uzel(1)->Vyska + h.Uzel(2)->Vyska) / 2;
  if (h.TypCesty >= 4 && h.TypCesty <= 8 && n.Sance(0.04))
    h.Druh = CestaMost;
  else if (h.TypCesty >= 6 && h.TypCesty <= 8 && n.Sance(0.03))
    h.Druh = CestaTunel;
  else if (h.Znaceni(RodinaLyze) > 0 && vyska > 950 && n.Sance(0.4))
    h.Druh = CestaTycoveZnaceni;
  if (n.Sance(0.03)) h.Poznamka = T(Nektery(n, PoznamkyCest));
}

}  // namespace

// Adding 2 and then 3 leaves the list 2, 3 with main value 2; adding 2 again changes nothing.
void PridejZnaceni(THrana& h, qint32 rodina, qint32 hodnota) {
  TZnaceni& seznam = *h.SeznamZnaceni(rodina);
  if (!seznam.contains(hodnota)) seznam.append(hodnota);
  if (h.Znaceni(rodina) == 0) h.NastavZnaceni(rodina, hodnota);
}

TSit GenerujSit(const TZadaniSite& z, const TTeren& teren, TNahoda& n, TJmenaMist& jmena,
                const QList<const TUzel*>& zapadniOkraj) {
  TSit sit;
  // At least two lines each way, because the grid steps below divide by C - 1 and R - 1.
  sit.Sloupcu = std::max<qint32>(2, z.Sloupcu);
  sit.Radku = std::max<qint32>(2, z.Radku);
  const qint32 C = sit.Sloupcu, R = sit.Radku;
  // The edge counts only with exactly one place per row. With any other number it is ignored and
  // the west column is generated like the rest.
  const bool okraj = zapadniOkraj.size() == R;
  const double dx = (z.Vychod - z.Zapad) / (C - 1);
  const double dy = (z.Sever - z.Jih) / (R - 1);
  // Two places of one name would read back in either order.
  if (okraj)
    for (const TUzel* u : zapadniOkraj) jmena.Zaber(u->Jmeno);
  for (qint32 j = 0; j < R; ++j)
    for (qint32 i = 0; i < C; ++i) {
      const qint32 id = qint32(sit.Mista.size()) + 1;
      if (i == 0 && okraj) {
        sit.Mista.append(KopieOkraje(id, *zapadniOkraj[j]));
        continue;
      }
      // The outer columns stay on the area's edges, where the neighbours meet.
      const double posunX = i > 0 && i < C - 1 ? n.Mezi(-0.3, 0.3) : 0;
      // A shift of 0.3 steps at most keeps neighbours in a row or column at least 0.4 steps apart
      // along it, so they cannot swap their order.
      const double posunY = j > 0 && j < R - 1 ? n.Mezi(-0.3, 0.3) : 0;
      sit.Mista.append(
          NoveMisto(id, z.Zapad + (i + posunX) * dx, z.Jih + (j + posunY) * dy, teren, n, jmena));
    }

  std::vector<TSpojnice> kandidati;
  // Relies on the places having been appended row by row, so a place's id is this index plus one.
  const auto index = [C](qint32 i, qint32 j) { return j * C + i; };
  for (qint32 j = 0; j < R; ++j)
    for (qint32 i = 0; i < C; ++i) {
      if (i + 1 < C) kandidati.push_back({index(i, j), index(i + 1, j)});
      // Without its upright lines the repeated west column is still joined to the rest by the line
      // running east from each of its places.
      if (j + 1 < R && !(i == 0 && okraj)) kandidati.push_back({index(i, j), index(i, j + 1)});
    }
  // Marks the border in the candidate list: lower indices are grid lines, the rest diagonals.
  const size_t mrizka = kandidati.size();
  // Each cell offers one of its two diagonals, so two diagonals cannot cross inside it.
  for (qint32 j = 0; j + 1 < R; ++j)
    for (qint32 i = 0; i + 1 < C; ++i)
      kandidati.push_back(n.Sance(0.5) ? TSpojnice{index(i, j), index(i + 1, j + 1)}
                                       : TSpojnice{index(i + 1, j), index(i, j + 1)});

  // A random spanning tree, mostly of grid lines, keeps every place reachable; the rest of the
  // paths are then drawn from what is left, grid lines first.
  std::vector<qint32> poradiMrizky(mrizka), poradiUhlopricek(kandidati.size() - mrizka);
  std::iota(poradiMrizky.begin(), poradiMrizky.end(), 0);
  std::iota(poradiUhlopricek.begin(), poradiUhlopricek.end(), qint32(mrizka));
  n.Zamichej(poradiMrizky);
  n.Zamichej(poradiUhlopricek);
  std::vector<bool> vybrana(kandidati.size());
  TSjednoceni strom(C * R);
  qint64 vybranych = 0;
  // Spoj succeeds only for a line that joins two separate groups, so no cycle arises and the tree
  // has one path fewer than there are places, 719 for 720.
  for (const auto* poradi : {&poradiMrizky, &poradiUhlopricek})
    for (qint32 k : *poradi)
      if (strom.Spoj(kandidati[size_t(k)].A, kandidati[size_t(k)].B)) {
        vybrana[size_t(k)] = true;
        ++vybranych;
      }
  std::vector<qint32> zbyleMrizky, zbyleUhlopricky;
  for (size_t k = 0; k < kandidati.size(); ++k)
    if (!vybrana[k]) (k < mrizka ? zbyleMrizky : zbyleUhlopricky).push_back(qint32(k));
  // For 720 places and 1.5 paths per place, 1080 - 719 = 361 are missing. A fifth, 72, is set
  // aside for diagonals and 289 go to grid lines. If too few grid lines are left, the last step
  // hands the shortfall to the diagonals; if both run out, the network stays thinner than asked.
  const qint64 chybi = std::max<qint64>(0, std::llround(C * R * z.CestNaMisto) - vybranych);
  qint64 uhlopricek = std::min<qint64>(qint64(zbyleUhlopricky.size()), chybi / 5);
  const qint64 mrizek = std::min<qint64>(qint64(zbyleMrizky.size()), chybi - uhlopricek);
  uhlopricek = std::min<qint64>(qint64(zbyleUhlopricky.size()), chybi - mrizek);
  // Selection sampling: exactly the wanted number, each candidate alike.
  for (auto [zbyle, chceme] : {std::pair{&zbyleMrizky, mrizek}, {&zbyleUhlopricky, uhlopricek}})
    for (size_t t = 0; t < zbyle->size() && chceme > 0; ++t)
      if (n.Pod(qint32(zbyle->size() - t)) < chceme) {
        // The chance is the number still wanted over the number still left. With 3 wanted of 3
        // left the draw is always below 3, so the count is met by the end of the list.
        vybrana[size_t((*zbyle)[t])] = true;
        --chceme;
      }

  // Paths are made in candidate order, not in the order they were drawn, so their ids follow the
  // grid.
  for (size_t k = 0; k < kandidati.size(); ++k)
    if (vybrana[k])
      sit.Cesty.append(NovaCesta(qint32(sit.Cesty.size()) + 1, sit.Mista[kandidati[k].A],
                                 sit.Mista[kandidati[k].B], teren, n));
  // The order matters: trails choose paths by class, and Dokonci asks for the ski marking the
  // trails leave behind.
  DoplnTridy(sit.Cesty, n);
  for (const TRodinaZnaceni& r : Rodiny) Znac(sit, r, n);
  for (THrana* h : sit.Cesty) Dokonci(*h, n);
  return sit;
}
