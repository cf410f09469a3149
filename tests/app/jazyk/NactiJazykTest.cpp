/*
 * Writes small INI files into a temporary program folder, reads them through Precti and compares
 * the texts with the file or with the built-in ones. The fixture points the program folder at a
 * fresh directory before each test, and SlozkaJazyku is used only after that. A missing file,
 * section or key must give the built-in text, whatever the target structures held before. Names
 * that do not denote a plain file in the language folder must yield no path and read nothing.
 */
#include "app/jazyk/NactiJazyk.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <functional>

#include "model/Slozky.h"
#include "tests/app/SouborJazyka.h"

namespace {

// The three targets of one reading, kept together so that a test can hand in prefilled ones and
// get them back as a whole.
struct TPrecteno {
  TNazvyKonstant Nazvy;
  TFZprava Zprava;
  TTextyAdmin Admin;
};

// The target comes by value: the caller's copy stays as it was, while its old texts are still
// present when the three readers run over the same opened file.
TPrecteno Precti(const QString& jazyk, TPrecteno precteno = {}) {
  const TIniSoubor soubor = OtevriJazyk(jazyk);
  NactiNazvy(soubor, precteno.Nazvy);
  NactiTitulkyZprav(soubor, precteno.Zprava);
  NactiTextyAdmin(soubor, precteno.Admin);
  return precteno;
}

// Expected texts come from the built-in table itself, so rewording a name there does not break
// these tests.
QString Vestaveny(TTabulkaNazvu tabulka, int hodnota) {
  return TNazvyKonstant::VestavenyNazev(tabulka, hodnota);
}

class NactiJazyk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(slozka_.isValid());
    NastavSlozkuProgramu(slozka_.path());
  }
  // The program folder outlives the test object, so it is reset here, before the fixture's
  // destructor removes the directory it points to.
  void TearDown() override { NastavSlozkuProgramu(QString()); }

  QTemporaryDir slozka_;
};

TEST_F(NactiJazyk, ReaderTakesFileTextsAndBuiltInOnesForMissingKeys) {
  // Besides plain translations the file holds a section and a key in another case, keys with an
  // empty value, index 999 that no table is expected to have, and a known key placed under an
  // unknown section.
  ASSERT_TRUE(ZapisSouborJazyka(SlozkaJazyku() + QStringLiteral("Slovensky.ini"),
                                {
                                    QStringLiteral("[NazevTypuMista]"),
                                    QStringLiteral("0=Rázcestie"),
                                    QStringLiteral("[nazevtypucesty]"),
                                    QStringLiteral("1=Lesná cesta"),
                                    QStringLiteral("[NazevPocasi]"),
                                    QStringLiteral("2="),
                                    QStringLiteral("[NazevPolohySvu]"),
                                    QStringLiteral("999=mimo tabuľku"),
                                    QStringLiteral("[FZprava]"),
                                    QStringLiteral("CHYBA=Chyba – ťažká"),
                                    QStringLiteral("Dotaz=Otázka"),
                                    QStringLiteral("[FAdmin]"),
                                    QStringLiteral("OdstranitCestu=Naozaj odstrániť cestu #?"),
                                    QStringLiteral("OdstranitMisto="),
                                    QStringLiteral("[FNeznamy]"),
                                    QStringLiteral("OdstranitObjekt=nikto"),
                                }));
  const TPrecteno p = Precti(QStringLiteral("Slovensky"));

  struct Case {
    const char* Co;
    std::function<QString(const TPrecteno&)> Text;
    QString Ocekavany;
  };
  // An empty value and a missing key must differ: "2=" gives an empty name, while index 1 of
  // NazevTypuMista, absent from the file, gives the built-in one.
  const Case cases[] = {
      {"translated name", [](auto& p) { return p.Nazvy.Nazev(TTabulkaNazvu::NazevTypuMista, 0); },
       QStringLiteral("Rázcestie")},
      {"section in another case",
       [](auto& p) { return p.Nazvy.Nazev(TTabulkaNazvu::NazevTypuCesty, 1); },
       QStringLiteral("Lesná cesta")},
      {"missing key of a read table",
       [](auto& p) { return p.Nazvy.Nazev(TTabulkaNazvu::NazevTypuMista, 1); },
       Vestaveny(TTabulkaNazvu::NazevTypuMista, 1)},
      {"missing table", [](auto& p) { return p.Nazvy.Nazev(TTabulkaNazvu::NazevVetru, 0); },
       Vestaveny(TTabulkaNazvu::NazevVetru, 0)},
      {"empty value", [](auto& p) { return p.Nazvy.Nazev(TTabulkaNazvu::NazevPocasi, 2); },
       QString()},
      {"key in another case", [](auto& p) { return p.Zprava.TitulekChyby; },
       QStringLiteral("Chyba – ťažká")},
      {"caption", [](auto& p) { return p.Zprava.TitulekDotazu; }, QStringLiteral("Otázka")},
      {"missing caption", [](auto& p) { return p.Zprava.TitulekVarovani; },
       TFZprava().TitulekVarovani},
      {"message keeps its #", [](auto& p) { return p.Admin.OdstranitCestu; },
       QStringLiteral("Naozaj odstrániť cestu #?")},
      {"empty message", [](auto& p) { return p.Admin.OdstranitMisto; }, QString()},
      {"key of an unknown section", [](auto& p) { return p.Admin.OdstranitObjekt; },
       TTextyAdmin().OdstranitObjekt},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Text(p), c.Ocekavany) << c.Co;
}

// Also the switch to a language without a file: the previous language's texts must not stay.
TEST_F(NactiJazyk, MissingFileGivesEveryBuiltInText) {
  TPrecteno predchozi;
  // Each name in each table gets a foreign text first, so a table that the readers skip would
  // still show it below.
  for (const TTabulkaNazvu t : TabulkyNazvu)
    for (int v = 0; v < TNazvyKonstant::Pocet(t); ++v)
      predchozi.Nazvy.NastavNazev(t, v, QStringLiteral("jiný"));
  predchozi.Zprava.TitulekChyby = QStringLiteral("Error");
  predchozi.Admin.OdstranitCestu = QStringLiteral("Delete the path?");

  const TPrecteno p = Precti(QStringLiteral("Nenainstalovany"), predchozi);

  for (const TTabulkaNazvu t : TabulkyNazvu)
    for (int v = 0; v < TNazvyKonstant::Pocet(t); ++v)
      EXPECT_EQ(p.Nazvy.Nazev(t, v), Vestaveny(t, v)) << TNazvyKonstant::Sekce(t).toStdString();
  const TFZprava vestavena;
  EXPECT_EQ(p.Zprava.TitulekDotazu, vestavena.TitulekDotazu);
  EXPECT_EQ(p.Zprava.TitulekVarovani, vestavena.TitulekVarovani);
  EXPECT_EQ(p.Zprava.TitulekChyby, vestavena.TitulekChyby);
  EXPECT_EQ(p.Zprava.TitulekInformace, vestavena.TitulekInformace);
  EXPECT_EQ(p.Admin, TTextyAdmin());
}

TEST_F(NactiJazyk, FileLiesInLanguageFolderUnderDefaultOrGivenName) {
  struct Case {
    QString Jazyk;
    QString Soubor;
  };
  // The extension is appended, not exchanged: "Deutsch.alt" becomes "Deutsch.alt.ini". An empty
  // name stands for the default language.
  const Case cases[] = {
      {QString(), QStringLiteral("Česky.ini")},
      {QStringLiteral("Česky"), QStringLiteral("Česky.ini")},
      {QStringLiteral("English (UK)"), QStringLiteral("English (UK).ini")},
      {QStringLiteral("Deutsch.alt"), QStringLiteral("Deutsch.alt.ini")},
  };
  for (const auto& c : cases) {
    // The empty name is let through here because it selects the default and is not put to
    // PlatnyJazyk.
    EXPECT_TRUE(c.Jazyk.isEmpty() || PlatnyJazyk(c.Jazyk)) << c.Jazyk.toStdString();
    EXPECT_EQ(SouborJazyka(c.Jazyk), SlozkaJazyku() + c.Soubor) << c.Jazyk.toStdString();
  }
}

TEST_F(NactiJazyk, NameThatWouldLeaveLanguageFolderReadsNoFile) {
  // A file the names below would reach if they were taken as paths.
  const QStringList cizi = {QStringLiteral("[FZprava]"), QStringLiteral("Chyba=cizí")};
  // The first file lies where "../Cizi" would lead, the second where "x/Cizi" and the full path
  // would. Both carry a caption that would betray a reading.
  ASSERT_TRUE(ZapisSouborJazyka(slozka_.filePath(QStringLiteral("Cizi.ini")), cizi));
  ASSERT_TRUE(ZapisSouborJazyka(SlozkaJazyku() + QStringLiteral("x/Cizi.ini"), cizi));

  const QString nazvy[] = {
      QStringLiteral("../Cizi"),
      QStringLiteral("x/Cizi"),
      QStringLiteral("x\\Cizi"),
      QStringLiteral(".."),
      QStringLiteral("C:Cizi"),
      QStringLiteral("Ci\tzi"),
      QStringLiteral("Ci\nzi"),
      QStringLiteral("Cizi\x7f"),
      QString(QChar(0)) + QStringLiteral("Cizi"),
      SlozkaJazyku() + QStringLiteral("x/Cizi"),
  };
  for (const auto& jazyk : nazvy) {
    // The name is refused at three levels: the check says no, the path comes out empty, and a full
    // reading still ends with the built-in caption.
    EXPECT_FALSE(PlatnyJazyk(jazyk)) << jazyk.toStdString();
    EXPECT_TRUE(SouborJazyka(jazyk).isEmpty()) << jazyk.toStdString();
    EXPECT_EQ(Precti(jazyk).Zprava.TitulekChyby, TFZprava().TitulekChyby) << jazyk.toStdString();
  }
}

}  // namespace
