// The panel's imports on a copy of the sample area 110: what they add saves, reads back and
// saves again to the same bytes, and an import that fails leaves the area and its files alone.

#include <gtest/gtest.h>

#include <QDir>

#include "admin/ImportMist.h"
#include "admin/ImportSvu.h"
#include "admin/ProdejniMista.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "nazvy/NazvyKonstant.h"
#include "platform/Cp1250.h"
#include "tests/model/OblastPomucky.h"
#include "tests/model/VzoroveOblasti.h"

namespace {

const QString Kopie = QStringLiteral(TEST_DATA_DIR "/gps/");

// Two stamps inside 110's box, one of them twice.
QByteArray TabulkaZnamek(const TOblast& o) {
  // The latitude is written with a decimal comma and the longitude with a decimal point, so the
  // import has to read both forms. The middle of the area's box keeps the stamps inside it
  // wherever the box lies.
  const QString sirka = QString::number((o.Jih + o.Sever) / 2, 'f', 6).replace('.', ',');
  const QString delka = QString::number((o.Zapad + o.Vychod) / 2, 'f', 6);
  QByteArray t = DoCp1250(QString::fromUtf16(u"a\nb\nc\nd\n"));
  // Number 901 comes twice with different names, so three rows must give two new places. The four
  // lines put in before them are the table's header.
  for (const char* radek : {"901;Bouda pod Sněžkou", "902;Chata", "901;Bouda"})
    t +=
        DoCp1250(QString::fromUtf8(radek) + QStringLiteral(";;;;Pokladna;;;;;;;;;;;;;;;;;;;;;;;;") +
                 sirka + u';' + delka + u'\n');
  return t;
}

// The bytes of the three area files are joined into one value, so a single comparison shows a
// change in any of them.
QByteArray Soubory() {
  return CtiSoubor(SouborOblasti(".obl")) + CtiSoubor(SouborOblasti(".dat")) +
         CtiSoubor(SouborOblasti(".lzk"));
}

}  // namespace

TEST(ImportyOblasti, ImportsIntoTheSampleAreaSaveReadBackAndSaveAgainToTheSameBytes) {
  TSlozkaTestu slozka;
  ZkopirujVzor("110");
  ZkopirujVzor("111");
  const QString tabulka = SlozkaOblasti() + "znamky.csv";
  {
    // The area lives only inside this block. The second half therefore starts from what was saved,
    // not from objects still in memory.
    auto o = CtiVzor("110", true);
    o->ZalohovatOblast = false;
    ZapisSoubor(tabulka, TabulkaZnamek(*o));
    const qint32 mist = o->Uzly.Pocet();
    const TVysledekImportuMist body =
        ImportujMista(*o, Kopie + "tpo-sample3.gpx", TNazvyKonstant::Vestavene());
    ASSERT_TRUE(body.Precteno) << body.Chyba.toStdString();
    ASSERT_TRUE(ImportujMista(*o, Kopie + "ozi.wpt", TNazvyKonstant::Vestavene()).Precteno);
    const TVysledekProdejnichMist znamky = ImportujProdejniMista(*o, tabulka);
    ASSERT_TRUE(znamky.Precteno) << znamky.Chyba.toStdString();
    EXPECT_EQ(znamky.Nove.size(), 2);
    const TVysledekImportuSvu svy = ImportujSvy(*o, "111", nullptr);
    ASSERT_TRUE(svy.Provedeno) << svy.Chyba.toStdString();
    EXPECT_GT(svy.Pocet, 0);
    // The two stamps alone would give exactly mist + 2, so the GPX and waypoint files together
    // must have added at least one more place.
    EXPECT_GT(o->Uzly.Pocet(), mist + 2);
    QString chyba;
    ASSERT_TRUE(o->Uloz(&chyba)) << chyba.toStdString();
  }
  const QByteArray prvni = Soubory();
  {
    // Nothing is changed between this reading and the next save. Different bytes would mean that
    // reading lost or reordered something the imports had added.
    auto o = CtiVzor("110", true);
    o->ZalohovatOblast = false;
    QString chyba;
    ASSERT_TRUE(o->Uloz(&chyba)) << chyba.toStdString();
  }
  EXPECT_EQ(Soubory(), prvni);
}

TEST(ImportyOblasti, FailingImportsLeaveTheAreaUnchangedAndItsFilesAlone) {
  TSlozkaTestu slozka;
  ZkopirujVzor("110");
  // The files are captured before the area is opened, so a write during reading would be noticed
  // as well as one made by a failed import.
  const QByteArray soubory = Soubory();
  auto o = CtiVzor("110", true);
  QMap<qint32, QString> svy;
  for (TUzel* u : Prvky(o->Uzly)) svy[u->Id] = u->Svy.NaText();
  const qint32 mist = o->Uzly.Pocet();
  const quint64 revize = o->RevizeSite();
  // A folder that bears a file's name exists but cannot be read as a file. It tests a different
  // failure from the paths under chybi, where nothing exists.
  QDir().mkdir(SlozkaOblasti() + "slozka.wpt");
  QDir().mkdir(SlozkaOblasti() + "slozka.csv");
  EXPECT_FALSE(
      ImportujMista(*o, SlozkaOblasti() + "slozka.wpt", TNazvyKonstant::Vestavene()).Precteno);
  EXPECT_FALSE(
      ImportujMista(*o, SlozkaOblasti() + "chybi/body.gpx", TNazvyKonstant::Vestavene()).Precteno);
  EXPECT_FALSE(ImportujProdejniMista(*o, SlozkaOblasti() + "slozka.csv").Precteno);
  EXPECT_FALSE(ImportujProdejniMista(*o, SlozkaOblasti() + "chybi/znamky.csv").Precteno);
  // 111 cut short in the area folder.
  ZapisSoubor(SouborOblasti(".obl", "111"), CtiSoubor(Vzor("111", ".obl")).chopped(7));
  EXPECT_FALSE(ImportujSvy(*o, "111", nullptr).Provedeno);
  EXPECT_EQ(o->Uzly.Pocet(), mist);
  // The place count alone would miss an edit to an existing place, so the revision, the Zmenena
  // flag, the seam texts and the files are compared too.
  EXPECT_EQ(o->RevizeSite(), revize);
  EXPECT_FALSE(o->Zmenena);
  for (TUzel* u : Prvky(o->Uzly)) EXPECT_EQ(u->Svy.NaText(), svy.value(u->Id)) << u->Id;
  EXPECT_EQ(Soubory(), soubory);
}
