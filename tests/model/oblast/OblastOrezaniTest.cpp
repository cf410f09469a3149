/*
 * Checks how OrizniZaSvem trims an area along the seam it shares with a neighbour: which places,
 * paths, lines and map areas beyond longitude 15.0 go and which stay. Each case builds a new small
 * area, adds the thing under test, has the fixture link and trim it, and then looks the thing up
 * by id, where null means deleted. The owner number in the tables switches between a cut for any
 * area (-1) and one limited to the ids of 110.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/SevOblasti.h"
#include "tests/model/OblastPomucky.h"

namespace {

// An id is the area number times 100000 plus the number within the area, so path 22 of 110 is
// 11000022.
constexpr qint32 Id110 = 11000000;
constexpr qint32 Id111 = 11100000;

// Area 110 up to its east edge at 15.2, with the seam to 111 along 15.0 through its places 2
// (latitude 50.2) and 3 (50.8) and the path 22 along it; place 1 lies west of the seam.
struct TOrezavana {
  TOblast x;
  TOblast soused;
  QList<TUzel*> naSvu;

  TOrezavana() {
    x.Id = 110;
    x.Zapad = 14.0;
    x.Vychod = 15.2;
    x.Jih = 50.0;
    x.Sever = 51.0;
    PridejMisto(x, Id110 + 1, "Západ", 14.5, 50.5);
    TUzel* jih = PridejMisto(x, Id110 + 2, "Jih", 15.0, 50.2);
    TUzel* sever = PridejMisto(x, Id110 + 3, "Sever", 15.0, 50.8);
    // Names the counterpart across the seam: 111-12 pairs place 2 with place 12 of soused, whose
    // ids are not raised.
    jih->Svy.ZTextu("111-12;");
    sever->Svy.ZTextu("111-13;");
    PridejCestu(x, Id110 + 22, Id110 + 2, Id110 + 3);
    naSvu = {jih, sever};
    soused.Id = 111;
    PridejMisto(soused, 12, "Jih", 15.0, 50.2);
    PridejMisto(soused, 13, "Sever", 15.0, 50.8);
  }

  // Linking waits until here because the tests add places and paths after construction, and their
  // PocetHran checks need the end places to list those paths. The cut spans latitudes 50.0 to 51.0
  // east of the seam; 15.2 is the box edge, which bounds it only when vlastnik names an area.
  void Orizni(qint32 vlastnik, bool orezat = true, const TChranene& chranene = {}) {
    x.Propoj(nullptr, 0);
    x.OrizniZaSvem(naSvu, soused, {StranaVychod, 15.2, 50.0, 51.0, orezat, vlastnik}, chranene);
  }
};

}  // namespace

TEST(OrizniZaSvem, PlacesBeyondTheSeamGoWithTheirPaths) {
  struct Case {
    const char* nazev;
    double delka, sirka;
    qint32 druh, id, vlastnik;
    bool chraneny, smazano;
  };
  const qint32 jine = Id111 + 10;
  // A place at 15.1, 50.5 is the plain case that goes, and the other rows change one or two values
  // of it. At 15.3 it lies past the box edge 15.2, so the cut limited to 110 leaves it while the
  // cut for any area still takes it.
  const Case cases[] = {
      {"a place beyond the seam", 15.1, 50.5, 0, Id110 + 10, -1, false, true},
      {"a place on the kept side", 14.9, 50.5, 0, Id110 + 10, -1, false, false},
      {"a geocache beyond the seam", 15.1, 50.5, DruhKes, Id110 + 10, -1, false, false},
      {"a place outside the seam's stretch", 15.1, 51.5, 0, Id110 + 10, -1, false, false},
      {"a place of the current route", 15.1, 50.5, 0, Id110 + 10, -1, true, false},
      {"a cut limited to its area's ids", 15.1, 50.5, 0, Id110 + 10, 110, false, true},
      {"another area's place in a limited cut", 15.1, 50.5, 0, jine, 110, false, false},
      {"beyond the box edge in a limited cut", 15.3, 50.5, 0, Id110 + 10, 110, false, false},
      {"beyond the box edge in a cut for any area", 15.3, 50.5, 0, Id110 + 10, -1, false, true},
  };
  for (const auto& c : cases) {
    TOrezavana o;
    TUzel* misto = PridejMisto(o.x, c.id, "Místo", c.delka, c.sirka, c.druh);
    PridejCestu(o.x, Id110 + 30, Id110 + 1, c.id);
    PridejCestu(o.x, Id110 + 31, c.id, Id110 + 3);
    TChranene chranene;
    if (c.chraneny) chranene.Uzly.insert(misto);
    o.Orizni(c.vlastnik, true, chranene);

    EXPECT_EQ(o.x.Uzly.Najdi(c.id) == nullptr, c.smazano) << c.nazev;
    EXPECT_EQ(o.x.Hrany.Najdi(Id110 + 30) == nullptr, c.smazano) << c.nazev;
    EXPECT_EQ(o.x.Hrany.Najdi(Id110 + 31) == nullptr, c.smazano) << c.nazev;
    EXPECT_EQ(o.x.Uzly.Pocet(), c.smazano ? 3 : 4) << c.nazev;
    // Neither end place lists a deleted path.
    EXPECT_EQ(o.x.Uzly.Najdi(Id110 + 1)->PocetHran(), c.smazano ? 0 : 1) << c.nazev;
  }
}

TEST(OrizniZaSvem, MapObjectsBeyondTheSeamGoAndLinesAreCutAtIt) {
  struct Case {
    const char* nazev;
    quint8 druh;
    std::vector<TBod> body;
    bool orezat;
    qint32 id, vlastnik;
    std::vector<TBod> zbyle;  // empty: the object is deleted
  };
  const qint32 id = Id110 + 40;
  const TBod zapad{14.8, 50.5}, za{15.1, 50.5}, za2{15.15, 50.6}, pred{14.9, 50.6};
  const TBod mimo{15.1, 51.5}, zaOkrajem{15.3, 50.5};
  // A cut line keeps its first point beyond the seam, so it still reaches the seam, but the points
  // before its first kept one are dropped. Fewer than two points left means deletion: {za, zapad}
  // shrinks to {zapad} and goes. For an area the order of points counts when cutting: {za, mimo}
  // stays because it ends outside the stretch, {mimo, za} goes.
  const Case cases[] = {
      {"a line crossing ends at its first point beyond",
       EntitaLinie,
       {zapad, za, za2, pred},
       true,
       id,
       -1,
       {zapad, za}},
      {"a line starting beyond loses its leading points",
       EntitaLinie,
       {za, za2, pred, zapad},
       true,
       id,
       -1,
       {pred, zapad}},
      {"a line wholly beyond", EntitaLinie, {za, za2}, true, id, -1, {}},
      {"a line cut down to one point", EntitaLinie, {za, zapad}, true, id, -1, {}},
      {"a crossing line without cutting stays whole",
       EntitaLinie,
       {zapad, za, za2},
       false,
       id,
       -1,
       {zapad, za, za2}},
      {"a line of one point", EntitaLinie, {zapad}, true, id, -1, {}},
      {"an area reaching the kept side stays whole",
       EntitaPlocha,
       {za, pred, za2},
       true,
       id,
       -1,
       {za, pred, za2}},
      {"an area wholly beyond", EntitaPlocha, {za, za2}, true, id, -1, {}},
      {"an area beyond whose last point lies outside the stretch",
       EntitaPlocha,
       {za, mimo},
       true,
       id,
       -1,
       {za, mimo}},
      {"an area whose last point lies beyond", EntitaPlocha, {mimo, za}, true, id, -1, {}},
      {"without cutting, a point outside the stretch keeps an area",
       EntitaPlocha,
       {mimo, za},
       false,
       id,
       -1,
       {mimo, za}},
      {"an area without points", EntitaPlocha, {}, true, id, -1, {}},
      {"another area's object in a limited cut",
       EntitaPlocha,
       {za, za2},
       true,
       Id111 + 40,
       110,
       {za, za2}},
      {"a limited cut keeps what lies beyond the box edge",
       EntitaLinie,
       {zapad, zaOkrajem},
       true,
       id,
       110,
       {zapad, zaOkrajem}},
      {"a limited cut cuts between the seam and the box edge",
       EntitaLinie,
       {zapad, za, zaOkrajem},
       true,
       id,
       110,
       {zapad, za}},
  };
  for (const auto& c : cases) {
    TOrezavana o;
    PridejObjekt(o.x, c.id, c.druh, c.body);
    o.Orizni(c.vlastnik, c.orezat);
    const TEntita* e = o.x.Entity.Najdi(c.id);
    // A failed assertion ends the whole test, which keeps the loop below from indexing past the
    // end of zbyle.
    ASSERT_EQ(e == nullptr, c.zbyle.empty()) << c.nazev;
    if (!e) continue;
    ASSERT_EQ(e->Body->Pocet(), qint32(c.zbyle.size())) << c.nazev;
    for (qint32 i = 0; i < e->Body->Pocet(); ++i) {
      EXPECT_EQ(e->Body->BodNa(i)->x, c.zbyle[size_t(i)].x) << c.nazev;
      EXPECT_EQ(e->Body->BodNa(i)->y, c.zbyle[size_t(i)].y) << c.nazev;
    }
  }
}

TEST(OrizniZaSvem, PathsAlongTheSeamGoOnlyWhereTheNeighbourBringsThem) {
  struct Case {
    const char* nazev;
    qint32 a, b;  // the ends of the neighbour's path; -1 for none
    qint32 vlastnik;
    bool chranena, smazana;
  };
  // Path 22 lies on the seam, not beyond it, so its position does not decide. It goes in a cut
  // limited to 110 when soused has a path between 12 and 13, the counterparts of its ends 2 and 3,
  // in either direction; a path from 12 to 14 is no match.
  const Case cases[] = {
      {"the neighbour has the path along the seam", 12, 13, 110, false, true},
      {"the neighbour has it the other way round", 13, 12, 110, false, true},
      {"the neighbour lacks it", -1, -1, 110, false, false},
      {"the neighbour's path ends elsewhere", 12, 14, 110, false, false},
      {"a path of the current route", 12, 13, 110, true, false},
      {"a cut for any area keeps it", 12, 13, -1, false, false},
  };
  for (const auto& c : cases) {
    TOrezavana o;
    if (c.a >= 0) PridejCestu(o.soused, 42, c.a, c.b);
    TChranene chranene;
    if (c.chranena) chranene.Hrany.insert(o.x.Hrany.Najdi(Id110 + 22));
    o.Orizni(c.vlastnik, true, chranene);
    EXPECT_EQ(o.x.Hrany.Najdi(Id110 + 22) == nullptr, c.smazana) << c.nazev;
    EXPECT_EQ(o.x.Uzly.Najdi(Id110 + 2)->PocetHran(), c.smazana ? 0 : 1) << c.nazev;
  }
}
