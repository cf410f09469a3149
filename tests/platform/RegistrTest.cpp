/*
 * Checks TRegistr, a store of texts, integers and booleans under section and key names, kept in an
 * INI file. A typical test writes through one store, lets it go out of scope or calls Uloz so that
 * the file is written, and then reads through a second store on a copy of that file. Some tests
 * also open the file with QSettings to see how the names were really stored. The last test checks
 * how a key path is turned into a file name.
 */
#include "platform/Registr.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <limits>
#include <memory>

namespace {

const QString KlicProgramu = QStringLiteral("Software\\TORVE Software\\Lyzotrak");

// One text with its names, all in UTF-8. An empty sekce means the root, outside any section.
struct Hodnota {
  const char* sekce;
  const char* klic;
  const char* text;
};

// A store on a copy of the file, so that what it reads was parsed from the disk.
std::unique_ptr<TRegistr> ZeSouboru(const QString& soubor) {
  const QString kopie = soubor + QStringLiteral(".kopie.ini");
  // QFile::copy does not overwrite, so a copy left by an earlier call has to go first. The writing
  // store must have saved or been destroyed by then, or the copy would lack its values.
  QFile::remove(kopie);
  EXPECT_TRUE(QFile::copy(soubor, kopie));
  return std::make_unique<TRegistr>(KlicProgramu, kopie);
}

}  // namespace

// The rows hold what the INI format treats specially: commas, semicolons, quotes, a leading "@",
// backslashes, percent signs and line breaks. Root key X and General/X must stay apart although
// QSettings writes root keys under a [General] header. "a%2Fb" next to "a/b" shows that the
// percent sign needs escaping too, or both names would end up as one.
TEST(Registr, TextsReadBackFromTheFileAsWritten) {
  const Hodnota hodnoty[] = {
      {"Prostredi", "Jazyk", "Česky"},
      {"FExportHtml", "Font1", "Arial, Helvetica, sans-serif"},
      {"FExportHtml", "Adresar", "  Obrázky s mezerami  "},
      {"Form1", "OtevrenaOblast", "Šumava.obl;12;15"},
      {"Sekce s mezerou", "Klíč s háčky", "Žluťoučký kůň úpěl ďábelské ódy"},
      {"S", "RovnaSe", "a=b;c"},
      {"S", "Uvozovky", "\"v uvozovkách\""},
      {"S", "Prazdny", ""},
      {"S", "Zavinac", "@Variant(0)"},
      {"S", "Radky", "první\ndruhý\tsloupec"},
      {"S", "Cesta", "C:\\Mapy\\Oblasti/x"},
      {"S", "Procenta", "100 %25 %"},
      {"", "Administrator", "1"},
      {"", "X", "kořen"},
      {"General", "X", "sekce General"},
      // Separators in names stay part of the name.
      {"a/b", "c", "1"},
      {"a", "b/c", "2"},
      {"a\\b", "c", "3"},
      {"a", "b\\c", "4"},
      {"a%2Fb", "c", "5"},
      {"a", "b", "6"},
      {"", "a/b", "7"},
      {"/", "/", "8"},
  };
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("nastaveni.ini"));
  {
    // The block ends the store's life before the file is copied, as no Uloz is called here.
    TRegistr registr(KlicProgramu, soubor);
    for (const auto& h : hodnoty)
      registr.ZapisText(QString::fromUtf8(h.sekce), QString::fromUtf8(h.klic),
                        QString::fromUtf8(h.text));
  }
  const auto registr = ZeSouboru(soubor);
  // All values are read after all were written, so two names that collapsed into one would show up
  // as a wrong text.
  for (const auto& h : hodnoty)
    EXPECT_EQ(registr
                  ->CtiText(QString::fromUtf8(h.sekce), QString::fromUtf8(h.klic),
                            QStringLiteral("<chybí>"))
                  .toStdString(),
              h.text)
        << h.sekce << "/" << h.klic;

  QSettings ini(soubor, QSettings::IniFormat);
  // QSettings takes "/" in a key as a group separator. Had section "a" with key "b/c" been stored
  // unescaped, a group "b" would appear under "a".
  ini.beginGroup(QStringLiteral("a"));
  EXPECT_TRUE(ini.childGroups().isEmpty());
}

// A text that is not wholly a decimal number in the qint32 range gives the default: "12abc" is not
// cut to 12, and 2147483648, one above the largest value, does not wrap.
TEST(Registr, IntegersReadOnlyFromDecimalTexts) {
  struct Case {
    const char* ulozeno;  // nullptr: no value
    qint32 vychozi;
    qint32 precteno;
  };
  const Case cases[] = {
      {"42", 7, 42}, {"-7", 0, -7},        {"2147483647", 0, 2147483647},
      {"", 7, 7},    {"abc", 7, 7},        {"12abc", 7, 7},
      {"3.5", 7, 7}, {"2147483648", 7, 7}, {nullptr, -1, -1},
  };
  QTemporaryDir slozka;
  TRegistr registr(KlicProgramu, slozka.filePath(QStringLiteral("nastaveni.ini")));
  for (const auto& c : cases) {
    // The store is shared by all rows, so a row without a value has to erase the section to get
    // rid of the text left by the row before.
    if (c.ulozeno)
      registr.ZapisText(QStringLiteral("S"), QStringLiteral("k"), c.ulozeno);
    else
      registr.SmazSekci(QStringLiteral("S"));
    EXPECT_EQ(registr.CtiCele(QStringLiteral("S"), QStringLiteral("k"), c.vychozi), c.precteno)
        << (c.ulozeno ? c.ulozeno : "(chybí)");
  }
}

// Each number is stored under its own decimal text as the key. The default 12345 is not among the
// values, so a lost key cannot pass unnoticed.
TEST(Registr, IntegersRoundTripThroughTheFile) {
  const qint32 hodnoty[] = {
      0, 1, -1, 16777215, std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min()};
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("nastaveni.ini"));
  {
    TRegistr registr(KlicProgramu, soubor);
    for (const qint32 h : hodnoty) registr.ZapisCele(QStringLiteral("Mapa"), QString::number(h), h);
  }
  const auto registr = ZeSouboru(soubor);
  for (const qint32 h : hodnoty)
    EXPECT_EQ(registr->CtiCele(QStringLiteral("Mapa"), QString::number(h), 12345), h);
}

// The text is read as an integer and any number but zero is true, "-1" and "2" included. The word
// "true" is not a number and gives the default, here false. "abc" is tried with both defaults to
// show that the result really comes from there.
TEST(Registr, BooleansAreStoredAsZeroOrOneAndReadAsIntegers) {
  struct Case {
    const char* ulozeno;  // nullptr: no value
    bool vychozi;
    bool precteno;
  };
  const Case cases[] = {
      {"1", false, true},    {"0", true, false},      {"2", false, true}, {"-1", false, true},
      {"abc", true, true},   {"abc", false, false},   {"", true, true},   {"true", false, false},
      {nullptr, true, true}, {nullptr, false, false},
  };
  QTemporaryDir slozka;
  TRegistr registr(KlicProgramu, slozka.filePath(QStringLiteral("nastaveni.ini")));
  for (const auto& c : cases) {
    if (c.ulozeno)
      registr.ZapisText(QStringLiteral("Profil"), QStringLiteral("AutoX"), c.ulozeno);
    else
      registr.SmazSekci(QStringLiteral("Profil"));
    EXPECT_EQ(registr.CtiBool(QStringLiteral("Profil"), QStringLiteral("AutoX"), c.vychozi),
              c.precteno)
        << (c.ulozeno ? c.ulozeno : "(chybí)") << " " << c.vychozi;
  }
  for (const bool h : {true, false}) {
    registr.ZapisBool(QStringLiteral("Trasa"), QStringLiteral("Zakaz"), h);
    // Reads the stored text itself, since CtiBool could not tell "1" from another nonzero number.
    EXPECT_EQ(registr.CtiText(QStringLiteral("Trasa"), QStringLiteral("Zakaz"), QString()),
              h ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

// Writing under another spelling replaces the value instead of adding a second one: Profil/AutoX
// takes 1 and then 2 through PROFIL/autox. The root key behaves the same way.
TEST(Registr, NamesCompareWithoutRegardToCase) {
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("nastaveni.ini"));
  {
    TRegistr registr(KlicProgramu, soubor);
    registr.ZapisCele(QStringLiteral("Profil"), QStringLiteral("AutoX"), 1);
    registr.ZapisCele(QStringLiteral("PROFIL"), QStringLiteral("autox"), 2);
    registr.ZapisCele(QStringLiteral("profil"), QStringLiteral("AutoY"), 3);
    registr.ZapisCele(QString(), QStringLiteral("Administrator"), 4);
    registr.ZapisCele(QString(), QStringLiteral("ADMINISTRATOR"), 5);
  }
  struct Case {
    const char* sekce;
    const char* klic;
    qint32 hodnota;
  };
  const Case cases[] = {
      {"Profil", "AutoX", 2},   {"pRoFiL", "AUTOX", 2},   {"Profil", "AutoY", 3},
      {"", "administrator", 5}, {"", "Administrator", 5},
  };
  const auto registr = ZeSouboru(soubor);
  for (const auto& c : cases)
    EXPECT_EQ(registr->CtiCele(c.sekce, c.klic, -1), c.hodnota) << c.sekce << "/" << c.klic;
  QSettings ini(soubor, QSettings::IniFormat);
  // Five writes leave three keys: AutoX, AutoY and Administrator. Lookups alone would not show a
  // leftover duplicate.
  EXPECT_EQ(ini.allKeys().size(), 3);
}

// The empty name erases the root keys only, not the whole store, and a section that does not exist
// erases nothing. "MAPA" removes Mapa, so the case of the name does not matter here either.
TEST(Registr, ErasingASectionKeepsTheOthers) {
  struct Case {
    const char* smazana;
    bool profil, mapa, koren;
  };
  const Case cases[] = {
      {"Profil", false, true, true},
      {"MAPA", true, false, true},
      {"", true, true, false},
      {"Neni", true, true, true},
  };
  for (const auto& c : cases) {
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("nastaveni.ini"));
    {
      TRegistr registr(KlicProgramu, soubor);
      registr.ZapisBool(QStringLiteral("Profil"), QStringLiteral("AutoX"), true);
      registr.ZapisBool(QStringLiteral("Profil"), QStringLiteral("AutoY"), true);
      registr.ZapisBool(QStringLiteral("Mapa"), QStringLiteral("Nazev"), true);
      registr.ZapisBool(QString(), QStringLiteral("Administrator"), true);
      registr.SmazSekci(c.smazana);
    }
    const auto registr = ZeSouboru(soubor);
    // Everything was written as true and is read with the default false, so false means that the
    // key is gone.
    EXPECT_EQ(registr->CtiBool(QStringLiteral("Profil"), QStringLiteral("AutoX"), false), c.profil)
        << c.smazana;
    EXPECT_EQ(registr->CtiBool(QStringLiteral("Profil"), QStringLiteral("AutoY"), false), c.profil)
        << c.smazana;
    EXPECT_EQ(registr->CtiBool(QStringLiteral("Mapa"), QStringLiteral("Nazev"), false), c.mapa)
        << c.smazana;
    EXPECT_EQ(registr->CtiBool(QString(), QStringLiteral("Administrator"), false), c.koren)
        << c.smazana;
  }
}

// The write is dropped silently, in a section and in the root alike, and reading such a name gives
// the default.
TEST(Registr, EmptyKeyNameReadsDefaultAndWritesNothing) {
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("nastaveni.ini"));
  {
    TRegistr registr(KlicProgramu, soubor);
    registr.ZapisText(QStringLiteral("S"), QString(), QStringLiteral("x"));
    registr.ZapisText(QString(), QString(), QStringLiteral("x"));
    EXPECT_EQ(registr.CtiText(QStringLiteral("S"), QString(), QStringLiteral("v")),
              QStringLiteral("v"));
  }
  // Looks at the file itself, in case something was stored under a name that CtiText cannot reach.
  EXPECT_TRUE(QSettings(soubor, QSettings::IniFormat).allKeys().isEmpty());
}

// The second store is opened while the first one is alive and has not saved, and still has to see
// its value. The folder "podslozka" does not exist beforehand, so Uloz has to create it.
TEST(Registr, WritesAreSeenByAnotherStoreAndReachTheFileWhenSaved) {
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("podslozka/nastaveni.ini"));
  TRegistr prvni(KlicProgramu, soubor);
  prvni.ZapisText(QStringLiteral("Prostredi"), QStringLiteral("Jazyk"), QStringLiteral("English"));
  const TRegistr druhy(KlicProgramu, soubor);
  EXPECT_EQ(druhy.CtiText(QStringLiteral("Prostredi"), QStringLiteral("Jazyk"), QString()),
            QStringLiteral("English"));
  QString chyba;
  ASSERT_TRUE(prvni.Uloz(chyba)) << chyba.toStdString();
  EXPECT_EQ(
      ZeSouboru(soubor)->CtiText(QStringLiteral("Prostredi"), QStringLiteral("Jazyk"), QString()),
      QStringLiteral("English"));
}

TEST(Registr, MissingFileReadsDefaultsAndUnwritableFileIsReported) {
  QTemporaryDir slozka;
  // A plain file stands where the store would need a folder, so the settings file can be neither
  // found nor created.
  QFile prekazka(slozka.filePath(QStringLiteral("soubor")));
  ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
  prekazka.close();
  TRegistr registr(KlicProgramu, slozka.filePath(QStringLiteral("soubor/nastaveni.ini")));
  EXPECT_EQ(registr.CtiCele(QStringLiteral("Mapa"), QStringLiteral("SirkaTrasy"), 20), 20);
  // Writing returns nothing and reports no failure; the caller learns of it from Uloz, whose error
  // text names the file.
  registr.ZapisCele(QStringLiteral("Mapa"), QStringLiteral("SirkaTrasy"), 5);
  QString chyba;
  EXPECT_FALSE(registr.Uloz(chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("nastaveni.ini"))) << chyba.toStdString();
}

// A leading "Software" is dropped in any case, empty parts and ".." are skipped, and the last part
// gets ".ini". So "Software\..\..\etc\passwd" becomes etc/passwd.ini below the config folder
// instead of climbing out of it. When no part is left, the name is Registr.ini.
TEST(Registr, KeyPathNamesAFileInTheUserConfigFolder) {
  struct Case {
    const char* klic;
    const char* soubor;
  };
  const Case cases[] = {
      {"Software\\TORVE Software\\Lyzotrak", "TORVE Software/Lyzotrak.ini"},
      {"SOFTWARE\\Firma\\Program\\Cast", "Firma/Program/Cast.ini"},
      {"\\Software\\\\Lyzotrak\\", "Lyzotrak.ini"},
      {"Lyzotrak", "Lyzotrak.ini"},
      {"Software\\..\\..\\etc\\passwd", "etc/passwd.ini"},
      {"Software\\a/b", "a/b.ini"},
      {"", "Registr.ini"},
      {"Software", "Registr.ini"},
  };
  const QString slozka = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  for (const auto& c : cases)
    EXPECT_EQ(TRegistr::SouborKlice(c.klic), slozka + u'/' + QString::fromUtf8(c.soubor)) << c.klic;
}
