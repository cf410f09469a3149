/*
 * Builds small track texts and checks how they become points and then entities of an area. Body
 * composes the text, Zapis puts it on disk, and the segment rules are tried on bytes through
 * NactiPlt before ImportujObjekty is given whole files. The import is checked for ids, point
 * counts and the options copied to the new entities. A file that adds nothing must yield one error
 * text and leave the entity count and RevizeSite as they were.
 */
#include "admin/ImportObjektu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "model/Body.h"
#include "model/Entita.h"
#include "model/Prvky.h"
#include "model/UkazateleNaHrany.h"
#include "model/oblast/Oblast.h"
#include "tests/model/OblastPomucky.h"

namespace {

const QString Kopie = QStringLiteral(TEST_DATA_DIR "/gps/");
const QByteArray Hlavicka = "a\nb\nc\nd\ne\nf\n";

// The counter n is not reset between segments, so latitude grows by 0.001 through the whole text
// and no two points coincide. Body({2, 3}) gives latitudes 50.000 to 50.004, with flag 1 on its
// first and third points.
QByteArray Body(std::initializer_list<int> useky) {
  QByteArray plt = Hlavicka;
  int n = 0;
  for (int pocet : useky)
    for (int i = 0; i < pocet; ++i, ++n)
      plt += QByteArray::number(50 + n * 0.001, 'f', 6) + "," + QByteArray::number(14.5, 'f', 1) +
             (i == 0 ? ",1," : ",0,") + "1000,0\r\n";
  return plt;
}

QString Zapis(const QString& nazev, const QByteArray& obsah) {
  QFile f(SlozkaOblasti() + nazev);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(obsah);
  return f.fileName();
}

}  // namespace

TEST(NactiPlt, FieldsSegmentsAndBadNumbers) {
  struct Case {
    const char* popis;
    QByteArray obsah;
    bool ok;
    QList<QList<QPointF>> useky;
  };
  const Case cases[] = {
      {"blanks dropped, the flag starts a segment", Hlavicka + " 50.1 , 14.2 ,1,\n", true,
       {{{14.2, 50.1}}}},
      {"TABs separate; line 7 starts one whatever its flag",
       Hlavicka + "50\t14\t0\t\n51,15,0,\n52,16,1,\n", true, {{{14, 50}, {15, 51}}, {{16, 52}}}},
      {"a third field without its separator gives no point", Hlavicka + "50,14,1\n", true, {}},
      {"the header is skipped whatever it holds", QByteArray("x,y,1,\n").repeated(6) + "1,2,0,",
       true, {{{2, 1}}}},
      {"rounded to 6 decimals, halves away from zero", Hlavicka + "-0.0000005,1.23456789,0,\n",
       true, {{{1.234568, -0.000001}}}},
      {"the last line without a line feed", Hlavicka + "50,14,0,\n51,15,0,", true,
       {{{14, 50}, {15, 51}}}},
      {"a bad number midway", Hlavicka + "50,14,0,\n5x,15,0,\n", false, {}},
  };
  for (const auto& c : cases) {
    QList<QList<QPointF>> useky;
    QString chyba;
    EXPECT_EQ(NactiPlt(c.obsah, useky, chyba), c.ok) << c.popis;
    EXPECT_EQ(useky, c.useky) << c.popis;
    if (!c.ok) {
      EXPECT_TRUE(chyba.contains(QStringLiteral("8"))) << chyba.toStdString();
    }
  }
}

TEST(ImportujObjekty, SegmentsWithEnoughPointsByClassAndTheirIds) {
  TSlozkaTestu slozka;
  const QString soubor = Zapis("Les u obce.plt", Body({2, 3, 5}));
  struct Case {
    quint8 druh;
    QList<qint32> idcka;
    QList<qint32> bodu;
  };
  // The area already holds id 6, so the three segments take 7, 8 and 9. EntitaPlocha drops the
  // segment of two points, yet that segment still uses up id 7.
  const Case cases[] = {
      {EntitaPlocha, {8, 9}, {3, 5}},
      {EntitaLinie, {7, 8, 9}, {2, 3, 5}},
  };
  for (const auto& c : cases) {
    TOblast oblast;
    PridejEntitu(oblast, 6, EntitaPlocha, 0, "stary");
    TVolbyImportuObjektu volby;
    volby.Druh = c.druh;
    volby.Typ = 1;
    volby.NazevZeSouboru = true;
    volby.Poznamka = QStringLiteral("pozn");
    const TVysledekImportuObjektu v = ImportujObjekty(oblast, {soubor}, volby);
    QList<qint32> idcka, bodu;
    for (const TEntita* e : v.Nove) {
      idcka << e->Id;
      bodu << e->Body->Pocet();
      EXPECT_EQ(e->Jmeno, QStringLiteral("Les u obce"));
      EXPECT_EQ(e->Text, QStringLiteral("pozn"));
      EXPECT_EQ(e->ZpusobPopisu, VychoziZpusobPopisu(c.druh, 1));
    }
    EXPECT_EQ(idcka, c.idcka);
    EXPECT_EQ(bodu, c.bodu);
    EXPECT_EQ(oblast.Entity.Pocet(), 1 + v.Nove.size());
    EXPECT_TRUE(v.Chyby.isEmpty());
  }
}

TEST(ImportujObjekty, GpxGpsAndPltFilesOneAfterAnother) {
  TUkazateleNaHrany cteni;
  QString chyba;
  ASSERT_TRUE(cteni.ImportGpx(Kopie + "tpo-sample3.gpx", 0, 0, chyba));
  const qint32 stop = cteni.Pocet();
  cteni.SmazVse();
  TOblast oblast;
  const TVysledekImportuObjektu v = ImportujObjekty(
      oblast, {Kopie + "tpo-sample3.gpx", Kopie + "trasa.gps", Kopie + "20070813_short.plt"},
      {EntitaLinie, 0, {}, {}, false, false});
  // The GPX file gives one entity for each path counted above, and the other two files must add at
  // least one each. Ids start at 0 in the empty area and run on across file borders.
  ASSERT_GE(v.Nove.size(), stop + 2);
  for (qsizetype i = 0; i < v.Nove.size(); ++i) EXPECT_EQ(v.Nove[i]->Id, i);
  EXPECT_TRUE(v.Chyby.isEmpty()) << v.Chyby.join('\n').toStdString();
  EXPECT_EQ(v.Nove[0]->ZpusobPopisu, PopisPodelLinie);
}

TEST(ImportujObjekty, AFileThatAddsNothingIsNamedAndTheAreaKeepsWhatItHeld) {
  TSlozkaTestu slozka;
  struct Case {
    const char* popis;
    QString soubor;
  };
  // The second file has a full segment of three points before its bad line, which shows that
  // nothing read earlier is kept. In the third, segments of two and one points are both too short
  // under the default options.
  const Case cases[] = {
      {"missing file", SlozkaOblasti() + "neni.plt"},
      {"a bad number midway", Zapis("spatny.plt", Body({3}) + "5x,14,1,\n")},
      {"too few points", Zapis("kratky.plt", Body({2, 1}))},
      {"waypoints only", Kopie + "ozi.wpt"},
  };
  for (const auto& c : cases) {
    TOblast oblast;
    const quint64 revize = oblast.RevizeSite();
    const TVysledekImportuObjektu v = ImportujObjekty(oblast, {c.soubor}, {});
    EXPECT_TRUE(v.Nove.isEmpty()) << c.popis;
    EXPECT_EQ(oblast.Entity.Pocet(), 0) << c.popis;
    EXPECT_EQ(oblast.RevizeSite(), revize) << c.popis;
    ASSERT_EQ(v.Chyby.size(), 1) << c.popis;
    EXPECT_TRUE(v.Chyby[0].startsWith(c.soubor + ": ")) << c.popis;
  }
}
