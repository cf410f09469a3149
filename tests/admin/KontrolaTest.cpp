/*
 * Runs the area check over small hand-built areas and compares its findings as rows of text.
 * TOblastKontroly adds places and paths with harmless defaults, so that a test departs from them
 * only where it wants a finding; Radky flattens the findings for comparison. KontrolujOblast is
 * tried as a whole, with limits and progress, while StrmeKroky and KontrolujMista are also called
 * directly for slopes, importance and shared positions. The order of the rows is part of what is
 * checked.
 */
#include "admin/Kontrola.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <limits>
#include <random>

#include "model/Body.h"
#include "model/Data.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/model/OblastPomucky.h"

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

// The three parts are joined in a fixed order. An empty detail still leaves its separator, which
// is why the expected row of the unassigned medium ends with a slash and a space.
QStringList Radky(const QList<TNalez>& nalezy) {
  QStringList radky;
  for (const auto& n : nalezy) radky << n.Id + QStringLiteral(" / ") + n.Chyba + QStringLiteral(" / ") + n.Detail;
  return radky;
}

// Places are named after their ids, so that the display-name order is the id order.
struct TOblastKontroly {
  // The longitude is derived from the id, so two places do not share a position unless MistoNa
  // moves them. With a height of 100 and kind 2, a place without paths gives no finding.
  TUzel* Misto(qint32 id, double vyska = 100, qint32 druh = 2) {
    const QByteArray jmeno = QStringLiteral("M%1").arg(id, 3, 10, QLatin1Char('0')).toUtf8();
    TUzel* u = PridejMisto(oblast, id, jmeno.constData(), 14 + id * 0.001, 50, druh);
    u->Vyska = vyska;
    return u;
  }
  TUzel* MistoNa(qint32 id, double delka, double sirka) {
    TUzel* u = Misto(id);
    u->Delka = delka;
    u->Sirka = sirka;
    return u;
  }
  // A path of class 1 between two places of its own, 100 m high, unless ends are given.
  THrana* Cesta(qint32 id, double delka, std::vector<std::pair<double, double>> profil = {},
                qint32 typ = 1, qint32 a = -1, qint32 b = -1) {
    if (a < 0) {
      // The path's own ends get the ids 2 * id and 2 * id + 1, so path 10 runs between places 20
      // and 21. Ids given to other places must stay clear of these pairs.
      a = id * 2;
      b = id * 2 + 1;
      Misto(a);
      Misto(b);
    }
    THrana* h = PridejCestu(oblast, id, a, b, delka);
    h->TypCesty = typ;
    for (const auto& [x, y] : profil) h->Profil->Pridej(new TBod{x, y});
    return h;
  }
  TOblast oblast;
};

}  // namespace

TEST(KontrolujOblast, OnePlantedFaultGivesItsRowOnly) {
  TOblastKontroly o;
  o.Cesta(10, 0);
  o.Cesta(11, 11);
  o.Cesta(12, 1, {}, 0);
  o.Cesta(13, 1, {{2, 100}});
  o.Cesta(14, 1, {{0.5, 0}});
  o.Cesta(15, 2, {{1, 260}});
  o.Cesta(16, 1, {{0, 150}});
  // From end A it climbs 100 m in 250 m, which is 40%. Path 18 climbs the same 100 m in 500 m,
  // 20%, and gives no row.
  o.Cesta(17, 0.5, {{0.25, 200}});
  o.Cesta(18, 1, {{0.5, 200}});
  o.Cesta(19, 1, {{0.5, 0.9}});
  // Both directions of one duplicate; another class between the same places is none.
  o.Misto(60);
  o.Misto(61);
  o.Cesta(20, 1, {}, 1, 60, 61);
  o.Cesta(21, 1, {}, 1, 61, 60);
  // Kind 21 is a crossing and needs three paths; it has two, so it gets a row. Place 63 has the
  // same two paths but the ordinary kind, and gets none.
  o.Misto(62, 100, 21);
  o.Misto(63);
  o.Cesta(22, 1, {}, 1, 62, 63);
  o.Cesta(23, 1, {}, 2, 62, 63);
  o.Misto(70, 0);
  o.Misto(71, 300);
  // The stamp at height 0 and the cache at 3000 m would break the height limits if they were
  // ordinary places. Neither may give a row.
  o.Misto(72, 0, DruhTuristickaZnamka);
  o.Misto(73, 3000, DruhKes);
  o.Misto(74, 100, 0);
  o.Misto(75, 100, 1);
  // Three places at one point give six rows, as each names the other two. 0.0 and -0.0 compare
  // equal, so 83 and 84 are a pair; NaN equals nothing, itself included, so 85 and 86 are not.
  o.MistoNa(80, 15.5, 49.5);
  o.MistoNa(81, 15.5, 49.5);
  o.MistoNa(82, 15.5, 49.5);
  o.MistoNa(83, 0.0, 49.0);
  o.MistoNa(84, -0.0, 49.0);
  o.MistoNa(85, std::numeric_limits<double>::quiet_NaN(), 49.0);
  o.MistoNa(86, std::numeric_limits<double>::quiet_NaN(), 49.0);
  PridejMedium(o.oblast, 5, 0, 0, 0, "volne.jpg");
  // Place 70 holds medium 6, which leaves only medium 5 unassigned.
  o.oblast.Uzly.Najdi(70)->Media.Zmen().Pridej(PridejMedium(o.oblast, 6, 0, 0, 0, "drzene.jpg"));
  o.oblast.Propoj(nullptr, 0);
  o.oblast.Trasy = std::make_unique<TUkazateleNaTrasy>();
  auto* neuplna = new TTrasa;
  neuplna->Id = 3;
  neuplna->Kompletni = false;
  o.oblast.Trasy->Pridej(neuplna);
  o.oblast.Trasy->Pridej(new TTrasa);

  TMezeKontroly meze;
  // The limit lies between the heights used: 200 m passes, while the profile point at 260 m and
  // the place at 300 m are too high.
  meze.MaxVyska = 250;
  TZaznamPrubehu prubeh(55);
  // Paths come first, then places, media and routes, with ids rising inside each group. The
  // complete route added last has no row.
  const QStringList ocekavane = {
      T(u"Cesta 10 / Nulová délka / Délka = 0"),
      T(u"Cesta 11 / Příliš dlouhá / Délka = 11"),
      T(u"Cesta 12 / Není vybrán druh cesty / Druh = (Neznámá)"),
      T(u"Cesta 13 / Příliš dlouhý profil / Vzdálenost = 2, přitom délka cesty = 1"),
      T(u"Cesta 14 / Příliš nízký profil / Výška = 0"),
      T(u"Cesta 15 / Příliš vysoký profil / Výška = 260"),
      T(u"Cesta 16 / Příliš šikmý profil / Sklon = 999%"),
      T(u"Cesta 17 / Příliš šikmý profil / Sklon = 40%"),
      T(u"Cesta 19 / Příliš nízký profil / Výška = 0.9"),
      T(u"Cesta 20 / Duplicitní cesta / Mezi místy A a B vedou dvě cesty stejného typu"),
      T(u"Cesta 21 / Duplicitní cesta / Mezi místy A a B vedou dvě cesty stejného typu"),
      T(u"Místo 62 / Z křižovatky nevedou cesty / Počet cest < 3"),
      T(u"Místo 70 / Místo příliš nízko / Výška = 0"),
      T(u"Místo 71 / Místo příliš vysoko / Výška = 300"),
      T(u"Místo 74 / Nezadán druh místa / Druh = (Neznámý)"),
      T(u"Místo 75 / Z místa nevedou cesty / Počet cest = 0"),
      T(u"Místo 80 / Duplicitní poloha druhého místa / ID druhého místa = 81"),
      T(u"Místo 80 / Duplicitní poloha druhého místa / ID druhého místa = 82"),
      T(u"Místo 81 / Duplicitní poloha druhého místa / ID druhého místa = 80"),
      T(u"Místo 81 / Duplicitní poloha druhého místa / ID druhého místa = 82"),
      T(u"Místo 82 / Duplicitní poloha druhého místa / ID druhého místa = 80"),
      T(u"Místo 82 / Duplicitní poloha druhého místa / ID druhého místa = 81"),
      T(u"Místo 83 / Duplicitní poloha druhého místa / ID druhého místa = 84"),
      T(u"Místo 84 / Duplicitní poloha druhého místa / ID druhého místa = 83"),
      T(u"Médium 5 / Médium není přiřazeno / "),
      T(u"Trasa 3 / Odkaz na neexistující místo/cestu / Trasu otevřete, zvolte Hledat a uložte"),
  };
  const QList<TNalez> nalezy = KontrolujOblast(o.oblast, meze, &prubeh);
  EXPECT_EQ(Radky(nalezy), ocekavane);
  ASSERT_FALSE(nalezy.isEmpty());
  EXPECT_EQ(nalezy[0].Hrana, o.oblast.Hrany.Najdi(10));
  EXPECT_EQ(nalezy[0].Nazev, QStringLiteral("M020 | M021"));
  EXPECT_EQ(nalezy[0].Obrazek, 123);
  // The record starts at 55, yet the first value reported must be 0. The check passes through 30
  // and 90 and returns to 0 when it is done.
  EXPECT_EQ(prubeh.Hodnoty.first(), 0);
  EXPECT_EQ(prubeh.Hodnoty.last(), 0);
  EXPECT_TRUE(prubeh.Hodnoty.contains(30));
  EXPECT_TRUE(prubeh.Hodnoty.contains(90));
}

TEST(StrmeKroky, SlopesOfTheWalkAndOfTheLastStep) {
  struct Case {
    const char* popis;
    double delka;
    std::vector<std::pair<double, double>> profil;
    double vyskaB;
    QList<int> ocekavano;
  };
  // Slope is the height difference over the distance, in whole percent and without sign. Two
  // heights at one distance give 999, but an exact repeat gives nothing. In the last case the walk
  // from A climbs 100 m in 100 m, 100%. The final step is taken from A, not from the profile
  // point: 300 m over the whole 500 m is 60%, where the point would give 200 m over 400 m, 50%.
  const Case cases[] = {
      {"empty profile, one step A to B", 0.25, {}, 200, {40}},
      {"empty profile, gentle", 0.5, {}, 200, {}},
      {"falling step by its size", 0.5, {{0.25, 0}}, 0, {40}},
      {"two points at one distance", 1, {{0.2, 100}, {0.2, 110}}, 100, {999}},
      {"a point repeated", 1, {{0.2, 100}, {0.2, 100}}, 100, {}},
      {"both ends in the profile, as area files hold them", 0.5,
       {{0, 100}, {0.25, 120}, {0.5, 150}}, 150, {}},
      {"a point at 0 km above end A", 1, {{0, 110}}, 100, {999}},
      {"elevations truncated", 1, {{0.5, 115.9}}, 100, {}},
      {"steep walk and steep last step from end A", 0.5, {{0.1, 200}}, 400, {100, 60}},
  };
  for (const auto& c : cases) {
    TOblast oblast;
    PridejMisto(oblast, 1, "A")->Vyska = 100;
    PridejMisto(oblast, 2, "B")->Vyska = c.vyskaB;
    THrana* h = PridejCestu(oblast, 10, 1, 2, c.delka);
    for (const auto& [x, y] : c.profil) h->Profil->Pridej(new TBod{x, y});
    oblast.Propoj(nullptr, 0);
    EXPECT_EQ(StrmeKroky(*h, 30), c.ocekavano) << c.popis;
  }
}

TEST(KontrolujMista, ImportanceOneSummaryAboveForty) {
  // The limit itself is still accepted: 40 places give no row, and 41 give a single summary
  // instead of one row per place.
  for (const auto& [pocet, radku] : {std::pair{40, 0}, std::pair{41, 1}}) {
    TOblastKontroly o;
    for (qint32 i = 0; i < pocet; ++i) o.Misto(100 + i)->Vyznam = 1;
    QList<TNalez> nalezy;
    KontrolujMista(o.oblast, {}, nullptr, 20, nalezy);
    ASSERT_EQ(nalezy.size(), radku) << pocet;
    if (radku) {
      EXPECT_EQ(Radky(nalezy).first(),
                T(u"Místa / Příliš mnoho důležitosti 1 / Důležitost=1 u 41 míst"));
    }
  }
}

// The grouping by position gives the rows of comparing every pair with ==.
TEST(KontrolujMista, DuplicatePositionsAsThePairwiseComparison) {
  const double hodnoty[] = {0.0, -0.0, 1.5, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
  // The fixed seed makes the rounds repeatable, so a failing round number can be run again with
  // the same positions.
  std::mt19937 nahoda(7);
  std::uniform_int_distribution<int> vyber(0, 4);
  for (int kolo = 0; kolo < 20; ++kolo) {
    TOblastKontroly o;
    QList<TUzel*> mista;
    for (qint32 i = 0; i < 30; ++i) {
      // The longitude is drawn in its own statement because the order in which function arguments
      // are evaluated is not fixed. Two draws in one call could swap the coordinates between
      // compilers.
      const double delka = hodnoty[vyber(nahoda)];
      mista << o.MistoNa(100 + i, delka, hodnoty[vyber(nahoda)]);
    }
    QStringList parove;
    // Places were added with rising three-digit ids, so this double loop visits them in
    // display-name order. The lists can then be compared directly, order included.
    for (const TUzel* u : mista)
      for (const TUzel* v : mista)
        if (v != u && v->Delka == u->Delka && v->Sirka == u->Sirka)
          parove << u->Nazev() + QStringLiteral(">") + QString::number(v->Id);
    QList<TNalez> nalezy;
    KontrolujMista(o.oblast, {}, nullptr, 20, nalezy);
    QStringList nalezene;
    // Other findings are filtered out by their text. The other place's id is the last word of the
    // detail, so "ID druhého místa = 81" gives 81.
    for (const auto& n : nalezy)
      if (n.Chyba == T(u"Duplicitní poloha druhého místa"))
        nalezene << n.Nazev + QStringLiteral(">") + n.Detail.section(QLatin1Char(' '), -1);
    EXPECT_EQ(nalezene, parove) << kolo;
  }
}
