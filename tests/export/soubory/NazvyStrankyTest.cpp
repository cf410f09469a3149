/*
 * Checks how the file name chosen for a page, the same-name switch and the diary flag together
 * give the page's final path, its base name, the folders of icons and images, and the prefix of
 * the image links. Each row of the table is one call with fresh options.
 */
#include <gtest/gtest.h>

#include "export/soubory/NazvyStranky.h"
#include "export/soubory/VolbyHtml.h"

namespace {

// An ending .htm or .HTML is kept and left out of the base name. "/w/trasa.txt" has neither, so
// .htm is added to it and the base stays "trasa.txt".
TEST(NazvyStranky, DeriveThePageItsBaseNameAndItsFoldersFromTheChosenName) {
  struct Case {
    const char* soubor;
    bool stejny, denik;
    const char *stranka, *zaklad, *ikony, *obrazky, *odkaz;
  } cases[] = {
      {"/w/Trasa.HTML", false, false, "/w/Trasa.HTML", "Trasa", "/w/Obrazky/", "/w/Obrazky/",
       "Obrazky/"},
      {"/w/Trasa.HTML", true, false, "/w/Trasa.HTML", "Trasa", "/w/Trasa/", "/w/Trasa/", "Trasa/"},
      {"/w/trasa.txt", false, false, "/w/trasa.txt.htm", "trasa.txt", "/w/Obrazky/", "/w/Obrazky/",
       "Obrazky/"},
      {"/w/a.htm", false, false, "/w/a.htm", "a", "/w/Obrazky/", "/w/Obrazky/", "Obrazky/"},
      // A diary's route page: named folder always, one level up; images beside the page.
      {"/w/d/2008/2008-05-17.htm", true, true, "/w/d/2008/2008-05-17.htm", "2008-05-17",
       "/w/d/2008/../Obrazky/", "/w/d/2008/", ""},
  };
  for (const Case& c : cases) {
    TVolbyHtml v;
    v.StejnyNazev = c.stejny;
    const TNazvyStranky n = NazvyStranky(QString::fromUtf8(c.soubor), v, c.denik);
    EXPECT_EQ(n.Stranka, QString::fromUtf8(c.stranka)) << c.soubor;
    EXPECT_EQ(n.Zaklad, QString::fromUtf8(c.zaklad)) << c.soubor;
    EXPECT_EQ(n.SlozkaIkon, QString::fromUtf8(c.ikony)) << c.soubor;
    EXPECT_EQ(n.SlozkaObrazku, QString::fromUtf8(c.obrazky)) << c.soubor;
    EXPECT_EQ(n.OdkazObrazku, QString::fromUtf8(c.odkaz)) << c.soubor;
  }
}

}  // namespace
