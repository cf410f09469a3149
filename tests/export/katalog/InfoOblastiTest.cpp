/*
 * Checks the include file that describes the installed areas to a PHP page, by letting PHP itself
 * evaluate it. Oblast fills a THlavicky catalogue, ZapisInfoOblasti writes the file from its
 * selection lists, and PrectenoPhp returns what the evaluated variables hold. Text and Cislo build
 * the expected values in the same form, type and hex, so the comparison needs no decoding. The php
 * program must be installed, or the tests that use it fail.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "export/katalog/InfoOblasti.h"
#include "model/HlavickaOblasti.h"
#include "model/oblast/Hlavicky.h"
#include "platform/Cp1250.h"
#include "tests/export/Nastroje.h"

namespace {

// The header goes into the catalogue at once, and the returned pointer lets the test fill in more
// fields before the file is written. Soubor is the id as text, which ties area 110 to 110.obl.
THlavickaOblasti* Oblast(THlavicky& katalog, qint32 id, const char* jmeno, qint32 zeme) {
  auto* h = new THlavickaOblasti;
  h->Id = id;
  h->Soubor = QString::number(id);
  h->Jmeno = QString::fromUtf8(jmeno);
  h->Zeme = zeme;
  katalog.Pridej(h);
  return h;
}

// What PHP makes of the include file, evaluated as the catalogue's page does: the count, then per
// area its thirteen values, each as the hex of its bytes, so that the Windows-1250 texts come back
// byte for byte.
QStringList PrectenoPhp(const QString& soubor) {
  // The variable names are put together from the list, so a missing or renamed array shows up as a
  // wrong value. Areas are numbered from 1. The type is printed too, because the hex alone cannot
  // tell the number 110 from the text "110".
  const QString skript = QStringLiteral(
      "eval(file_get_contents($argv[1]));"
      "echo $pocet_oblasti, \"\\n\";"
      "$p = ['pole', 'retezec', 'id', 'id_statu', 'email', 'spravce', 'datum', 'mist', 'cest',"
      " 'objektu', 'fotek', 'textu', 'sousede'];"
      "for ($k = 1; $k <= $pocet_oblasti; $k++) {"
      "  foreach ($p as $n) { $v = ${$n . '_oblasti'}[$k]; echo gettype($v), ':', bin2hex($v), "
      "\"\\n\"; }"
      "}");
  QByteArray vystup;
  EXPECT_TRUE(Spust(QStringLiteral("php"),
                    {QStringLiteral("-r"), skript, QStringLiteral("--"), soubor}, &vystup));
  QStringList radky = QString::fromLatin1(vystup).split(u'\n');
  // The script ends every value with a line feed, so the split leaves one empty text at the end.
  // If PHP could not be run, the list comes back empty.
  if (radky.value(radky.size() - 1).isEmpty()) radky.removeLast();
  return radky;
}

QString Text(const QString& t) {
  return QStringLiteral("string:") + QString::fromLatin1(DoCp1250(t).toHex());
}
// bin2hex sees an integer as its decimal digits, so 9 becomes "integer:39".
QString Cislo(qint32 n) {
  return QStringLiteral("integer:") + QString::fromLatin1(QByteArray::number(n).toHex());
}

}  // namespace

TEST(InfoOblasti, PhpGivesEveryTextBack) {
  QTemporaryDir slozka;
  const QString oblasti = slozka.filePath(QStringLiteral("Oblasti/"));
  QDir().mkpath(oblasti);
  THlavicky katalog(true);
  THlavickaOblasti* h = Oblast(katalog, 110, "Jizerské hory \"x\" O'B", 1);
  // Dollars, braces and backslashes have a meaning in a double-quoted PHP string. They must arrive
  // as plain characters, with $pocet_oblasti neither replaced by its value nor assigned.
  h->Text14 = QString::fromUtf8("$pocet_oblasti = 5; {$x} \\ \\\\n ;-- ěščřžýáíé");
  h->Text4 = QStringLiteral("spravce@example.org");
  h->Text3 = QString::fromUtf8("Petr \"Šéf\" Nový\\");
  h->PocetMist = 120;
  h->PocetCest = 140;
  h->PocetEntit = 3;
  h->PocetZimnichFotek = 9;
  h->PocetLetnichFotek = 4;
  h->PocetTextu = 2;
  ASSERT_TRUE(h->Spoje.ZTextu(QStringLiteral("111S1;115V0;")));
  THlavickaOblasti* bez = Oblast(katalog, 200, "Malá Fatra", 2);
  QFile obl(oblasti + QStringLiteral("110.obl"));
  ASSERT_TRUE(obl.open(QIODevice::WriteOnly));
  obl.write("x");
  obl.close();
  // The file is closed after writing and opened again just to set its time, so that no pending
  // write can replace the date with the present one.
  ASSERT_TRUE(obl.open(QIODevice::ReadOnly));
  obl.setFileTime(QDateTime(QDate(2008, 11, 3), QTime(12, 0)), QFileDevice::FileModificationTime);
  obl.close();

  const QString soubor = slozka.filePath(QStringLiteral("data.txt"));
  QString chyba;
  ASSERT_TRUE(ZapisInfoOblasti(SeznamyVolby(katalog), oblasti, soubor, chyba))
      << chyba.toStdString();
  const QByteArray bajty = Obsah(soubor);
  EXPECT_TRUE(bajty.startsWith("$pocet_oblasti = 2;\r\n\r\n$pole_oblasti[1] = \"Jizersk"));
  // Every line feed must be part of a CR LF pair.
  EXPECT_EQ(bajty.count('\n'), bajty.count("\r\n"));

  // The values follow the order of the names in the script. The file's time gives 3.11.2008
  // without padding, the photo count is the 9 of PocetZimnichFotek, and the links 111S1 and 115V0
  // are cut down to their area ids.
  const QStringList ocekavane = {
      QStringLiteral("2"),
      Text(h->Jmeno),
      Text(h->Text14),
      Cislo(110),
      Cislo(1),
      Text(h->Text4),
      Text(h->Text3),
      Text(QStringLiteral("3.11.2008")),
      Cislo(120),
      Cislo(140),
      Cislo(3),
      Cislo(9),
      Cislo(2),
      Text(QStringLiteral("111, 115")),
      // No file, no date; no links, no neighbours.
      Text(bez->Jmeno),
      Text({}),
      Cislo(200),
      Cislo(2),
      Text({}),
      Text({}),
      Text({}),
      Cislo(0),
      Cislo(0),
      Cislo(0),
      Cislo(0),
      Cislo(0),
      Text({}),
  };
  EXPECT_EQ(PrectenoPhp(soubor), ocekavane);
}

TEST(InfoOblasti, CountsTheAreasWrittenAndLeavesOutOnlyAFirstOtherCountryArea) {
  struct Case {
    const char* nazev;
    std::vector<std::pair<const char*, qint32>> oblasti;  // name and country, catalogue order
    QStringList zapsane;                                  // names as written
  } const cases[] = {
      {"the chooser never shown: no area", {}, {}},
      {"\"Další\" empty: the last Slovak area stays",
       {{"Beskydy", 1}, {"Tatry", 2}, {"Fatra", 2}, {"Adršpach", 1}},
       {QString::fromUtf8("Adršpach"), "Beskydy", "Fatra", "Tatry"}},
      {"\"Další\" without its first area",
       {{"Zillertal", 3}, {"Beskydy", 1}, {"Alpy", 4}, {"Tatry", 2}, {"Ötztal", 3}},
       {"Beskydy", "Tatry", "Zillertal", QString::fromUtf8("Ötztal")}},
      {"only \"Další\", one area: none", {{"Alpy", 3}}, {}},
  };
  for (const Case& c : cases) {
    THlavicky katalog(true);
    qint32 id = 1;
    // The names are expected sorted within country 1, then country 2, then the others. In the
    // third case the others sort as Alpy, Zillertal, Ötztal, with Ö after Z, and the first of
    // them, Alpy, is the one left out.
    for (const auto& [jmeno, zeme] : c.oblasti) Oblast(katalog, id++, jmeno, zeme);
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("data.txt"));
    QString chyba;
    ASSERT_TRUE(ZapisInfoOblasti(SeznamyVolby(katalog), slozka.path() + u'/', soubor, chyba))
        << c.nazev;
    const QStringList php = PrectenoPhp(soubor);
    // Stops before php[0] is read from an empty list.
    ASSERT_FALSE(php.isEmpty()) << c.nazev;
    EXPECT_EQ(php[0], QString::number(c.zapsane.size())) << c.nazev;
    QStringList jmena;
    for (qsizetype i = 1; i < php.size(); i += 13) jmena << php[i];
    QStringList ocekavana;
    for (const QString& j : c.zapsane) ocekavana << Text(j);
    EXPECT_EQ(jmena, ocekavana) << c.nazev;
  }
}

TEST(InfoOblasti, PhpLiteralsEscapeBackslashQuoteAndDollar) {
  // The single quote stays bare because the literal is enclosed in double quotes.
  EXPECT_EQ(RetezecPhp(QStringLiteral("a\\b\"c$d'e")), QStringLiteral("\"a\\\\b\\\"c\\$d'e\""));
  EXPECT_EQ(RetezecPhp({}), QStringLiteral("\"\""));
}
