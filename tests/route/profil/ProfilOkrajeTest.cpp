#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSize>
#include <string>
#include <vector>

#include "route/profil/Profil.h"
#include "tests/route/KresbaProfilu.h"

namespace {

// Painted around the picture before the drawing, in a colour the drawing never uses: a label
// put beyond the picture shows there.
constexpr TColor Vne = 0x00FF00;
constexpr int Okoli = 60;

struct TRozsah {
  const char* nazev;
  std::vector<TMistoTrasy> mista;
  TMeritka meritka;          // only the fixed ends are taken
  bool popisNahore = false;  // the highest elevation label lies over the plot's top row
};

// The picture of a route and, with an axis picture, the axis picture, painted at a resolution
// inside rings of the outside colour.
struct TObrazy {
  TObrazy(int dpi, const TRozsah& r, bool osaZvlast, QSize plocha) {
    const int naMetr = qRound(dpi / 0.0254);
    QImage zarizeni(1, 1, QImage::Format_RGB32);
    zarizeni.setDotsPerMeterX(naMetr);
    zarizeni.setDotsPerMeterY(naMetr);
    const TTrasaProfilu trasa(r.mista);
    TNastaveniKresby n;
    n.vrstvy.Krivka = true;
    n.osy = {.MinY = r.meritka.minY, .MaxY = r.meritka.maxY, .MrizkaX = true, .MrizkaY = true};
    profil.NastavVrstvy(n.vrstvy);
    profil.NastavBarvy(n.barvy);
    profil.NastavPlatno(nullptr, nullptr, n.osy, nullptr);
    profil.SpocitejProObraz(trasa.Trasa, zarizeni, osaZvlast, plocha.width(), plocha.height(),
                            r.meritka.minimum, r.meritka.maximum);
    okraje = profil.Okraje(zarizeni, osaZvlast);
    const int sirkaOsy = osaZvlast ? okraje.Osa : 0;
    sirka = plocha.width() - sirkaOsy;
    vyska = plocha.height();
    obraz = SOkolim(sirka, naMetr);
    osa = SOkolim(std::max(sirkaOsy, 1), naMetr);
    QPainter malir(&obraz), malirOsy(&osa);
    malir.translate(Okoli, Okoli);
    malirOsy.translate(Okoli, Okoli);
    profil.NastavPlatno(&malir, osaZvlast ? &malirOsy : nullptr, profil.Osy(), nullptr);
    profil.Vykresli(nullptr, sirka, vyska, sirkaOsy, 0);
  }

  QImage SOkolim(int s, int naMetr) const {
    QImage o(s + 2 * Okoli, vyska + 2 * Okoli, QImage::Format_RGB32);
    o.setDotsPerMeterX(naMetr);
    o.setDotsPerMeterY(naMetr);
    o.fill(BarvaZTColor(Vne));
    return o;
  }

  TProfil profil;
  TOkrajeProfilu okraje;
  int sirka = 0, vyska = 0;
  QImage obraz, osa;
};

TColor Barva(const QImage& o, int x, int y) {
  return TColorZBarvy(QColor(o.pixel(x + Okoli, y + Okoli)));
}

// Pixels outside the picture of w x h that the drawing touched.
int MimoObraz(const QImage& o, int w, int h) {
  int pocet = 0;
  for (int y = -Okoli; y < h + Okoli; ++y)
    for (int x = -Okoli; x < w + Okoli; ++x)
      if ((x < 0 || y < 0 || x >= w || y >= h) && Barva(o, x, y) != Vne) ++pocet;
  return pocet;
}

// Pixels of the rectangle that are neither the plot's background, its grid nor its curve: text.
int TextV(const QImage& o, int x1, int y1, int x2, int y2) {
  int pocet = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const TColor b = Barva(o, x, y);
      pocet += b != Podklad && b != Mrizka && b != Krivka;
    }
  return pocet;
}

std::vector<TRozsah> Rozsahy() {
  return {
      {"the highest label on the plot's top row",
       {{0, "A", 420}, {5, "B", 480}, {10, "C", 430}},
       {.minY = true, .minimum = 400, .maxY = true, .maximum = 500},
       true},
      {"the highest label a row above the plot",
       {{0, "A", 420}, {5, "B", 480}, {10, "C", 430}},
       {.minY = true, .minimum = 400, .maxY = true, .maximum = 499.5},
       true},
      {"four-digit elevations", {{0, "A", 1480}, {7, "B", 1603}, {12.6, "C", 1510}}, {}},
      {"labels of tenths", {{0, "A", 1000}, {3, "B", 1000.4}, {6, "C", 1000.1}}, {}},
      {"the last distance label at the plot's right end",
       {{0, "A", 500}, {5, "B", 560}, {10.05, "C", 520}},
       {}},
  };
}

}  // namespace

TEST(TProfilOkraje, EveryLabelLiesInsideThePictureInItsMarginAtAnyResolution) {
  struct Case {
    bool osaZvlast;
    QSize plocha;
  };
  const Case cases[] = {{false, {300, 200}}, {true, {300, 200}}, {false, {160, 90}}};
  for (const int dpi : {96, 120, 144, 192})
    for (const TRozsah& r : Rozsahy())
      for (const Case& c : cases) {
        const TObrazy o(dpi, r, c.osaZvlast, c.plocha);
        const std::string kde = std::to_string(dpi) + " dpi, " + r.nazev +
                                (c.osaZvlast ? ", axis picture" : "") + ", " +
                                std::to_string(c.plocha.width());
        ASSERT_GT(o.profil.DejPocetSloupcu(), 0) << kde;
        EXPECT_EQ(MimoObraz(o.obraz, o.sirka, o.vyska), 0) << kde;
        if (c.osaZvlast) {
          EXPECT_EQ(MimoObraz(o.osa, o.okraje.Osa, o.vyska), 0) << kde;
        }
        // The plot and the rows down to the distance axis hold no text.
        const TOkrajeProfilu& m = o.okraje;
        const int sloupcu = o.profil.DejPocetSloupcu(), dno = m.Horni + o.profil.DejVysku();
        EXPECT_EQ(TextV(o.obraz, m.Levy, m.Horni, m.Levy + sloupcu - 1, dno + 14), 0) << kde;
        EXPECT_LE(m.Levy + sloupcu + m.Pravy, o.sirka) << kde;
        // The labels are there: along the elevation axis, its highest above the plot's top row
        // where the range ends on a label, and under the distance axis.
        const QImage& osa = c.osaZvlast ? o.osa : o.obraz;
        const int konecOsy = (c.osaZvlast ? m.Osa : m.Levy) - 4;
        EXPECT_GT(TextV(osa, 0, m.Horni, konecOsy, dno), 0) << kde;
        if (r.popisNahore) {
          EXPECT_GT(TextV(osa, 0, 0, konecOsy, m.Horni - 1), 0) << kde;
        }
        EXPECT_GT(TextV(o.obraz, m.Levy, dno + 17, m.Levy + sloupcu - 1, o.vyska - 1), 0) << kde;
      }
}

TEST(TProfilOkraje, MarginsAreTheFixedPixelsAt96DpiWhereTheLabelsFit) {
  struct Case {
    bool osaZvlast;
    TOkrajeProfilu okraje;
  };
  const Case cases[] = {
      {false, {.Osa = 0, .Levy = 30, .Horni = 10, .Pravy = 10, .Dolni = 30}},
      {true, {.Osa = 30, .Levy = 5, .Horni = 10, .Pravy = 5, .Dolni = 30}},
  };
  const TRozsah r = Rozsahy()[0];
  for (const Case& c : cases) {
    const TObrazy o(96, r, c.osaZvlast, {300, 200});
    EXPECT_EQ(o.okraje.Osa, c.okraje.Osa);
    EXPECT_EQ(o.okraje.Levy, c.okraje.Levy);
    EXPECT_EQ(o.okraje.Horni, c.okraje.Horni);
    EXPECT_EQ(o.okraje.Pravy, c.okraje.Pravy);
    EXPECT_EQ(o.okraje.Dolni, c.okraje.Dolni);
    EXPECT_EQ(o.profil.DejPocetSloupcu(), 300 - 40) << c.osaZvlast;
    EXPECT_EQ(o.profil.DejVysku(), 200 - 40) << c.osaZvlast;
  }
}
