// The diary window's on-line command against the test program's servers: every trip of its
// list in the order shown, each with the route the window loads, and the trip rows' texts.

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>

#include "diary/okna/VyletOnLine.h"
#include "export/okna/Export.h"
#include "model/ScenarZprav.h"
#include "tests/diary/okna/DenikOkno.h"
#include "tests/export/online/ProstrediServeru.h"
#include "tests/export/online/ServeryOnLine.h"
#include "tests/export/online/SouborPristupu.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

class DenikOnLine : public OknoDeniku {
 protected:
  void SetUp() override {
    servery = ServeryTestu();
    ASSERT_NE(servery, nullptr) << ChybaServeru().toStdString();
    servery->Vyprazdni();
    ASSERT_TRUE(PouzijPristup(soubor, servery->Pristup));
    FExport = new TFExport;
  }
  void TearDown() override {
    delete FExport;
    FExport = nullptr;
  }

  TServeryOnLine* servery = nullptr;
  TSouborPristupu soubor;
};

}  // namespace

TEST_F(DenikOnLine, EveryTripOfTheListGoesUpInTheOrderShownWithItsRoute) {
  UlozDenik();
  QStringList poradi;
  QList<TDotaz> dotazy;
  Zobraz([&] {
    // Sorted by name, the list shows another order than the file's.
    okno->LVVyletyColumnClick(1);
    poradi = Nazvy();
    TScenarZprav scenar(FZprava, {TFZprava::OK});
    AzSeUkaze(*FExport, [&] { FExport->BExport->click(); });
    okno->MExportOnLineClick();
    dotazy = scenar.Dotazy();
  });
  ASSERT_EQ(dotazy.size(), 1);
  EXPECT_EQ(dotazy[0].Text, FExport->Texty.ExportUspesny);
  ASSERT_EQ(poradi.size(), 5);

  const auto vylety =
      servery->Radky(U("SELECT v.`nazev`, v.`datum`, v.`cas_odjezdu`, t.`nazev` FROM `vylet` v "
                       "LEFT JOIN `trasa` t ON t.`id` = v.`id_trasy` ORDER BY v.`id`"));
  ASSERT_EQ(vylety.size(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(vylety[i][0], poradi[i]) << i;
    // Only the trip bound to nothing has no route.
    EXPECT_EQ(vylety[i][3].isNull(), poradi[i] == U("Nikam")) << i;
  }
  const auto okruh = std::find_if(vylety.begin(), vylety.end(),
                                  [](const QStringList& r) { return r[0] == U("Okruh"); });
  ASSERT_NE(okruh, vylety.end());
  EXPECT_EQ((*okruh)[1], U("2008-03-05"));
  EXPECT_EQ((*okruh)[2], U("09:30"));
  EXPECT_EQ(servery->Radky(U("SELECT COUNT(*) FROM `trasa`")).value(0).value(0), U("4"));
  EXPECT_EQ(QDir(servery->SlozkaObrazku()).entryList(QDir::Files).size(), 8);
}

TEST(VyletOnLine, TheTripsDayAndTimesAreTextsOfPaddedDigits) {
  const struct {
    QDate den;
    double od, do_, cisty;
    const char *datum, *odjezd, *prijezd, *stp;
  } cases[] = {
      {QDate(2008, 3, 5), (7 * 60 + 5) / 1440.0, (13 * 60 + 30) / 1440.0, 2.5 / 24, "2008-03-05",
       "07:05", "13:30", "02:30"},
      {QDate(1999, 12, 31), 0, (23 * 60 + 59) / 1440.0, 0, "1999-12-31", "00:00", "23:59", "00:00"},
      // A fraction a hair below the minute is that minute, as the millisecond rounding has it.
      {QDate(2010, 1, 1), 0.5 - 1e-10, 0.5, 0, "2010-01-01", "12:00", "12:00", "00:00"},
  };
  for (const auto& c : cases) {
    TVylet v;
    v.Datum = c.den;
    v.Od = c.od;
    v.Do = c.do_;
    v.CistyCas = c.cisty;
    v.Jmeno = U("O'B \"x\" \\ ;-- žluťoučký");
    v.Text = U("popis");
    v.Kolo = U("kolo");
    v.MaxRychlost = 55.5;
    const TVyletOnLine r = RadekVyletuOnLine(v);
    EXPECT_EQ(r.Datum, U(c.datum));
    EXPECT_EQ(r.CasOdjezdu, U(c.odjezd));
    EXPECT_EQ(r.CasPrijezdu, U(c.prijezd));
    EXPECT_EQ(r.Stp, U(c.stp));
    EXPECT_EQ(r.Nazev, v.Jmeno);
    EXPECT_EQ(r.Popis, U("popis"));
    EXPECT_EQ(r.Kolo, U("kolo"));
    EXPECT_EQ(r.Max, 55.5);
  }
}
