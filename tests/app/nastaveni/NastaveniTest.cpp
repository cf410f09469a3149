/*
 * Checks how TFNast reads its options from a TRegistr store, holds them to their ranges and writes
 * them back. Two tables tie stored keys to fields and defaults, so that loops can cover the
 * boolean and colour options; the others are tested by name. Data goes from a text in an INI file
 * through Nacti into the fields, and back through Uloz, with the column widths in the separate
 * call UlozSirkySloupcu. Nacti returns the "section/key" names of values it could not use, so an
 * empty list means that nothing was rejected. Tests that put several cases through one file erase
 * or overwrite the keys in between.
 */
#include "app/nastaveni/Nastaveni.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <memory>

#include "nazvy/Konstanty.h"

namespace {

// One row ties a stored key to its field through a pointer to member, so a loop can reach the
// field as n.*v.pole.
struct TVolbaBool {
  const char* sekce;
  const char* klic;
  bool TFNast::*pole;
  bool vychozi;
};

// ProfilTypCesty is left out on purpose: reading turns it off whatever is stored, so the loops
// that store the opposite of the default and expect it back would fail on it. It has a test of its
// own.
const TVolbaBool VolbyBool[] = {
    {"Profil", "AutoX", &TFNast::ProfilAutoX, false},
    {"Profil", "AutoY", &TFNast::ProfilAutoY, true},
    {"Profil", "MinY", &TFNast::ProfilMinY, false},
    {"Profil", "MaxY", &TFNast::ProfilMaxY, false},
    {"Profil", "MrizkaX", &TFNast::ProfilMrizkaX, true},
    {"Profil", "MrizkaY", &TFNast::ProfilMrizkaY, true},
    {"Profil", "PoznMist", &TFNast::ProfilPoznMist, true},
    {"Profil", "PoznCest", &TFNast::ProfilPoznCest, true},
    {"Profil", "PesiZnaceni", &TFNast::ProfilPesiZnaceni, true},
    {"Profil", "CykloZnaceni", &TFNast::ProfilCykloZnaceni, true},
    {"Profil", "Pohostin", &TFNast::ProfilPohostin, true},
    {"Profil", "TypMista", &TFNast::ProfilTypMista, false},
    {"Profil", "Nazev", &TFNast::ProfilNazev, true},
    {"Profil", "Nebe", &TFNast::ProfilNebe, true},
    {"Profil", "Zeme", &TFNast::ProfilZeme, true},
    {"Profil", "Krivka", &TFNast::ProfilKrivka, false},
    {"Profil", "PodkladNazvu", &TFNast::ProfilPodkladNazvu, false},
    {"Profil", "BarevnyPrechodNebe", &TFNast::ProfilBarevnyPrechodNebe, true},
    {"Profil", "BarevnyPrechodZeme", &TFNast::ProfilBarevnyPrechodZeme, true},
    {"Profil", "Bublina", &TFNast::ProfilBublina, true},
    {"Mapa", "PesiZnaceni", &TFNast::MapaPesiZnaceni, true},
    {"Mapa", "CykloZnaceni", &TFNast::MapaCykloZnaceni, true},
    {"Mapa", "TypMista", &TFNast::MapaTypMista, true},
    {"Mapa", "TypSamotnehoMista", &TFNast::MapaTypSamotnehoMista, true},
    {"Mapa", "Nazev", &TFNast::MapaNazev, true},
    {"Mapa", "SamotnyNazev", &TFNast::MapaSamotnyNazev, true},
    {"Mapa", "NazevObjektu", &TFNast::MapaNazevObjektu, true},
    {"Mapa", "Objekty", &TFNast::MapaObjekty, true},
    {"Mapa", "Pohostin", &TFNast::MapaPohostin, true},
    {"Mapa", "TuristickeZnamky", &TFNast::MapaTuristickeZnamky, true},
    {"Mapa", "PodkladNazvu", &TFNast::MapaPodkladNazvu, true},
    {"Mapa", "OznacovatNazvy", &TFNast::MapaOznacovatNazvy, false},
    {"Mapa", "Bublina", &TFNast::MapaBublina, true},
    {"Mapa", "Meritko", &TFNast::MapaMeritko, true},
    {"Mapa", "CislaTras", &TFNast::MapaCislaTras, true},
    {"Itinerar", "Nepojmenovane", &TFNast::ItinerarNepojmenovane, true},
    {"Trasa", "Okamzite", &TFNast::TrasaOkamzite, true},
    {"Trasa", "PouzeZnaceneCesty", &TFNast::TrasaPouzeZnaceneCesty, true},
    {"Trasa", "Zakaz", &TFNast::TrasaZakaz, true},
    {"Prostredi", "OtevreniOblasti", &TFNast::ProstrediOtevreniOblasti, true},
    {"Prostredi", "ZalohovatOblast", &TFNast::ProstrediZalohovatOblast, true},
    {"Prostredi", "ZalohovatTrasy", &TFNast::ProstrediZalohovatTrasy, true},
    {"Prostredi", "UplneSeznamy", &TFNast::ProstrediUplneSeznamy, true},
};

struct TVolbaBarvy {
  const char* sekce;
  const char* klic;
  TColor TFNast::*pole;
  TColor vychozi;
};

// The default of BarvaPodkladu equals that of BarvaNebe1, because a missing background colour
// follows the first sky colour. Change one and the other must follow.
const TVolbaBarvy VolbyBarev[] = {
    {"Profil", "BarvaZeme1", &TFNast::ProfilBarvaZeme1, BarvaRGB(0, 107, 159)},
    {"Profil", "BarvaZeme2", &TFNast::ProfilBarvaZeme2, BarvaRGB(255, 255, 255)},
    {"Profil", "BarvaNebe1", &TFNast::ProfilBarvaNebe1, BarvaRGB(0, 107, 159)},
    {"Profil", "BarvaNebe2", &TFNast::ProfilBarvaNebe2, BarvaRGB(255, 226, 159)},
    {"Profil", "BarvaPodkladu", &TFNast::ProfilBarvaPodkladu, BarvaRGB(0, 107, 159)},
    {"Profil", "BarvaMrizek", &TFNast::ProfilBarvaMrizek, BarvaRGB(110, 158, 159)},
    {"Profil", "BarvaOs", &TFNast::ProfilBarvaOs, BarvaRGB(255, 226, 159)},
    {"Profil", "BarvaKrivky", &TFNast::ProfilBarvaKrivky, 0},
    {"Profil", "BarvaPodkladuNazvu", &TFNast::ProfilBarvaPodkladuNazvu, BarvaRGB(255, 255, 255)},
    {"Mapa", "BarvaTrasy", &TFNast::MapaBarvaTrasy, BarvaRGB(166, 166, 255)},
    {"Mapa", "BarvaStopy", &TFNast::MapaBarvaStopy, BarvaRGB(247, 154, 113)},
    {"Mapa", "BarvaBodu", &TFNast::MapaBarvaBodu, BarvaRGB(255, 255, 0)},
    {"Mapa", "BarvaMista", &TFNast::MapaBarvaMista, BarvaRGB(128, 207, 255)},
    {"Mapa", "BarvaPodkladuNazvu", &TFNast::MapaBarvaPodkladuNazvu, BarvaRGB(255, 255, 255)},
};

QString Text(const char* text) { return QString::fromUtf8(text); }

QString Opakuj(const char* znak, int pocet) { return Text(znak).repeated(pocet); }

class Nastaveni : public ::testing::Test {
 protected:
  // A store of its own for each pass, as the program opens the key afresh for each.
  std::unique_ptr<TRegistr> Registr() const {
    // Stores opened one after another share nothing but the file. A value written through one must
    // therefore be in the file once that object is gone, or the next would not find it.
    return std::make_unique<TRegistr>(KlicRegistru, Soubor);
  }
  void Zapis(const char* sekce, const char* klic, const QString& text) const {
    Registr()->ZapisText(Text(sekce), Text(klic), text);
  }
  QString Cti(const char* sekce, const char* klic) const {
    // The fallback text tells a missing key from one stored with an empty value.
    return Registr()->CtiText(Text(sekce), Text(klic), QStringLiteral("(chybí)"));
  }
  // The temporary store lives until the end of this statement, long enough for the whole reading.
  QStringList Nacti(TFNast& nastaveni) const { return nastaveni.Nacti(*Registr()); }

  // Declared before Soubor, whose initializer asks it for a path; members are initialized in the
  // order of declaration.
  QTemporaryDir Slozka;
  const QString Soubor = Slozka.filePath(QStringLiteral("nastaveni.ini"));
};

}  // namespace

// Construction does not give the defaults. ProfilAutoY is false here and true after reading an
// empty store, so an object has to go through Nacti before its values count as settings.
TEST_F(Nastaveni, StartsZeroedUntilRead) {
  const TFNast nastaveni;
  EXPECT_FALSE(nastaveni.ProfilAutoY);
  EXPECT_EQ(nastaveni.ProfilX, 0);
  EXPECT_EQ(nastaveni.MapaFont, TPismo{});
  EXPECT_TRUE(nastaveni.ProstrediJazyk.isEmpty());
  EXPECT_FALSE(nastaveni.TrasaTyp[0]);
}

TEST_F(Nastaveni, EmptyStoreGivesEveryDefault) {
  TFNast n;
  EXPECT_TRUE(Nacti(n).isEmpty());
  for (const auto& v : VolbyBool) EXPECT_EQ(n.*v.pole, v.vychozi) << v.sekce << "/" << v.klic;
  EXPECT_FALSE(n.ProfilTypCesty);
  for (const auto& v : VolbyBarev) EXPECT_EQ(n.*v.pole, v.vychozi) << v.sekce << "/" << v.klic;
  const TPismo arial = {QStringLiteral("Arial"), 8, 0};
  EXPECT_EQ(n.ProfilFont, arial);
  EXPECT_EQ(n.MapaFont, arial);
  // Both scales are stored as whole numbers and held as inverses. The default 50 gives 1/50 for X,
  // and 100/50 = 2 for Y.
  EXPECT_DOUBLE_EQ(n.ProfilX, 1.0 / 50);
  EXPECT_DOUBLE_EQ(n.ProfilY, 2.0);
  EXPECT_EQ(n.ProfilHodnotaMinY, 0);
  EXPECT_EQ(n.ProfilHodnotaMaxY, 1000);
  EXPECT_EQ(n.MapaSirkaTrasy, 20);
  EXPECT_EQ(n.MapaSirkaStopy, 15);
  EXPECT_EQ(n.MapaSirkaBodu, 15);
  for (int i = 0; i < PocetSloupcuItinerare; ++i) {
    // Columns 0 to 2 and 5 to 15 are on, which is the stored text 111, 00, eleven ones and six
    // zeros, 22 characters in all.
    EXPECT_EQ(n.ItinerarSloupec[i], i <= 2 || (i >= 5 && i <= 15)) << "sloupec " << i;
    EXPECT_EQ(n.ItinerarSirkaSloupce[i], -1) << "sloupec " << i;
  }
  for (int i = 0; i < PocetPriznakuTrasy; ++i) {
    // Flags 0 to 6 and 10 are on, as in the text 11111110001; the entries past its end count as
    // off.
    EXPECT_EQ(n.TrasaTyp[i], i <= 6 || i == 10) << "typ " << i;
    EXPECT_EQ(n.TrasaZnaceni[i], i <= 9) << "značení " << i;
  }
  EXPECT_EQ(n.TrasaPreference, 0);
  EXPECT_EQ(n.ProstrediJazyk, QStringLiteral("Česky"));
}

TEST_F(Nastaveni, StoredBooleansReachTheirFields) {
  {
    // The inner block closes this store before Nacti opens another on the same file. Storing the
    // opposite of each default means that a key which is not found falls back and fails the check.
    const auto registr = Registr();
    for (const auto& v : VolbyBool) registr->ZapisBool(Text(v.sekce), Text(v.klic), !v.vychozi);
  }
  TFNast n;
  Nacti(n);
  for (const auto& v : VolbyBool) EXPECT_EQ(n.*v.pole, !v.vychozi) << v.sekce << "/" << v.klic;
}

// The option lasts only as long as the object: Uloz writes it as 1, yet the next Nacti gives false
// again.
TEST_F(Nastaveni, PathClassBandIsOffWhateverIsStored) {
  Zapis("Profil", "TypCesty", QStringLiteral("1"));
  TFNast n;
  Nacti(n);
  EXPECT_FALSE(n.ProfilTypCesty);
  // The dialog may still turn it on; it is stored like any other option.
  n.ProfilTypCesty = true;
  n.Uloz(*Registr());
  EXPECT_EQ(Cti("Profil", "TypCesty"), QStringLiteral("1"));
}

TEST_F(Nastaveni, BackgroundDefaultsToTheStoredFirstSkyColour) {
  struct Case {
    const char* nebe1;
    const char* podklad;
    TColor ocekavany;
  };
  // The first sky colour has to be settled before the background can default to it. In the last
  // row 16777216 is one above 0xFFFFFF, so the sky takes its own default and the background takes
  // that same colour, not the rejected number.
  const Case cases[] = {
      {"255", nullptr, 255},
      {"255", "65280", 65280},
      {"16777216", nullptr, BarvaRGB(0, 107, 159)},
  };
  for (const auto& c : cases) {
    // Keys stay in the file from one case to the next; without this the background stored by the
    // second row would decide the third.
    Registr()->SmazSekci(QStringLiteral("Profil"));
    Zapis("Profil", "BarvaNebe1", Text(c.nebe1));
    if (c.podklad) Zapis("Profil", "BarvaPodkladu", Text(c.podklad));
    TFNast n;
    Nacti(n);
    EXPECT_EQ(n.ProfilBarvaPodkladu, c.ocekavany) << c.nebe1;
  }
}

TEST_F(Nastaveni, RoundTripKeepsEveryOption) {
  TFNast puvodni;
  // Reading first fills in the true defaults, and ProfilTypCesty stays false, the one value that
  // reading can give back.
  Nacti(puvodni);
  for (const auto& v : VolbyBool) puvodni.*v.pole = !v.vychozi;
  TColor barva = 0x010203;
  // Each colour gets a number of its own, from 0x0B0D0F upward in equal steps. After fourteen
  // steps the last is 0x8D9CAB, still within 0xFFFFFF, so none is rejected as out of range.
  for (const auto& v : VolbyBarev) puvodni.*v.pole = barva += 0x0A0B0C;
  puvodni.ProfilBarvaKrivky = 0xFFFFFF;
  puvodni.ProfilFont = {QStringLiteral("Times New Roman"), 12, 0x123456};
  puvodni.MapaFont = {QStringLiteral("Šumavské písmo"), 100, 0};
  puvodni.ProfilHodnotaMinY = -200;
  puvodni.ProfilHodnotaMaxY = 2500;
  // Scales must be inverses of whole numbers to survive: 1/37 is stored as 37 and read back as
  // 1/37, whereas 1/3.7 would be stored as 3 and come back as 1/3.
  puvodni.ProfilX = 1.0 / 37;
  puvodni.ProfilY = 100.0 / 1000;
  puvodni.MapaSirkaTrasy = 1;
  puvodni.MapaSirkaStopy = 30;
  puvodni.MapaSirkaBodu = 7;
  for (int i = 0; i < PocetSloupcuItinerare; ++i) {
    puvodni.ItinerarSloupec[i] = i % 3 == 0;
    // Widths run from -5 to 205, so negative ones have to survive as well. The flag patterns
    // differ between the arrays, which would show if two of them were swapped.
    puvodni.ItinerarSirkaSloupce[i] = i * 10 - 5;
  }
  for (int i = 0; i < PocetPriznakuTrasy; ++i) {
    puvodni.TrasaTyp[i] = i % 2 == 1;
    puvodni.TrasaZnaceni[i] = i % 5 == 0;
  }
  puvodni.TrasaPreference = 3;
  puvodni.ProstrediJazyk = QStringLiteral("Slovensky");
  {
    const auto registr = Registr();
    puvodni.Uloz(*registr);
    // Uloz leaves the widths out; without this call they would come back as -1 and the comparison
    // would fail.
    puvodni.UlozSirkySloupcu(*registr);
    QString chyba;
    ASSERT_TRUE(registr->Uloz(chyba)) << chyba.toStdString();
  }
  TFNast nacteny;
  EXPECT_TRUE(Nacti(nacteny).isEmpty());
  EXPECT_TRUE(nacteny == puvodni);
}

TEST_F(Nastaveni, WritesOptionsInTheirStoredForms) {
  TFNast n;
  Nacti(n);
  // Set to something other than the default, so that the missing key below is down to Uloz and not
  // to the value.
  n.ItinerarSirkaSloupce[0] = 120;
  n.Uloz(*Registr());
  struct Case {
    const char* sekce;
    const char* klic;
    QString text;
  };
  // A colour is written as a decimal number with red in the lowest byte: BarvaRGB(0, 107, 159) is
  // 0 + 107 × 256 + 159 × 65536 = 10447616. X and Y both give 50, from 1 / (1/50) and from 100 /
  // 2.
  const Case cases[] = {
      {"Profil", "X", QStringLiteral("50")},
      {"Profil", "Y", QStringLiteral("50")},
      {"Profil", "HodnotaMaxY", QStringLiteral("1000")},
      {"Profil", "AutoY", QStringLiteral("1")},
      {"Profil", "TypCesty", QStringLiteral("0")},
      {"Profil", "BarvaNebe1", QStringLiteral("10447616")},
      {"Mapa", "FontNazev", QStringLiteral("Arial")},
      {"Mapa", "FontVelikost", QStringLiteral("8")},
      {"Itinerar", "Sloupec", QStringLiteral("1110011111111111000000")},
      {"Trasa", "Typ", QStringLiteral("11111110001") + Opakuj("0", 19)},
      {"Trasa", "Znaceni", Opakuj("1", 10) + Opakuj("0", 20)},
      {"Trasa", "Preference", QStringLiteral("0")},
      {"Trasa", "Zakaz", QStringLiteral("1")},
      {"Prostredi", "Jazyk", QStringLiteral("Česky")},
      // The widths have a call of their own, made when the main window closes.
      {"Itinerar", "SirkaSloupce0", QStringLiteral("(chybí)")},
  };
  for (const auto& c : cases) EXPECT_EQ(Cti(c.sekce, c.klic), c.text) << c.sekce << "/" << c.klic;

  n.UlozSirkySloupcu(*Registr());
  EXPECT_EQ(Cti("Itinerar", "SirkaSloupce0"), QStringLiteral("120"));
  // The last of the 22 columns; its width is written although it still has the default.
  EXPECT_EQ(Cti("Itinerar", "SirkaSloupce21"), QStringLiteral("-1"));
}

TEST_F(Nastaveni, FlagTextsSetOneFlagPerCharacterUpToTheirArrays) {
  struct Case {
    const char* klic;
    QString text;
    QString ocekavane;  // the flags as written back
  };
  // Only the character 1 sets a flag, so "1x1 1" becomes 10101. A short text turns the remaining
  // flags off, even those on by default, and an empty text turns off all of them, unlike a missing
  // key. Characters beyond the array are ignored: forty ones fill thirty flags.
  const Case cases[] = {
      {"Sloupec", QStringLiteral("101"), QStringLiteral("101") + Opakuj("0", 19)},
      {"Sloupec", QString(), Opakuj("0", 22)},
      {"Sloupec", Opakuj("1", 30), Opakuj("1", 22)},
      {"Sloupec", QStringLiteral("1x1 1"), QStringLiteral("10101") + Opakuj("0", 17)},
      {"Typ", QStringLiteral("0000000000011"), QStringLiteral("0000000000011") + Opakuj("0", 17)},
      {"Typ", Opakuj("1", 30), Opakuj("1", 30)},
      {"Typ", Opakuj("1", 40), Opakuj("1", 30)},
      {"Znaceni", QStringLiteral("01"), QStringLiteral("01") + Opakuj("0", 28)},
  };
  for (const auto& c : cases) {
    // Sloupec belongs to the itinerary section; the other two keys belong to the route section.
    const char* sekce = Text(c.klic) == QStringLiteral("Sloupec") ? "Itinerar" : "Trasa";
    Zapis(sekce, c.klic, c.text);
    TFNast n;
    Nacti(n);
    n.Uloz(*Registr());
    EXPECT_EQ(Cti(sekce, c.klic), c.ocekavane) << c.klic << " " << c.text.toStdString();
  }
}

// Inverting a number twice in floating point can land just under the whole value, and plain
// truncation would then lose one on each save. Hence each whole number in both ranges is tried,
// not just a sample.
TEST_F(Nastaveni, WholeScalesSurviveReadingAndWriting) {
  struct Case {
    const char* klic;
    qint32 nejvetsi;
    qint32 (TFNast::*cele)() const;
  };
  const Case cases[] = {
      {"X", 100, &TFNast::CeleX},
      {"Y", 1000, &TFNast::CeleY},
  };
  for (const auto& c : cases) {
    const auto registr = Registr();
    for (qint32 hodnota = 1; hodnota <= c.nejvetsi; ++hodnota) {
      registr->ZapisCele(QStringLiteral("Profil"), Text(c.klic), hodnota);
      TFNast n;
      // An assertion, so that a broken scale stops the test at the first number instead of failing
      // up to a thousand times.
      ASSERT_TRUE(n.Nacti(*registr).isEmpty());
      EXPECT_EQ((n.*c.cele)(), hodnota) << c.klic;
    }
  }
}

TEST_F(Nastaveni, HeldScalesAreWrittenAsTheirTruncatedInverse) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double nekonecno = std::numeric_limits<double>::infinity();
  struct Case {
    double x, y;
    qint32 celeX, celeY;
  };
  // The inverse is truncated, not rounded: 1/(1/3.7) = 3.7 gives 3. Zooming by 1.3 gives 50 / 1.3
  // = 38.46, hence 38, and zooming back must reach 50 and not 49. For 1e-300 the inverse is far
  // beyond a 32-bit integer, so it has to be limited before the conversion. Infinity inverts to 0
  // and is raised to 1.
  const Case cases[] = {
      {1.0 / 50, 2.0, 50, 50},
      {1.0 / 3.7, 100.0 / 3.7, 3, 3},
      // One step of the profile zoom and back.
      {1.0 / 50 * 1.3, 2.0 * 1.3, 38, 38},
      {1.0 / 50 * 1.3 / 1.3, 2.0 * 1.3 / 1.3, 50, 50},
      {0.01, 0.1, 100, 1000},
      {1.0, 100.0, 1, 1},
      // Beyond the ranges of the dialog, held to them.
      {0.001, 0.01, 100, 1000},
      {1e-300, 1e-300, 100, 1000},
      {5.0, 500.0, 1, 1},
      {nekonecno, nekonecno, 1, 1},
      // No scale at all: the default, and no division by zero.
      {0, 0, 50, 50},
      {-0.02, -2.0, 50, 50},
      {nan, nan, 50, 50},
  };
  for (const auto& c : cases) {
    TFNast n;
    n.ProfilX = c.x;
    n.ProfilY = c.y;
    EXPECT_EQ(n.CeleX(), c.celeX) << c.x;
    EXPECT_EQ(n.CeleY(), c.celeY) << c.y;
  }
}

TEST_F(Nastaveni, UnusableStoredValuesTakeTheirDefaultAndAreReported) {
  struct Case {
    const char* sekce;
    const char* klic;
    QString text;
  };
  // The limits sit right beside some of these values: 101 for X, 1001 for Y, 0 and 31 for a width.
  // The check must see the whole number before it is narrowed: 256 would pass as 0 in eight bits,
  // and the low 24 bits of -16777201 are 15, an acceptable colour.
  const Case cases[] = {
      {"Profil", "X", QStringLiteral("0")},
      {"Profil", "X", QStringLiteral("-50")},
      {"Profil", "X", QStringLiteral("101")},
      {"Profil", "Y", QStringLiteral("0")},
      {"Profil", "Y", QStringLiteral("1001")},
      {"Trasa", "Preference", QStringLiteral("7")},
      {"Trasa", "Preference", QStringLiteral("-1")},
      {"Trasa", "Preference", QStringLiteral("256")},
      {"Mapa", "SirkaTrasy", QStringLiteral("-3")},
      {"Mapa", "SirkaStopy", QStringLiteral("0")},
      {"Mapa", "SirkaBodu", QStringLiteral("31")},
      {"Mapa", "BarvaTrasy", QStringLiteral("16777216")},
      {"Mapa", "BarvaTrasy", QStringLiteral("-1")},
      {"Profil", "BarvaNebe1", QStringLiteral("-16777201")},
      {"Mapa", "FontBarva", QStringLiteral("2147483647")},
      {"Profil", "FontVelikost", QStringLiteral("0")},
      {"Mapa", "FontVelikost", QStringLiteral("101")},
      {"Profil", "FontNazev", QString()},
      {"Prostredi", "Jazyk", QString()},
      {"Prostredi", "Jazyk", QStringLiteral("../../.bashrc")},
      {"Prostredi", "Jazyk", QStringLiteral("..")},
      {"Prostredi", "Jazyk", QStringLiteral("Jazyky\\Česky")},
      {"Prostredi", "Jazyk", QStringLiteral("C:Česky")},
      {"Prostredi", "Jazyk", QStringLiteral("Če\tsky")},
  };
  // Taken while the store is still empty, as the yardstick for the cases below.
  TFNast vychozi;
  Nacti(vychozi);
  for (const auto& c : cases) {
    Zapis(c.sekce, c.klic, c.text);
    TFNast n;
    // Exactly one name may be reported. With a bad BarvaNebe1 the background falls back too, but
    // it was not stored and must not be listed.
    EXPECT_EQ(Nacti(n), QStringList{Text(c.sekce) + u'/' + Text(c.klic)}) << c.text.toStdString();
    EXPECT_TRUE(n == vychozi) << c.sekce << "/" << c.klic << " " << c.text.toStdString();
    // The bad value has to go, or the next case would find it reported beside its own.
    Registr()->SmazSekci(Text(c.sekce));
  }
}

TEST_F(Nastaveni, ValuesAtTheEdgesOfTheirRangesAreKept) {
  struct Case {
    const char* sekce;
    const char* klic;
    const char* text;
    // A lambda without captures converts to this plain pointer. One result type serves the integer
    // fields as well, since a double holds any 32-bit integer exactly.
    double (*pole)(const TFNast&);
    double ocekavana;
  };
  // The counterpart of the rejected values: the smallest and largest numbers that still pass, such
  // as 1 and 30 for SirkaTrasy. HodnotaMinY accepts even the lowest 32-bit integer, and a column
  // width may be negative.
  const Case cases[] = {
      {"Profil", "X", "1", [](const TFNast& n) { return n.ProfilX; }, 1.0},
      {"Profil", "X", "100", [](const TFNast& n) { return n.ProfilX; }, 0.01},
      {"Profil", "Y", "1000", [](const TFNast& n) { return n.ProfilY; }, 0.1},
      {"Trasa", "Preference", "3", [](const TFNast& n) { return double(n.TrasaPreference); }, 3},
      {"Mapa", "SirkaTrasy", "1", [](const TFNast& n) { return double(n.MapaSirkaTrasy); }, 1},
      {"Mapa", "SirkaTrasy", "30", [](const TFNast& n) { return double(n.MapaSirkaTrasy); }, 30},
      {"Mapa", "BarvaBodu", "0", [](const TFNast& n) { return double(n.MapaBarvaBodu); }, 0},
      {"Mapa", "BarvaBodu", "16777215", [](const TFNast& n) { return double(n.MapaBarvaBodu); },
       16777215},
      {"Profil", "FontVelikost", "1", [](const TFNast& n) { return double(n.ProfilFont.Velikost); },
       1},
      {"Profil", "HodnotaMinY", "-2147483648", [](const TFNast& n) { return n.ProfilHodnotaMinY; },
       -2147483648.0},
      {"Itinerar", "SirkaSloupce3", "-7",
       [](const TFNast& n) { return double(n.ItinerarSirkaSloupce[3]); }, -7},
  };
  for (const auto& c : cases) {
    Zapis(c.sekce, c.klic, Text(c.text));
    TFNast n;
    EXPECT_TRUE(Nacti(n).isEmpty()) << c.klic;
    EXPECT_DOUBLE_EQ(c.pole(n), c.ocekavana) << c.sekce << "/" << c.klic << " " << c.text;
    Registr()->SmazSekci(Text(c.sekce));
  }
}

TEST_F(Nastaveni, ResetErasesTheFiveSectionsAndTakesEveryDefault) {
  TFNast n;
  Nacti(n);
  // Must be read before anything is stored below, otherwise it would hold the changed values
  // instead of the defaults.
  TFNast vychozi;
  Nacti(vychozi);
  n.MapaBarvaTrasy = 0x123456;
  n.ProfilX = 1.0 / 10;
  n.TrasaTyp.fill(true);
  n.ItinerarSirkaSloupce.fill(80);
  n.ProstrediJazyk = QStringLiteral("English");
  {
    const auto registr = Registr();
    n.Uloz(*registr);
    n.UlozSirkySloupcu(*registr);
    // A key outside the sections of TFNast, there to show that the reset leaves the rest of the
    // store alone.
    registr->ZapisBool(QStringLiteral("Form1"), QStringLiteral("RezimAdmin"), true);
  }
  // The reset acts on both sides: it clears the stored sections and brings the object itself back
  // to the defaults, so no separate Nacti is needed afterwards.
  n.Prednastav(*Registr());
  EXPECT_TRUE(n == vychozi);
  // Entries past the default text count as 0 again, however they stood before.
  EXPECT_FALSE(n.TrasaTyp[29]);
  // The widths are erased and not written again; the default -1 in the object stands for a key
  // that is absent.
  EXPECT_EQ(Cti("Itinerar", "SirkaSloupce0"), QStringLiteral("(chybí)"));
  EXPECT_EQ(Cti("Form1", "RezimAdmin"), QStringLiteral("1"));
}
