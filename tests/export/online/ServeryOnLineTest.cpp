// The test servers themselves: a server started while another test program runs its own must
// leave that one's files alone.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/export/online/ServeryOnLine.h"

TEST(ServeryOnLine, AServerStartedLeavesTheTemporaryTablesOfOthersAlone) {
  // The machine's temporary folder, holding a temporary table of another server.
  QTemporaryDir spolecna;
  ASSERT_TRUE(spolecna.isValid());
  QFile cizi(spolecna.filePath(QStringLiteral("#sql-temptable-1a2b-3-4.MAI")));
  ASSERT_TRUE(cizi.open(QIODevice::WriteOnly));
  cizi.close();
  const QByteArray puvodni = qgetenv("TMPDIR");
  qputenv("TMPDIR", spolecna.path().toLocal8Bit());
  QString chyba;
  bool spusteno = false;
  {
    TServeryOnLine servery;
    spusteno = servery.Spust(chyba);
  }
  if (puvodni.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", puvodni);
  ASSERT_TRUE(spusteno) << chyba.toStdString();
  EXPECT_TRUE(cizi.exists());
}
