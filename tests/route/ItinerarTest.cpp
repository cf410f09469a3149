/*
 * Checks the rows and statistics that VypisItinerarAStatistiku draws from small hand-made routes.
 * A TSit owns the places and paths and strings them into a TTrasa by id; Vypis passes the route on
 * with the built-in names and no progress bar. The results are compared with figures worked out by
 * hand: titles, flat lists of sub-items, image numbers and statistics lines. Rows point back at
 * the TSit's own places, so it has to outlive them.
 */
#include "route/Itinerar.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/Data.h"
#include "model/Hrana.h"
#include "model/Souradnice.h"
#include "model/Uzel.h"
#include "model/trasa/Trasa.h"
#include "nazvy/NazvyKonstant.h"
#include "tests/model/OblastPomucky.h"

namespace {

struct TMisto {
  qint32 Id;
  const char* Jmeno;
  double Vyska;
};

struct TCesta {
  qint32 Id, A, B;
  double Delka;
  std::vector<std::pair<double, double>> Profil = {};  // km from end A, metres
  // Zero in the class and in either marking means none: such a path gets image -1 in those columns
  // and no class line in the statistics.
  qint32 Typ = 0;
  qint32 Pesi = 0;
  qint32 Lyze = 0;
  const char* Oznaceni = "";
  const char* Poznamka = "";
};

// Places and paths kept by id, and routes through them by ids, -1 for a missing one.
class TSit {
 public:
  TSit(const std::vector<TMisto>& mista, const std::vector<TCesta>& cesty) {
    // Places come first because the paths below look up their end pointers among them.
    for (const TMisto& m : mista) {
      auto& u = uzly_[m.Id];
      u = std::make_unique<TUzel>();
      u->Id = m.Id;
      u->Jmeno = QString::fromUtf8(m.Jmeno);
      u->Vyska = m.Vyska;
      // All places share one position, so the two texts Sirka and Delka fit the row of any place
      // that exists.
      u->Delka = 15.5;
      u->Sirka = 50.25;
    }
    for (const TCesta& c : cesty) {
      auto& h = hrany_[c.Id];
      h = std::make_unique<THrana>();
      h->Id = c.Id;
      h->NastavUzel(1, Uzel(c.A));
      h->NastavUzel(2, Uzel(c.B));
      h->Delka = c.Delka;
      h->TypCesty = c.Typ;
      h->NastavZnaceni(RodinaPesi, c.Pesi);
      h->NastavZnaceni(RodinaLyze, c.Lyze);
      h->Oznaceni = QString::fromUtf8(c.Oznaceni);
      h->Poznamka = QString::fromUtf8(c.Poznamka);
      for (const auto& [x, y] : c.Profil) h->Profil->Pridej(new TBod{x, y, false});
    }
  }

  // Asks count first, since operator[] would insert an empty entry for an unknown id. The null
  // result is how a missing place gets into a route.
  TUzel* Uzel(qint32 id) { return uzly_.count(id) ? uzly_[id].get() : nullptr; }

  // The first place, then path and place per step.
  std::unique_ptr<TTrasa> Trasa(qint32 start, const std::vector<std::pair<qint32, qint32>>& kroky) {
    auto t = std::make_unique<TTrasa>();
    t->Zacni(Uzel(start));
    // An id that is not in the maps, such as 99, adds a null path or place to the route instead of
    // failing here.
    for (const auto& [h, u] : kroky)
      t->PridejHranu(hrany_.count(h) ? hrany_[h].get() : nullptr, Uzel(u));
    return t;
  }

 private:
  std::map<qint32, std::unique_ptr<TUzel>> uzly_;
  std::map<qint32, std::unique_ptr<THrana>> hrany_;
};

TItinerar Vypis(const TTrasa& t, bool nepojmenovana) {
  return VypisItinerarAStatistiku(t, TNazvyKonstant::Vestavene(), nepojmenovana, nullptr, 0);
}

// Expected coordinates are made by the same function that formats them elsewhere, so these tests
// check where they appear and not how they are written.
const QString Sirka = SouradniceNaText(50.25, true);
const QString Delka = SouradniceNaText(15.5, false);

// Alfa, an unnamed place 57 and Gama climbing 100 m over 1 km, then down 50 m over 2 km.
TSit SNepojmenovanym() {
  // The slopes follow from the heights: 100 m over 1 km is 10 %, 50 m over 2 km is 2.5 %. Path 10
  // alone carries a class, markings, a designation and a note.
  return {{{1, "Alfa", 500}, {57, "", 600}, {3, "Gama", 550}},
          {{10, 1, 57, 1, {}, 3, 2, 4, "E3", "kamení"}, {11, 57, 3, 2}}};
}

// A row's sub-items are 7 for the place, 6 for the path and 8 for the stretch up to the next
// listed place. Of those 8, the first four are climb, descent and their slopes in this stretch;
// the last four are totals since the start, in metres and kilometres. The last row has just the
// first 7, as nothing follows it.
TEST(Itinerar, RowsFollowTheListedPlacesAndTheirStretches) {
  struct Case {
    const char* nazev;
    bool nepojmenovana;
    std::vector<QString> tituly;
    std::vector<QStringList> podpolozky;
  };
  // When a middle place is left out, the Alfa row spans two paths, so the six columns that
  // describe a single path stay empty and the figures of both are added up.
  const QStringList prazdnaCesta = {"", "", "", "", "", ""};
  const Case cases[] = {
      {"unnamed middle place not listed",
       false,
       {"Alfa", "Gama"},
       {QStringList{"0 km", "500 m n.m.", Sirka, Delka, "", "", ""} + prazdnaCesta +
            QStringList{"100 m", "50 m", "10 %", "2.5 %", "100 m", "50 m", "1 km", "2 km"},
        {"3 km", "550 m n.m.", Sirka, Delka, "", "", ""}}},
      {"unnamed middle place listed",
       true,
       {"Alfa", "(57)", "Gama"},
       {{"0 km",
         "500 m n.m.",
         Sirka,
         Delka,
         "",
         "",
         "",
         "1 km",
         "",
         "",
         "",
         "E3",
         QString::fromUtf8("kamení"),
         "100 m",
         "",
         "10 %",
         "",
         "100 m",
         "0 m",
         "1 km",
         "0 km"},
        {"1 km", "600 m n.m.", Sirka, Delka,  "", "",      "",      "2 km", "",     "",    "",
         "",     "",           "",    "50 m", "", "2.5 %", "100 m", "50 m", "1 km", "2 km"},
        {"3 km", "550 m n.m.", Sirka, Delka, "", "", ""}}},
  };
  for (const auto& c : cases) {
    TSit sit = SNepojmenovanym();
    const auto trasa = sit.Trasa(1, {{10, 57}, {11, 3}});
    const TItinerar it = Vypis(*trasa, c.nepojmenovana);
    ASSERT_EQ(size_t(it.Radky.size()), c.tituly.size()) << c.nazev;
    for (size_t r = 0; r < c.tituly.size(); ++r) {
      EXPECT_EQ(it.Radky[qsizetype(r)].Titulek, c.tituly[r]) << c.nazev << " " << r;
      EXPECT_EQ(it.Radky[qsizetype(r)].Podpolozky, c.podpolozky[r]) << c.nazev << " " << r;
    }
  }
}

TEST(Itinerar, ImagesMarkPlaceKindMediaPathClassAndMarkings) {
  TSit sit = SNepojmenovanym();
  TUzel* alfa = sit.Uzel(1);
  alfa->Druh = 12;
  TData foto, text;
  // A winter photo is expected to show the same image as any photo, ObrazekFoto.
  foto.Typ = TypZimniFoto;
  text.Typ = TypRtf;
  alfa->Media.Zmen().Pridej(&foto);
  alfa->Media.Zmen().Pridej(&text);
  sit.Uzel(3)->Druh = 56;  // a kind that gets no image
  const auto trasa = sit.Trasa(1, {{10, 57}, {11, 3}});
  const TItinerar it = Vypis(*trasa, true);
  ASSERT_EQ(it.Radky.size(), 3);
  // Images run parallel to the sub-items, 7 + 6 + 8 = 21 of them, with -1 for no image.
  const QList<int> zadne(21, -1);
  QList<int> prvni = zadne;
  prvni[4] = ObrazekFoto;
  prvni[5] = ObrazekText;
  // Path images are a base plus the path's own number: class 3, foot marking 2 and ski marking 4
  // of path 10.
  prvni[8] = ObrazekTypuCesty + 3;
  prvni[9] = ObrazekZnaceniPesi + 2;
  prvni[10] = ObrazekZnaceniLyze + 4;
  EXPECT_EQ(it.Radky[0].Obrazek, 12);
  EXPECT_EQ(it.Radky[0].Obrazky, prvni);
  EXPECT_EQ(it.Radky[1].Obrazky, zadne);
  EXPECT_EQ(it.Radky[2].Obrazek, -1);
  // The last row has no path after it, so its list is cut to the seven place columns.
  EXPECT_EQ(it.Radky[2].Obrazky, zadne.mid(0, 7));
  EXPECT_EQ(it.Radky[0].Uzel, alfa);
  EXPECT_EQ(it.Radky[2].Uzel, sit.Uzel(3));
  // Drops the media list while foto and text still exist. They are locals declared after sit, so
  // they are destroyed before the place that lists their addresses.
  alfa->Media.reset();
}

TEST(Itinerar, MissingPlacesAndPathsShowErrorsAndNoStatistics) {
  TSit sit({{1, "Alfa", 500}, {2, "Beta", 540}}, {{10, 1, 2, 1.5}});
  struct Case {
    const char* nazev;
    std::vector<std::pair<qint32, qint32>> kroky;
    std::vector<QStringList> podpolozky;
    std::vector<QString> tituly;
  };
  const QString chybiMisto = QString::fromUtf8("#Chyba: místo neexistuje");
  const QString chybiCesta = "#Chyba: cesta neexistuje";
  // A missing path adds no kilometres and leaves its stretch empty, yet the 40 m between Alfa and
  // Beta enter the climb total. A missing place counts as height 0: from Alfa that is 500 m down
  // over 1.5 km, 33.3 %.
  const Case cases[] = {
      {"missing path",
       {{99, 2}},
       {{"0 km", "500 m n.m.", Sirka, Delka, "", "", "",     "",    "",     "",    "",
         "",     chybiCesta,   "",    "",    "", "", "40 m", "0 m", "0 km", "0 km"},
        {"0 km", "540 m n.m.", Sirka, Delka, "", "", ""}},
       {"Alfa", "Beta"}},
      {"missing place",
       {{10, 99}},
       {{"0 km", "500 m n.m.", Sirka, Delka,   "", "",       "",    "1.5 km", "",     "",      "",
         "",     "",           "",    "500 m", "", "33.3 %", "0 m", "500 m",  "0 km", "1.5 km"},
        {"", "", "", "", "", "", chybiMisto}},
       {"Alfa", chybiMisto}},
  };
  for (const auto& c : cases) {
    const auto trasa = sit.Trasa(1, c.kroky);
    const TItinerar it = Vypis(*trasa, true);
    ASSERT_EQ(size_t(it.Radky.size()), c.podpolozky.size()) << c.nazev;
    for (size_t r = 0; r < c.podpolozky.size(); ++r) {
      EXPECT_EQ(it.Radky[qsizetype(r)].Titulek, c.tituly[r]) << c.nazev;
      EXPECT_EQ(it.Radky[qsizetype(r)].Podpolozky, c.podpolozky[r]) << c.nazev;
    }
    // For the missing place both sides are null, as the lookup of id 99 finds nothing.
    EXPECT_EQ(it.Radky.last().Uzel, sit.Uzel(c.kroky.back().second)) << c.nazev;
    // One gap anywhere replaces the whole statistics by a single line without a value.
    ASSERT_EQ(it.Statistika.size(), 1) << c.nazev;
    EXPECT_EQ(it.Statistika[0].Titulek, QString::fromUtf8("Statistiku není možno zobrazit"));
    EXPECT_EQ(it.Statistika[0].Obrazek, -1);
    EXPECT_TRUE(it.Statistika[0].Podpolozky.isEmpty());
  }
}

struct TRadek {
  int obrazek;
  const char* titulek;
  const char* hodnota;
  // An id of -1 turns into a null pointer through TSit::Uzel, which matches a line that leads to
  // no place.
  qint32 uzel;  // id, -1 for none
};

void OcekavejStatistiku(const TItinerar& it, TSit& sit, const std::vector<TRadek>& radky,
                        const char* nazev) {
  // The sizes must agree before the loop indexes both lists. A failure leaves this helper, not the
  // test that called it.
  ASSERT_EQ(size_t(it.Statistika.size()), radky.size()) << nazev;
  for (size_t i = 0; i < radky.size(); ++i) {
    const TRadekStatistiky& r = it.Statistika[qsizetype(i)];
    EXPECT_EQ(r.Obrazek, radky[i].obrazek) << nazev << " " << i;
    EXPECT_EQ(r.Titulek, QString::fromUtf8(radky[i].titulek)) << nazev << " " << i;
    EXPECT_EQ(r.Podpolozky, QStringList{QString::fromUtf8(radky[i].hodnota)}) << nazev << " " << i;
    EXPECT_EQ(r.Uzel, sit.Uzel(radky[i].uzel)) << nazev << " " << i;
  }
}

TEST(Itinerar, StatisticsOfAFlatRouteNameItsLastPlace) {
  // All heights are equal, so the highest and the lowest place are both a tie, and the expected
  // lines name Gama: a later equal height replaces an earlier one. The shares are 1.5 / 3.75 = 40
  // % and 2.25 / 3.75 = 60 %.
  TSit sit({{1, "Alfa", 500}, {2, "Beta", 500}, {3, "Gama", 500}},
           {{10, 1, 2, 1.5, {}, 3}, {11, 2, 3, 2.25, {}, 10}});
  const auto trasa = sit.Trasa(1, {{10, 2}, {11, 3}});
  const TItinerar it = Vypis(*trasa, true);
  ASSERT_EQ(it.Radky.size(), 3);
  EXPECT_EQ(it.Radky[0].Podpolozky.size(), 21);
  // On level ground the stretch's own climb, descent and slopes are left empty, while the running
  // totals are written as zeros.
  EXPECT_EQ(it.Radky[1].Podpolozky.mid(13),
            (QStringList{"", "", "", "", "0 m", "0 m", "0 km", "0 km"}));
  EXPECT_EQ(it.Radky[2].Podpolozky.size(), 7);
  OcekavejStatistiku(it, sit,
                     {{0, "Délka trasy", "3.75 km", -1},
                      {3, "Úseky cesty typu \"Vozová\"", "1.5 km (40 %)", -1},
                      {10, "Úseky cesty typu \"Lanovka\"", "2.25 km (60 %)", -1},
                      {11, "Stoupání v úsecích", "0 km (0 %)", -1},
                      {12, "Klesání v úsecích", "0 km (0 %)", -1},
                      {13, "Maximální výška", "500 m n.m. (\"Gama\")", 3},
                      {14, "Minimální výška", "500 m n.m. (\"Gama\")", 3},
                      {15, "Převýšení", "0 m", -1},
                      {16, "Celkem nastoupáno výškových metrů", "0 m", -1},
                      {17, "Celkem sjeto výškových metrů", "0 m", -1},
                      {18, "Maximální sklon do kopce", "0 %", -1},
                      {19, "Maximální sklon z kopce", "0 %", -1}},
                     "flat");
}

// Alfa 600 m, path 10 to Beta 500 m with a 12 % climb and a vertical step, path 11 stored from
// Gama 550 m to Beta, walked from Beta: another 12 % climb, back at 600 m inside it, then a
// 36 % descent.
TEST(Itinerar, StatisticsNameTheSteepestSegmentsAndTheExtremesAlongTheWay) {
  // Walked from Alfa the heights are 600, 540, 570, 590, 500, then 530, 600, 510, 550. Climbs are
  // 30 + 20 + 30 + 70 + 40 = 190 m over 2 km, which is 9.5 %; descents are 60 + 90 + 90 = 240 m
  // over 1 km, 24 %. The vertical step from 570 to 590 adds metres but no length, and must not
  // count as the steepest segment.
  TSit sit({{1, "Alfa", 600}, {2, "Beta", 500}, {3, "Gama", 550}},
           {{10, 1, 2, 1.0, {{0.25, 540}, {0.5, 570}, {0.5, 590}}},
            {11, 3, 2, 2.0, {{0.5, 510}, {0.75, 600}, {1.75, 530}}}});
  const auto trasa = sit.Trasa(1, {{10, 2}, {11, 3}});
  const TItinerar it = Vypis(*trasa, true);
  // Ties go two ways. The later 600 m inside path 11 wins over Alfa, while of the two 12 % climbs
  // (30 m in 250 m) the first is kept. A height inside a path is named in the stored direction,
  // Gama -> Beta, but a steepest segment in the direction walked, Beta -> Gama.
  OcekavejStatistiku(it, sit,
                     {{0, "Délka trasy", "3 km", -1},
                      {11, "Stoupání v úsecích", "2 km (67 %)", -1},
                      {12, "Klesání v úsecích", "1 km (33 %)", -1},
                      {13, "Maximální výška", "600 m n.m. (\"v úseku Gama -> Beta\")", 3},
                      {14, "Minimální výška", "500 m n.m. (\"Beta\")", 2},
                      {15, "Převýšení", "100 m", -1},
                      {16, "Celkem nastoupáno výškových metrů", "190 m (sklon 9.5 %)", -1},
                      {17, "Celkem sjeto výškových metrů", "240 m (sklon 24 %)", -1},
                      {18, "Maximální sklon do kopce", "12 % (v úseku 250 m, Alfa -> Beta)", 1},
                      {19, "Maximální sklon z kopce", "36 % (v úseku 250 m, Beta -> Gama)", 2}},
                     "steep");
}

// Halves away from zero, computed on the binary values: 12.345 / 0.01 is exactly 1234.5, and
// 1.005 / 0.01 lies just below 100.5.
TEST(Itinerar, LengthsRoundOnTheBinaryValue) {
  struct Case {
    double delka;
    const char* text;
  };
  // 0.005 / 0.01 is exactly 0.5 and goes up to 0.01, while 1.005 falls to 1.00 and is written
  // without its zeros.
  const Case cases[] = {{12.345, "12.35 km"}, {1.005, "1 km"}, {0.005, "0.01 km"}, {3, "3 km"}};
  for (const auto& c : cases) {
    TSit sit({{1, "Alfa", 500}, {2, "Beta", 500}}, {{10, 1, 2, c.delka}});
    const auto trasa = sit.Trasa(1, {{10, 2}});
    const TItinerar it = Vypis(*trasa, true);
    ASSERT_EQ(it.Radky.size(), 2);
    // The same length appears as the path's own, as the distance at the last place and as the
    // total, and all three must round alike.
    EXPECT_EQ(it.Radky[0].Podpolozky[7], c.text) << c.delka;
    EXPECT_EQ(it.Radky[1].Podpolozky[0], c.text) << c.delka;
    EXPECT_EQ(it.Statistika[0].Podpolozky, QStringList{c.text}) << c.delka;
  }
}

TEST(Itinerar, BarMovesByItsSharePointByPoint) {
  TSit sit = SNepojmenovanym();
  const auto trasa = sit.Trasa(1, {{10, 57}, {11, 3}});
  TZaznamPrubehu prubeh(10);
  VypisItinerarAStatistiku(*trasa, TNazvyKonstant::Vestavene(), false, &prubeh, 20);
  // The share of 20 is spread over three route points, starting from 10, and fractions are cut
  // off: 16.67 gives 16, 23.33 gives 23, then 30. The unnamed place moves the bar although it gets
  // no row.
  EXPECT_EQ(prubeh.Hodnoty, (QList<int>{16, 23, 30}));
}

}  // namespace
