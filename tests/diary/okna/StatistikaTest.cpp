/*
 * Runs the statistics window against small diaries built in memory and judges it mainly by the
 * pixels of its chart image. A test builds a diary from short trip rows, hands its address to the
 * window, sets the controls and then reads the bitmap. Some tests call Prepocitej themselves,
 * while others change a control and expect the redraw to follow on its own. The pixel checks share
 * one geometry: a slot is 70 pixels wide, with a navy bar from pixel 5 and a red one from pixel
 * 35.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>

#include <memory>

#include "diary/okna/Statistika.h"
#include "diary/soubory/Denik.h"
#include "diary/soubory/SeznamPolozek.h"
#include "komponenty/PlochaObrazu.h"
#include "model/Slozky.h"
#include "tests/diary/okna/OknaDeniku.h"

namespace {

// The tests fill this by position, so the order of the fields matters: {date, 10, 0, 100} is 10
// km, no speed and 100 m climbed. Trailing fields left out stay zero or empty.
struct TJizda {
  QDate Datum;
  double Delka = 0;
  double Rychlost = 0;
  double Nastoupano = 0;
  const char* Kolo = "";
};

// Turns the rows into trips in the order given; fields of TVylet that a row has no column for keep
// their defaults.
std::unique_ptr<TDenik> Denik(std::initializer_list<TJizda> jizdy) {
  auto d = std::make_unique<TDenik>();
  for (const TJizda& j : jizdy) {
    auto* v = new TVylet;
    v->Datum = j.Datum;
    v->Delka = j.Delka;
    v->PrumernaRychlost = j.Rychlost;
    v->Nastoupano = j.Nastoupano;
    v->Kolo = QString::fromUtf8(j.Kolo);
    d->Pridej(v);
  }
  return d;
}

constexpr QRgb Namornicka = qRgb(0, 0, 128);
constexpr QRgb Cervena = qRgb(255, 0, 0);

class Statistika : public ::testing::Test {
 protected:
  // The chart of the diary with the controls as the step leaves them.
  void Kresli(
      const TDenik& denik, std::function<void()> nastav = [] {}) {
    // The diary goes in before the controls are touched, because a changed control may recompute
    // at once and would otherwise work on the diary of the previous step. The window holds a bare
    // pointer, so the diary must outlive the drawing.
    okno.AktualniDenik = &denik;
    nastav();
    okno.Prepocitej();
  }
  const QImage& Graf() { return okno.IGraf->Bitmapa(); }
  // The empty background is taken from the window's palette, so the checks hold under any colour
  // scheme.
  QRgb Plocha() { return okno.palette().color(QPalette::Button).rgb(); }
  bool JenPlocha(const QImage& obraz) {
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x)
        if (obraz.pixel(x, y) != Plocha()) return false;
    return true;
  }

  TFStatistika okno;
};

}  // namespace

// Bar heights are relative to the largest value shown: with 10 and 20 km the larger bar starts at
// row 20 and the half-size one at row 141. The average speed is total distance over total time: 20
// km at 20 takes 1 hour and 40 km at 10 takes 4, so 60 / 5 = 12. A year without trips gets no
// slot, which is why 2006 and 2008 give 140 pixels.
TEST_F(Statistika, TheEdgeCasesGiveTheirSlotsAndBars) {
  struct Case {
    const char* nazev;
    std::unique_ptr<TDenik> denik;
    std::function<void(TFStatistika&)> nastav;
    int sirka;
    // Top rows of the navy and the red bar of each slot, -1 for no bar.
    std::vector<std::pair<int, int>> vrchy;
  };
  // With H 281 the full scale spans rows 20 to 260.
  Case cases[] = {
      {"years 2006 and 2008 side by side",
       Denik({{QDate(2006, 5, 1), 10}, {QDate(2008, 5, 1), 20}}),
       [](TFStatistika&) {},
       140,
       {{141, -1}, {20, -1}}},
      {"up to 15 March leaves out the 16th",
       Denik({{QDate(2006, 3, 15), 10}, {QDate(2007, 3, 16), 20}}),
       [](TFStatistika& o) {
         // The filter compares day and month and ignores the year. If 2020 counted, both trips
         // would lie before the limit and the chart would be 140 wide instead of 70.
         o.CBKDatu->setChecked(true);
         o.DTDatum->setDate(QDate(2020, 3, 15));
       },
       70,
       {{20, -1}}},
      {"the day filter does nothing for a year's months",
       Denik({{QDate(2007, 3, 15), 10}, {QDate(2007, 3, 16), 20}}),
       [](TFStatistika& o) {
         // Both trips fall in March 2007, so the year's view has a single slot.
         o.CBKDatu->setChecked(true);
         o.DTDatum->setDate(QDate(2020, 3, 15));
         o.RBRocni->setChecked(true);
         o.CSRok1->setValue(2007);
       },
       70,
       {{20, -1}}},
      {"20 km at 20 and 40 km at 10 average 12, speed 0 only navy",
       Denik(
           {{QDate(2007, 3, 1), 20, 20}, {QDate(2007, 4, 1), 40, 10}, {QDate(2008, 1, 1), 30, 0}}),
       [](TFStatistika&) {},
       140,
       {{20, 20}, {141, -1}}},
      {"climbing without distance: a slot of its own, the bar clipped",
       Denik({{QDate(2006, 1, 1), 10, 0, 100}, {QDate(2007, 1, 1), 0, 0, 300}}),
       [](TFStatistika& o) { o.CGraf->setCurrentIndex(2); },
       140,
       {{20, 20}, {-1, 0}}},
      {"no second value where there is distance: no red bar at all",
       Denik({{QDate(2006, 1, 1), 10}, {QDate(2007, 1, 1), 0, 0, 300}}),
       [](TFStatistika& o) { o.CGraf->setCurrentIndex(2); },
       140,
       {{20, -1}, {-1, -1}}},
      {"the bike filter is the whole name in any case",
       Denik({{QDate(2006, 1, 1), 10, 0, 0, "Author"}, {QDate(2007, 1, 1), 10, 0, 0, "Kellys"}}),
       [](TFStatistika& o) { o.CKolo->setEditText(QStringLiteral("AUTHOR")); },
       70,
       {{20, -1}}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.nazev);
    // A fresh window for each case keeps the filters and the chart choice of one case out of the
    // next.
    TFStatistika o;
    o.AktualniDenik = c.denik.get();
    c.nastav(o);
    o.Prepocitej();
    const QImage& graf = o.IGraf->Bitmapa();
    EXPECT_EQ(graf.width(), c.sirka);
    EXPECT_EQ(graf.height(), 281);
    for (std::size_t n = 0; n < c.vrchy.size(); ++n) {
      const int x = int(n) * 70;
      // Walks down one column and gives the first row of exactly this colour, which is the top of
      // the bar as long as nothing is painted over it.
      const auto vrch = [&](int sloupec, QRgb barva) {
        for (int y = 0; y < 281; ++y)
          if (graf.pixel(sloupec, y) == barva) return y;
        return -1;
      };
      // The light stripes, a colour the grid and the labels never have.
      EXPECT_EQ(vrch(x + 16, qRgb(145, 147, 255)), c.vrchy[n].first) << "slot " << n;
      // A bar clipped at the top has its label over its first rows.
      const int cerveny =
          c.vrchy[n].second == 0 ? QFontMetrics(o.IGraf->font()).height() : c.vrchy[n].second;
      // The red scale comes from slots that have distance. With 100 m there and 300 m in the slot
      // without distance, the second bar runs past the top and is cut at row 0, and its label then
      // hides as many rows as the font is high. If no slot with distance has climbing, there is no
      // scale and no red bar.
      EXPECT_EQ(vrch(x + 46, qRgb(255, 145, 148)), cerveny) << "slot " << n;
    }
    EXPECT_EQ(o.IGraf->width(), c.sirka);
    EXPECT_EQ(graf.pixel(graf.width() - 1, 261), Namornicka) << "the zero line spans the image";
  }
}

TEST_F(Statistika, ABarIsPaintedFromItsEdgesToTheLightStripeAndBack) {
  const auto denik = Denik({{QDate(2006, 1, 1), 10, 5}});
  Kresli(*denik);
  // Dark at both edges, the lightest colour at the eleventh pixel of the ramp.
  EXPECT_EQ(Graf().pixel(5, 260), Namornicka);
  EXPECT_EQ(Graf().pixel(34, 260), qRgb(14, 14, 140));
  // The ramp holds one shade for two pixels here, just before its lightest stripe at 16.
  EXPECT_EQ(Graf().pixel(15, 260), Graf().pixel(14, 260));
  EXPECT_EQ(Graf().pixel(16, 260), qRgb(145, 147, 255));
  EXPECT_EQ(Graf().pixel(35, 260), Cervena);
  EXPECT_EQ(Graf().pixel(4, 260), Plocha());
  EXPECT_EQ(Graf().pixel(5, 261), Namornicka) << "the zero grid line";
  EXPECT_EQ(Graf().pixel(69, 261), Namornicka);
}

TEST_F(Statistika, NoTripPassingClearsBothImages) {
  struct Case {
    const char* nazev;
    std::unique_ptr<TDenik> denik;
    const char* kolo;
  } cases[] = {
      {"an empty diary", Denik({}), ""},
      {"part of a bike's name", Denik({{QDate(2006, 1, 1), 10, 0, 0, "Author"}}), "Auth"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.nazev);
    const auto plny = Denik({{QDate(2006, 1, 1), 10, 5}});
    // Bars are drawn first, otherwise a blank image afterwards would not prove that anything was
    // cleared.
    Kresli(*plny);
    ASSERT_FALSE(JenPlocha(Graf()));
    Kresli(*c.denik, [&] { okno.CKolo->setEditText(QString::fromUtf8(c.kolo)); });
    EXPECT_TRUE(JenPlocha(Graf()));
    EXPECT_TRUE(JenPlocha(okno.IOsa->Bitmapa()));
    // The window is shared by the rounds, and a bike name left in the filter would hide the full
    // diary, whose trip has no bike, at the start of a following round.
    okno.CKolo->setEditText(QString());
  }
}

// After the first drawing nothing here calls Prepocitej, so each change of the image comes from
// the control's own handler. The two trips give two yearly slots, 140 pixels; the months of 2007
// give one, 70; and 2005 has no trip, so the chart is blank.
TEST_F(Statistika, TheControlsRecomputeOnlyForTheirOwnMode) {
  const auto denik = Denik({{QDate(2006, 1, 1), 10}, {QDate(2007, 2, 1), 10}});
  Kresli(*denik);
  ASSERT_EQ(Graf().width(), 140);
  okno.CSRok1->setValue(2007);
  EXPECT_EQ(Graf().width(), 140) << "the year of the months while the totals are shown";
  okno.RBRocni->click();
  EXPECT_EQ(Graf().width(), 70);
  okno.CSRok1->setValue(2005);
  EXPECT_TRUE(JenPlocha(Graf()));
  okno.RBCelkova->click();
  okno.CGraf->setCurrentIndex(2);
  EXPECT_EQ(okno.LBarva2->text(), QString::fromUtf8("Nastoupaná výška [m]"));
}

TEST_F(Statistika, TheWindowHasItsSizesAndBikesFromTheList) {
  TSlozkaDeniku slozka;
  QStringList kola = {QStringLiteral("Author"), QStringLiteral("Kellys")};
  QString chyba;
  // The window already exists when the list is saved, so the two bikes found later show that the
  // list is read after construction.
  ASSERT_TRUE(UlozPolozky(SlozkaDeniku() + SouborKol, kola, chyba));
  const auto denik = Denik({{QDate(2006, 5, 1), 62, 18},
                            {QDate(2008, 5, 1), 120, 21},
                            {QDate(2008, 6, 3), 35, 25},
                            {QDate(2009, 7, 1), 80, 15}});
  QDialog& dialog = okno;
  const QString png = QDir::tempPath() + QStringLiteral("/lyzotrak-statistika-%1.png");
  AzSeUkaze(dialog, [&] {
    EXPECT_EQ(okno.height(), 470);
    EXPECT_EQ(okno.IOsa->size(), QSize(65, 290));
    // The axis image is 290 rows high and starts 9 rows above the chart, whose bitmap has 281, so
    // both end on the same row.
    EXPECT_EQ(okno.IGraf->mapTo(&okno, QPoint()).y() - okno.IOsa->mapTo(&okno, QPoint()).y(), 9);
    EXPECT_EQ(okno.CKolo->count(), 2);
    EXPECT_EQ(okno.CMesic->count(), 12);
    okno.grab().save(png.arg(QStringLiteral("roky")));
    okno.RBRocni->click();
    okno.CSRok1->setValue(2008);
    okno.grab().save(png.arg(QStringLiteral("mesice")));
    okno.RBMesicni->click();
    okno.CSRok2->setValue(2008);
    okno.CMesic->setCurrentIndex(4);
    okno.grab().save(png.arg(QStringLiteral("dny")));
    okno.BZavrit->click();
  });
  // Blocks while the dialog is open, so the steps above have to be registered first.
  okno.Zobraz(denik.get());
  EXPECT_FALSE(okno.isVisible());
}
