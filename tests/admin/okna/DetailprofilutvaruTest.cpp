/*
 * Checks a dialog that edits one point, either of a path's profile or of its geographic shape, by
 * driving it through its widgets. A test puts text into E1 and E2 and a notation into CZapis
 * before the dialog runs. Inside the run a step reads or types into the fields of Zapis, which
 * show the same coordinates in degrees and minutes or in degrees, minutes and seconds. Typing
 * there flows back to E1 and E2, which hold the decimal values. What a step sees is mostly copied
 * to locals and compared after the dialog has closed.
 */
#include "admin/okna/Detailprofilutvaru.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "admin/okna/ZapisPolohy.h"
#include "model/ScenarZprav.h"
#include "tests/route/OknaPomucky.h"

namespace {

// Texts of the eight fields in view order, latitude before longitude; s1 and s2 stay empty in the
// minutes notation, which has no seconds field.
struct TZobrazeno {
  QString d1, m1, s1, h1, d2, m2, s2, h2;
};

// Runs the dialog on a geographic point in the notation given and reads its views.
bool Proved(TFProfilTvar& okno, bool tvar, bool uprava, std::function<void()> krok) {
  return Spust(okno, krok, [&] { return okno.Proved(tvar, uprava); });
}

QString Text(const QComboBox* c) { return c->currentText(); }

}  // namespace

TEST(TFProfilTvar, ViewsShowTheDecimalValuesInEachNotation) {
  struct Case {
    const char* sirka;
    const char* delka;
    int zapis;
    TZobrazeno ocekavane;  // minutes: degrees and minutes; seconds: all three parts
  };
  // 14.123456 has 0.123456 * 60 = 7.40736 minutes, shown with four decimals in latitude (7.4074)
  // and two in longitude (7.41); the remaining 0.40736 * 60 gives 24.44 seconds. For 50.99999999
  // the seconds come to about 59.99996 and round to 60.00 without a carry into the minutes. The
  // sign of a negative value shows just in the hemisphere text, so -0.5 reads 0 degrees 30 minutes
  // with j.š. or z.d., and zero counts as north and east.
  const Case cases[] = {
      {"50.5", "14.123456", 1, {"50", "30.0000", "", "s.š.", "14", "7.41", "", "v.d."}},
      {"50.5", "14.123456", 2, {"50", "30", "0.00", "s.š.", "14", "7", "24.44", "v.d."}},
      {"14.123456", "-0.5", 1, {"14", "7.4074", "", "s.š.", "0", "30.00", "", "z.d."}},
      {"50.99999999", "0", 2, {"50", "59", "60.00", "s.š.", "0", "0", "0.00", "v.d."}},
      {"-0.5", "0", 2, {"0", "30", "0.00", "j.š.", "0", "0", "0.00", "v.d."}},
  };
  for (const auto& c : cases) {
    TFProfilTvar okno;
    okno.CZapis->setCurrentIndex(c.zapis);
    okno.E1->setText(QString::fromUtf8(c.sirka));
    okno.E2->setText(QString::fromUtf8(c.delka));
    TZobrazeno z;
    bool panely = false;
    Proved(okno, true, true, [&] {
      const TZapisPolohy& p = *okno.Zapis;
      if (c.zapis == 1)
        z = {p.ESirka5->text(), p.ESirka6->text(), "", Text(p.CSirka7),
             p.EDelka5->text(), p.EDelka6->text(), "", Text(p.CDelka7)};
      else
        z = {p.ESirka1->text(), p.ESirka2->text(), p.ESirka3->text(), Text(p.CSirka4),
             p.EDelka1->text(), p.EDelka2->text(), p.EDelka3->text(), Text(p.CDelka4)};
      // Visibility has to be read inside the step, because isVisible() is false for a child of a
      // closed window. One panel is up at a time, chosen by the notation.
      panely = !okno.PDesetiny->isVisible() && okno.PMinuty->isVisible() == (c.zapis == 1) &&
               okno.PVteriny->isVisible() == (c.zapis == 2);
    });
    const TZobrazeno& o = c.ocekavane;
    EXPECT_EQ(QStringList({z.d1, z.m1, z.s1, z.h1, z.d2, z.m2, z.s2, z.h2}),
              QStringList({o.d1, o.m1, o.s1, o.h1, o.d2, o.m2, o.s2, o.h2}))
        << c.sirka << " " << c.delka;
    EXPECT_TRUE(panely) << c.sirka;
  }
}

TEST(TFProfilTvar, TypingInAViewRewritesTheDecimalField) {
  struct Case {
    int zapis;
    std::function<void(TZapisPolohy&)> piste;
    const char* e1;
    const char* e2;
  };
  // The first row is 49 + 59/60 + 59.99/3600 = 49.9999972, negated by the second hemisphere item
  // and written with six decimals. Minutes above 59 are carried: 50 + 75/60 = 51.25. A cleared
  // minutes field counts as zero, and the axis that isn't typed into keeps its starting 0.0.
  const Case cases[] = {
      {2,
       [](TZapisPolohy& p) {
         p.ESirka1->setText("49");
         p.ESirka2->setText("59");
         p.ESirka3->setText("59.99");
         p.CSirka4->setCurrentIndex(1);
       },
       "-49.999997", "0.0"},
      {1,
       [](TZapisPolohy& p) {
         p.ESirka5->setText("50");
         p.ESirka6->setText("75");
       },
       "51.250000", "0.0"},
      {1,
       [](TZapisPolohy& p) {
         p.EDelka5->setText("14");
         p.EDelka6->clear();
         p.CDelka7->setCurrentIndex(1);
       },
       "0.0", "-14.000000"},
      {2, [](TZapisPolohy& p) { p.EDelka1->setText("95"); }, "0.0", "95.000000"},
  };
  for (const auto& c : cases) {
    TFProfilTvar okno;
    okno.CZapis->setCurrentIndex(c.zapis);
    QString e1, e2;
    EXPECT_TRUE(Proved(okno, true, false, [&] {
      c.piste(*okno.Zapis);
      // Read before OK, so the rewrite has to happen while typing and not on confirmation.
      e1 = okno.E1->text();
      e2 = okno.E2->text();
      okno.BOKClick();
    }));
    EXPECT_EQ(e1, c.e1);
    EXPECT_EQ(e2, c.e2);
  }
}

TEST(TFProfilTvar, ANewPointStartsAtZeroWithTheFocusInTheFirstShownField) {
  struct Case {
    int zapis;
    const char* fokus;
  };
  for (const Case& c : {Case{0, "E1"}, Case{1, "ESirka5"}, Case{2, "ESirka1"}}) {
    TFProfilTvar okno;
    okno.CZapis->setCurrentIndex(c.zapis);
    // Text left in the field beforehand must be dropped for a new point, which starts from 0.0.
    okno.E1->setText("49.1");
    QString fokus, e1, e2, minuty;
    Proved(okno, true, false, [&] {
      fokus = okno.focusWidget() ? okno.focusWidget()->objectName() : "";
      e1 = okno.E1->text();
      e2 = okno.E2->text();
      // The minutes fields are filled whichever notation is chosen, even while their panel is
      // hidden.
      minuty = okno.Zapis->ESirka5->text() + " " + okno.Zapis->ESirka6->text();
    });
    EXPECT_EQ(fokus, c.fokus);
    EXPECT_EQ(e1, "0.0");
    EXPECT_EQ(e2, "0.0");
    EXPECT_EQ(minuty, "0 0.0000");
  }
}

TEST(TFProfilTvar, CaptionsLabelsAndPanelsByKindOfPoint) {
  struct Case {
    bool tvar;
    bool uprava;
    const char16_t* titulek;
    const char16_t* l1;
    const char16_t* l2;
  };
  const Case cases[] = {
      {false, true, u"Úprava bodu profilu cesty", u"Vzdálenost (X)", u"Nadmořská výška (Y)"},
      {false, false, u"Nový bod profilu cesty", u"Vzdálenost (X)", u"Nadmořská výška (Y)"},
      {true, true, u"Úprava bodu tvaru cesty", u"Zeměpisná šířka (Y)", u"Zeměpisná délka (X)"},
      {true, false, u"Nový bod tvaru cesty", u"Zeměpisná šířka (Y)", u"Zeměpisná délka (X)"},
  };
  for (const auto& c : cases) {
    TFProfilTvar okno;
    // A profile point shows its decimal fields whatever the notation.
    okno.CZapis->setCurrentIndex(2);
    okno.E1->setText("1.5");
    okno.E2->setText("300");
    QString titulek, l1, l2;
    bool zapis = false, desetiny = false;
    Proved(okno, c.tvar, c.uprava, [&] {
      titulek = okno.windowTitle();
      l1 = okno.L1->text();
      l2 = okno.L2->text();
      zapis = okno.CZapis->isVisible() && okno.LZapis->isVisible();
      desetiny = okno.PDesetiny->isVisible() && !okno.PVteriny->isVisible();
    });
    EXPECT_EQ(titulek, QString::fromUtf16(c.titulek));
    EXPECT_EQ(l1, QString::fromUtf16(c.l1));
    EXPECT_EQ(l2, QString::fromUtf16(c.l2));
    EXPECT_EQ(zapis, c.tvar);
    EXPECT_EQ(desetiny, !c.tvar);
  }
}

TEST(TFProfilTvar, OkKeepsWhatIsTypedStornoAndCloseReturnFalse) {
  struct Case {
    const char* tlacitko;
    bool vysledek;
  };
  for (const Case& c : {Case{"BOK", true}, Case{"BStorno", false}, Case{nullptr, false}}) {
    TFProfilTvar okno;
    okno.E1->setText("1.5");
    okno.E2->setText("300");
    const bool vysledek = Proved(okno, false, true, [&] {
      okno.E1->setText("");  // unchecked: OK takes even an empty field
      if (c.tlacitko) Prvek<QPushButton>(okno, c.tlacitko)->click();
    });
    EXPECT_EQ(vysledek, c.vysledek) << (c.tlacitko ? c.tlacitko : "close");
    // Storno and closing don't bring back the earlier text, so a caller has to go by the returned
    // value before it reads E1 and E2.
    EXPECT_EQ(okno.E1->text(), "");
  }
}

TEST(TFProfilTvar, KeysInTheNumericFields) {
  TFProfilTvar okno;
  Proved(okno, true, false, [&] {
    okno.E1->clear();
    // The comma becomes a point; the later separators, the minus in the middle and the letter are
    // dropped, which leaves 1.52.
    for (const char* z : {"1", ",", "5", ".", "-", "a", ",", "2"})
      Klavesa(okno.E1, 0, QString::fromLatin1(z));
    EXPECT_EQ(okno.E1->text(), "1.52");
    // A lone "." becomes "0.".
    okno.E2->clear();
    Klavesa(okno.E2, 0, ".");
    EXPECT_EQ(okno.E2->text(), "0.");
    EXPECT_EQ(okno.E2->cursorPosition(), 2);
    okno.CZapis->setCurrentIndex(2);
    okno.Zapis->ESirka1->clear();
    // Degrees are whole in the seconds notation, so both separators are refused along with the
    // letter.
    for (const char* z : {"4", ".", ",", "x", "9"}) Klavesa(okno.Zapis->ESirka1, 0, z);
    EXPECT_EQ(okno.Zapis->ESirka1->text(), "49");
  });
}

TEST(TFProfilTvar, AnEmptyDecimalFieldIsReportedAndKeepsTheDecimalPanel) {
  // One scripted answer for each of the two messages expected below.
  TScenarZprav zpravy(FZprava, {TFZprava::OK, TFZprava::OK});
  TFProfilTvar okno;
  okno.E1->setText("");
  okno.E2->setText("14");
  // Not shown at all: a shown dialog would wait here for a user.
  EXPECT_FALSE(okno.Proved(true, true));
  ASSERT_EQ(zpravy.Dotazy().size(), 1);

  okno.E1->setText("50");
  Proved(okno, true, true, [&] {
    // With E1 empty the switch can't be made: a message comes, CZapis returns to 0, and ESirka5
    // keeps the 50 it got when the dialog opened.
    okno.E1->clear();
    okno.CZapis->setCurrentIndex(1);
    EXPECT_EQ(okno.CZapis->currentIndex(), 0);
    EXPECT_TRUE(okno.PDesetiny->isVisible());
    EXPECT_FALSE(okno.PMinuty->isVisible());
    EXPECT_EQ(okno.Zapis->ESirka5->text(), "50");
  });
  EXPECT_EQ(zpravy.Dotazy().size(), 2);
}

TEST(TFProfilTvar, LooksRightInEachNotation) {
  const QString slozka = QDir::temp().filePath("lyzotrak-okna");
  QDir().mkpath(slozka);
  for (int zapis = 0; zapis < 3; ++zapis) {
    TFProfilTvar okno;
    okno.CZapis->setCurrentIndex(zapis);
    okno.E1->setText("50.088056");
    okno.E2->setText("-14.420833");
    Proved(okno, true, true, [&] {
      // The pictures are meant to be looked at; what is checked here is that each one could be
      // saved.
      EXPECT_TRUE(okno.grab().save(slozka + QStringLiteral("/FProfilTvar%1.png").arg(zapis)));
    });
  }
}
