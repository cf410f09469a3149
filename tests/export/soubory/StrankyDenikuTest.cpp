/*
 * Builds the pages of a trip diary piece by piece and compares the markup: the head of a year
 * page, one line per trip, and the index with its yearly sums. Each function appends to a
 * TStrankaHtml given to it, so each case starts with an empty one.
 */
#include <gtest/gtest.h>

#include "export/soubory/StrankaHtml.h"
#include "export/soubory/StrankyDeniku.h"
#include "export/soubory/VolbyHtml.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Year pages lie one folder below the diary page, hence "../" before its name, and the "#" in that
// name becomes %23 while accented letters stay. The year being shown is linked like the others.
TEST(StrankyDeniku, AYearPageLinksEveryYearAndHasAWidthRuleOnlyWhenFixed) {
  for (const bool pevna : {true, false}) {
    TVolbyHtml volby;
    volby.PevnaSirka = pevna;
    TStrankaHtml s;
    ZacniStrankuRoku(volby, 2008, U("Můj deník#1.htm"), {2009, 2008, 2006}, s);
    const QString text = s.Text();
    EXPECT_TRUE(
        text.contains(U("<p><a href='../Můj deník%231.htm'>Úvod</a> \n"
                        "<a href='2009.htm'>2009</a> <a href='2008.htm'>2008</a> "
                        "<a href='2006.htm'>2006</a> </p>\n<h1>Výlety v roce 2008</h1>\n")));
    EXPECT_TRUE(text.endsWith(pevna ? U("<table style='border: 0px; width: 100%;'>\n")
                                    : U("<table style='border: 0px;'>\n")));
  }
}

// Whatever a trip lacks leaves no trace: without a link the date is plain text, and a length of 0
// gives no kilometres. The separating strip comes before later trips only. A length of 24.5 rounds
// to 25, and markup in the name or description is shown as text.
TEST(StrankyDeniku, TripLinesShowWhatTheTripHas) {
  struct Case {
    const char* nazev;
    TRadekVyletu radek;
    const char* text;
  } cases[] = {
      {"a first trip without a route or description",
       {true, QDate(2008, 3, 2), U("Trasa"), {}, 0, {}, {}},
       "  <tr><td><h3>2.3.2008 Trasa  </h3>&nbsp;</td></tr>\n"},
      {"a later trip with its route, kilometres half away from zero, pictures and a text kept text",
       {false,
        QDate(2008, 5, 17),
        U("<b>Okruh</b>"),
        U("./2008/2008-05-17-2.htm"),
        24.5,
        {U("./Obrazky/LVVylety2.jpg")},
        U("Sníh & 'led'")},
       "  <tr style='height: 5px; background-color: #BCEBF8;'><td></td></tr>\n"
       "  <tr><td><h3><a href='./2008/2008-05-17-2.htm'>17.5.2008</a> &lt;b&gt;Okruh&lt;/b&gt; "
       "(25&nbsp;km) <img src='./Obrazky/LVVylety2.jpg'>  </h3>Sníh &amp; 'led'<br></td></tr>\n"},
  };
  for (const Case& c : cases) {
    TStrankaHtml s;
    ZapisRadekVyletu(TVolbyHtml(), c.radek, s);
    EXPECT_EQ(s.Text().toStdString(), std::string(c.text)) << c.nazev;
  }
}

TEST(StrankyDeniku, TheIndexShowsTheChosenSumsAndEndsCentred) {
  TStrankaHtml s;
  // The three switches stand for distance, climb and descent. With the middle one off, both its
  // heading and the value 300.4 are missing. The distance 12.5 becomes 13, and a descent of 0 is
  // still printed because its column is on.
  ZapisIndex(TVolbyHtml(), U("Deník výletů"), U("web"), {{2008, 3, 12.5f, 300.4f, 0}},
             {true, false, true}, s);
  const QString text = s.Text();
  EXPECT_TRUE(text.contains(U("<th>Vzdálenost</th>\n  <th>Dolů</th>\n  <tr>\n")));
  EXPECT_FALSE(text.contains(U("Nahoru")));
  EXPECT_TRUE(
      text.contains(U("    <td><a href='./web/2008.htm'>2008</a></td>\n"
                      "    <td style='text-align: right;'>3</td>\n"
                      "    <td style='text-align: right;'>13&nbsp;km</td>\n"
                      "    <td style='text-align: right;'>0&nbsp;m</td>\n  </tr>\n")));
  EXPECT_TRUE(
      text.endsWith(U("</table>\n<p align='center'>"
                      "<strong>Vygenerováno počítačovým programem Lyzotrak, "
                      "<a href=https://lyzotrak.example/>Lyzotrak na webu</a></strong>"
                      "</p>\n</div>\n</body>\n</html>\n")));
}
