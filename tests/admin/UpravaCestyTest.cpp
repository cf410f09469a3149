/*
 * Checks the rules for an edited path, the choice of a free id, the moving of a path's ends and
 * the list of routes that use it. Paths and places are linked both ways: a path points to its two
 * places, and a place lists its paths in a fixed order. Moving an end changes both sides, so
 * taking it back needs the old position in each list, which TZaveseniCesty records beforehand.
 */
#include "admin/UpravaCesty.h"

#include <gtest/gtest.h>

#include "admin/VolneId.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/model/OblastPomucky.h"

namespace {

// Places 1, 2 and 3; path 10 from 2 to 1 and path 11 from 3 to 2, linked.
struct TOblastCest {
  TOblastCest() {
    PridejMisto(oblast, 1, "A");
    PridejMisto(oblast, 2, "B");
    PridejMisto(oblast, 3, "C");
    PridejCestu(oblast, 10, 2, 1, 2.5);
    PridejCestu(oblast, 11, 3, 2, 1.0);
    // Comes last, as it turns the ids of the ends into links between the paths and places added
    // above.
    oblast.Propoj(nullptr, 0);
  }
  THrana* Cesta(qint32 id) { return oblast.Hrany.Najdi(id); }
  TUzel* Misto(qint32 id) { return oblast.Uzly.Najdi(id); }
  TOblast oblast;
};

}  // namespace

TEST(ZkontrolujCestu, RulesAreTestedInTheirOrder) {
  struct Case {
    const char* popis;
    bool idVyplneno;
    qint32 id, a, b;
    double delka;
    std::vector<std::pair<double, double>> profil;
    TChybaCesty ocekavano;
  };
  // The first case breaks several rules and reports the id alone, as the first failed rule
  // decides. Path 11 is itself in the list, yet its own id does not count as taken. Profile
  // distances may repeat but not fall, and must lie from 0 to the length, both included.
  const Case cases[] = {
      {"empty id", false, 11, -1, -1, 0, {}, TChybaCesty::IDNevyplneno},
      {"id of another path", true, 10, 1, 2, 1, {}, TChybaCesty::IDExistuje},
      {"one end only", true, 11, 3, -1, 1, {}, TChybaCesty::NezvolenaMista},
      {"same place twice", true, 11, 3, 3, 1, {}, TChybaCesty::StejnaMista},
      {"no length", true, 11, 3, 2, 0, {}, TChybaCesty::ChybnaDelka},
      {"equal distances pass",
       true,
       11,
       3,
       2,
       0.5,
       {{0.2, 1}, {0.2, 2}, {0.5, 3}},
       TChybaCesty::Zadna},
      {"falling distances", true, 11, 3, 2, 0.5, {{0.3, 1}, {0.2, 2}}, TChybaCesty::ChybnyProfil},
      {"beyond the length", true, 11, 3, 2, 0.5, {{0.6, 1}}, TChybaCesty::ChybnyProfil},
      {"below 0", true, 11, 3, 2, 0.5, {{-0.1, 1}}, TChybaCesty::ChybnyProfil},
      {"empty profile", true, 11, 3, 2, 0.5, {}, TChybaCesty::Zadna},
  };
  for (const auto& c : cases) {
    TOblastCest o;
    THrana* h = o.Cesta(11);
    h->Id = c.id;
    h->IdUzluA = c.a;
    h->IdUzluB = c.b;
    h->Delka = c.delka;
    h->Profil->SmazVse();
    for (const auto& [x, y] : c.profil) h->Profil->Pridej(new TBod{x, y});
    EXPECT_EQ(ZkontrolujCestu(o.oblast.Hrany, *h, c.idVyplneno), c.ocekavano) << c.popis;
  }
}

TEST(NejnizsiVolneId, SmallestUnusedBelowTheCountElseTheCountLessOne) {
  struct Case {
    std::vector<qint32> idcka;
    qint32 ocekavano;
  };
  // The order of the ids does not matter: 0, 2, 1 and 9 are four ids, so 0 to 3 are tried and 3 is
  // free.
  const Case cases[] = {
      {{0, 1, 5, 6}, 2}, {{0, 1, 2, 3}, 3}, {{7}, 0}, {{1, 2, 3}, 0}, {{0, 2, 1, 9}, 3},
  };
  for (const auto& c : cases) {
    TOblast o;
    for (const qint32 id : c.idcka) PridejCestu(o, id, -1, -1);
    EXPECT_EQ(NejnizsiVolneId(o.Hrany), c.ocekavano) << c.idcka.size();
  }
}

TEST(TZaveseniCesty, CancelPutsThePathBackWhereItHungAtEachEnd) {
  TOblastCest o;
  THrana* h = o.Cesta(10);
  TUzel* b = o.Misto(2);
  // Place B lists path 10 first, then path 11; a third path joins it after them.
  PridejCestu(o.oblast, 12, 2, 3, 1.0);
  o.oblast.Rozpoj();
  o.oblast.Propoj(nullptr, 0);
  ASSERT_EQ(b->IndexHrany(h), 0);
  // Must be made while the path still hangs at its old places.
  const TZaveseniCesty zaveseni(*h);
  std::unique_ptr<THrana> kopie(h->Klon());

  PresunKonec(o.oblast, *h, 1, o.Misto(3));
  EXPECT_EQ(b->IndexHrany(h), -1);
  EXPECT_EQ(h->IdUzluA, 3);
  EXPECT_GE(o.Misto(3)->IndexHrany(h), 0);

  // The order matters: the path is first taken off the places it hangs at now, here 3, then gets
  // its old values back, and is last hung at the recorded positions.
  TZaveseniCesty::Odves(*h);
  h->Kopiruj(*kopie, true);
  zaveseni.Obnov(*h);
  EXPECT_EQ(h->Uzel(1), b);
  EXPECT_EQ(b->IndexHrany(h), 0);
  EXPECT_EQ(b->PocetHran(), 3);
  EXPECT_EQ(o.Misto(1)->IndexHrany(h), 0);
  EXPECT_EQ(o.Misto(3)->IndexHrany(h), -1);
}

TEST(TZaveseniCesty, PathFromAPlaceToItselfIsListedTwiceAgain) {
  TOblastCest o;
  THrana* h = o.Cesta(11);
  TUzel* c = o.Misto(3);
  // Path 11 already starts at place 3, so moving its other end there makes the place list it
  // twice.
  PresunKonec(o.oblast, *h, 2, c);
  ASSERT_EQ(c->PocetHran(), 2);
  const TZaveseniCesty zaveseni(*h);
  TZaveseniCesty::Odves(*h);
  EXPECT_EQ(c->PocetHran(), 0);
  zaveseni.Obnov(*h);
  EXPECT_EQ(c->PocetHran(), 2);
  // Hrana counts from 1, whereas IndexHrany gives 0 for the first path.
  EXPECT_EQ(c->Hrana(1), h);
  EXPECT_EQ(c->Hrana(2), h);
}

TEST(TrasySCestou, NamesEachRouteHoldingThePathOnItsOwnLine) {
  TOblastCest o;
  TUkazateleNaTrasy trasy;
  const char* jmena[] = {"Okruh", "Bez ní", "Přes B"};
  for (int i = 0; i < 3; ++i) {
    auto* t = new TTrasa;
    t->Id = i;
    t->Jmeno = QString::fromUtf8(jmena[i]);
    t->Zacni(o.Misto(3));
    t->PridejHranu(o.Cesta(11), o.Misto(2));
    // The middle route stops at place 2 and so does not use path 10.
    if (i != 1) t->PridejHranu(o.Cesta(10), o.Misto(1));
    trasy.Pridej(t);
  }
  // Each name brings its own line break in front, and a path that no route uses gives an empty
  // text.
  EXPECT_EQ(TrasySCestou(trasy, 10), QString::fromUtf8("\n • Okruh\n • Přes B"));
  EXPECT_EQ(TrasySCestou(trasy, 99), QString());
}
