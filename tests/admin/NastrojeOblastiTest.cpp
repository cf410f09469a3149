/*
 * Runs the map editing tools on areas held in memory and checks what each one changes, what it
 * leaves alone and that the result can be stored. Several tests start from a TMediaOblasti, an
 * area that already has places, media and a blob; the others build a bare TOblast with the few
 * elements they need. The storing check is OverObeh: it saves the area, reads the files into a
 * second area, compares the two and saves the second one under the same file name. The first save
 * is overwritten by that, so Uloz returns the contents of the files and not their paths.
 */
#include "admin/NastrojeOblasti.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/Cisla.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/admin/MediaOblasti.h"

namespace {

// A leg in the cache, as a route search leaves one.
void NaplnUseky(TOblast& o) {
  // An empty leg is enough, since the test looks at the number of legs and not at what they hold.
  auto* usek = new TTrasa;
  o.Useky->Pridej(usek);
}

// Saved, read again into a new area and saved again: the files of both saves.
struct TUlozeni {
  QByteArray Oblast, Media;
};

// A failed save is reported with EXPECT_TRUE because the ASSERT macros need a function that
// returns void; the files are then read regardless.
TUlozeni Uloz(TOblast& o) {
  o.ZalohovatOblast = false;
  QString chyba;
  EXPECT_TRUE(o.Uloz(&chyba)) << chyba.toStdString();
  return {CtiSoubor(SlozkaOblasti() + o.Soubor + ".obl"),
          CtiSoubor(SlozkaOblasti() + o.Soubor + ".dat")};
}

// A failed ASSERT here leaves only this function, so the caller's loop goes on with its next tool.
// The tool's name is added to the messages to tell the cases apart.
void OverObeh(TOblast& o, const char* nastroj) {
  const TUlozeni prvni = Uloz(o);
  TOblast znovu;
  znovu.NastavSoubor(o.Soubor);
  const TNacteniOblasti cteni = znovu.Nacti(true, true, QString(), nullptr, 100);
  ASSERT_TRUE(cteni.Precteno) << nastroj << cteni.Zprava.toStdString();
  EXPECT_EQ(znovu.Uzly.Pocet(), o.Uzly.Pocet()) << nastroj;
  EXPECT_EQ(znovu.Hrany.Pocet(), o.Hrany.Pocet()) << nastroj;
  EXPECT_EQ(znovu.Media.Pocet(), o.Media.Pocet()) << nastroj;
  EXPECT_EQ(ZaznamyMist(znovu), ZaznamyMist(o)) << nastroj;
  const bool stejnaJmena = MaStejnaJmena(o);
  const TUlozeni druhe = Uloz(znovu);
  // With names that repeat, the bytes of the two saves are not compared, but the length still is:
  // the same records in a different order add up to the same size.
  if (!stejnaJmena) {
    EXPECT_EQ(druhe.Oblast, prvni.Oblast) << nastroj;
  }
  EXPECT_EQ(druhe.Oblast.size(), prvni.Oblast.size()) << nastroj;
  EXPECT_EQ(druhe.Media, prvni.Media) << nastroj;
}

}  // namespace

// Each tool gets a fresh area with one leg in its cache, so no tool sees what another has done.
// Cases with sit set to false make no claim about the cache or the revision.
TEST(NastrojeOblasti, EveryToolMarksTheAreaAndSavesReadsBackAndSavesTheSame) {
  struct Case {
    const char* nazev;
    std::function<void(TOblast&)> nastroj;
    bool sit;  // changes the network, so the leg cache goes
  };
  // The lambdas supply the further arguments of tools that take more than the area, so that one
  // signature fits the whole table.
  const Case cases[] = {
      {"Odstraň vše", OdstranVse, true},
      {"Nastav už", [](TOblast& o) { NastavHlavicku(o, HlavickaUzivatelskeMapy()); }, false},
      {"Nastav", [](TOblast& o) { NastavHlavicku(o, HlavickaJulskychAlp()); }, false},
      {"Ořízni", [](TOblast& o) { Orizni(o, MezOrezani, nullptr, 100); }, true},
      {"Přihrej", [](TOblast& o) { ASSERT_TRUE(o.Prihrej(nullptr, 30)); }, true},
      {"Pozn -> Číslo", [](TOblast& o) { PoznamkuNaCislo(o, QString::fromUtf8("Trasa č. #")); },
       false},
      {"Posuň", Posun, true},
      {"Rozšiř", Rozsir, true},
      {"Media fix", OpravMedia, false},
  };
  for (const auto& c : cases) {
    TMediaOblasti m;
    NaplnUseky(m.oblast);
    // Read after the leg was added, so that a difference later can come only from the tool.
    const quint64 revize = m.oblast.RevizeSite();
    c.nastroj(m.oblast);
    EXPECT_TRUE(m.oblast.Zmenena) << c.nazev;
    if (c.sit) {
      EXPECT_EQ(m.oblast.Useky->Pocet(), 0) << c.nazev;
      EXPECT_NE(m.oblast.RevizeSite(), revize) << c.nazev;
    }
    OverObeh(m.oblast, c.nazev);
  }
}

// The media items go but their bytes stay: Data has to be identical although Media is empty. Map
// objects and the links in Spoje are not touched either.
TEST(NastrojeOblasti, DeletingAllKeepsMapObjectsLinksAndMediaBytes) {
  TMediaOblasti m;
  const qint32 objektu = m.oblast.Entity.Pocet();
  const QByteArray data = *m.oblast.Data;
  const QString spoje = m.oblast.Spoje.NaText();
  // The routes are loaded before the deletion so that it has something to drop.
  m.oblast.NactiTrasy(QString(), nullptr, nullptr, 100);
  OdstranVse(m.oblast);
  EXPECT_EQ(m.oblast.Uzly.Pocet(), 0);
  EXPECT_EQ(m.oblast.Hrany.Pocet(), 0);
  EXPECT_EQ(m.oblast.Media.Pocet(), 0);
  EXPECT_EQ(m.oblast.Entity.Pocet(), objektu);
  EXPECT_EQ(*m.oblast.Data, data);
  EXPECT_EQ(m.oblast.Spoje.NaText(), spoje);
  // The stored routes named the deleted places.
  EXPECT_EQ(m.oblast.Trasy, nullptr);
}

TEST(NastrojeOblasti, HeadersOfTheUsersMapAndOfTheMakersMap) {
  struct Case {
    THlavickaMapy hlavicka;
    const char* jmeno;
    qint32 id;
    const char* soubor;
    qint32 zeme;
  };
  const Case cases[] = {
      {HlavickaUzivatelskeMapy(), "(uživatelská)", 0, "000", 0},
      {HlavickaJulskychAlp(), "Julské Alpy", 401, "401", 4},
  };
  for (const auto& c : cases) {
    TMediaOblasti m;
    NastavHlavicku(m.oblast, c.hlavicka);
    EXPECT_EQ(m.oblast.Jmeno, QString::fromUtf8(c.jmeno));
    EXPECT_EQ(m.oblast.Text14, QString::fromUtf8(c.jmeno));
    EXPECT_EQ(m.oblast.Id, c.id);
    EXPECT_EQ(m.oblast.Soubor, c.soubor);
    EXPECT_EQ(m.oblast.Zeme, c.zeme);
    // These three are compared with the header that was passed in, so they prove the copying; some
    // of the header's own values are tested after the loop.
    EXPECT_EQ(m.oblast.Text, c.hlavicka.Popis);
    EXPECT_EQ(m.oblast.Text3, c.hlavicka.JmenoSpravce);
    EXPECT_EQ(m.oblast.Text4, c.hlavicka.EmailSpravce);
  }
  EXPECT_EQ(HlavickaUzivatelskeMapy().JmenoSpravce, QString::fromUtf8("uživatel programu"));
  EXPECT_TRUE(HlavickaUzivatelskeMapy().EmailSpravce.isEmpty());
  EXPECT_TRUE(HlavickaJulskychAlp().EmailSpravce.contains(u'@'));
}

// The limit lies from 50.5 up to below 50.6, as the places and objects below show. A medium goes
// when a removed place holds it, even if a remaining place holds it too.
TEST(NastrojeOblasti, CuttingLeavesNothingSouthAndCutsTheMediaOfThePlacesThatGo) {
  TMediaOblasti m;
  TOblast& o = m.oblast;
  TUzel* sever = o.Uzly.Najdi(m.MistoSMedii()->Id);
  // A place south of the limit sharing the northern place's first item and holding one of its
  // own, a path from it to the north, an object wholly south and one reaching north.
  TUzel* jih = PridejMisto(o, 90001, "Jižní", 15.5, 50.5);
  jih->IdMedii = {sever->Media->Dej(0)->Id};
  // The five bytes are appended first, so the item's offset is the new size less 5.
  o.Data->append("JIZNI");
  PridejMedium(o, 90002, TypText, qint32(o.Data->size()) - 5, 5, "jih.txt");
  jih->IdMedii.append(90002);
  PridejCestu(o, 90003, sever->Id, 90001);
  PridejObjekt(o, 90004, EntitaPlocha, {{15.5, 50.5}, {15.6, 50.4}});
  PridejObjekt(o, 90005, EntitaLinie, {{15.5, 50.5}, {15.6, 50.6}});
  // Both points lie exactly on the limit, and the object is expected to go: it needs a point
  // beyond the limit to stay. Places are judged differently, as one exactly on the limit may
  // remain.
  PridejObjekt(o, 90006, EntitaLinie, {{15.5, MezOrezani}, {15.6, MezOrezani}});
  // The media and the path were attached by id. Linking again gives the pointers that the checks
  // read through Media and Uzel.
  o.Rozpoj();
  o.Propoj(nullptr, 0);
  const qint32 sdilene = jih->IdMedii.first();
  QMap<qint32, QByteArray> bajty = m.Bajty();
  const qint32 velikost = qint32(o.Data->size());
  // The shared item's bytes plus the five of JIZNI have to leave the blob.
  const qint32 odebrano = bajty[sdilene].size() + 5;

  TZaznamPrubehu prubeh(40);
  Orizni(o, MezOrezani, &prubeh, 100);
  // The progress bar has to be back at 0 when the tool ends.
  EXPECT_EQ(prubeh.Hodnoty.last(), 0);
  for (const TUzel* u : Prvky(o.Uzly)) EXPECT_GE(u->Sirka, MezOrezani) << u->Id;
  for (const THrana* h : Prvky(o.Hrany)) {
    EXPECT_NE(h->Uzel(1), nullptr);
    EXPECT_NE(h->Uzel(2), nullptr);
  }
  EXPECT_EQ(o.Hrany.Najdi(90003), nullptr);
  EXPECT_EQ(o.Entity.Najdi(90004), nullptr);
  EXPECT_NE(o.Entity.Najdi(90005), nullptr);
  EXPECT_EQ(o.Entity.Najdi(90006), nullptr);
  EXPECT_EQ(qint32(o.Data->size()), velikost - odebrano);
  // Bytes are compared by item id, so this also proves that the offsets of the remaining items
  // were corrected after the blob shrank.
  bajty.remove(sdilene);
  bajty.remove(90002);
  EXPECT_EQ(m.Bajty(), bajty);
  for (qint32 i = 0; i < sever->Media->Pocet(); ++i) EXPECT_NE(sever->Media->Dej(i)->Id, sdilene);
}

TEST(NastrojeOblasti, RouteNumbersMoveFromThePathTextAfterTheMask) {
  struct Case {
    const char* maska;
    const char* text;
    const char* text13;
    const char* zbyva;
    const char* cisla;
  };
  // Only the first match is moved, and its numbers are added behind those already in Text13: "7"
  // and a found 3 give "7 3". The place of # in the mask does not matter, since "#Č." finds the 8
  // in "Č.8". A mask of # alone leaves no text to look for and changes nothing.
  const Case cases[] = {
      {"Trasa č. #", "Trasa č. 12, 15;x", "", "x", "12 15"},
      {"Trasa č. #", "Trasa č. 3", "7", "", "7 3"},
      {"Trasa č. #", "abc Trasa č. 4 konec", "", "abc konec", "4"},
      {"Trasa č. #", "Trasa č. ,5 ", "", "", "5"},
      {"Trasa č. #", "Trasa č. 1 Trasa č. 2", "", "Trasa č. 2", "1"},
      {"Trasa č. #", "bez čísla", "9", "bez čísla", "9"},
      {"#Č.", "Č.8", "", "", "8"},
      {"#", "Trasa 5", "", "Trasa 5", ""},
  };
  for (const auto& c : cases) {
    TOblast o;
    // Places 1 and 2 do not exist in this area and nothing is linked; the tool works on the path's
    // texts alone.
    THrana* h = PridejCestu(o, 1, 1, 2);
    h->Text = QString::fromUtf8(c.text);
    h->Text13 = QString::fromUtf8(c.text13);
    PoznamkuNaCislo(o, QString::fromUtf8(c.maska));
    EXPECT_EQ(h->Text, QString::fromUtf8(c.zbyva)) << c.text;
    EXPECT_EQ(h->Text13, QString::fromUtf8(c.cisla)) << c.text;
  }
}

// The points bracket the corner: 14.6 moves and 14.8 does not, 50.75 moves and 50.7 does not.
TEST(NastrojeOblasti, ShiftMovesOnlyWhatLiesNorthWestOfTheCorner) {
  TOblast o;
  TUzel* sz = PridejMisto(o, 1, "SZ", 14.5, 50.8);
  TUzel* sv = PridejMisto(o, 2, "SV", 14.8, 50.8);
  TUzel* jz = PridejMisto(o, 3, "JZ", 14.5, 50.7);
  THrana* h = PridejCestu(o, 1, 1, 2);
  h->Tvar->Pridej(new TBod{14.6, 50.75, false});
  // A profile point is a distance and an altitude. Its numbers would pass for a position
  // north-west of the corner, yet it must stay.
  h->Profil->Pridej(new TBod{0.5, 50.8, false});
  TEntita* e = PridejObjekt(o, 1, EntitaPlocha, {{14.5, 50.8}, {14.8, 50.8}});
  Posun(o);
  // Both new values come from the old pair, giving about 50.802994 and 14.494833. Using the
  // shifted latitude for the longitude would fail the second check.
  const double lat = 50.8, lon = 14.5;
  EXPECT_DOUBLE_EQ(sz->Sirka,
                   lat + (lon * 0.003835326207 + lat * -0.009468939874 + 0.428403883732));
  EXPECT_DOUBLE_EQ(sz->Delka,
                   lon + (lon * -0.010011960285 + lat * 0.020442482359 - 0.898471781206));
  EXPECT_EQ(sv->Delka, 14.8);
  EXPECT_EQ(jz->Sirka, 50.7);
  EXPECT_NE(h->Tvar->BodNa(0)->x, 14.6);
  EXPECT_EQ(h->Profil->BodNa(0)->y, 50.8);
  // An object is shifted point by point, so one that reaches across the corner changes its shape.
  EXPECT_EQ(e->Body->BodNa(0)->x, sz->Delka);
  EXPECT_EQ(e->Body->BodNa(1)->x, 14.8);
}

// Altitudes are in metres and distances in kilometres. From 1000 to 1200 over 1 km the slope is
// hypot(1, 0.2) = 1.0198, stored as 1.02; the next kilometre up to 1300 adds 1.0050, and the sum
// 2.0248 is rounded to 2.025.
TEST(NastrojeOblasti, WideningTurnsProfilesIntoSlopeDistancesUpToId400) {
  TOblast o;
  PridejMisto(o, 1, "A")->Vyska = 1000;
  PridejMisto(o, 2, "B")->Vyska = 1300;
  // The two paths differ in nothing but the id, so the id alone decides that 401 keeps its values.
  for (const qint32 id : {400, 401}) {
    THrana* h = PridejCestu(o, id, 1, 2, 2);
    h->Profil->Pridej(new TBod{1, 1200, false});
  }
  // The altitudes at both ends come from the places, so the paths must be linked before the tool
  // runs.
  o.Propoj(nullptr, 0);
  Rozsir(o);
  const THrana* rozsirena = o.Hrany.Najdi(400);
  const double prvni = std::hypot(1.0, 0.2);
  EXPECT_DOUBLE_EQ(rozsirena->Profil->BodNa(0)->x, 1.02);
  EXPECT_DOUBLE_EQ(rozsirena->Delka, Zaokrouhli(prvni + std::hypot(1.0, 0.1), 3));
  EXPECT_DOUBLE_EQ(rozsirena->Delka, 2.025);
  const THrana* vynechana = o.Hrany.Najdi(401);
  EXPECT_EQ(vynechana->Delka, 2);
  EXPECT_EQ(vynechana->Profil->BodNa(0)->x, 1);
}

TEST(NastrojeOblasti, MediaFixDetachesAndDeletesTheFixedItemsAndKeepsTheBlob) {
  TMediaOblasti m;
  TOblast& o = m.oblast;
  TUzel* misto = m.MistoSMedii();
  const qint32 puvodni = misto->Media->Dej(0)->Id;
  // The three items share the first byte of the blob. Ids 358 and 872 are the ones the tool
  // removes, while 900 shows that other items stay.
  PridejMedium(o, 358, TypText, 0, 1, "a.txt");
  PridejMedium(o, 872, TypText, 0, 1, "b.txt");
  PridejMedium(o, 900, TypText, 0, 1, "c.txt");
  misto->IdMedii = {puvodni, 358, 872, 900};
  o.Rozpoj();
  o.Propoj(nullptr, 0);
  const QByteArray data = *o.Data;
  const qint32 medii = o.Media.Pocet();
  OpravMedia(o);
  EXPECT_EQ(o.Media.Pocet(), medii - 2);
  EXPECT_EQ(*o.Data, data);
  QList<qint32> zbyva;
  for (qint32 i = 0; i < misto->Media->Pocet(); ++i) zbyva << misto->Media->Dej(i)->Id;
  EXPECT_EQ(zbyva, (QList<qint32>{puvodni, 900}));
  // The list of ids has to lose the items as well as the pointers, or the next linking would look
  // for media that are gone.
  EXPECT_EQ(misto->IdMedii, (QList<qint32>{puvodni, 900}));
}
