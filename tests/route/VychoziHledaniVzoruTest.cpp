// The bundled sample areas searched as a new user first searches them: the default settings,
// ski-marked paths only.

#include <gtest/gtest.h>

#include <memory>

#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "tests/route/VzorovaOblast.h"

namespace {

// Returns the first place with that name in storage order, so a name borne by several places
// stands for the first one; null when there is none.
TUzel* MistoVzoru(TOblast& oblast, const char* nazev) {
  for (TUzel* u : Prvky(oblast.Uzly))
    if (u->Nazev() == QString::fromUtf8(nazev)) return u;
  return nullptr;
}

}  // namespace

TEST(VychoziHledaniVzoru, DefaultSettingsJoinPlacesNearAndFarAlongAndAcrossTheTrails) {
  struct Case {
    const char* oblast;
    const char* od;
    const char* kam;
    // Only printed with a failure, to tell which kind of connection broke.
    const char* proc;
  } const cases[] = {
      {"110", "Rozcestí pod Vrchem", "Sedlo pod Mlýnem", "neighbours on the main trails"},
      {"110", "Pod Skálou", "Zelený kostel", "along a main trail, west to east"},
      {"110", "Na Lípě", "Bouda pod Mlýnem", "from a main trail to a place off them"},
      {"110", "Kostel sv. Barbory", "Nad Sloupem", "corner to corner"},
      {"110", "Pod Zámečkem", "Kostel sv. Barbory 2", "the other corners"},
      {"110", "Dolní tůň", "Malý Mlýnec", "two places off the main trails"},
      {"110", "Dlouhá lípa", "U Pily", "across the trails"},
      {"110", "Suchý hřbet", "Újezd u Vrchu", "south to north"},
      {"111", "Horní kříž", "U Smrku", "along a main trail, west to east"},
      {"111", "Pod Zámečkem", "Za Oborou", "from the seam to the far corner"},
      {"111", "Horní kopec", "Nad Sloupem", "corner to the seam"},
      {"111", "U Jezu", "Chlum u Seníku", "neighbours off the main trails"},
      {"111", "Dlouhý lom", "Přední skála", "across the trails"},
      {"111", "Rozcestí u Rybníka", "Malé sedlo", "near, on a main trail"},
      {"111", "U Paseky", "Zadní kříž", "south to north"},
      {"111", "Na Smrku", "Za Altánem", "far"},
  };
  const TFiltrHledani vychozi = TFiltrHledani::Vychozi();
  // Both areas are read once and reused by their cases. A failed read leaves null here and is
  // caught by the first case that needs the area.
  std::unique_ptr<TOblast> oblasti[] = {NactiVzor("110"), NactiVzor("111")};
  for (const Case& c : cases) {
    // The comparison serves as the index: "111" gives 1 and anything else 0. QByteArray compares
    // the characters, where two bare pointers would be compared by address.
    TOblast* oblast = oblasti[QByteArray(c.oblast) == "111"].get();
    ASSERT_NE(oblast, nullptr) << c.oblast;
    TUzel* a = MistoVzoru(*oblast, c.od);
    TUzel* b = MistoVzoru(*oblast, c.kam);
    ASSERT_TRUE(a && b) << c.oblast << " " << c.od << " " << c.kam;
    // Null covers both a leg that was not found and one that would need a choice among parallel
    // paths, so either of them fails the case.
    const std::unique_ptr<TTrasa> trasa(HledejPres(*oblast, {a, b}, vychozi));
    ASSERT_NE(trasa, nullptr) << c.proc << ": " << c.od << " - " << c.kam;
    EXPECT_EQ(trasa->VsechnyUzly().first(), a) << c.proc;
    EXPECT_EQ(trasa->VsechnyUzly().last(), b) << c.proc;
    // Reaching the right ends is not enough; each path on the way must pass the same filter that
    // the search was given.
    for (const THrana* h : trasa->VsechnyHrany()) EXPECT_TRUE(vychozi.Propousti(*h)) << c.proc;
  }
}
