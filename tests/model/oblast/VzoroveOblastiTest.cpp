/*
 * Runs whole sample areas through the program's own reading and saving. Otevri copies a sample
 * into the test folder, loads the area and then its routes; the tests change or save it and
 * compare the files byte for byte, or walk two areas side by side. The samples themselves are the
 * expected result: a load and save without edits must give back the same bytes, a place put back
 * under another locale must land where it was, and the seams of 110 must be met in 111.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>

#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Texty.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/model/VzoroveOblasti.h"

namespace {

// The sample area copied into the test's area folder and read there as the program opens it.
std::unique_ptr<TOblast> Otevri(const char* nazev) {
  ZkopirujVzor(nazev);
  auto o = std::make_unique<TOblast>();
  o->NastavSoubor(nazev);
  // The area comes first, because the routes refer to its places and paths by id.
  const TNacteniOblasti cteni = o->Nacti(true, true, QString(), nullptr, 85);
  // EXPECT and not ASSERT: a fatal check returns without a value, which a function with a result
  // does not allow.
  EXPECT_TRUE(cteni.Precteno) << nazev << cteni.Zprava.toStdString();
  EXPECT_EQ(cteni.Zprava, QString()) << nazev;
  const TNacteniOblasti trasy = o->NactiTrasy(QString(), nullptr, nullptr, 100);
  EXPECT_TRUE(trasy.Precteno) << nazev << trasy.Zprava.toStdString();
  return o;
}

// The texts that a user may paste into the first map object's name and note and into the first
// path's note and designation, or their copies less the framing bytes.
void NastavTexty(TOblast& o, const QString& text) {
  TEntita* objekt = o.Entity.Prvni();
  THrana* cesta = o.Hrany.Prvni();
  ASSERT_NE(objekt, nullptr);
  ASSERT_NE(cesta, nullptr);
  objekt->Jmeno = text;
  objekt->Text = text;
  cesta->Poznamka = text;
  cesta->Oznaceni = text;
}

}  // namespace

TEST(VzoroveOblasti, FramingBytesInTextsAreLeftOutAndTheRecordsReadBackWhole) {
  // The second text is given its length of 12, because without it the constructor would stop at
  // the zero byte after Les.
  const QString texty[] = {QString::fromLatin1("Les\x01x\x02y\x03z\r\nkonec"),
                           QString::fromLatin1("Les\0x\r\nkonec", 12)};
  for (const QString& text : texty) {
    TSlozkaTestu slozka;
    QByteArray ulozeny;
    qint32 mist = 0, cest = 0, objektu = 0;
    {
      const std::unique_ptr<TOblast> o = Otevri("110");
      // Counted for comparison after the read back: a framing byte let through into the file would
      // end a field or a record too early.
      mist = o->Uzly.Pocet();
      cest = o->Hrany.Pocet();
      objektu = o->Entity.Pocet();
      NastavTexty(*o, text);
      o->ZalohovatOblast = false;
      ASSERT_TRUE(o->Uloz());
      ulozeny = CtiSoubor(SouborOblasti(".obl", "110"));
    }
    // The same area with the texts as they are less their framing bytes, saved alike.
    {
      const std::unique_ptr<TOblast> o = Otevri("110");
      NastavTexty(*o, BezRidicichZnaku(text));
      o->ZalohovatOblast = false;
      ASSERT_TRUE(o->Uloz());
      EXPECT_EQ(ulozeny, CtiSoubor(SouborOblasti(".obl", "110")));
    }
    // Puts back the file saved from the raw texts, so the read below tests that one.
    ZapisSoubor(SouborOblasti(".obl", "110"), ulozeny);
    TOblast znovu;
    znovu.NastavSoubor(QStringLiteral("110"));
    const TNacteniOblasti cteni = znovu.Nacti(true, true, QString(), nullptr, 85);
    EXPECT_TRUE(cteni.Precteno);
    EXPECT_EQ(cteni.Zprava, QString());
    EXPECT_EQ(znovu.Uzly.Pocet(), mist);
    EXPECT_EQ(znovu.Hrany.Pocet(), cest);
    EXPECT_EQ(znovu.Entity.Pocet(), objektu);
    ASSERT_NE(znovu.Entity.Prvni(), nullptr);
    ASSERT_NE(znovu.Hrany.Prvni(), nullptr);
    const QString ciste = BezRidicichZnaku(text);
    EXPECT_EQ(znovu.Entity.Prvni()->Jmeno, ciste);
    EXPECT_EQ(znovu.Entity.Prvni()->Text, ciste);
    EXPECT_EQ(znovu.Hrany.Prvni()->Poznamka, ciste);
    EXPECT_EQ(znovu.Hrany.Prvni()->Oznaceni, ciste);
  }
}

TEST(VzoroveOblasti, SampleAreasLoadWholeAndSaveBackTheSameBytes) {
  struct Case {
    const char* nazev;
    const char* spoje;
  };
  const Case cases[] = {{"110", "111V1;"}, {"111", "110Z1;"}};
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    const std::unique_ptr<TOblast> o = Otevri(c.nazev);
    EXPECT_EQ(o->Id, QString(c.nazev).toInt());
    EXPECT_EQ(o->Spoje.NaText(), c.spoje);
    EXPECT_GE(o->Uzly.Pocet(), 300) << c.nazev;
    EXPECT_LE(o->Uzly.Pocet(), 2000) << c.nazev;
    EXPECT_EQ(o->Uzly.Pocet(), o->PocetMist) << c.nazev;
    EXPECT_GT(o->Hrany.Pocet(), o->Uzly.Pocet()) << c.nazev;
    EXPECT_GT(o->Entity.Pocet(), 10) << c.nazev;
    EXPECT_EQ(o->Media.PocetFotek(), 1) << c.nazev;
    EXPECT_EQ(o->Media.PocetTextu(), 1) << c.nazev;
    ASSERT_NE(o->Data, nullptr) << c.nazev;
    ASSERT_GE(o->Trasy->Pocet(), 1) << c.nazev;
    // A route is complete only if the places and paths of its way were found in the area.
    for (TTrasa* t = o->Trasy->Prvni(); t; t = o->Trasy->Dalsi())
      EXPECT_TRUE(t->Kompletni) << c.nazev << " " << t->Jmeno.toStdString();

    o->ZalohovatOblast = false;
    o->ZalohovatTrasy = false;
    ASSERT_TRUE(o->Uloz()) << c.nazev;
    ASSERT_TRUE(o->UlozTrasy(nullptr, 100)) << c.nazev;
    // Compares with the untouched samples, not with the copies in the test folder, which the saves
    // have written over.
    for (const char* pripona : PriponyVzoru)
      EXPECT_EQ(CtiSoubor(SouborOblasti(pripona, c.nazev)), CtiSoubor(Vzor(c.nazev, pripona)))
          << c.nazev << pripona;
  }
}

// The area files keep their places in Czech order, so a user of another locale whose edit moves
// a place among its neighbours ("Bouda na Lípě" before "Bouda na Lomu") saves the order read.
TEST(VzoroveOblasti, AnotherLocaleReadsAndReinsertsInTheFilesOrder) {
  // A QLocale made without arguments is the current default, kept here to be set again after the
  // loop.
  const QLocale puvodni;
  for (const QLocale& jazyk : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates)}) {
    // Set before Otevri, so that both the read and the reinsertion run under the foreign locale.
    QLocale::setDefault(jazyk);
    TSlozkaTestu slozka;
    const std::unique_ptr<TOblast> o = Otevri("110");
    TUzel* lomu = nullptr;
    for (TUzel* u = o->Uzly.Prvni(); u; u = o->Uzly.Dalsi())
      if (u->Nazev() == QStringLiteral("Bouda na Lomu")) lomu = u;
    ASSERT_NE(lomu, nullptr);
    o->Uzly.Odeber(lomu);
    // Odeber only unlinks the place, so it can go in again. Ordering by character code would put
    // Lípě after Lomu, as í is 237 and o is 111; in Czech order í goes with i, before o.
    o->Uzly.VlozPodleNazvu(lomu);
    o->ZalohovatOblast = false;
    ASSERT_TRUE(o->Uloz());
    EXPECT_EQ(CtiSoubor(SouborOblasti(".obl", "110")), CtiSoubor(Vzor("110", ".obl")))
        << jazyk.name().toStdString();
  }
  QLocale::setDefault(puvodni);
}

TEST(VzoroveOblasti, SampleAreasMeetAtSeamsBothWays) {
  TSlozkaTestu slozka;
  const std::unique_ptr<TOblast> zapad = Otevri("110");
  const std::unique_ptr<TOblast> vychod = Otevri("111");
  int svu = 0;
  for (TUzel* u = zapad->Uzly.Prvni(); u; u = zapad->Uzly.Dalsi()) {
    for (const auto& sev : u->Svy) {
      ++svu;
      ASSERT_EQ(sev->IdOblasti, 111);
      const TUzel* tam = vychod->Uzly.Najdi(sev->IdUzlu);
      ASSERT_NE(tam, nullptr) << u->Nazev().toStdString();
      EXPECT_EQ(tam->Jmeno, u->Jmeno);
      EXPECT_EQ(tam->Delka, u->Delka);
      EXPECT_EQ(tam->Sirka, u->Sirka);
      // Exactly one seam leads back, and it must name the place started from.
      ASSERT_EQ(tam->Svy.Pocet(), 1);
      EXPECT_EQ((*tam->Svy.begin())->IdUzlu, u->Id);
    }
  }
  // Without this the test would pass on samples with no seams at all.
  EXPECT_GE(svu, 10);
}
