// Saves cut short: a process saving a sample area, its media and stored routes over and over,
// killed at random moments, leaves every file and backup whole and readable, and the next save
// leaves no temporaries behind.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "model/ZapisSouboru.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/model/VzoroveOblasti.h"

namespace {

bool UlozVse(TOblast& o) { return o.Uloz() && o.UlozTrasy(nullptr, 0); }

// Every name in the area folder and its backup folder.
QStringList Soubory() {
  QStringList jmena = QDir(SlozkaOblasti()).entryList(QDir::Files | QDir::Hidden);
  for (const QString& jmeno : QDir(SlozkaZaloh()).entryList(QDir::Files | QDir::Hidden))
    jmena << QStringLiteral("Zaloha/") + jmeno;
  jmena.sort();
  return jmena;
}

TEST(PrerusenaUlozeni, KilledSavesLeaveEveryFileAndBackupWholeAndNoTemporaries) {
  const TSlozkaTestu slozka;
  ZkopirujVzor("110");
  const std::unique_ptr<TOblast> oblast = CtiVzor("110", true);
  ASSERT_TRUE(oblast->NactiTrasy(QString(), nullptr, nullptr, 100).Precteno);
  ASSERT_TRUE(oblast->ZalohovatOblast && oblast->ZalohovatTrasy);
  ASSERT_TRUE(UlozVse(*oblast));

  const QStringList jmena = Soubory();
  ASSERT_EQ(jmena, (QStringList{"110.dat", "110.lzk", "110.obl", "Zaloha/110.dat", "Zaloha/110.lzk",
                                "Zaloha/110.obl"}));
  QList<QByteArray> obsah;
  for (const QString& jmeno : jmena) obsah << CtiSoubor(SlozkaOblasti() + jmeno);
  const QFileDevice::Permissions prava = QFileInfo(SlozkaOblasti() + "110.obl").permissions();

  // Each round kills within the first saves; the check reads little more than the files.
  constexpr int Kolu = 150;
  for (int kolo = 0; kolo < Kolu; ++kolo) {
    const pid_t dite = fork();
    ASSERT_GE(dite, 0);
    if (dite == 0) {
      for (;;) UlozVse(*oblast);
    }
    usleep(useconds_t(QRandomGenerator::global()->bounded(500, 12000)));
    kill(dite, SIGKILL);
    int stav = 0;
    ASSERT_EQ(waitpid(dite, &stav, 0), dite);
    for (qsizetype i = 0; i < jmena.size(); ++i) {
      const QString cesta = SlozkaOblasti() + jmena[i];
      ASSERT_TRUE(QFile::exists(cesta)) << "round " << kolo << ": " << jmena[i].toStdString();
      ASSERT_EQ(CtiSoubor(cesta), obsah[i]) << "round " << kolo << ": " << jmena[i].toStdString();
      ASSERT_EQ(QFileInfo(cesta).permissions(), prava)
          << "round " << kolo << ": " << jmena[i].toStdString();
    }
  }

  ASSERT_TRUE(UlozVse(*oblast));
  EXPECT_EQ(Soubory(), jmena);
}

TEST(PrerusenaUlozeni, SaveRemovesOnlyTheTemporariesOfItsOwnFile) {
  struct Case {
    const char* jmeno;
    bool smazat;
  } const cases[] = {
      {"110.obl.Ab12Cd", true},   {"110.obl.zzzzzz", true},  {"110.obl.Ab12C", false},
      {"110.obl.Ab12Cde", false}, {"110.obl.Ab-2Cd", false}, {"110.obl.bak", false},
      {"111.obl.Ab12Cd", false},  {"110.dat.Ab12Cd", false}, {"x110.obl.Ab12Cd", false},
  };
  const TSlozkaTestu slozka;
  for (const Case& c : cases) ZapisSoubor(SlozkaOblasti() + c.jmeno, "zbytek");
  QString chyba;
  ASSERT_TRUE(UlozCele(SlozkaOblasti() + "110.obl", "obsah", chyba)) << chyba.toStdString();
  EXPECT_EQ(CtiSoubor(SlozkaOblasti() + "110.obl"), "obsah");
  for (const Case& c : cases)
    EXPECT_EQ(QFile::exists(SlozkaOblasti() + c.jmeno), !c.smazat) << c.jmeno;
}

}  // namespace
