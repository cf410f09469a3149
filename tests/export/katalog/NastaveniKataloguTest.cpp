/*
 * Checks where catalogue export settings come from. Defaults are built from a base folder, then a
 * settings store is laid over them key by key. The last check turns a map folder and an area
 * header into one picture path.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "export/katalog/NastaveniKatalogu.h"
#include "model/HlavickaOblasti.h"
#include "platform/Registr.h"

TEST(NastaveniKatalogu, DefaultsLieInTheCatalogueFolderAndTheStoreOverridesThem) {
  const TNastaveniKatalogu v = TNastaveniKatalogu::Vychozi(QStringLiteral("/p/"));
  EXPECT_EQ(v.CestaMapyDetailu, QStringLiteral("/p/Katalog/map"));
  EXPECT_EQ(v.CestaMapyOblasti, QStringLiteral("/p/Katalog/obl"));
  EXPECT_EQ(v.SouborMist, QStringLiteral("/p/Katalog/mista.csv"));
  EXPECT_EQ(v.SouborInfoOblasti, QStringLiteral("/p/Katalog/data.txt"));
  EXPECT_EQ(v.CestaSeznamuMist, QStringLiteral("/p/Katalog/mista"));
  EXPECT_EQ(v.SouborZnamek, QStringLiteral("/p/Katalog/tz_08-11-30a.csv"));
  EXPECT_EQ(v.SouborMapyCR, QStringLiteral("/p/Katalog/mapacr.bmp"));
  EXPECT_EQ(v.SouborMapySR, QStringLiteral("/p/Katalog/mapasr.bmp"));

  QTemporaryDir slozka;
  // The store is an ini file in a temporary folder, so the test leaves nothing behind.
  TRegistr registr(QStringLiteral("Software\\Test"), slozka.filePath(QStringLiteral("r.ini")));
  // Only this key is stored, so SouborMapySR must still equal the default below.
  registr.ZapisText(SekceKatalogu, QStringLiteral("SouborMist"), QStringLiteral("/jinde/m.csv"));
  const TNastaveniKatalogu n = TNastaveniKatalogu::Nacti(registr, QStringLiteral("/p/"));
  EXPECT_EQ(n.SouborMist, QStringLiteral("/jinde/m.csv"));
  EXPECT_EQ(n.SouborMapySR, v.SouborMapySR);

  THlavickaOblasti spojena;
  // For joined areas the first number before the semicolon names the picture: 110;111 gives
  // map110.jpg.
  spojena.Soubor = QStringLiteral("110;111");
  EXPECT_EQ(CestaOblasti(v.CestaMapyDetailu, spojena, QStringLiteral(".jpg")),
            QStringLiteral("/p/Katalog/map110.jpg"));
}
