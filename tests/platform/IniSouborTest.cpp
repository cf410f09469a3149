/*
 * Runs TIniSoubor on real files in temporary folders. Vytvor puts given bytes on the disk, the
 * object reads them when it is constructed, ZapisText changes what it holds in memory, and Uloz
 * writes that back, after which Obsah fetches the raw bytes for comparison. Reading is checked on
 * one shared fixture, writing on small files whose exact bytes are known before and after. The
 * last tests cover missing, unreadable, random and unsavable files.
 */
#include "platform/IniSoubor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Writes the bytes as jazyk.ini in the folder, replacing an earlier one, and returns its path. The
// file is closed when f goes out of scope, so the content is on the disk before the caller opens
// it. EXPECT is used because ASSERT cannot stand in a function that returns a value.
QString Vytvor(const QTemporaryDir& slozka, const QByteArray& obsah) {
  const QString cesta = slozka.filePath(QStringLiteral("jazyk.ini"));
  QFile f(cesta);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(obsah);
  return cesta;
}

// Returns a marker text when the file cannot be opened, so that a comparison with the expected
// bytes fails even if those are empty.
QByteArray Obsah(const QString& cesta) {
  QFile f(cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nelze číst>");
}

// Windows-1250 bytes of the fixture; "\xE8" is "č", "\xF8" "ř", "\xE1" "á", "\xC8" "Č".
const QByteArray Jazyk =
    "; koment\xE1\xF8=ne\r\n"
    "PredSekci=x\r\n"
    "[Jazyk]\r\n"
    "Nazev=\xC8"
    "esky\r\n"
    "  Mezery  =   hodnota s mezerami   \r\n"
    "Tab\t=\tx\t\r\n"
    "Prazdny=\r\n"
    "RovnaSe=a=b\r\n"
    "Uvozovky=\"  v uvozovk\xE1"
    "ch  \"\r\n"
    "Apostrofy='jedna'\r\n"
    "Nepar=\"jen za\xE8\xE1tek\r\n"
    "Dvakrat=prvni\r\n"
    "DVAKRAT=druhy\r\n"
    ";Komentar=ne\r\n"
    "  ;Odsazeny=ne\r\n"
    "radek bez rovnitka\r\n"
    "=bez klice\r\n"
    "[neuzavrena=ne\r\n"
    "\r\n"
    "[Form1]\n"
    "Popis=\xF8\xE1"
    "dek s LF\n"
    "[ Mezera ]  za z\xE1vorkou\r\n"
    "k=v\r\n"
    "[a]b]\r\n"
    "k=zavorka\r\n"
    "[]\r\n"
    "Bezejmenna=ne\r\n"
    "[jazyk]\r\n"
    "Pozdni=ze druhe sekce\r\n"
    "Nazev=az druha\r\n"
    "Zakonceni=bez konce radku";

}  // namespace

// Names match without regard to case, and blanks around names and values are dropped unless a
// matching pair of quotes encloses the value. The first of repeated keys wins: Dvakrat gives
// "prvni" although DVAKRAT follows. A section that occurs twice is read as one, so Pozdni under
// the second header is found, while the second Nazev stays hidden behind "Česky". Keys before the
// first header or under an empty header cannot be reached.
TEST(IniSoubor, ReadsValuesTheWayWindowsDoes) {
  struct Case {
    const char* sekce;
    const char* klic;
    const char* hodnota;  // nullptr: no such key
  };
  const Case cases[] = {
      {"Jazyk", "Nazev", "Česky"},
      {"JAZYK", "nazev", "Česky"},
      {"Jazyk", "Mezery", "hodnota s mezerami"},
      {"Jazyk", "Tab", "x"},
      {"Jazyk", "Prazdny", ""},
      {"Jazyk", "RovnaSe", "a=b"},
      {"Jazyk", "Uvozovky", "  v uvozovkách  "},
      {"Jazyk", "Apostrofy", "jedna"},
      {"Jazyk", "Nepar", "\"jen začátek"},
      {"Jazyk", "Dvakrat", "prvni"},
      {"Jazyk", "Pozdni", "ze druhe sekce"},
      {"Jazyk", "Zakonceni", "bez konce radku"},
      {"Jazyk", "Komentar", nullptr},
      {"Jazyk", ";Komentar", nullptr},
      {"Jazyk", "Odsazeny", nullptr},
      {"Jazyk", "radek bez rovnitka", nullptr},
      {"Jazyk", "", nullptr},
      {"Jazyk", "[neuzavrena", nullptr},
      {"Jazyk", "PredSekci", nullptr},
      {"", "PredSekci", nullptr},
      {"", "Bezejmenna", nullptr},
      {"Form1", "Popis", "řádek s LF"},
      {"Mezera", "k", "v"},
      {"a]b", "k", "zavorka"},
      {"Neni", "Nazev", nullptr},
  };
  QTemporaryDir slozka;
  const TIniSoubor ini(Vytvor(slozka, Jazyk));
  ASSERT_TRUE(ini.Precteno());
  for (const auto& c : cases) {
    const QString sekce = QString::fromUtf8(c.sekce), klic = QString::fromUtf8(c.klic);
    // Presence is checked apart from the value, because Prazdny exists with an empty text. The
    // default "<chybí>" occurs nowhere in the fixture, so getting it back means the key was not
    // found.
    EXPECT_EQ(ini.ObsahujeKlic(sekce, klic), c.hodnota != nullptr) << c.sekce << "/" << c.klic;
    EXPECT_EQ(ini.CtiText(sekce, klic, QStringLiteral("<chybí>")).toStdString(),
              c.hodnota ? c.hodnota : "<chybí>")
        << c.sekce << "/" << c.klic;
  }
}

// The second header [jazyk] adds no section, but its new keys Pozdni and Zakonceni join the end of
// the first one's list. Repeats are listed once in their first spelling, so neither DVAKRAT nor
// the second Nazev appears.
TEST(IniSoubor, ListsSectionsAndKeysOnceInFileOrder) {
  QTemporaryDir slozka;
  const TIniSoubor ini(Vytvor(slozka, Jazyk));
  EXPECT_EQ(ini.Sekce(), (QStringList{"Jazyk", "Form1", "Mezera", "a]b"}));
  EXPECT_EQ(ini.Klice(QStringLiteral("jazyk")),
            (QStringList{"Nazev", "Mezery", "Tab", "Prazdny", "RovnaSe", "Uvozovky", "Apostrofy",
                         "Nepar", "Dvakrat", "Pozdni", "Zakonceni"}));
  EXPECT_TRUE(ini.Klice(QStringLiteral("Neni")).isEmpty());
  EXPECT_TRUE(ini.ObsahujeSekci(QStringLiteral("FORM1")));
  // A null name counts as the empty one, and the header "[]" in the fixture does not create a
  // section of that name.
  EXPECT_FALSE(ini.ObsahujeSekci(QString()));
}

// Without a byte order mark the bytes are Windows-1250; EF BB BF selects UTF-8 and FF FE
// little-endian UTF-16. The byte FF is invalid in UTF-8 and must come out as U+FFFD, which is EF
// BF BD in the expected text. The UTF-16 row gives its length, 2 bytes of mark and 8 units of 2
// bytes, because a plain literal would end at its first zero byte. Its last unit, 0C 01, is
// U+010C, "Č", with no line end after it.
TEST(IniSoubor, DecodesWindows1250AndUnicodeAfterAByteOrderMark) {
  struct Case {
    QByteArray obsah;
    const char* hodnota;
  };
  const Case cases[] = {
      {"[S]\r\nk=\xC8\x9A\x9E\xF9\r\n", "Čšžů"},
      {"\xEF\xBB\xBF[S]\r\nk=\xC4\x8C\xC5\xA1\r\n", "Čš"},
      {"\xEF\xBB\xBF[S]\nk=\xFF\n", "\xEF\xBF\xBD"},
      {QByteArray("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\x0C\x01", 18), "Č"},
  };
  for (const auto& c : cases) {
    QTemporaryDir slozka;
    const TIniSoubor ini(Vytvor(slozka, c.obsah));
    EXPECT_EQ(ini.CtiText(QStringLiteral("S"), QStringLiteral("k"), QString()).toStdString(),
              c.hodnota);
  }
}

// Saves with no ZapisText in between. The content has blanks around "=", a line without "=", an
// empty line and a section without keys, none of which may be tidied up on the way through.
TEST(IniSoubor, UnchangedFileIsWrittenBackByteForByte) {
  QByteArray obsah = "; hlavi\xE8ka\r\n[S]\r\n  k = v  \r\nbez rovnitka\r\n\r\n[T]\r\n";
  // Every byte but the line ends, as stray garbage inside a line.
  for (int b = 0; b < 256; ++b)
    if (b != '\n' && b != '\r') obsah += char(b);
  obsah += "\r\n";
  QTemporaryDir slozka;
  const QString cesta = Vytvor(slozka, obsah);
  QString chyba;
  ASSERT_TRUE(TIniSoubor(cesta).Uloz(chyba)) << chyba.toStdString();
  EXPECT_EQ(Obsah(cesta), obsah);
}

// Each row goes through the whole path: the file is created, one value is written and read from
// memory, the file is saved, its bytes are compared, and a new object reads the value from the
// disk.
TEST(IniSoubor, WritingUpdatesTheFileInPlace) {
  struct Case {
    const char* popis;
    QByteArray pred;
    const char* sekce;
    const char* klic;
    const char* hodnota;
    QByteArray po;
    // What reading returns afterwards. It differs from hodnota where the value has a line break:
    // "první\ndruhý=x" is kept as "první", so the rest cannot become a key of its own.
    const char* precteno;
  };
  const Case cases[] = {
      {"existing key keeps its spelling and the other lines", "; c\r\n[S]\r\nKlic=stara\r\n; p\r\n",
       "s", "KLIC", "nova", "; c\r\n[S]\r\nKlic=nova\r\n; p\r\n", "nova"},
      {"new key follows the section's last key", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "a", "z", "3",
       "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n", "3"},
      {"new key in a section without keys follows its header", "[A]\r\n; nic\r\n", "A", "k", "v",
       "[A]\r\nk=v\r\n; nic\r\n", "v"},
      {"new section at the end", "[A]\r\nx=1", "B", "k", "v", "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n",
       "v"},
      {"new file", "", "S", "k", "v", "[S]\r\nk=v\r\n", "v"},
      {"LF lines are written with CR LF", "[A]\nx=1\n", "A", "x", "2", "[A]\r\nx=2\r\n", "2"},
      {"the first of repeated keys is replaced", "[A]\r\nx=1\r\nx=2\r\n", "A", "x", "3",
       "[A]\r\nx=3\r\nx=2\r\n", "3"},
      {"a key of a repeated section is replaced where it is", "[A]\r\nx=1\r\n[B]\r\n[a]\r\ny=2\r\n",
       "A", "y", "3", "[A]\r\nx=1\r\n[B]\r\n[a]\r\ny=3\r\n", "3"},
      {"blanks at the ends are quoted", "", "Form1", "TSTrasa0", " Profil ",
       "[Form1]\r\nTSTrasa0=\" Profil \"\r\n", " Profil "},
      {"enclosing quotes are quoted", "", "S", "k", "'x'", "[S]\r\nk=\"'x'\"\r\n", "'x'"},
      {"a lone quote is kept as it is", "", "S", "k", "\"x", "[S]\r\nk=\"x\r\n", "\"x"},
      {"a value ends at its first line break", "", "Form1", "ChybaTrasy", "první\ndruhý=x",
       "[Form1]\r\nChybaTrasy=prvn\xED\r\n", "první"},
      {"Czech text in Windows-1250", "", "S", "k", "Česky",
       "[S]\r\nk=\xC8"
       "esky\r\n",
       "Česky"},
      {"a UTF-8 file stays UTF-8", "\xEF\xBB\xBF[S]\r\nk=a\r\n", "S", "k", "Česky",
       "\xEF\xBB\xBF[S]\r\nk=\xC4\x8C"
       "esky\r\n",
       "Česky"},
  };
  for (const auto& c : cases) {
    QTemporaryDir slozka;
    const QString cesta = Vytvor(slozka, c.pred);
    TIniSoubor ini(cesta);
    const QString sekce = QString::fromUtf8(c.sekce), klic = QString::fromUtf8(c.klic);
    ASSERT_TRUE(ini.ZapisText(sekce, klic, QString::fromUtf8(c.hodnota))) << c.popis;
    // Asked before saving, so that the object in memory already gives the same value as the file
    // will, cut at a line break if need be.
    EXPECT_EQ(ini.CtiText(sekce, klic, QString()).toStdString(), c.precteno) << c.popis;
    QString chyba;
    ASSERT_TRUE(ini.Uloz(chyba)) << c.popis << ": " << chyba.toStdString();
    EXPECT_EQ(Obsah(cesta), c.po) << c.popis;
    // A fresh object parses the saved bytes, which shows that the quotes added around " Profil "
    // or "'x'" come off again on reading.
    EXPECT_EQ(TIniSoubor(cesta).CtiText(sekce, klic, QString()).toStdString(), c.precteno)
        << c.popis;
  }
}

// Written into a line, these names would be read as something else: blanks at the ends are
// trimmed, "a=b" would split at its "=", ";k" would be a comment, "[k" would not be a key, and a
// line break would end the line early. Empty names and a section name with "]" are refused as
// well.
TEST(IniSoubor, NamesThatCouldNotBeReadBackAreRefused) {
  struct Case {
    const char* sekce;
    const char* klic;
  };
  const Case cases[] = {
      {"", "k"},    {"S", ""},   {" S", "k"}, {"S", "k "},   {"S]", "k"},
      {"S", "a=b"}, {"S", ";k"}, {"S", "[k"}, {"S\nT", "k"}, {"S", "k\r"},
  };
  QTemporaryDir slozka;
  const QString cesta = Vytvor(slozka, "[S]\r\nk=v\r\n");
  TIniSoubor ini(cesta);
  for (const auto& c : cases)
    EXPECT_FALSE(
        ini.ZapisText(QString::fromUtf8(c.sekce), QString::fromUtf8(c.klic), QStringLiteral("x")))
        << c.sekce << "/" << c.klic;
  QString chyba;
  ASSERT_TRUE(ini.Uloz(chyba));
  // After ten refused writes the save must still give the original bytes, so a refusal leaves no
  // trace in memory.
  EXPECT_EQ(Obsah(cesta), QByteArray("[S]\r\nk=v\r\n"));
}

// A file that does not exist counts as read, unlike one that exists but cannot be read, and each
// lookup gives its default.
TEST(IniSoubor, MissingFileReadsAsEmpty) {
  QTemporaryDir slozka;
  const TIniSoubor ini(slozka.filePath(QStringLiteral("neni.ini")));
  EXPECT_TRUE(ini.Precteno());
  EXPECT_TRUE(ini.Sekce().isEmpty());
  EXPECT_EQ(ini.CtiText(QStringLiteral("FNast"), QStringLiteral("UkazkovyText"),
                        QStringLiteral("Ukázkový text")),
            QStringLiteral("Ukázkový text"));
}

TEST(IniSoubor, UnreadableFileReadsAsEmptyAndIsNeverOverwritten) {
  struct Case {
    const char* popis;
    bool slozka;  // a folder where the file should be; else a file too large to read
  };
  const Case cases[] = {{"folder", true}, {"too large", false}};
  for (const auto& c : cases) {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("jazyk.ini"));
    QByteArray obsah;
    if (c.slozka) {
      // A folder of that name exists but cannot be opened as a file.
      ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("jazyk.ini")));
    } else {
      obsah = "[S]\r\nk=v\r\n";
      // One byte above the limit, padded with spaces. The start is still a valid section with k=v,
      // so getting the default "d" below shows that not even the beginning was used.
      obsah.resize(TIniSoubor::NejvetsiSoubor + 1, ' ');
      Vytvor(slozka, obsah);
    }
    TIniSoubor ini(cesta);
    EXPECT_FALSE(ini.Precteno()) << c.popis;
    EXPECT_FALSE(ini.Chyba().isEmpty()) << c.popis;
    EXPECT_EQ(ini.CtiText(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")),
              QStringLiteral("d"))
        << c.popis;
    // Writing in memory still succeeds after a failed read; it is Uloz that refuses, which keeps
    // the content that could not be read from being replaced by this one key.
    EXPECT_TRUE(ini.ZapisText(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("x")));
    QString chyba;
    EXPECT_FALSE(ini.Uloz(chyba)) << c.popis;
    EXPECT_TRUE(chyba.contains(QStringLiteral("jazyk.ini"))) << c.popis;
    if (!c.slozka) {
      // For the large file an unchanged size shows that it was not rewritten; the folder has no
      // content to compare.
      EXPECT_EQ(QFileInfo(cesta).size(), obsah.size()) << c.popis;
    }
  }
}

TEST(IniSoubor, GarbageIsReadAndWrittenWithoutHarm) {
  QByteArray smeti;
  quint32 stav = 12345;
  for (int i = 0; i < 200000; ++i) {
    // Unsigned arithmetic wraps modulo 2^32, so the fixed start value gives the same bytes on
    // every run and a failure can be repeated.
    stav = stav * 1103515245u + 12345u;
    // The table holds 13 characters, one of them a zero byte; sizeof also counts the terminating
    // zero, which the "- 1" leaves out. Three of four values of the top bits pick from the table
    // and the fourth adds a raw byte.
    const char znaky[] = "[]=;\r\n \t\"'\0ab";
    // Mostly framing characters, so that sections, keys and half-lines of all kinds occur.
    smeti += (stav >> 24) % 4 ? znaky[(stav >> 16) % (sizeof znaky - 1)] : char(stav >> 8);
  }
  QTemporaryDir slozka;
  const QString cesta = Vytvor(slozka, smeti);
  TIniSoubor ini(cesta);
  ASSERT_TRUE(ini.Precteno());
  // The values found are arbitrary and are ignored; the loop only makes each listed section and
  // key go through the lookup.
  for (const QString& sekce : ini.Sekce())
    for (const QString& klic : ini.Klice(sekce)) ini.CtiText(sekce, klic, QString());
  // The new section lands behind whatever half-line the garbage ends with and must still be
  // readable from the saved file.
  ASSERT_TRUE(ini.ZapisText(QStringLiteral("Nova"), QStringLiteral("k"), QStringLiteral("v")));
  QString chyba;
  ASSERT_TRUE(ini.Uloz(chyba)) << chyba.toStdString();
  EXPECT_EQ(TIniSoubor(cesta).CtiText(QStringLiteral("Nova"), QStringLiteral("k"), QString()),
            QStringLiteral("v"));
}

// The folder "neni" is never created, so the file cannot be opened for writing, and the error text
// has to name the file.
TEST(IniSoubor, FailedSaveIsReported) {
  QTemporaryDir slozka;
  TIniSoubor ini(slozka.filePath(QStringLiteral("neni/jazyk.ini")));
  ini.ZapisText(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
  QString chyba;
  EXPECT_FALSE(ini.Uloz(chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("jazyk.ini"))) << chyba.toStdString();
}
