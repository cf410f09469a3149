/*
 * Shapes are exported to text and checked three ways: the exact bytes of the lines, the file name
 * chosen, and the result of a write that cannot succeed. The first test also reads its file back
 * and exports it again, so that writer and reader are held to the same format.
 */
#include "admin/ExportTvaru.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/Body.h"
#include "tests/model/OblastPomucky.h"

TEST(ExportTvaru, LinesHoldSixDecimalsAndReadBackTheSame) {
  TBody body;
  // Points are given as x, y but written latitude first. 15.1234565 must round to 15.123457 and
  // -49.0000004 keep its sign and zeros.
  for (const TBod& b : {TBod{14, 50.12}, TBod{15.1234565, -49.0000004}, TBod{-0.5, 0.25}})
    body.Pridej(new TBod(b));
  EXPECT_EQ(TextTvaru(body), QByteArray("  50.120000,  14.000000,\r\n  -49.000000,  15.123457,\r\n"
                                        "  0.250000,  -0.500000,\r\n"));

  QTemporaryDir slozka;
  QString chyba;
  ASSERT_TRUE(UlozTvar(slozka.filePath("tvar"), body, chyba)) << chyba.toStdString();
  const QByteArray prvni = CtiSoubor(slozka.filePath("tvar.txt"));
  TBody zpet;
  ASSERT_TRUE(zpet.NactiBodyZeSouboru(slozka.filePath("tvar.txt"), true, chyba));
  ASSERT_EQ(zpet.Pocet(), 3);
  // Values already rounded to six decimals must not shift on a second export.
  ASSERT_TRUE(UlozTvar(slozka.filePath("znovu.TXT"), zpet, chyba));
  EXPECT_EQ(CtiSoubor(slozka.filePath("znovu.TXT")), prvni);
}

TEST(ExportTvaru, TxtIsAddedOnlyWhereTheNameLacksIt) {
  EXPECT_EQ(SouborTvaru("a"), QString("a.txt"));
  EXPECT_EQ(SouborTvaru("a.TxT"), QString("a.TxT"));
  EXPECT_EQ(SouborTvaru("a.txt.bak"), QString("a.txt.bak.txt"));
}

TEST(ExportTvaru, FailedWriteSaysWhyAndLeavesNoFile) {
  TBody body;
  body.Pridej(new TBod{14, 50});
  QString chyba;
  EXPECT_FALSE(UlozTvar(QStringLiteral("/nonexistent/folder/tvar"), body, chyba));
  EXPECT_FALSE(chyba.isEmpty());
  EXPECT_FALSE(QFile::exists(QStringLiteral("/nonexistent/folder/tvar.txt")));
}
