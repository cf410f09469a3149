#include <gtest/gtest.h>

#include <functional>

#include "model/Entita.h"
#include "tests/mapview/KresbaPomucky.h"

namespace {

constexpr TColor Bila = 0xFFFFFF;

// A shape point, an object point or a place position at the pixel of the view.
TBod BodNaPixelu(const TKresba& k, qint32 x, qint32 y) {
  return {15 + (x + 0.5) / k.meritko, k.sever - (y + 0.5) / (1.5 * k.meritko), false};
}

bool MaUsek(const TMapa& mapa, const THrana* hrana) {
  if (!hrana) return !mapa.Useky.empty();
  for (const THranaMapy& u : mapa.Useky)
    if (u.Hrana == hrana) return true;
  return false;
}

bool JeObjekt(const TMapa& mapa, const TEntita* entita) {
  for (const TEntitaMapy& o : mapa.Objekty)
    if (o.Entita == entita) return true;
  return false;
}

// An area of a path, a map object and a lone place, each lying wholly west of the view, drawn
// once so that the view knows where everything lies.
struct TOkoli {
  TOkoli() {
    a = k.Misto(1, -300, 100, "A");
    b = k.Misto(2, -100, 100, "B");
    cesta = k.Cesta(10, a, b, 4);
    objekt = PridejEntitu(k.oblast, 20, EntitaPlocha, 0, "Les");
    objekt->Body->SmazVse();
    for (const auto& [x, y] : {std::pair{-90, 10}, {-60, 10}, {-60, 40}, {-90, 40}}) {
      const TBod b = BodNaPixelu(k, x, y);
      objekt->Body->Pridej(new TBod(b));
    }
    samotne = k.Misto(3, -50, 250, "Samota");
    k.Kresli();
  }
  // Draws again with the view as it is, as a redraw after an edit does.
  void Prekresli() { k.mapa.Vykresli(nullptr, nullptr, true, 0); }

  TKresba k;
  TUzel* a;
  TUzel* b;
  THrana* cesta;
  TEntita* objekt;
  TUzel* samotne;
};

TEST(MapaIndex, ChangesOfTheNetworkShowAtTheNextDrawOfTheSameView) {
  struct Case {
    const char* nazev;
    std::function<void(TOkoli&)> zmena;
    bool cesta, objekt, misto;  // some path, the object, some place drawn after the change
  };
  const Case cases[] = {
      {"nothing changed", [](TOkoli&) {}, false, false, false},
      {"shape point moved into the view",
       [](TOkoli& o) {
         o.cesta->Tvar->Pridej(new TBod(BodNaPixelu(o.k, 200, 150)));
         o.k.oblast.ZmenaSite();
       },
       true, false, false},
      {"end place moved into the view",
       [](TOkoli& o) {
         const TBod b = BodNaPixelu(o.k, 200, 150);
         o.b->Delka = b.x, o.b->Sirka = b.y;
         o.k.oblast.ZmenaSite();
       },
       true, false, true},
      {"path split at a place in the view",
       [](TOkoli& o) {
         const TBod b = BodNaPixelu(o.k, 200, 150);
         TUzel* m = PridejMisto(o.k.oblast, 4, "M", b.x, b.y);
         o.k.oblast.RozdelHranu(o.cesta, m, 0.5);
       },
       true, false, true},
      {"object points moved into the view",
       [](TOkoli& o) {
         for (qint32 i = 0; i < o.objekt->Body->Pocet(); ++i)
           o.objekt->Body->BodNa(i)->x += 250 / o.k.meritko;
         o.k.oblast.ZmenaSite();
       },
       false, true, false},
      {"place moved into the view",
       [](TOkoli& o) {
         o.samotne->Delka += 250 / o.k.meritko;
         o.k.oblast.ZmenaSite();
       },
       false, false, true},
      // The numbers of things are read every time, so an addition shows even unannounced.
      {"path added without a word",
       [](TOkoli& o) {
         THrana* h = o.k.Cesta(11, o.a, o.b, 4);
         h->Tvar->Pridej(new TBod(BodNaPixelu(o.k, 200, 150)));
         h->NastavUzel(1, o.a);
         h->NastavUzel(2, o.b);
       },
       true, false, false},
  };
  for (const auto& c : cases) {
    TOkoli o;
    ASSERT_TRUE(o.k.JenPozadi()) << c.nazev;
    c.zmena(o);
    o.Prekresli();
    EXPECT_EQ(MaUsek(o.k.mapa, nullptr), c.cesta) << c.nazev;
    EXPECT_EQ(JeObjekt(o.k.mapa, o.objekt), c.objekt) << c.nazev;
    EXPECT_EQ(o.k.mapa.Mista.empty(), !c.misto) << c.nazev;
    EXPECT_EQ(o.k.JenPozadi(), !c.cesta && !c.objekt && !c.misto) << c.nazev;
  }
}

TEST(MapaIndex, PathMovedOutOfTheViewLeavesNothingBehind) {
  TKresba k;
  THrana* h = k.Cesta(10, k.Misto(1, 50, 150, "A"), k.Misto(2, 350, 150, "B"), 5);
  k.zobrazeni.NazvyMist = k.zobrazeni.NazvySamotnychMist = false;
  k.mapa.NastavZobrazeni(k.zobrazeni);
  k.Kresli();
  ASSERT_TRUE(MaUsek(k.mapa, h));
  ASSERT_NE(k.Bod(200, 150), Bila);
  for (TUzel* u : {h->Uzel(1), h->Uzel(2)}) u->Sirka += 400 / (1.5 * k.meritko);
  k.oblast.ZmenaSite();
  k.mapa.Vykresli(nullptr, nullptr, true, 0);
  EXPECT_FALSE(MaUsek(k.mapa, h));
  EXPECT_TRUE(k.JenPozadi());
}

TEST(MapaIndex, PathsCrossingTheViewAreDrawnAndPathsBesideItAreNot) {
  struct Case {
    const char* nazev;
    qint32 x1, y1, x2, y2;  // the ends, pixels of the view
    bool kreslena;
  };
  const Case cases[] = {
      {"from west to east of the view", -200, 150, 600, 160, true},
      {"across a corner", -50, 60, 60, -50, true},
      {"north of the view", -200, -20, 600, -30, false},
      {"beyond the corner", -100, 20, 20, -100, true},  // kept by the outcode test too
      {"south-east of the view", 500, 400, 700, 320, false},
  };
  for (const auto& c : cases) {
    TKresba k;
    THrana* h = k.Cesta(10, k.Misto(1, c.x1, c.y1, "A"), k.Misto(2, c.x2, c.y2, "B"), 4);
    k.Kresli();
    EXPECT_EQ(MaUsek(k.mapa, h), c.kreslena) << c.nazev;
  }
}

}  // namespace
