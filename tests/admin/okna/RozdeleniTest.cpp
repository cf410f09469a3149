/*
 * Checks the dialog that asks where to split a path, given as a distance from one of its two ends.
 * Rozdel types a text, picks the end, presses OK and returns the outcome as a TVysledek, which the
 * table test compares with the expected distance or message. A second test looks at what the
 * dialog shows on opening.
 */
#include "admin/okna/Rozdeleni.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "model/ScenarZprav.h"
#include "tests/route/OknaPomucky.h"

namespace {

// The distance counts from the first place, whichever end was picked, and means something only
// when potvrzeno is true.
struct TVysledek {
  bool potvrzeno;
  double vzdalenost;
  QList<TDotaz> zpravy;
};

// Types the text key by key into the field, picks the end and presses OK; a dialog still open
// after that is cancelled.
TVysledek Rozdel(TFRozdeleni& okno, double delka, const QString& text, bool odB) {
  TScenarZprav zpravy(FZprava);
  const bool potvrzeno = Spust(
      okno,
      [&okno, text, odB] {
        // Keys are sent one at a time because refusing or replacing a character happens as it is
        // typed; setText would go round that.
        for (const QChar z : text) Klavesa(okno.EDelka, 0, QString(z));
        (odB ? okno.RBMisto2 : okno.RBMisto1)->setChecked(true);
        okno.BOK->click();
      },
      [&] { return okno.Proved(QStringLiteral("Horní"), QStringLiteral("(17)"), delka); });
  return {potvrzeno, okno.Vzdalenost, zpravy.Dotazy()};
}

}  // namespace

TEST(Rozdeleni, DistanceFromEitherEndIsRefusedWhenEmptyOrBeyondThePath) {
  const TTextyRozdeleni texty;
  struct Case {
    const char* nazev;
    double delka;
    const char* text;
    bool odB;
    bool potvrzeno;
    double vzdalenost;
    QString zprava;
  };
  // A distance from the second place is taken from the length and rounded to three decimals: 2.5 -
  // 0.8 gives 1.7, and 1.2345 - 0.0001 = 1.2344 gives 1.234. Zero is accepted, the whole length is
  // not. In "1.2.5-" the second point and the sign are dropped, leaving 1.25.
  const Case cases[] = {
      {"from the first place", 2.5, "0.8", false, true, 0.8, {}},
      {"from the second place", 2.5, "0.8", true, true, 1.7, {}},
      {"turned round to metres", 1.2345, "0.0001", true, true, 1.234, {}},
      {"zero from the first place", 2.5, "0", false, true, 0, {}},
      {"zero from the second place", 1.2345, "0", true, true, 1.235, {}},
      {"a comma typed is a point", 2.5, "1,25", false, true, 1.25, {}},
      {"a second point and a sign are refused", 2.5, "1.2.5-", false, true, 1.25, {}},
      {"the whole length", 2.5, "2.5", false, false, 0, texty.DelkaCesty},
      {"beyond the end", 2.5, "7", true, false, 0, texty.DelkaCesty},
      {"empty", 2.5, "", false, false, 0, texty.NezadanaDelka},
      {"a lone point", 2.5, ".", false, false, 0, texty.NezadanaDelka},
      {"letters are refused as typed", 2.5, "ab", false, false, 0, texty.NezadanaDelka},
  };
  // One dialog serves the whole table, so Proved has to empty the field each time or the next text
  // would be added to the last.
  TFRozdeleni okno;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nazev);
    const TVysledek v = Rozdel(okno, c.delka, QString::fromUtf8(c.text), c.odB);
    EXPECT_EQ(v.potvrzeno, c.potvrzeno);
    if (c.potvrzeno) {
      EXPECT_NEAR(v.vzdalenost, c.vzdalenost, 1e-9);
    }
    if (c.zprava.isEmpty()) {
      EXPECT_TRUE(v.zpravy.isEmpty());
    } else {
      ASSERT_EQ(v.zpravy.size(), 1);
      EXPECT_EQ(v.zpravy[0].Text, c.zprava);
      EXPECT_EQ(v.zpravy[0].Titulek, FZprava.TitulekChyby);
    }
  }
}

TEST(Rozdeleni, EachCallShowsTheEndsAndTheLengthAndEmptiesTheField) {
  TFRozdeleni okno;
  QString pole, delka, a, b;
  bool prvniVybrane = false;
  // Leaves a text and the second end behind on purpose, so the test sees Proved reset them.
  okno.EDelka->setText(QStringLiteral("9"));
  okno.RBMisto2->setChecked(true);
  Spust(
      okno,
      [&] {
        pole = okno.EDelka->text();
        delka = okno.LDelkaCesty->text();
        a = okno.RBMisto1->text();
        b = okno.RBMisto2->text();
        prvniVybrane = okno.RBMisto1->isChecked();
        okno.grab().save(QStringLiteral("/tmp/admin_rozdeleni.png"));
        okno.BStorno->click();
      },
      [&] { return okno.Proved(QStringLiteral("Horní"), QStringLiteral("(17)"), 1.0 / 3); });
  EXPECT_TRUE(pole.isEmpty());
  // One third is shown with 15 significant digits, not cut to metres.
  EXPECT_EQ(delka, QStringLiteral("0.333333333333333"));
  EXPECT_EQ(a, QString::fromUtf16(u"Horní"));
  EXPECT_EQ(b, QStringLiteral("(17)"));
  EXPECT_TRUE(prvniVybrane);
  EXPECT_EQ(okno.objectName(), QStringLiteral("FRozdeleni"));
  EXPECT_EQ(okno.windowTitle(), QString::fromUtf16(u"Rozdělení cesty místem"));
}
