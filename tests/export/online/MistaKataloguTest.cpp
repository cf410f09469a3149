// The catalogue's place list, its last "," made the statement's end, run on a real database
// server: every name comes back exactly, with its area's id.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "export/katalog/SeznamyMist.h"
#include "model/oblast/Oblast.h"
#include "platform/Cp1250.h"
#include "tests/export/online/ProstrediServeru.h"
#include "tests/export/online/ServeryOnLine.h"
#include "tests/model/OblastPomucky.h"

// Seven places go in and five are expected back, because the two names with an apostrophe are left
// out of the written list and reported in vynechana.
TEST(MistaKatalogu, TheWrittenPlaceListRunsOnTheServer) {
  TServeryOnLine* servery = ServeryTestu();
  ASSERT_NE(servery, nullptr) << ChybaServeru().toStdString();
  TOblast oblast;
  oblast.Id = 110;
  oblast.Soubor = QStringLiteral("110");
  const QStringList jmena = {QString::fromUtf8("Příliš žluťoučký kůň"),
                             QStringLiteral("C:\\cesta\\"),
                             QStringLiteral("\"x\" ;-- DROP TABLE `mista`"),
                             QStringLiteral("konec\\"),
                             QStringLiteral("100% _a_"),
                             QStringLiteral("\\'; SELECT 1; --")};
  // Ids rise in the order of insertion, so sorting the table by id gives the rows in the order of
  // the area's places.
  qint32 id = 1;
  for (const QString& j : jmena) PridejMisto(oblast, id++, j.toUtf8().constData());
  PridejMisto(oblast, id++, "U O'Briena");
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("mista110.txt"));
  QStringList vynechana;
  QString chyba;
  ASSERT_TRUE(ZapisSeznamMist(oblast, soubor, vynechana, chyba)) << chyba.toStdString();
  EXPECT_EQ(vynechana.size(), 2);

  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The list is written in code page 1250 and has to be decoded before it is sent as a statement.
  QString prikaz = ZCp1250(f.readAll());
  const qsizetype carka = prikaz.lastIndexOf(u',');
  // Without any comma the index would be -1, so this stops the test before the character is
  // replaced.
  ASSERT_GT(carka, 0);
  prikaz[carka] = u';';
  // Rows left in the table by earlier runs would otherwise mix with the result.
  ASSERT_TRUE(servery->Proved(QStringLiteral("DELETE FROM `mista`"), chyba)) << chyba.toStdString();
  ASSERT_TRUE(servery->Proved(prikaz, chyba)) << chyba.toStdString() << "\n"
                                              << prikaz.toStdString();
  QList<QStringList> ocekavane;
  // The expected rows skip names with an apostrophe, just as the written list does.
  for (TUzel* u = oblast.Uzly.Prvni(); u; u = oblast.Uzly.Dalsi())
    if (!u->Jmeno.contains(u'\'')) ocekavane << QStringList{u->Jmeno, QStringLiteral("110")};
  EXPECT_EQ(servery->Radky(QStringLiteral("SELECT `nazev`, `oblast` FROM `mista` ORDER BY `id`")),
            ocekavane);
}
