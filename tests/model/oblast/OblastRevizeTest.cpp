/*
 * Checks when RevizeSite() gives a new number. A table pairs a change with the answers to its
 * questions and with whether the revision must move; a fresh two-place area is built for each row,
 * its revision is read, the change is run and the two values are compared. Separate tests cover
 * reading from disk and areas that follow one another in memory. Revisions are compared just for
 * being equal or different, so nothing here relies on them growing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/ScenarZprav.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/model/OblastPomucky.h"

namespace {

// Places 1 and 2, an unlinked path 10 between them and a map object 20.
void Sit(TOblast& o) {
  PridejMisto(o, 1, "A", 15, 50);
  PridejMisto(o, 2, "B", 16, 50);
  PridejCestu(o, 10, 1, 2);
  PridejEntitu(o, 20, EntitaPlocha, 0, "Les");
  // No stored-routes file to look for when deleting.
  o.Trasy = std::make_unique<TUkazateleNaTrasy>();
}

TEST(TOblastRevize, EveryChangeOfTheNetworkGivesANewRevisionAndNothingElseDoes) {
  struct Case {
    const char* nazev;
    QList<int> odpovedi;
    std::function<void(TOblast&)> zmena;
    bool nova;
  };
  const Case cases[] = {
      {"linking", {}, [](TOblast& o) { o.Propoj(nullptr, 0); }, true},
      {"unlinking", {}, [](TOblast& o) { o.Rozpoj(); }, true},
      {"splitting a path",
       {},
       [](TOblast& o) {
         // Linking already gives a new revision, so the one before the split is read again after
         // it; otherwise the table's own comparison would pass even if RozdelHranu left the number
         // alone.
         o.Propoj(nullptr, 0);
         TUzel* m = PridejMisto(o, 3, "M", 15.5, 50);
         const quint64 pred = o.RevizeSite();
         o.RozdelHranu(o.Hrany.Najdi(10), m, 0.5);
         EXPECT_NE(o.RevizeSite(), pred);
       },
       true},
      {"deleting a path",
       {TFZprava::Ano},
       [](TOblast& o) { o.SmazHranu(o.Hrany.Najdi(10), nullptr, nullptr, "", "", "?"); },
       true},
      {"keeping a path",
       {TFZprava::Ne},
       [](TOblast& o) { o.SmazHranu(o.Hrany.Najdi(10), nullptr, nullptr, "", "", "?"); },
       false},
      {"deleting a place",
       {TFZprava::Ano},
       [](TOblast& o) { o.SmazUzel(o.Uzly.Najdi(1), nullptr, nullptr, "", "", "?"); },
       true},
      {"deleting a map object",
       {TFZprava::Ano},
       [](TOblast& o) { o.SmazEntitu(o.Entity.Najdi(20), "?"); },
       true},
      {"keeping a map object",
       {TFZprava::Ne},
       [](TOblast& o) { o.SmazEntitu(o.Entity.Najdi(20), "?"); },
       false},
      {"an editor's change", {}, [](TOblast& o) { o.ZmenaSite(); }, true},
      {"filling a list", {}, [](TOblast& o) { o.NaplnSeznamMist(true, nullptr, 0); }, false},
  };
  for (const auto& c : cases) {
    TOblast o;
    Sit(o);
    const quint64 pred = o.RevizeSite();
    // Has to exist before the change runs, since the deletions take their yes or no from it.
    TScenarZprav scenar(FZprava, c.odpovedi);
    c.zmena(o);
    EXPECT_EQ(o.RevizeSite() != pred, c.nova) << c.nazev;
  }
}

TEST(TOblastRevize, ReadingTheAreaFileGivesANewRevision) {
  TSlozkaTestu slozka;
  TOblast puvodni;
  ASSERT_TRUE(puvodni.NastavSoubor("120"));
  Sit(puvodni);
  ASSERT_TRUE(puvodni.Uloz());
  TOblast o;
  ASSERT_TRUE(o.NastavSoubor("120"));
  // Read after NastavSoubor, and Nacti gets false for linking, so a difference can come only from
  // the reading itself.
  const quint64 pred = o.RevizeSite();
  ASSERT_TRUE(o.Nacti(false, true, QString(), nullptr, 0).Precteno);
  EXPECT_NE(o.RevizeSite(), pred);
}

TEST(TOblastRevize, NoTwoAreasShareARevisionEvenAtTheSameAddress) {
  auto prvni = std::make_unique<TOblast>();
  // The number is kept because the area is destroyed before the next one is made, which lets the
  // allocator hand out the same address; a revision derived from the address could then repeat.
  const quint64 revize = prvni->RevizeSite();
  prvni.reset();
  auto druha = std::make_unique<TOblast>();
  EXPECT_NE(druha->RevizeSite(), revize);
  TOblast treti;
  EXPECT_NE(treti.RevizeSite(), druha->RevizeSite());
}

}  // namespace
