/*
 * Checks a path's defaults, its record in both directions, its climb and point lookup, its list
 * row and its copies. Most tests fill a THrana through a small function, then compare the bytes
 * written by Uloz with a record built by hand, so one comparison covers all stored fields. Places
 * are attached separately with NastavUzel, which sets the path's side alone and leaves the place's
 * own count of paths unchanged.
 */
#include "model/Hrana.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "model/Uzel.h"
#include "tests/model/HranaPomucky.h"
#include "tests/model/Zaznamy.h"

namespace {

using TNastav = void (*)(THrana&);

// Reads one record that must fill the data exactly; returns the ending control byte or -1.
int Precti(const QByteArray& bajty, THrana& h, TChybaCteni& chyba) {
  TCtecPolozek ctec(bajty);
  const int ridici = h.Nacti(ctec, chyba);
  // Gives -2 when a good record leaves bytes unread, so this cannot pass for a control byte or for
  // the reader's own -1.
  return ridici >= 0 && !ctec.Konec() ? -2 : ridici;
}

// Copies the points into pairs, which compare by value; the body holds pointers.
std::vector<std::pair<double, double>> Souradnice(const TBody& body) {
  std::vector<std::pair<double, double>> souradnice;
  for (qint32 i = 0; i < body.Pocet(); ++i)
    souradnice.emplace_back(body.BodNa(i)->x, body.BodNa(i)->y);
  return souradnice;
}

// Field 7, the text, comes last and carries the control byte that closes the record. The kind of
// path appears twice: 15 holds its number and 11 tells whether it is marked with poles, here 3 and
// 1.
const QByteArray ZaznamVsehoPole =
    Pole(0, "42") + Pole(1, "7") + Pole(2, "8") + Pole(3, "2.35") + Pole(5, "2") + Pole(6, "1") +
    Pole(10, "6") + Pole(11, "1") + Pole(12, "poznámka") + Pole(13, "t13") + Pole(14, "E3") +
    Pole(15, "3") + Pole(16, "t16") + Pole(17, "1;5;") + Pole(18, "t18") + Pole(19, "2;") +
    Pole(20, "6;9;") + OpakovanePole(8, {"0", "500", "1.2", "520.5"}) + Pole(4, "4") +
    OpakovanePole(9, {"15.1", "49.2", "15.15", "49.25"}) + Pole(7, "Cesta\r\nlesem", KonecZaznamu);

// Stops before field 7, so that each test can add more fields and its own ending. Empty texts,
// lists and bodies write no field at all.
const QByteArray ZaznamNove = Pole(0, "-1") + Pole(1, "-1") + Pole(2, "-1") + Pole(3, "1") +
                              Pole(5, "0") + Pole(6, "0") + Pole(10, "0") + Pole(11, "0") +
                              Pole(15, "0") + Pole(4, "0");

}  // namespace

TEST(THrana, NewPathHasItsDefaults) {
  const THrana h;
  EXPECT_EQ(h.Id, -1);
  EXPECT_EQ(h.IdUzluA, -1);
  EXPECT_EQ(h.IdUzluB, -1);
  EXPECT_EQ(h.Delka, 1.0);
  EXPECT_EQ(h.TypCesty, 0);
  EXPECT_EQ(h.Druh, CestaNormalni);
  EXPECT_EQ(h.Uzel(1), nullptr);
  EXPECT_EQ(h.Uzel(2), nullptr);
  for (const qint32 rodina : {RodinaCyklo, RodinaPesi, RodinaLyze}) {
    EXPECT_EQ(h.Znaceni(rodina), 0);
    // Even a new path has its three lists; the check must stop the test before the pointer is
    // used.
    ASSERT_NE(h.SeznamZnaceni(rodina), nullptr);
    EXPECT_TRUE(h.SeznamZnaceni(rodina)->isEmpty());
  }
  EXPECT_EQ(h.Profil->Pocet(), 0);
  EXPECT_EQ(h.Tvar->Pocet(), 0);
}

// Ends are numbered 1 and 2 and families are three; other numbers are ignored when setting and
// give null or 0 when asked.
TEST(THrana, EndAndFamilyNumbersOutsideTheirRangeAnswerNothing) {
  TUzel a, b;
  THrana h;
  for (const qint32 konec : {0, 3, -1}) {
    h.NastavUzel(konec, &a);
    EXPECT_EQ(h.Uzel(konec), nullptr) << konec;
  }
  for (const qint32 rodina : {0, 4, -1}) {
    h.NastavZnaceni(rodina, 5);
    EXPECT_EQ(h.Znaceni(rodina), 0) << rodina;
    EXPECT_EQ(h.SeznamZnaceni(rodina), nullptr) << rodina;
  }
  // The bad numbers must not have spilled into a valid end or family either.
  EXPECT_EQ(h.Uzel(1), nullptr);
  EXPECT_EQ(h.Uzel(2), nullptr);
  for (const qint32 rodina : {RodinaCyklo, RodinaPesi, RodinaLyze})
    EXPECT_EQ(h.Znaceni(rodina), 0) << rodina;
  h.NastavUzel(1, &a);
  h.NastavUzel(2, &b);
  h.NastavZnaceni(RodinaLyze, 5);
  EXPECT_EQ(h.Uzel(1), &a);
  EXPECT_EQ(h.Uzel(2), &b);
  EXPECT_EQ(h.Znaceni(RodinaLyze), 5);
}

TEST(THrana, RecordHoldsFieldsInFileOrder) {
  struct Case {
    TNastav nastav;
    quint8 ridici;
    QByteArray bajty;
  };
  // The first two cases differ in the closing byte alone. The tunnel shows a kind without poles:
  // 15 is 2 while 11 stays 0. A shape with one point is written just before the text.
  const Case cases[] = {
      {[](THrana&) {}, KonecZaznamu, ZaznamNove + Pole(7, "", KonecZaznamu)},
      {[](THrana&) {}, KonecTypu, ZaznamNove + Pole(7, "", KonecTypu)},
      {VyplnVse, KonecZaznamu, ZaznamVsehoPole},
      {[](THrana& h) { h.Druh = CestaTunel; }, KonecZaznamu,
       Pole(0, "-1") + Pole(1, "-1") + Pole(2, "-1") + Pole(3, "1") + Pole(5, "0") + Pole(6, "0") +
           Pole(10, "0") + Pole(11, "0") + Pole(15, "2") + Pole(4, "0") +
           Pole(7, "", KonecZaznamu)},
      {[](THrana& h) {
         PridejBody(*h.Tvar, {{15.5, 49}});
       },
       KonecZaznamu, ZaznamNove + OpakovanePole(9, {"15.5", "49"}) + Pole(7, "", KonecZaznamu)},
  };
  for (const auto& c : cases) {
    THrana h;
    c.nastav(h);
    EXPECT_EQ(Zaznam(h, c.ridici), c.bajty);
  }
}

TEST(THrana, RecordReadsBackByteIdentical) {
  const TNastav cases[] = {
      [](THrana&) {},
      VyplnVse,
      [](THrana& h) {
        h.Id = 11000017;
        // Small enough to be written with an exponent, which the reader must take back.
        h.Delka = 1e-7;
        h.Druh = CestaMost;
        PridejBody(*h.Profil, {{0, 412.25}, {0.5, 430}, {1.75, -3.5}});
        // Gives 1 to 9 over and over, without a 0, because the reader drops zeros from a list and
        // the bytes would then differ.
        for (qint32 i = 0; i < 300; ++i) h.SeznamZnaceni(RodinaCyklo)->append(i % 9 + 1);
        h.NastavZnaceni(RodinaCyklo, 4);
      },
  };
  for (const auto& nastav : cases) {
    THrana zdroj;
    nastav(zdroj);
    const QByteArray bajty = Zaznam(zdroj);
    THrana precteny;
    TChybaCteni chyba;
    ASSERT_EQ(Precti(bajty, precteny, chyba), KonecZaznamu);
    EXPECT_EQ(Zaznam(precteny), bajty);
    // Compares the points themselves too, to show that their values survive the way through text.
    EXPECT_EQ(Souradnice(*precteny.Profil), Souradnice(*zdroj.Profil));
  }
}

TEST(THrana, ReaderSettlesListsKindAndPointsByFieldOrder) {
  struct Case {
    QByteArray bajty;
    bool (*plati)(const THrana&);
  };
  const auto konec = Pole(7, "", KonecZaznamu);
  // A mark in 5, 6 or 10 puts itself into its family's list, and a list field that follows
  // replaces it: 2 and then "1;2;" gives 1, 2. Zeros are dropped, and if nothing remains the list
  // holds the mark alone. Any number but 0 in field 11 means poles, until a later field 15 decides
  // the kind. The third number of a shape has no partner and is discarded; the unknown tag 30 is
  // skipped.
  const Case cases[] = {
      {Pole(6, "2") + konec,
       [](const THrana& h) {
         return h.Znaceni(RodinaPesi) == 2 && *h.SeznamZnaceni(RodinaPesi) == QList<qint32>{2};
       }},
      {Pole(6, "2") + Pole(17, "1;2;") + konec,
       [](const THrana& h) {
         return h.Znaceni(RodinaPesi) == 2 && *h.SeznamZnaceni(RodinaPesi) == QList<qint32>{1, 2};
       }},
      {Pole(5, "0") + Pole(10, "3") + konec,
       [](const THrana& h) {
         return h.SeznamZnaceni(RodinaCyklo)->isEmpty() &&
                *h.SeznamZnaceni(RodinaLyze) == QList<qint32>{3};
       }},
      {Pole(19, "0;3;") + konec,
       [](const THrana& h) { return *h.SeznamZnaceni(RodinaCyklo) == QList<qint32>{3}; }},
      {Pole(5, "2") + Pole(19, "0;") + konec,
       [](const THrana& h) { return *h.SeznamZnaceni(RodinaCyklo) == QList<qint32>{2}; }},
      {Pole(10, "4") + Pole(20, "0;0;") + konec,
       [](const THrana& h) { return *h.SeznamZnaceni(RodinaLyze) == QList<qint32>{4}; }},
      {Pole(11, "1") + konec, [](const THrana& h) { return h.Druh == CestaTycoveZnaceni; }},
      {Pole(11, "7") + konec, [](const THrana& h) { return h.Druh == CestaTycoveZnaceni; }},
      {Pole(11, "0") + konec, [](const THrana& h) { return h.Druh == CestaNormalni; }},
      {Pole(11, "1") + Pole(15, "1") + konec, [](const THrana& h) { return h.Druh == CestaMost; }},
      {Pole(3, "2,5") + OpakovanePole(8, {"0", "500", "2,5", "510,5"}) + konec,
       [](const THrana& h) {
         return h.Delka == 2.5 && Souradnice(*h.Profil) == std::vector<std::pair<double, double>>{
                                                               {0, 500}, {2.5, 510.5}};
       }},
      {OpakovanePole(9, {"15.1", "49.2", "15.3"}) + konec,
       [](const THrana& h) {
         return Souradnice(*h.Tvar) == std::vector<std::pair<double, double>>{{15.1, 49.2}};
       }},
      {Pole(12, "a") + Pole(13, "b") + Pole(14, "c") + Pole(16, "d") + Pole(18, "e") +
           Pole(30, "x") + Pole(7, "f", KonecTypu),
       [](const THrana& h) {
         return h.Poznamka == "a" && h.Text13 == "b" && h.Oznaceni == "c" && h.Text16 == "d" &&
                h.Text18 == "e" && h.Text == "f";
       }},
  };
  for (const auto& c : cases) {
    THrana h;
    TChybaCteni chyba;
    // Either closing byte will do, as the last case ends with KonecTypu; both failure codes are
    // negative.
    EXPECT_GE(Precti(c.bajty, h, chyba), 0) << c.bajty.toHex().constData();
    EXPECT_TRUE(c.plati(h)) << c.bajty.toHex().constData();
  }
}

// The reader takes the runs of numbers inside a shape or profile in one go; what it gives must be
// what handing every value to the field reader gives: the points, the control byte, the fault with
// its position, and where the reading stopped.
TEST(THrana, PointListsReadInOneGoAsFieldByField) {
  const QByteArray konec = Pole(7, "", KonecZaznamu);
  // A list as the last field of a record, ended by the record's own control byte.
  QByteArray posledni = OpakovanePole(9, {"15.1", "49.2", "15.3", "49.4"});
  // Overwrites the control byte of the last coordinate, so the record ends inside the list with no
  // text field after it.
  posledni.back() = char(KonecZaznamu);
  // Mixes plain numbers with forms that are harder to read: commas, exponents, signs, spaces, very
  // long digits, empty and broken values. Chopping three bytes turns 49.4 into 49, still a number
  // but without its control byte, so the cut must be noticed all the same. The last case returns
  // to the profile after a shape.
  const QByteArray cases[] = {
      OpakovanePole(8, {"0", "500", "1.2", "520.5", "2.25", "-0", "3", "0.000001"}) + konec,
      OpakovanePole(9, {"15.1", "49.2", "15,15", "49.25", "15.2", "49.3"}) + konec,
      OpakovanePole(9, {"15.1", "49.2", "1e1", "+49.25", " 15.2", "49.3 ", "15.4", "49"}) + konec,
      OpakovanePole(9, {"15.1", "49.2", "15.3"}) + konec,
      OpakovanePole(8, {"0", "500", "12345678901234567890", "1.5", "0.12345678901", "7"}) + konec,
      OpakovanePole(8, {"0", "500", "", "510", "1", "520"}) + konec,
      OpakovanePole(8, {"0", "500", "x", "510"}) + konec,
      OpakovanePole(8, {"0", "500", "1.", "510"}) + konec,
      OpakovanePole(9, {"15.1", "49.2", ".5", "49.3"}) + konec,
      Pole(0, "3") + posledni,
      // Cut off inside the list, and inside its last value.
      OpakovanePole(9, {"15.1", "49.2", "15.3", "49.4"}).chopped(1),
      OpakovanePole(9, {"15.1", "49.2", "15.3", "49.4"}).chopped(3),
      OpakovanePole(8, {"0", "500"}) + OpakovanePole(9, {"15", "49", "16", "50"}) +
          OpakovanePole(8, {"1", "510", "2", "520"}) + konec,
  };
  for (const QByteArray& bajty : cases) {
    THrana h, podlePoli;
    TChybaCteni chyba, chybaPodlePoli;
    // Two readers over the same bytes, since each keeps its own position.
    TCtecPolozek ctec(bajty), ctecPodlePoli(bajty);
    const int ridici = h.Nacti(ctec, chyba);
    // The yardstick: every value goes through NastavPolozku, with no shortcut for runs of numbers.
    const int ridiciPodlePoli = CtiZaznamBajtu(
        ctecPodlePoli,
        [&podlePoli](quint8 tag, const THodnotaPole& hodnota) {
          return podlePoli.NastavPolozku(tag, hodnota);
        },
        chybaPodlePoli);
    // Nacti drops a point that has x but no y by itself; reading field by field leaves this to the
    // caller. Without these calls the lists with an odd count would differ.
    ZahodNedokoncenyBod(*podlePoli.Profil);
    ZahodNedokoncenyBod(*podlePoli.Tvar);
    // In hex, because control bytes would not be readable in a failure message.
    const std::string popis = bajty.toHex(' ').toStdString();
    EXPECT_EQ(ridici, ridiciPodlePoli) << popis;
    EXPECT_EQ(ctec.Pozice(), ctecPodlePoli.Pozice()) << popis;
    EXPECT_EQ(chyba.Druh, chybaPodlePoli.Druh) << popis;
    EXPECT_EQ(chyba.Pozice, chybaPodlePoli.Pozice) << popis;
    EXPECT_EQ(chyba.Tag, chybaPodlePoli.Tag) << popis;
    EXPECT_EQ(chyba.Hodnota, chybaPodlePoli.Hodnota) << popis;
    QByteArray ulozena, ulozenaPodlePoli;
    h.Uloz(ulozena, KonecZaznamu);
    podlePoli.Uloz(ulozenaPodlePoli, KonecZaznamu);
    EXPECT_EQ(ulozena.toHex(' '), ulozenaPodlePoli.toHex(' ')) << popis;
  }
}

TEST(THrana, ReaderStopsAtAValueItCannotTake) {
  struct Case {
    QByteArray bajty;
    quint8 tag;
    bool (*plati)(const THrana&);
  };
  const auto konec = Pole(7, "", KonecZaznamu);
  // What was read before the fault stays in the path: Id 5, the 1 from "1;2" whose second number
  // lacks its semicolon, and the one complete profile point. A refused value leaves the field's
  // default, so the length remains 1.
  const Case cases[] = {
      {Pole(0, "5") + Pole(1, "x") + konec, 1, [](const THrana& h) { return h.Id == 5; }},
      {Pole(3, "1.5km") + konec, 3, [](const THrana& h) { return h.Delka == 1.0; }},
      {Pole(11, "ano") + konec, 11, [](const THrana& h) { return h.Druh == CestaNormalni; }},
      {Pole(17, "1;2") + konec, 17,
       [](const THrana& h) { return *h.SeznamZnaceni(RodinaPesi) == QList<qint32>{1}; }},
      {OpakovanePole(8, {"0", "500", "x"}) + konec, 8,
       [](const THrana& h) { return h.Profil->Pocet() == 1; }},
  };
  for (const auto& c : cases) {
    THrana h;
    TChybaCteni chyba;
    EXPECT_EQ(Precti(c.bajty, h, chyba), -1);
    EXPECT_EQ(chyba.Druh, TChybaCteni::SpatnaHodnota);
    EXPECT_EQ(chyba.Tag, c.tag);
    EXPECT_TRUE(c.plati(h)) << int(c.tag);
  }
}

TEST(THrana, StoupaniCountsEveryRiseTowardTheGivenEnd) {
  struct Case {
    std::optional<double> a;
    std::vector<double> profil;
    std::optional<double> b;
    double smeremB;
    double smeremA;
  };
  // The heights run from a through the profile to b, and rises alone are added. For 500, 520, 510,
  // 530, 525 toward b that is 20 + 20 = 40; backwards it is 5 + 10 = 15. An end without a place is
  // left out, so the first climb shrinks to 20 without a.
  const Case cases[] = {
      {500, {520, 510, 530}, 525, 40, 15},
      {500, {}, 525, 25, 0},
      {500, {500, 500}, 500, 0, 0},
      {600, {580, 550}, 500, 0, 100},
      {500, {480}, 490, 10, 20},
      {std::nullopt, {520, 510, 530}, 525, 20, 15},
      {500, {520, 510, 530}, std::nullopt, 40, 10},
      {std::nullopt, {}, 525, 0, 0},
  };
  for (const auto& c : cases) {
    TUzel a, b;
    THrana h;
    if (c.a) {
      a.Vyska = *c.a;
      h.NastavUzel(1, &a);
    }
    if (c.b) {
      b.Vyska = *c.b;
      h.NastavUzel(2, &b);
    }
    // The height is the second coordinate; the first is just a running number here.
    for (size_t i = 0; i < c.profil.size(); ++i) h.Profil->Pridej(new TBod{double(i), c.profil[i]});
    // A missing end is passed as the null place it holds.
    EXPECT_EQ(h.Stoupani(c.b ? &b : nullptr), c.smeremB) << c.smeremB;
    EXPECT_EQ(h.Stoupani(c.a ? &a : nullptr), c.smeremA) << c.smeremA;
  }
}

TEST(THrana, BodSmeremKUzluCountsFromTheFarEnd) {
  struct Case {
    qint32 i;
    bool smeremB;
    std::optional<double> x;
  };
  // Counting starts at 1 from the end opposite the given place. Toward b point 1 has x = 0; toward
  // a the order turns round and point 1 has x = 2. Numbers 0 and 4 lie outside the three points
  // and give null.
  const Case cases[] = {
      {1, true, 0}, {3, true, 2},  {1, false, 2}, {3, false, 0},
      {2, true, 1}, {2, false, 1}, {0, true, {}}, {4, false, {}},
  };
  TUzel a, b;
  THrana h;
  h.NastavUzel(1, &a);
  h.NastavUzel(2, &b);
  PridejBody(*h.Tvar, {{0, 0}, {1, 0}, {2, 0}});
  for (const auto& c : cases) {
    const TBod* bod = h.BodSmeremKUzlu(c.i, *h.Tvar, c.smeremB ? &b : &a);
    // Must stop the test on a mismatch, since the expected x below is read without another check.
    ASSERT_EQ(bod != nullptr, c.x.has_value()) << c.i << c.smeremB;
    if (bod) {
      EXPECT_EQ(bod->x, *c.x) << c.i << c.smeremB;
    }
  }
}

TEST(THrana, ListRowKeepsItsColumnsInPlace) {
  struct Case {
    TNastav nastav;
    QStringList podpolozky;
    QList<int> obrazky;
  };
  // A place without a name appears as its number in brackets, here (8). Columns 3 to 5 have
  // pictures and no text when marks are set; -1 means no picture. Empty columns are kept, so later
  // ones do not shift.
  const Case cases[] = {
      {[](THrana&) {},
       {"A", "(8)", "1", "", "", "", "", "", "0", "0"},
       {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {VyplnVse,
       {"A", "(8)", "2.35", "", "", "", "E3", QString::fromUtf8("poznámka"), "2", "2"},
       {-1, -1, -1, 126, 102, 119, -1, -1, -1, -1}},
  };
  for (const auto& c : cases) {
    TUzel a, b;
    a.Jmeno = "A";
    b.Id = 8;
    THrana h;
    c.nastav(h);
    h.NastavUzel(1, &a);
    h.NastavUzel(2, &b);
    const TRadekHrany radek = h.DoPolozkySeznamu();
    EXPECT_EQ(radek.Titulek, QString::number(h.Id));
    EXPECT_EQ(radek.Podpolozky, c.podpolozky);
    EXPECT_EQ(radek.Obrazky, c.obrazky);
    // The row refers to the path itself, so the path must outlive it.
    EXPECT_EQ(radek.Hrana, &h);
  }
}

TEST(THrana, KopirujCopiesEveryFieldEitherWay) {
  TUzel a, b;
  for (const bool opacne : {false, true}) {
    THrana prvni, druha;
    // The flag turns the direction: false copies prvni into druha, true copies druha into prvni.
    THrana& zdroj = opacne ? druha : prvni;
    THrana& cil = opacne ? prvni : druha;
    VyplnVse(zdroj);
    zdroj.NastavUzel(1, &a);
    zdroj.NastavUzel(2, &b);
    // Old contents in the target, which would show up as an extra point or mark if the copy
    // appended instead of replacing.
    PridejBody(*cil.Profil, {{9, 9}});
    cil.SeznamZnaceni(RodinaLyze)->append(1);

    prvni.Kopiruj(druha, opacne);

    EXPECT_EQ(Zaznam(cil), ZaznamVsehoPole);
    EXPECT_EQ(cil.Uzel(1), &a);
    EXPECT_EQ(cil.Uzel(2), &b);
    // The copy must have its own bodies and lists, or changing one path would change the other.
    EXPECT_NE(cil.Profil.get(), zdroj.Profil.get());
    EXPECT_NE(cil.SeznamZnaceni(RodinaPesi), zdroj.SeznamZnaceni(RodinaPesi));
    // The copy knows its places, but they do not learn of it; the caller has to register it.
    EXPECT_EQ(a.PocetHran(), 0);
  }
}

TEST(THrana, KlonIsAnIndependentCopy) {
  THrana zdroj;
  VyplnVse(zdroj);
  // The caller owns the clone.
  const std::unique_ptr<THrana> klon(zdroj.Klon());
  // Changes the source after cloning, so shared lists or points would alter the clone's record.
  zdroj.SeznamZnaceni(RodinaPesi)->append(3);
  zdroj.Tvar->SmazVse();
  EXPECT_EQ(Zaznam(*klon), ZaznamVsehoPole);
}

TEST(THrana, KopirujIntoItselfKeepsItsFields) {
  THrana h;
  VyplnVse(h);
  // Clearing the target before copying would empty the source here, as both are the same object.
  h.Kopiruj(h, false);
  EXPECT_EQ(Zaznam(h), ZaznamVsehoPole);
}
