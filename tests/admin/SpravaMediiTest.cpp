/*
 * Checks adding, replacing, removing and comparing the media items of an area. The bytes of the
 * items lie in one blob, Data, where each item finds its own by Offset and Velikost, so an
 * operation on one item can damage the others. The tests therefore record the state with Stav
 * before the operation and compare the bytes of each item by id afterwards. OcekavejPoUlozeni then
 * repeats the comparison on an area read back from disk.
 */
#include "admin/SpravaMedii.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "model/UkazateleNaData.h"
#include "tests/admin/MediaOblasti.h"

namespace {

// Holds copies, not references, so it keeps the old state while the area changes. Mista holds
// lists of item ids.
struct TStav {
  QByteArray Blob;
  QMap<qint32, QByteArray> Bajty;
  QMap<qint32, QList<qint32>> Mista;
  qint32 Pocet;
};

TStav Stav(TMediaOblasti& m) {
  return {*m.oblast.Data, m.Bajty(), m.MediaMist(), m.oblast.Media.Pocet()};
}

void OcekavejStejne(const TStav& a, const TStav& b) {
  EXPECT_EQ(a.Blob, b.Blob);
  EXPECT_EQ(a.Bajty, b.Bajty);
  EXPECT_EQ(a.Mista, b.Mista);
  EXPECT_EQ(a.Pocet, b.Pocet);
}

// Saved, read again into a fresh area, and its items' bytes compared.
void OcekavejPoUlozeni(TMediaOblasti& m) {
  ASSERT_TRUE(m.oblast.Uloz());
  TOblast znovu;
  // Has to be the name under which the test area saves itself, or other files would be read.
  znovu.NastavSoubor(QStringLiteral("110"));
  ASSERT_TRUE(znovu.Nacti(true, true, QString(), nullptr, 0).Precteno);
  QMap<qint32, QByteArray> bajty;
  for (qint32 i = 0; i < znovu.Media.Pocet(); ++i)
    bajty[znovu.Media.Dej(i)->Id] = znovu.Media.Dej(i)->Bajty(*znovu.Data);
  EXPECT_EQ(bajty, m.Bajty());
}

}  // namespace

// Gaps are not filled: 3 and 7 give 8. The search for the highest id starts from 0, so a lone -5
// gives 1, the same as an empty list.
TEST(SpravaMedii, NewIdIsOneAboveTheHighestCountingFromZero) {
  struct Case {
    QList<qint32> id;
    qint32 nove;
  };
  const Case cases[] = {{{}, 1}, {{3, 7}, 8}, {{-5}, 1}, {{0}, 1}, {{9, 2}, 10}};
  for (const auto& c : cases) {
    TUkazateleNaData media;
    for (qint32 id : c.id) {
      auto* d = new TData;
      d->Id = id;
      media.Pridej(d);
    }
    EXPECT_EQ(NoveIdMedia(media), c.nove);
    media.SmazVse();
  }
}

TEST(SpravaMedii, AddingAppendsAndLeavesTheOtherItemsBytes) {
  TMediaOblasti m;
  const TStav pred = Stav(m);
  // Without an older item the comparison after the loop would prove nothing.
  ASSERT_GT(pred.Pocet, 0);
  struct Case {
    QString soubor;
    quint8 typ;
  };
  // The type follows from the file's extension; one without a type of its own, such as pdf, is
  // still added, as TypNezadany.
  const Case cases[] = {{m.Jpeg(QStringLiteral("a.jpg"), Qt::red), TypZimniFoto},
                        {m.Text(QStringLiteral("b.txt"), "Ahoj\r\nsvete"), TypText},
                        {m.Text(QStringLiteral("c.rtf"), "{\\rtf1 Dobr\\'fd den}"), TypRtf},
                        {m.Text(QStringLiteral("d.pdf"), "%PDF"), TypNezadany}};
  for (const auto& c : cases) {
    // Size and id are read before the call: the new item must start where the blob ended and take
    // the id that was free then.
    const qint32 velikost = qint32(m.oblast.Data->size());
    const qint32 id = NoveIdMedia(m.oblast.Media);
    QString chyba;
    TData* d = PridejMedium(m.oblast, c.soubor, chyba);
    ASSERT_NE(d, nullptr) << chyba.toStdString();
    EXPECT_EQ(d->Id, id);
    EXPECT_EQ(d->Offset, velikost);
    EXPECT_EQ(d->Typ, c.typ);
    QFile f(c.soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes must match the file exactly, including the CR LF of the text file.
    EXPECT_EQ(d->Bajty(*m.oblast.Data), f.readAll());
  }
  for (auto [id, bajty] : pred.Bajty.asKeyValueRange()) EXPECT_EQ(m.Bajty()[id], bajty) << id;
  OcekavejPoUlozeni(m);
}

TEST(SpravaMedii, ReplacingKeepsIdNoteAndPlacesAndTheOtherItemsBytes) {
  TMediaOblasti m;
  TUzel* misto = m.MistoSMedii();
  ASSERT_NE(misto, nullptr);
  TData* d = misto->Media->Dej(0);
  d->Poznamka = QStringLiteral("poznámka");
  const qint32 id = d->Id;
  // Recorded after the note was set, and before the replacement changes the item in place.
  const TStav pred = Stav(m);
  const QString novy = m.Jpeg(d->Soubor, Qt::blue, {120, 90});
  QString chyba;
  ASSERT_TRUE(NahradMedium(m.oblast, *d, novy, chyba)) << chyba.toStdString();
  QFile f(novy);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(d->Bajty(*m.oblast.Data), f.readAll());
  EXPECT_EQ(d->Id, id);
  EXPECT_EQ(d->Poznamka, QStringLiteral("poznámka"));
  EXPECT_EQ(m.MediaMist(), pred.Mista);
  // The new bytes end the blob, wherever the old ones were.
  EXPECT_EQ(d->Offset + d->Velikost, m.oblast.Data->size());
  for (auto [i, bajty] : pred.Bajty.asKeyValueRange())
    if (i != id) {
      EXPECT_EQ(m.Bajty()[i], bajty) << i;
    }
  OcekavejPoUlozeni(m);
}

TEST(SpravaMedii, RemovingLowersTheLaterOffsetsAndLeavesNoPlaceHoldingIt) {
  TMediaOblasti m;
  QString chyba;
  // A further item makes sure that there are at least three, so that one has neighbours on both
  // sides.
  ASSERT_NE(PridejMedium(m.oblast, m.Jpeg(QStringLiteral("z.jpg"), Qt::gray), chyba), nullptr);
  ASSERT_GE(m.oblast.Media.Pocet(), 3);
  // The item that lies in the middle of the blob.
  TData* prostredni = nullptr;
  for (qint32 i = 0; i < m.oblast.Media.Pocet(); ++i) {
    TData* d = m.oblast.Media.Dej(i);
    // Bytes must lie before and after the item; removing one at the end of the blob would leave no
    // later offset to lower.
    if (d->Offset > 0 && d->Offset + d->Velikost < m.oblast.Data->size()) prostredni = d;
  }
  ASSERT_NE(prostredni, nullptr);
  // Copied out beforehand, since the item must not be used once it has been removed.
  const qint32 id = prostredni->Id;
  const qint32 offset = prostredni->Offset;
  const qint32 velikost = prostredni->Velikost;
  QMap<qint32, qint32> offsety;
  for (qint32 i = 0; i < m.oblast.Media.Pocet(); ++i)
    offsety[m.oblast.Media.Dej(i)->Id] = m.oblast.Media.Dej(i)->Offset;
  TStav pred = Stav(m);
  OdeberMedium(m.oblast, prostredni);
  pred.Bajty.remove(id);
  EXPECT_EQ(m.Bajty(), pred.Bajty);
  for (qint32 i = 0; i < m.oblast.Media.Pocet(); ++i) {
    const TData* d = m.oblast.Media.Dej(i);
    // With an item of 40 bytes removed at offset 100, one at 150 moves to 110 and one at 20 stays.
    EXPECT_EQ(d->Offset, offsety[d->Id] - (offsety[d->Id] > offset ? velikost : 0)) << d->Id;
  }
  for (const QList<qint32>& media : m.MediaMist()) EXPECT_FALSE(media.contains(id));
  EXPECT_EQ(m.oblast.Data->size(), pred.Blob.size() - velikost);
  OcekavejPoUlozeni(m);
}

TEST(SpravaMedii, AnUnreadableReplacementChangesNothing) {
  TMediaOblasti m;
  TData* d = m.oblast.Media.Dej(0);
  struct Case {
    const char* nazev;
    // A function and not a path, because each case is used twice, for replacing and for adding,
    // and the obstacle is set up anew each time.
    std::function<QString()> soubor;
  };
  const Case cases[] = {
      {"a folder in the file's place",
       [&] {
         // Creates a folder that bears the item's file name, so the path exists but cannot be read
         // as a file.
         QDir().mkpath(m.Cesta(QStringLiteral("slozka/") + d->Soubor));
         return m.Cesta(QStringLiteral("slozka/") + d->Soubor);
       }},
      {"a file removed after it was chosen",
       [&] {
         const QString cesta = m.Jpeg(QStringLiteral("pryc.jpg"), Qt::green);
         QFile::remove(cesta);
         return cesta;
       }},
  };
  for (const auto& c : cases) {
    const TStav pred = Stav(m);
    const TData kopie = *d;
    QString chyba;
    EXPECT_FALSE(NahradMedium(m.oblast, *d, c.soubor(), chyba)) << c.nazev;
    EXPECT_FALSE(chyba.isEmpty()) << c.nazev;
    OcekavejStejne(Stav(m), pred);
    // TStav records no offsets or sizes, so they are compared with the copy of the item.
    EXPECT_EQ(d->Offset, kopie.Offset) << c.nazev;
    EXPECT_EQ(d->Velikost, kopie.Velikost) << c.nazev;
    EXPECT_EQ(PridejMedium(m.oblast, c.soubor(), chyba), nullptr) << c.nazev;
    OcekavejStejne(Stav(m), pred);
  }
}

// The values tell apart the ways of comparing: "alej" before "Brod" ignores case, 10 after 9
// compares numbers and not text, and "čtvrtek" before "dub" follows the alphabet and not the
// character codes. Descending order turns the sign round, and equal values stay 0.
TEST(SpravaMedii, ComparisonByColumn) {
  TData a, b;
  a.Soubor = QStringLiteral("alej.jpg");
  b.Soubor = QStringLiteral("Brod.jpg");
  a.Id = 10;
  b.Id = 9;
  a.Offset = 100;
  b.Offset = 200;
  a.Velikost = 5;
  b.Velikost = 5;
  a.Typ = TypZimniFoto;
  b.Typ = TypText;
  a.Poznamka = QStringLiteral("čtvrtek");
  b.Poznamka = QStringLiteral("dub");
  struct Case {
    int sloupec;
    int vzestupne;
  };
  const Case cases[] = {{SloupecSouboru, -1},  {SloupecId, 1},   {SloupecPozice, -1},
                        {SloupecVelikosti, 0}, {SloupecTypu, 1}, {SloupecPoznamky, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(PorovnejMedia(a, b, c.sloupec, true), c.vzestupne) << c.sloupec;
    EXPECT_EQ(PorovnejMedia(a, b, c.sloupec, false), -c.vzestupne) << c.sloupec;
  }
}
