#include <gtest/gtest.h>

#include <vector>

#include "model/ScenarZprav.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/model/OblastPomucky.h"

namespace {

std::vector<qint32> Idy(TUkazateleNaHrany& hrany) {
  std::vector<qint32> idy;
  for (THrana* h = hrany.Prvni(); h; h = hrany.Dalsi()) idy.push_back(h->Id);
  return idy;
}

std::vector<qint32> IdyHran(const TUzel* uzel) {
  std::vector<qint32> idy;
  for (qint32 i = 1; i <= uzel->PocetHran(); ++i) idy.push_back(uzel->Hrana(i)->Id);
  return idy;
}

// Places 1, 2 and 3 with paths 10 (1-2) and 11 (2-3), linked.
void Sit(TOblast& o) {
  PridejMisto(o, 1, "A", 15, 50);
  PridejMisto(o, 2, "B", 16, 50);
  PridejMisto(o, 3, "C", 17, 50);
  PridejCestu(o, 10, 1, 2);
  PridejCestu(o, 11, 2, 3);
  o.Propoj(nullptr, 0);
}

// A route through the places and paths, the route's lists borrowing them.
TTrasa* Trasa(TOblast& o, const char* jmeno, std::vector<qint32> uzly, std::vector<qint32> hrany) {
  auto* t = new TTrasa;
  t->Jmeno = jmeno;
  t->Zacni(o.Uzly.Najdi(uzly[0]));
  for (size_t i = 0; i < hrany.size(); ++i)
    t->PridejHranu(o.Hrany.Najdi(hrany[i]), o.Uzly.Najdi(uzly[i + 1]));
  return t;
}

// A leg in the cache, so a test can see whether the cache was emptied.
void Usek(TOblast& o) { o.Useky->Pridej(Trasa(o, "usek", {1, 2}, {10})); }

}  // namespace

TEST(TOblastGraf, LinkingKeepsThePathsWithBothEndsAndDropsTheRest) {
  struct Case {
    const char* nazev;
    qint32 a, b;
    bool zustava;
  };
  const Case cases[] = {
      {"both ends", 1, 2, true},
      {"end B names no place", 1, 9, false},
      {"end A names no place", 9, 1, false},
      {"a path back to its own place", 1, 1, false},
  };
  for (const auto& c : cases) {
    TOblast o;
    TUzel* u1 = PridejMisto(o, 1, "A");
    TUzel* u2 = PridejMisto(o, 2, "B");
    PridejCestu(o, 5, 1, 2);
    PridejCestu(o, 7, c.a, c.b);
    o.Propoj(nullptr, 0);
    EXPECT_EQ(Idy(o.Hrany), c.zustava ? (std::vector<qint32>{5, 7}) : std::vector<qint32>{5})
        << c.nazev;
    EXPECT_EQ(IdyHran(u1), c.zustava ? (std::vector<qint32>{5, 7}) : std::vector<qint32>{5})
        << c.nazev;
    if (c.zustava) {
      THrana* h = o.Hrany.Najdi(7);
      EXPECT_EQ(h->Uzel(1), u1) << c.nazev;
      EXPECT_EQ(h->Uzel(2), u2) << c.nazev;
    }
  }
}

// Places of one id are found as a walk of the list meets them, first in list order, whether the
// ids lie close together or far apart, as after joining areas.
TEST(TOblastGraf, LinkingTakesTheFirstPlaceInTheListOfEachIdWhereverTheIdsLie) {
  for (const qint32 daleko : {3, 1900000, -5}) {
    TOblast o;
    // The list keeps names in order, so "A" stands before "B" of the same id.
    TUzel* druhy = PridejMisto(o, 1, "B");
    TUzel* prvni = PridejMisto(o, 1, "A");
    TUzel* vzdaleny = PridejMisto(o, daleko, "C");
    PridejCestu(o, 5, 1, daleko);
    PridejCestu(o, 6, daleko, 7);
    o.Propoj(nullptr, 0);
    EXPECT_EQ(Idy(o.Hrany), std::vector<qint32>{5}) << daleko;
    EXPECT_EQ(IdyHran(prvni), std::vector<qint32>{5}) << daleko;
    EXPECT_EQ(druhy->PocetHran(), 0) << daleko;
    EXPECT_EQ(IdyHran(vzdaleny), std::vector<qint32>{5}) << daleko;
  }
}

TEST(TOblastGraf, RelinkingAfterAPlaceWentLeavesNoPathBehindAtTheOtherEnd) {
  TOblast o;
  Sit(o);
  Usek(o);
  TUzel* a = o.Uzly.Najdi(1);
  std::unique_ptr<TUzel> b(o.Uzly.Najdi(2));
  o.Uzly.Odeber(b.get());
  o.Propoj(nullptr, 0);
  EXPECT_EQ(o.Hrany.Pocet(), 0);
  EXPECT_EQ(a->PocetHran(), 0);
  EXPECT_EQ(o.Uzly.Najdi(3)->PocetHran(), 0);
  EXPECT_EQ(o.Useky->Pocet(), 0);
}

TEST(TOblastGraf, LinkingTwiceListsEveryPathTwiceUnlessUnlinkedFirst) {
  TOblast o;
  Sit(o);
  TUzel* b = o.Uzly.Najdi(2);
  o.Propoj(nullptr, 0);
  EXPECT_EQ(IdyHran(b), (std::vector<qint32>{10, 11, 10, 11}));
  o.Rozpoj();
  EXPECT_EQ(b->PocetHran(), 0);
  EXPECT_EQ(o.Hrany.Najdi(10)->Uzel(1), nullptr);
  o.Propoj(nullptr, 0);
  EXPECT_EQ(IdyHran(b), (std::vector<qint32>{10, 11}));
}

TEST(TOblastGraf, LinkingGivesEachPlaceTheFirstItemOfEachOfItsMediaIds) {
  TOblast o;
  TUzel* u = PridejMisto(o, 1, "A");
  u->IdMedii = {5, 99, 4, 5};
  TData* d4 = PridejMedium(o, 4, TypText, 0, 1);
  TData* d5 = PridejMedium(o, 5, TypText, 1, 1);
  PridejMedium(o, 5, TypText, 2, 1);
  o.Propoj(nullptr, 0);
  ASSERT_EQ(u->Media->Pocet(), 3);
  EXPECT_EQ(u->Media->Dej(0), d5);
  EXPECT_EQ(u->Media->Dej(1), d4);
  EXPECT_EQ(u->Media->Dej(2), d5);
  o.Rozpoj();
  EXPECT_EQ(u->Media->Pocet(), 0);
  EXPECT_EQ(u->IdMedii.size(), 4);
}

TEST(TOblastGraf, LinkingMovesTheBarThroughItsShare) {
  TOblast o;
  Sit(o);
  o.Rozpoj();
  TZaznamPrubehu prubeh(7);
  o.Propoj(&prubeh, 50);
  // Two paths, then three places.
  EXPECT_EQ(prubeh.Hodnoty, QList<int>({7 + 10, 7 + 20, 7 + 30, 7 + 40, 7 + 50}));
}

TEST(TOblastGraf, DeletingAPlaceAsksAndChecksTheRoutes) {
  const QString vTrase = "v trase", vUlozenych = "v trasach #", dotaz = "odstranit?";
  struct Case {
    const char* nazev;
    bool vAktualni;  // the current route passes the place
    int ulozenych;   // stored routes through it, R1 and R2
    QList<int> odpovedi;
    QStringList texty;  // the questions asked
    bool smazano;
  };
  const Case cases[] = {
      {"in the current route", true, 0, {}, {vTrase}, false},
      {"confirmed", false, 0, {TFZprava::Ano}, {dotaz}, true},
      {"declined", false, 0, {TFZprava::Ne}, {dotaz}, false},
      {"box closed", false, 0, {}, {dotaz}, false},
      {"in stored routes, confirmed twice",
       false,
       2,
       {TFZprava::Ano, TFZprava::Ano},
       {QString::fromUtf8("v trasach \n • R1\n • R2"), dotaz},
       true},
      {"in stored routes, declined",
       false,
       1,
       {TFZprava::Ne},
       {QString::fromUtf8("v trasach \n • R1")},
       false},
  };
  for (const auto& c : cases) {
    TOblast o;
    Sit(o);
    std::unique_ptr<TTrasa> aktualni(
        Trasa(o, "T", c.vAktualni ? std::vector<qint32>{1, 2} : std::vector<qint32>{3},
              c.vAktualni ? std::vector<qint32>{10} : std::vector<qint32>{}));
    o.Trasy = std::make_unique<TUkazateleNaTrasy>();
    o.Trasy->Pridej(Trasa(o, "Jinudy", {3}, {}));
    for (int i = 0; i < c.ulozenych; ++i)
      o.Trasy->Pridej(Trasa(o, i == 0 ? "R1" : "R2", {1, 2, 3}, {10, 11}));
    Usek(o);
    TUzel* b = o.Uzly.Najdi(2);
    TZaznamPrubehu prubeh(30);
    TScenarZprav scenar(FZprava, c.odpovedi);
    const bool smazano = o.SmazUzel(b, aktualni.get(), &prubeh, vTrase, vUlozenych, dotaz);
    EXPECT_EQ(smazano, c.smazano) << c.nazev;
    QStringList texty;
    for (const TDotaz& d : scenar.Dotazy()) texty.append(d.Text);
    EXPECT_EQ(texty, c.texty) << c.nazev;
    EXPECT_EQ(scenar.Dotazy().first().Titulek,
              c.vAktualni ? FZprava.TitulekChyby : FZprava.TitulekDotazu)
        << c.nazev;
    EXPECT_EQ(scenar.Dotazy().first().Tlacitka.size(), c.vAktualni ? 1 : 2) << c.nazev;
    EXPECT_EQ(o.Uzly.Pocet(), c.smazano ? 2 : 3) << c.nazev;
    EXPECT_EQ(Idy(o.Hrany), c.smazano ? std::vector<qint32>{} : (std::vector<qint32>{10, 11}))
        << c.nazev;
    EXPECT_EQ(o.Uzly.Najdi(1)->PocetHran(), c.smazano ? 0 : 1) << c.nazev;
    EXPECT_EQ(o.Useky->Pocet(), c.smazano ? 0 : 1) << c.nazev;
    // Discarded only when a stored route held the place; the file still has them.
    EXPECT_EQ(o.Trasy == nullptr, c.smazano && c.ulozenych > 0) << c.nazev;
    EXPECT_EQ(prubeh.Hodnoty.value(0, 30), c.vAktualni ? 30 : 0) << c.nazev;
  }
}

TEST(TOblastGraf, DeletingAPathAsksAndChecksTheRoutesByItsId) {
  struct Case {
    const char* nazev;
    std::vector<qint32> uzly, hrany;  // of the current route
    QList<int> odpovedi;
    bool smazano;
  };
  const Case cases[] = {
      {"in the current route", {1, 2}, {10}, {}, false},
      {"the current route runs elsewhere", {2, 3}, {11}, {TFZprava::Ano}, true},
      {"declined", {3}, {}, {TFZprava::Ne}, false},
  };
  for (const auto& c : cases) {
    TOblast o;
    Sit(o);
    std::unique_ptr<TTrasa> aktualni(Trasa(o, "T", c.uzly, c.hrany));
    Usek(o);
    TZaznamPrubehu prubeh(30);
    TScenarZprav scenar(FZprava, c.odpovedi);
    EXPECT_EQ(o.SmazHranu(o.Hrany.Najdi(10), aktualni.get(), &prubeh, "v", "u #", "?"), c.smazano)
        << c.nazev;
    EXPECT_EQ(Idy(o.Hrany), c.smazano ? std::vector<qint32>{11} : (std::vector<qint32>{10, 11}))
        << c.nazev;
    EXPECT_EQ(o.Uzly.Najdi(1)->PocetHran(), c.smazano ? 0 : 1) << c.nazev;
    EXPECT_EQ(IdyHran(o.Uzly.Najdi(2)),
              c.smazano ? std::vector<qint32>{11} : (std::vector<qint32>{10, 11}))
        << c.nazev;
    EXPECT_EQ(o.Useky->Pocet(), c.smazano ? 0 : 1) << c.nazev;
    EXPECT_EQ(prubeh.Hodnoty.value(0, 30), c.hrany == std::vector<qint32>{10} ? 30 : 0) << c.nazev;
  }
}

TEST(TOblastGraf, DeletingAPlaceOfAnAreaLinkedTwiceLeavesNoPathBehind) {
  TOblast o;
  Sit(o);
  o.Propoj(nullptr, 0);
  TScenarZprav scenar(FZprava, {TFZprava::Ano});
  EXPECT_TRUE(o.SmazUzel(o.Uzly.Najdi(2), nullptr, nullptr, "v", "u #", "?"));
  EXPECT_EQ(o.Hrany.Pocet(), 0);
  EXPECT_EQ(o.Uzly.Najdi(1)->PocetHran(), 0);
  EXPECT_EQ(o.Uzly.Najdi(3)->PocetHran(), 0);
}

TEST(TOblastGraf, DeletingAMapObjectAsksFirst) {
  struct Case {
    QList<int> odpovedi;
    qint32 zbyva;
  };
  const Case cases[] = {{{TFZprava::Ano}, 0}, {{TFZprava::Ne}, 1}, {{}, 1}};
  for (const auto& c : cases) {
    TOblast o;
    TEntita* e = PridejEntitu(o, 1, EntitaPlocha, 0, "Les");
    TScenarZprav scenar(FZprava, c.odpovedi);
    EXPECT_EQ(o.SmazEntitu(e, "objekt?"), c.zbyva == 0);
    EXPECT_EQ(o.Entity.Pocet(), c.zbyva);
    ASSERT_EQ(scenar.Dotazy().size(), 1);
    EXPECT_EQ(scenar.Dotazy()[0].Text, "objekt?");
  }
}

TEST(TOblastGraf, SplittingAPathSharesItsLengthProfileAndLinks) {
  TOblast o;
  TUzel* a = PridejMisto(o, 1, "A", 15, 50);
  TUzel* b = PridejMisto(o, 2, "B", 16, 50);
  TUzel* m = PridejMisto(o, 3, "M", 15.5, 50);
  THrana* h = PridejCestu(o, 10, 1, 2, 2.5);
  PridejCestu(o, 17, 2, 1);
  o.Propoj(nullptr, 0);
  for (const auto& [x, y] : {std::pair{0.5, 510.0}, {1.2, 520.0}, {1.7, 530.0}, {2.5, 540.0}})
    h->Profil->Pridej(new TBod{x, y, false});
  Usek(o);

  THrana* nova = o.RozdelHranu(h, m, 1.2);
  EXPECT_EQ(nova->Id, 18);
  EXPECT_EQ(Idy(o.Hrany), (std::vector<qint32>{10, 17, 18}));
  EXPECT_DOUBLE_EQ(h->Delka, 1.2);
  EXPECT_DOUBLE_EQ(nova->Delka, 1.3);
  EXPECT_EQ(h->Uzel(1), a);
  EXPECT_EQ(h->Uzel(2), m);
  EXPECT_EQ(h->IdUzluB, 3);
  EXPECT_EQ(nova->Uzel(1), m);
  EXPECT_EQ(nova->IdUzluA, 3);
  EXPECT_EQ(nova->Uzel(2), b);
  EXPECT_EQ(nova->IdUzluB, 2);
  EXPECT_EQ(IdyHran(m), (std::vector<qint32>{10, 18}));
  EXPECT_EQ(IdyHran(b), (std::vector<qint32>{17, 18}));
  EXPECT_EQ(IdyHran(a), (std::vector<qint32>{10, 17}));
  ASSERT_EQ(h->Profil->Pocet(), 2);
  EXPECT_DOUBLE_EQ(h->Profil->BodNa(1)->x, 1.2);
  ASSERT_EQ(nova->Profil->Pocet(), 2);
  EXPECT_DOUBLE_EQ(nova->Profil->BodNa(0)->x, 0.5);
  EXPECT_EQ(nova->Profil->BodNa(0)->y, 530);
  EXPECT_DOUBLE_EQ(nova->Profil->BodNa(1)->x, 1.3);
  EXPECT_EQ(h->Tvar->Pocet() + nova->Tvar->Pocet(), 0);
  EXPECT_EQ(o.Useky->Pocet(), 0);
}

TEST(TOblastGraf, SplittingAPathCutsItsShapeAtTheSegmentNearestThePlace) {
  struct Case {
    double x, y;         // the place
    qint32 stare, nove;  // shape points left on the old and the new path
  };
  const Case cases[] = {
      {0.5, 0.1, 0, 3},  // beside the segment from end A
      {2.1, 0.05, 2, 1},
      {3.5, -0.1, 3, 0},  // beside the segment to end B
      {2, 0, 1, 2},       // on a shape point: the first of the two equal segments
  };
  for (const auto& c : cases) {
    TOblast o;
    PridejMisto(o, 1, "A", 0, 0);
    PridejMisto(o, 2, "B", 4, 0);
    TUzel* m = PridejMisto(o, 3, "M", c.x, c.y);
    THrana* h = PridejCestu(o, 10, 1, 2, 4);
    for (double x : {1.0, 2.0, 3.0}) h->Tvar->Pridej(new TBod{x, 0, false});
    o.Propoj(nullptr, 0);
    THrana* nova = o.RozdelHranu(h, m, 2);
    EXPECT_EQ(h->Tvar->Pocet(), c.stare) << c.x;
    EXPECT_EQ(nova->Tvar->Pocet(), c.nove) << c.x;
    if (c.nove > 0) {
      EXPECT_EQ(nova->Tvar->BodNa(c.nove - 1)->x, 3) << c.x;
    }
  }
}

// Enough places and paths to be linked in parts on several threads: every place lists its paths
// in list order, both ends set, a place listed twice linked once where its id is first found,
// as is an id that two places have, in parts far apart, whether the ids lie close together or
// far apart; the paths without both ends dropped, the media found, and the bar set once per path
// and place.
TEST(TOblastGraf, LargeAreaLinksInPartsAsOneWalkOfTheListsWould) {
  constexpr qint32 Mist = 30000, Cest = 50000;
  for (const qint32 rozestup : {1, 1000}) {
    TOblast o;
    PridejMedium(o, 7, TypText, 0, 0);
    // The first of id 20000 stands first in the list, the second of id 5 last.
    auto* prvni = new TUzel;
    prvni->Id = 20000 * rozestup;
    o.Uzly.Pridej(prvni);
    std::vector<TUzel*> vsechna;
    for (qint32 i = 0; i < Mist; ++i) {
      auto* u = new TUzel;
      u->Id = i * rozestup;
      if (i % 1000 == 0) u->IdMedii = {7, 8};
      o.Uzly.Pridej(u);
      vsechna.push_back(u);
    }
    o.Uzly.Pridej(vsechna[1000]);
    auto* druhe = new TUzel;
    druhe->Id = 5 * rozestup;
    o.Uzly.Pridej(druhe);
    // The place that gets the paths of each id.
    std::vector<TUzel*> mista = vsechna;
    mista[20000] = prvni;
    std::vector<std::vector<qint32>> ocekavane(Mist);
    qint32 spojenych = 0;
    for (qint32 i = 0; i < Cest; ++i) {
      const qint32 a = qint32((qint64(i) * 7919) % Mist);
      // Every 97th path names a place the area lacks, every 89th runs back to its own place.
      const qint32 b = i % 97 == 0   ? Mist + i
                       : i % 89 == 0 ? a
                                     : qint32((qint64(i) * 104729 + 5) % Mist);
      PridejCestu(o, 100000 + i, a * rozestup, b * rozestup);
      if (i % 97 != 0 && i % 89 != 0) {
        ++spojenych;
        ocekavane[size_t(a)].push_back(100000 + i);
        ocekavane[size_t(b)].push_back(100000 + i);
      }
    }
    TZaznamPrubehu prubeh(3);
    o.Propoj(&prubeh, 60);

    const qint64 kroku = qint64(o.Uzly.Pocet()) + Cest;
    QList<int> pozice;
    for (qint64 k = 1; k <= kroku; ++k) pozice.append(3 + int(60 * k / kroku));
    EXPECT_EQ(prubeh.Hodnoty, pozice) << rozestup;
    qint32 zbylo = 0;
    for (THrana* h = o.Hrany.Prvni(); h; h = o.Hrany.Dalsi()) {
      ++zbylo;
      ASSERT_EQ(h->Uzel(1), mista[size_t(h->IdUzluA / rozestup)]) << rozestup;
      ASSERT_EQ(h->Uzel(2), mista[size_t(h->IdUzluB / rozestup)]) << rozestup;
    }
    EXPECT_EQ(zbylo, spojenych) << rozestup;
    for (qint32 i = 0; i < Mist; ++i) {
      ASSERT_EQ(IdyHran(mista[size_t(i)]), ocekavane[size_t(i)]) << rozestup << " " << i;
      EXPECT_EQ(vsechna[size_t(i)]->Media->Pocet(), i % 1000 == 0 ? 1 + (i == 1000) : 0) << i;
    }
    EXPECT_EQ(vsechna[20000]->PocetHran(), 0) << rozestup;
    EXPECT_EQ(druhe->PocetHran(), 0) << rozestup;
  }
}
