#include <gtest/gtest.h>

#include "model/VektorHran.h"
#include "model/VektorUzlu.h"
#include "route/profil/Profil.h"
#include "tests/route/TrasaProfilu.h"

namespace {

// At 0.25 km per column the places stand in columns 0 "Start", 8 "Vlevo", 10 (unnamed),
// 14 "Vpravo" and 19 "Cil"; the paths 0 to 3 leave the first four.
class ProfilDotazy : public testing::Test {
 protected:
  ProfilDotazy() : trasa_({{0, "Start"}, {2, "Vlevo"}, {2.5, ""}, {3.5, "Vpravo"}, {5, "Cil"}}) {
    Spocitej(profil_, trasa_.Trasa, {.autoX = false, .x = 0.25});
  }

  // Place indices, -1 for none.
  qint32 Misto(const TUzel* uzel) const { return uzel ? uzel->Id - 1 : -1; }

  TTrasaProfilu trasa_;
  TProfil profil_;
};

}  // namespace

TEST_F(ProfilDotazy, NajdiMistoTakesTheColumnsPlaceElseTheNearestNamedOrAnyRightFirst) {
  struct Case {
    qint32 sloupec, okoli;
    bool kterekoli;
    qint32 misto;
  };
  const Case cases[] = {
      {10, 0, false, 2},                      // the column's own place, though unnamed
      {9, 10, false, 1},                      // the unnamed place one column right is skipped
      {9, 10, true, 2},                       // unless any place will do
      {11, 10, false, 3},                     // equally far named places: the right one
      {4, 4, false, 1},   {4, 3, false, -1},  // nothing within the radius
      {15, 0, false, -1}, {15, -2, true, -1},
      {-3, 3, false, 0},  // columns outside the plot still find places inside it
      {25, 6, false, 4},  {25, 5, true, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Misto(profil_.NajdiMisto(c.sloupec, c.okoli, c.kterekoli)), c.misto)
        << c.sloupec << " " << c.okoli << " " << c.kterekoli;
}

TEST_F(ProfilDotazy, MistaVOkoliListsThePlacesLeftToRightUpToTheLimit) {
  struct Case {
    qint32 sloupec, okoli, limit;
    std::vector<qint32> mista;
  };
  const Case cases[] = {
      {10, 2, 10, {1, 2}}, {0, 20, 3, {0, 1, 2}}, {19, 5, 10, {3, 4}}, {10, 0, 10, {2}},
      {-5, 4, 10, {}},     {30, 5, 10, {}},       {0, 20, 0, {}},
  };
  for (const auto& c : cases) {
    const auto mista = profil_.MistaVOkoli(c.sloupec, c.okoli, c.limit);
    std::vector<qint32> nalezena;
    for (qint32 i = 0; mista->Uzel(i); ++i) nalezena.push_back(Misto(mista->Uzel(i)));
    EXPECT_EQ(nalezena, c.mista) << c.sloupec << " " << c.okoli << " " << c.limit;
  }
}

TEST_F(ProfilDotazy, CestyVOkoliListsThePathsRightToLeftDownToTheOneCoveringTheLeftEnd) {
  struct Case {
    qint32 sloupec, okoli, limit;
    std::vector<qint32> cesty;
  };
  const Case cases[] = {
      {5, 0, 10, {0}},         // inside a path
      {10, 0, 10, {2, 1}},     // on a place: the path leaving it and the one arriving
      {12, 3, 10, {3, 2, 1}},  // down to the path in column 8, left of the window
      {12, 3, 2, {3, 2}},      // the limit
      {30, 2, 10, {3}},        // a window past the last column starts there
      {2, 10, 10, {2, 1, 0}},  // column 0 ends the scan
      {12, 3, 0, {}},         {-20, 3, 10, {}},
  };
  for (const auto& c : cases) {
    const auto cesty = profil_.CestyVOkoli(c.sloupec, c.okoli, c.limit);
    std::vector<qint32> nalezene;
    for (qint32 i = 0; i < cesty->Pocet(); ++i) nalezene.push_back(cesty->Dej(i)->Id - 101);
    EXPECT_EQ(nalezene, c.cesty) << c.sloupec << " " << c.okoli << " " << c.limit;
  }
}
