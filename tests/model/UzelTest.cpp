/*
 * Exercises TUzel in its three outward forms: the tagged record from Uloz, the bar-separated line
 * of NaRadek and ZRadku, and the rows for the place lists. Zaznam turns an object into record
 * bytes, and many tests compare two objects by comparing those bytes, so whatever the record
 * leaves out needs expectations of its own. Precti goes the other way, passing a record field by
 * field to NastavPolozku. The record holds media as ids while a filled object holds pointers, so a
 * round trip has to link the ids through Medium before it can compare.
 */
#include "model/Uzel.h"

#include <gtest/gtest.h>

#include <map>

#include "model/Data.h"
#include "model/Polozky.h"
#include "nazvy/NazvyKonstant.h"
#include "tests/model/Zaznamy.h"

namespace {

// The control byte closes the last field written, so passing KonecTypu instead of KonecZaznamu
// changes only the end of the record.
QByteArray Zaznam(const TUzel& uzel, quint8 ridici = KonecZaznamu) {
  QByteArray bajty;
  uzel.Uloz(bajty, ridici);
  return bajty;
}

// A non-negative result is not enough: the reader must also stand at its end, so bytes left over
// after the record count as a failure.
bool Precti(const QByteArray& bajty, TUzel& uzel) {
  TCtecPolozek ctec(bajty);
  TChybaCteni chyba;
  const int konec = CtiZaznam(
      ctec, [&](quint8 tag, const QString& h) { return uzel.NastavPolozku(tag, h); }, chyba);
  return konec >= 0 && ctec.Konec();
}

// Media items live as long as the test program, as an area's items outlive its places.
TData* Medium(qint32 id) {
  // A std::map leaves its elements in place when others are inserted, so pointers handed out
  // earlier stay valid. The same id gives the same address, which lets tests compare items by
  // pointer.
  static std::map<qint32, TData> media;
  media[id].Id = id;
  return &media[id];
}

// Appends to what the object already has: after VyplnVse has attached 4 and 9, adding 1 makes
// three items.
void PripojMedia(TUzel& u, std::initializer_list<qint32> ids) {
  for (const qint32 id : ids) u.Media.Zmen().Pridej(Medium(id));
}

void Jmenuj(TUzel& u, const char* jmeno) { u.Jmeno = QString::fromUtf8(jmeno); }

// Gives the fields values other than their defaults, so that a lost one shows in a comparison. The
// accented letters and the CR LF inside Text test the encoding and embedded line breaks. The same
// values are written out again in RadekVsehoPole, in the full record and in the list row, so a
// change here has to be made there too.
void VyplnVse(TUzel& u) {
  u.Id = 42;
  Jmenuj(u, "Na Čihadle");
  u.Vyska = 1234.5;
  u.Druh = 59;
  u.Delka = 15.123456789;
  u.Sirka = 49.5;
  u.Text = QString::fromUtf8("Rozcestí\r\nu lesa");
  u.KratkaPoznamka = QString::fromUtf8("poznámka");
  u.NazevNadPiktogramem = true;
  u.ZobrazitVysku = true;
  u.Svy.ZTextu("12-340;15-8;");
  u.DalsiText = "t13";
  u.CyklisteVitani = "CV-17";
  u.WebOdkaz = "http://x.cz/?a=1";
  PripojMedia(u, {4, 9});
  u.Vyznam = 2;
}

// The line runs in tag order. Tag 0 is -1 although VyplnVse sets 42, and the empty place after "2"
// is tag 8, the media, which the line does not carry.
const char* const RadekVsehoPole =
    "UZEL|-1|Na Čihadle|1234.5|59|15.123456789|49.5|Rozcestí\r\nu lesa|2||poznámka|1|1|"
    "12-340;15-8;|t13|CV-17|http://x.cz/?a=1|";

using TNastav = void (*)(TUzel&);

}  // namespace

// The id serves only when the name is empty, and the default id -1 gets no special treatment: it
// gives "(-1)".
TEST(TUzel, NazevFallsBackToTheIdInParentheses) {
  struct Case {
    const char* jmeno;
    qint32 id;
    const char* nazev;
  };
  const Case cases[] = {
      {"", 17, "(17)"},
      {"Lhota", 17, "Lhota"},
      {"", -1, "(-1)"},
      {"", 11000017, "(11000017)"},
  };
  for (const auto& c : cases) {
    TUzel u;
    Jmenuj(u, c.jmeno);
    u.Id = c.id;
    EXPECT_EQ(u.Nazev(), QString::fromUtf8(c.nazev));
  }
}

TEST(TUzel, PoznamkaPrefersTheShortNote) {
  struct Case {
    const char* text;
    const char* kratka;
    const char* poznamka;
  };
  const Case cases[] = {{"popis", "krátká", "krátká"}, {"popis", "", "popis"}, {"", "", ""}};
  for (const auto& c : cases) {
    TUzel u;
    u.Text = QString::fromUtf8(c.text);
    u.KratkaPoznamka = QString::fromUtf8(c.kratka);
    EXPECT_EQ(u.Poznamka(), QString::fromUtf8(c.poznamka));
  }
}

// True asks for latitude: 49.5 is 49 degrees and 0.5 * 60 = 30 minutes. False asks for longitude,
// 15.25 giving 15 degrees 15 minutes, and only the start of that text is fixed here.
TEST(TUzel, SouradniceTextTakesTheAskedCoordinate) {
  TUzel u;
  u.Delka = 15.25;
  u.Sirka = 49.5;
  EXPECT_EQ(u.SouradniceText(true), QString::fromUtf8("49°30'0'' s.š."));
  EXPECT_TRUE(u.SouradniceText(false).startsWith(QString::fromUtf8("15°15'0''")));
}

TEST(TUzel, JeZvlastniDruhForSixPointFeatureKinds) {
  struct Case {
    qint32 druh;
    bool zvlastni;
  };
  // The refused kinds 24, 57 and 68 lie right beside accepted ones, so a test by range would not
  // pass, and -25 shows that the sign counts.
  const Case cases[] = {{25, true},  {56, true},  {59, true},  {60, true},  {61, true},
                        {69, true},  {0, false},  {24, false}, {57, false}, {68, false},
                        {81, false}, {83, false}, {-25, false}};
  for (const auto& c : cases) {
    TUzel u;
    u.Druh = c.druh;
    EXPECT_EQ(u.JeZvlastniDruh(), c.zvlastni) << c.druh;
  }
}

// The record is not in tag order: 0 to 6 come first, then 9 to 15, then the media under 8, and 7
// last. Because tag 7 is written even at its default of 5, there is always a final field to carry
// the closing control byte.
TEST(TUzel, RecordHoldsFieldsInFileOrder) {
  struct Case {
    TNastav nastav;
    quint8 ridici;
    QByteArray bajty;
  };
  // These numbers are written even at their defaults, while empty texts, an empty media list and
  // false flags are left out.
  const QByteArray cisla =
      Pole(0, "-1") + Pole(2, "0") + Pole(3, "0") + Pole(4, "0") + Pole(5, "0");
  const Case cases[] = {
      {[](TUzel&) {}, KonecZaznamu, cisla + Pole(7, "5", KonecZaznamu)},
      {[](TUzel&) {}, KonecTypu, cisla + Pole(7, "5", KonecTypu)},
      {[](TUzel& u) {
         // Both ids share one tag 8, with byte 3 between them and byte 2 after the last. The
         // expected literal is split because a hex escape takes in any hex digits that follow, so
         // "\x084" would not be two characters.
         PripojMedia(u, {4, 9});
       },
       KonecZaznamu,
       cisla +
           QByteArray("\x08"
                      "4\x03"
                      "9\x02",
                      5) +
           Pole(7, "5", KonecZaznamu)},
      {[](TUzel& u) { u.ZobrazitVysku = true; }, KonecZaznamu,
       cisla + Pole(11, "1") + Pole(7, "5", KonecZaznamu)},
      {VyplnVse, KonecZaznamu,
       Pole(0, "42") + Pole(1, "Na Čihadle") + Pole(2, "1234.5") + Pole(3, "59") +
           Pole(4, "15.123456789") + Pole(5, "49.5") + Pole(6, "Rozcestí\r\nu lesa") +
           Pole(9, "poznámka") + Pole(10, "1") + Pole(11, "1") + Pole(12, "12-340;15-8;") +
           Pole(13, "t13") + Pole(14, "CV-17") + Pole(15, "http://x.cz/?a=1") +
           QByteArray("\x08"
                      "4\x03"
                      "9\x02",
                      5) +
           Pole(7, "2", KonecZaznamu)},
  };
  for (const auto& c : cases) {
    TUzel u;
    c.nastav(u);
    EXPECT_EQ(Zaznam(u, c.ridici), c.bajty);
  }
}

TEST(TUzel, RecordReadsBackByteIdentical) {
  const TNastav cases[] = {
      [](TUzel&) {},
      VyplnVse,
      [](TUzel& u) {
        // Values that strain the number format: a long id, negative numbers, a magnitude usually
        // written with an exponent and a coordinate with many digits. Each has to give the same
        // text when written again after reading.
        u.Id = 11000017;
        u.Vyska = -0.5;
        u.Delka = 1e-7;
        u.Sirka = -49.123456789012345;
        u.NazevNadPiktogramem = true;
        PripojMedia(u, {7});
      },
  };
  for (const auto& nastav : cases) {
    TUzel zdroj;
    nastav(zdroj);
    const QByteArray bajty = Zaznam(zdroj);
    TUzel precteny;
    ASSERT_TRUE(Precti(bajty, precteny));
    // The record carries media ids; the area's linking turns them into items.
    for (const qint32 id : precteny.IdMedii) precteny.Media.Zmen().Pridej(Medium(id));
    EXPECT_EQ(Zaznam(precteny), bajty);
  }
}

// Each case starts from fields already set, so it shows whether a value replaces, extends or
// leaves the old content. An unknown tag such as 20 is accepted and ignored. A refused number
// leaves its field alone, but a refused tag 12 does not: "1-2;x" returns false and still puts
// "1-2;" in place of "5-6;".
TEST(TUzel, NastavPolozkuTakesOrRefusesAValue) {
  struct Case {
    int tag;
    const char* hodnota;
    bool prijato;
    bool (*plati)(const TUzel&);
  };
  // A decimal comma is read like a point. For tag 14, "0" is accepted but keeps the earlier
  // "CV-1", and the flags take "1" as true and accept "2" as false.
  const Case cases[] = {
      {2, "1234,5", true, [](const TUzel& u) { return u.Vyska == 1234.5; }},
      {4, "15.5", true, [](const TUzel& u) { return u.Delka == 15.5; }},
      {14, "0", true, [](const TUzel& u) { return u.CyklisteVitani == "CV-1"; }},
      {14, "CV-2", true, [](const TUzel& u) { return u.CyklisteVitani == "CV-2"; }},
      {10, "1", true, [](const TUzel& u) { return u.NazevNadPiktogramem; }},
      {10, "2", true, [](const TUzel& u) { return !u.NazevNadPiktogramem; }},
      {11, "0", true, [](const TUzel& u) { return !u.ZobrazitVysku; }},
      {8, "12", true,
       [](const TUzel& u) {
         // Tag 8 adds to the list, so 3 already there and "12" give {3, 12}, whereas tag 12
         // replaces its content.
         return u.IdMedii == QList<qint32>{3, 12};
       }},
      {12, "", true, [](const TUzel& u) { return u.Svy.JePrazdny(); }},
      {12, "1-2;", true, [](const TUzel& u) { return u.Svy.NaText() == "1-2;"; }},
      {20, "x", true, [](const TUzel& u) { return u.Vyznam == 5; }},
      {0, "x", false, [](const TUzel& u) { return u.Id == 9; }},
      {3, "1.5", false, [](const TUzel& u) { return u.Druh == 0; }},
      {7, "", false, [](const TUzel& u) { return u.Vyznam == 5; }},
      {2, "abc", false, [](const TUzel& u) { return u.Vyska == 0; }},
      {8, "a", false, [](const TUzel& u) { return u.IdMedii == QList<qint32>{3}; }},
      {12, "1-2;x", false, [](const TUzel& u) { return u.Svy.NaText() == "1-2;"; }},
  };
  for (const auto& c : cases) {
    TUzel u;
    u.Id = 9;
    u.CyklisteVitani = "CV-1";
    u.ZobrazitVysku = true;
    u.IdMedii = {3};
    u.Svy.ZTextu("5-6;");
    EXPECT_EQ(u.NastavPolozku(quint8(c.tag), QString::fromUtf8(c.hodnota)), c.prijato)
        << c.tag << " " << c.hodnota;
    EXPECT_TRUE(c.plati(u)) << c.tag << " " << c.hodnota;
  }
}

TEST(TUzel, NaRadekListsTagsOneToFifteen) {
  struct Case {
    TNastav nastav;
    const char* radek;
  };
  const Case cases[] = {
      {[](TUzel& u) { Jmenuj(u, "A"); }, "UZEL|-1|A|0|0|0|0||5|||0|0|||||"},
      {[](TUzel& u) { u.Id = 17; }, "UZEL|-1||0|0|0|0||5|||0|0|||||"},
      {VyplnVse, RadekVsehoPole},
      {[](TUzel& u) {
         // A bar inside a text is written as a broken bar, because a real one would end the field
         // early and shift every later value by one place.
         Jmenuj(u, "A|B");
         u.Text = "x|y";
       },
       "UZEL|-1|A¦B|0|0|0|0|x¦y|5|||0|0|||||"},
  };
  for (const auto& c : cases) {
    TUzel u;
    c.nastav(u);
    EXPECT_EQ(u.NaRadek(), QString::fromUtf8(c.radek));
  }
}

// ZRadku takes a value only once a bar closes it, so "UZEL|-1|A" leaves the name empty. Missing
// trailing fields keep their defaults, down to a bare "UZEL". Unlike NaRadek, which writes -1, it
// takes the id found in the line, as the case with 7 shows.
TEST(TUzel, ZRadkuSetsTheFieldsOfTheLine) {
  struct Case {
    const char* radek;
    bool prijato;
    TNastav ocekavany;
  };
  const Case cases[] = {
      {"UZEL|-1|A|0|0|0|0||5|||0|0|||||", true, [](TUzel& u) { Jmenuj(u, "A"); }},
      {RadekVsehoPole, true,
       [](TUzel& u) {
         VyplnVse(u);
         u.Id = -1;
         u.Media.reset();
       }},
      {"UZEL|7|A|", true,
       [](TUzel& u) {
         u.Id = 7;
         Jmenuj(u, "A");
       }},
      {"UZEL|-1|A", true, [](TUzel& u) { u.Id = -1; }},
      {"UZEL|-1|A\x02"
       "B\x01|",
       true,
       [](TUzel& u) {
         // Control bytes 1 and 2 inside a value are dropped, so they cannot end a field once the
         // object is saved as a record.
         u.Id = -1;
         Jmenuj(u, "AB");
       }},
      {"UZEL|-1|A|0|0|0|0||5|||0|0|||0||", true, [](TUzel& u) { Jmenuj(u, "A"); }},
      {"UZEL|-1|A|B|0|", false,
       [](TUzel& u) {
         // The line fails at tag 2, where "B" is no number, but the name read before it stays set.
         u.Id = -1;
         Jmenuj(u, "A");
       }},
      {"UZEL|", true, [](TUzel&) {}},
      {"UZEL", true, [](TUzel&) {}},
  };
  for (const auto& c : cases) {
    TUzel u;
    EXPECT_EQ(u.ZRadku(QString::fromUtf8(c.radek)), c.prijato) << c.radek;
    TUzel ocekavany;
    c.ocekavany(ocekavany);
    EXPECT_EQ(Zaznam(u), Zaznam(ocekavany)) << c.radek;
  }
}

TEST(TUzel, ClipboardLineCarriesEveryFieldButIdAndMedia) {
  TUzel zdroj;
  VyplnVse(zdroj);
  TUzel cil;
  ASSERT_TRUE(cil.ZRadku(zdroj.NaRadek()));
  zdroj.Id = -1;
  zdroj.Media.reset();
  EXPECT_EQ(Zaznam(cil), Zaznam(zdroj));
}

TEST(TUzel, IncidentPathsKeepTheirOrder) {
  // Only the addresses matter: the ints supply three distinct pointers to be stored and compared.
  int kotvy[3];
  auto* h1 = reinterpret_cast<THrana*>(&kotvy[0]);
  auto* h2 = reinterpret_cast<THrana*>(&kotvy[1]);
  auto* h3 = reinterpret_cast<THrana*>(&kotvy[2]);
  TUzel u;
  u.PridejHranu(h1);
  u.PridejHranu(h2);
  // The same path may be listed twice, and positions count from 1.
  u.PridejHranu(h1);
  ASSERT_EQ(u.PocetHran(), 3);
  EXPECT_EQ(u.Hrana(1), h1);
  EXPECT_EQ(u.Hrana(3), h1);
  // Removing a path that is not listed changes nothing. Removing h1 takes out its first entry
  // only, so h1, h2, h1 becomes h2, h1.
  u.OdeberHranu(h3);
  EXPECT_EQ(u.PocetHran(), 3);
  u.OdeberHranu(h1);
  ASSERT_EQ(u.PocetHran(), 2);
  EXPECT_EQ(u.Hrana(1), h2);
  EXPECT_EQ(u.Hrana(2), h1);
  EXPECT_EQ(u.Hrana(0), nullptr);
  EXPECT_EQ(u.Hrana(3), nullptr);
  u.OdeberHrany();
  EXPECT_EQ(u.PocetHran(), 0);
}

TEST(TUzel, KopirujCopiesAllButMediaIdsAndSearchScratch) {
  int kotva;
  auto* hrana = reinterpret_cast<THrana*>(&kotva);
  // The flag turns the direction round: false copies a into b, true copies b into a, always
  // through the same call on a.
  for (const bool opacne : {false, true}) {
    TUzel a, b;
    TUzel& zdroj = opacne ? b : a;
    TUzel& cil = opacne ? a : b;
    VyplnVse(zdroj);
    // The two entries from VyplnVse have owner -1 and this one has owner 3. Copying gives the
    // unowned ones the passed id 7 and leaves 3 as it is.
    zdroj.Svy.Pridej(new TSev{20, 1, 3});
    zdroj.PridejHranu(hrana);
    PripojMedia(zdroj, {1});
    zdroj.Navstiveny = true;
    zdroj.Cena = 2.5;
    zdroj.PredchoziUzel = &zdroj;
    // The source has no media ids, so this 1 would vanish if they were copied. The "99-9;" on the
    // next line, by contrast, must be replaced, leaving exactly the source's three entries.
    cil.IdMedii = {1};
    cil.Svy.ZTextu("99-9;");

    a.Kopiruj(b, opacne, 7);

    EXPECT_EQ(Zaznam(cil), Zaznam(zdroj));
    EXPECT_EQ(cil.IdMedii, QList<qint32>{1});
    qint32 vlastnici[3], i = 0;
    for (const auto& sev : cil.Svy) vlastnici[i++] = sev->IdVlastnika;
    EXPECT_EQ(vlastnici[0], 7);
    EXPECT_EQ(vlastnici[2], 3);
    EXPECT_EQ(cil.Hrana(1), hrana);
    // The items are 4, 9 and 1, counted from zero. The copy has its own list object but points to
    // the same items.
    ASSERT_EQ(cil.Media->Pocet(), 3);
    EXPECT_EQ(cil.Media->Dej(2), Medium(1));
    EXPECT_NE(&*cil.Media, &*zdroj.Media);
    EXPECT_FALSE(cil.Navstiveny);
    EXPECT_EQ(cil.Cena, 0);
    EXPECT_EQ(cil.PredchoziUzel, nullptr);
  }
}

TEST(TUzel, KlonIsAnIndependentCopy) {
  TUzel zdroj;
  VyplnVse(zdroj);
  // The argument becomes the owner of the clone's unowned entries, while the source's stay at -1.
  // The caller owns the clone and has to delete it.
  TUzel* klon = zdroj.Klon(110);
  EXPECT_EQ(Zaznam(*klon), Zaznam(zdroj));
  EXPECT_EQ((*klon->Svy.begin())->IdVlastnika, 110);
  EXPECT_EQ((*zdroj.Svy.begin())->IdVlastnika, -1);
  delete klon;
}

TEST(TUzel, KopirujIntoItselfKeepsItsFields) {
  TUzel u;
  VyplnVse(u);
  const QByteArray pred = Zaznam(u);
  // With source and target the same object, a copy that cleared the target first would lose
  // everything. Owners still change from -1 to 7, which the record bytes do not show.
  u.Kopiruj(u, false, 7);
  EXPECT_EQ(Zaznam(u), pred);
  EXPECT_EQ((*u.Svy.begin())->IdVlastnika, 7);
}

TEST(TUzel, RowsOfThePlaceListsShowTheirFields) {
  TUzel u;
  VyplnVse(u);
  const TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
  const TRadekUzlu radek = u.DoPolozkySeznamu(nazvy);
  EXPECT_EQ(radek.Titulek, QString::fromUtf8("Na Čihadle"));
  EXPECT_EQ(radek.Obrazek, 59);
  EXPECT_EQ(radek.Uzel, &u);
  // Latitude stands before longitude here, the reverse of the record, and the note is the short
  // one because it is not empty. The type name comes from the same table as the row, so the test
  // does not depend on its wording.
  EXPECT_EQ(radek.Podpolozky,
            QStringList({"42", nazvy.Nazev(TTabulkaNazvu::NazevTypuMista, 59), "2", "1234.5",
                         "49.5", "15.123456789", QString::fromUtf8("poznámka"), "0", "0",
                         "12-340;15-8;", "CV-17"}));
  // The cache row shows the long Text even though a short note is set.
  const TRadekUzlu kes = u.DoPolozkyKese();
  EXPECT_EQ(kes.Titulek, u.Jmeno);
  EXPECT_EQ(kes.Podpolozky, QStringList{u.Text});
  EXPECT_EQ(kes.Uzel, &u);
}
