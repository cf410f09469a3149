/*
 * Writes the head of a page with chosen options and looks for the style rules that should or
 * should not be there, then checks the footer. Hlavicka does the writing into an empty page and
 * returns its text; the tests search for whole lines, so indentation counts too.
 */
#include <gtest/gtest.h>

#include "export/soubory/StrankaHtml.h"
#include "export/soubory/VolbyHtml.h"
#include "export/soubory/ZahlaviHtml.h"

namespace {

QString Hlavicka(const TVolbyHtml& v, const QString& titulek = QStringLiteral("T")) {
  TStrankaHtml s;
  ZapisHlavicku(v, titulek, s);
  return s.Text();
}

TEST(ZapisHlavicku, TheContentAreaRulesFollowTheWidthAndCentringSwitches) {
  const QString sirka = QStringLiteral("         width: 771px;\n");
  // The left margin is half the width of 771, rounded down to 385, which brings the middle of the
  // area to the middle of the window.
  const QString stred =
      QStringLiteral("         position: relative; left: 50%; margin-left: -385px;\n");
  const QString text = QStringLiteral("         text-align: center;\n");
  const QString okraje = QStringLiteral("           margin: 0px auto;\n");
  struct Case {
    bool pevna, plochu, obsah;
    bool vSirka, vStred, vText;
  } cases[] = {
      {true, true, true, true, true, true},       {false, true, true, false, false, true},
      {true, false, true, true, false, true},     {true, true, false, true, true, false},
      {false, false, false, false, false, false},
  };
  // Centring the area needs a fixed width too: with the width switch off, the second row expects
  // no position rule although centring is on. Centred content brings two rules, the text alignment
  // and the automatic margins, and both depend on that switch alone.
  for (const Case& c : cases) {
    TVolbyHtml v;
    v.SirkaPlochy = 771;
    v.PevnaSirka = c.pevna;
    v.CentrovatPlochu = c.plochu;
    v.CentrovatObsah = c.obsah;
    const QString h = Hlavicka(v);
    EXPECT_EQ(h.contains(sirka), c.vSirka) << c.pevna << c.plochu << c.obsah;
    EXPECT_EQ(h.contains(stred), c.vStred) << c.pevna << c.plochu << c.obsah;
    EXPECT_EQ(h.contains(text), c.vText) << c.pevna << c.plochu << c.obsah;
    EXPECT_EQ(h.contains(okraje), c.vText) << c.pevna << c.plochu << c.obsah;
  }
}

TEST(ZapisHlavicku, TheTripLinesTakeTheFourthFontAndTheTitleStaysText) {
  TVolbyHtml v;
  // The fonts count from 0, so index 3 is the h3 heading. The colour 255 has only its red byte set
  // and must come out as FF0000.
  v.Font[3] = QStringLiteral("georgia");
  v.Velikost[3] = 14;
  v.Barva[3] = 255;
  const QString h = Hlavicka(v, QStringLiteral("<b>A & B</b>"));
  EXPECT_TRUE(
      h.contains(QStringLiteral("    h3 {font-weight: bold;\n        color: #FF0000;\n"
                                "        font-family: georgia;\n"
                                "        margin-bottom: 0px;\n"
                                "        font-size: 14pt;}\n")));
  EXPECT_TRUE(h.contains(QStringLiteral("  <title>&lt;b&gt;A &amp; B&lt;/b&gt;</title>\n")));
  EXPECT_TRUE(h.endsWith(QStringLiteral("</head>\n\n")));
}

// The argument chooses only the alignment of the paragraph.
TEST(Paticka, NamesTheProgramPlainOrCentred) {
  EXPECT_TRUE(Paticka(false).startsWith(QStringLiteral("<p><strong>")));
  EXPECT_TRUE(Paticka(true).startsWith(QStringLiteral("<p align='center'><strong>")));
  EXPECT_TRUE(Paticka(false).contains(QStringLiteral("Lyzotrak, <a href=https://")));
}

}  // namespace
