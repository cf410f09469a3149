/*
 * Checks how an area starts out, works out its bounding box and lets go of a media item. The areas
 * are built in memory by the shared helpers, without reading a file. Box cases share one table,
 * each run on a new area whose sides hold known old values, so a side left alone can be told from
 * one recomputed.
 */
#include "model/oblast/Oblast.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/model/OblastPomucky.h"

namespace {

struct TBox {
  double zapad, sever, vychod, jih;
};

const TBox Cesko = {12.2, 51.053763442, 18.8, 48.56223118};
// Four different numbers, none of them a side of another expected box, so a side that was kept
// shows at once.
const TBox Stary = {1, 2, 3, 4};

}  // namespace

TEST(TOblast, NewAreaIsEmptyWithBothBackupsOn) {
  TOblast o;
  EXPECT_EQ(o.Data, nullptr);
  EXPECT_EQ(o.Trasy, nullptr);
  ASSERT_NE(o.Useky, nullptr);
  EXPECT_EQ(o.Useky->Pocet(), 0);
  EXPECT_TRUE(o.ZalohovatOblast);
  EXPECT_TRUE(o.ZalohovatTrasy);
  EXPECT_EQ(o.Soubor, QString());
}

TEST(TOblast, BoxSpansThePlacesButGeocachesAndThePathShapes) {
  struct Case {
    const char* nazev;
    qint32 zeme;
    std::vector<std::pair<double, double>> mista;
    std::vector<std::pair<double, double>> kese;
    std::vector<std::pair<double, double>> tvar;
    TBox box;
  };
  // Two places at 15 give a box without width, so the country's box is taken, even with a shape
  // point. With places at 15 and 16, a shape point at 17, 51 moves the east side to 17 and the
  // north side to 51.
  const Case cases[] = {
      {"one place: the country's box", 1, {{15, 50}}, {}, {}, Cesko},
      {"all on one meridian: the country's box", 1, {{15, 50}, {15, 49}}, {}, {{15, 49.5}}, Cesko},
      {"a country without a box keeps its own", 3, {{15, 50}}, {}, {}, Stary},
      {"west of Greenwich", 3, {{-3, 40}, {-1, 41}}, {}, {}, {-3, 41, -1, 40}},
      {"shape points widen it", 1, {{15, 50}, {16, 49}}, {}, {{17, 51}}, {15, 51, 17, 49}},
      {"geocaches count for two places but not for the box", 1, {{15, 50}}, {{18, 48}}, {}, Cesko},
      {"only geocaches: no box of theirs", 3, {}, {{15, 50}, {16, 49}}, {}, Stary},
  };
  for (const auto& c : cases) {
    TOblast o;
    o.Zeme = c.zeme;
    o.Zapad = Stary.zapad, o.Sever = Stary.sever, o.Vychod = Stary.vychod, o.Jih = Stary.jih;
    qint32 id = 0;
    // Ids run on from the places to the geocaches, so the path from 1 to 2 joins the first two
    // added, of either kind.
    for (const auto& [x, y] : c.mista) PridejMisto(o, ++id, "M", x, y);
    for (const auto& [x, y] : c.kese) PridejMisto(o, ++id, "K", x, y, DruhKes);
    THrana* h = PridejCestu(o, 1, 1, 2);
    for (const auto& [x, y] : c.tvar) h->Tvar->Pridej(new TBod{x, y, false});
    o.SpoctiHranice();
    EXPECT_EQ(o.Zapad, c.box.zapad) << c.nazev;
    EXPECT_EQ(o.Sever, c.box.sever) << c.nazev;
    EXPECT_EQ(o.Vychod, c.box.vychod) << c.nazev;
    EXPECT_EQ(o.Jih, c.box.jih) << c.nazev;
  }
}

TEST(TOblast, RemovedMediaItemClosesTheGapAndLeavesEveryPlace) {
  TOblast o;
  TData* a = PridejMedium(o, 1, TypText, 0, 10);
  TData* b = PridejMedium(o, 2, TypText, 10, 5);
  TData* c = PridejMedium(o, 3, TypText, 15, 7);
  TUzel* u = PridejMisto(o, 1, "A");
  TUzel* v = PridejMisto(o, 2, "B");
  // Item 2 stands twice at this place, so removal must take out both entries, not just the first.
  u->IdMedii = {2, 3, 2};
  v->IdMedii = {2};
  o.Propoj(nullptr, 0);
  // Only what lies after b moves, by b's length: c goes from 15 to 15 - 5 = 10, while a and b keep
  // their offsets.
  o.PosunData(*b);
  EXPECT_EQ(a->Offset, 0);
  EXPECT_EQ(b->Offset, 10);
  EXPECT_EQ(c->Offset, 10);
  o.OdeberDataZUzlu(b);
  ASSERT_EQ(u->Media->Pocet(), 1);
  EXPECT_EQ(u->Media->Dej(0), c);
  EXPECT_EQ(v->Media->Pocet(), 0);
}
