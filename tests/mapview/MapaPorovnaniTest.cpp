// Renders kept as hashes: the bundled sample areas and a generated area of 100,000 places drawn
// whole, about their middle and close up, in the user's and the administration's view. A change
// of how the map is drawn must leave every pixel as it was; a change that means to alter the
// picture records the new hashes with the reason.
//
// The hashes hold for the fonts that scripts/deps.sh installs, with which the labels are set, and
// for the tests' Czech locale, whose collation orders the places and so the labels.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <memory>
#include <string>

#include "mapview/Mapa.h"
#include "model/Slozky.h"
#include "model/oblast/Oblast.h"
#include "tools/VzorovaOblast.h"

namespace {

std::unique_ptr<TOblast> VzorovaOblast(const QString& nazev) {
  const QString data = QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../data")) + "/";
  if (!QFile::exists(data + "Oblasti/" + nazev + ".obl")) return nullptr;
  NastavSlozkuProgramu(data);
  auto oblast = std::make_unique<TOblast>();
  const bool nacteno =
      oblast->NastavSoubor(nazev) && oblast->Nacti(true, true, QString(), nullptr, 0).Precteno;
  NastavSlozkuProgramu(QString());
  return nacteno ? std::move(oblast) : nullptr;
}

std::string Otisk(const QImage& obraz) {
  return QCryptographicHash::hash(
             QByteArrayView(obraz.constBits(), obraz.sizeInBytes()), QCryptographicHash::Sha1)
      .toHex()
      .toStdString();
}

struct Case {
  qint32 priblizeni;  // zoom steps in about the centre from the whole area
  bool admin;
  const char* otisk;
};

void Porovnej(TOblast& oblast, const char* nazev, const Case (&cases)[6]) {
  for (const Case& c : cases) {
    QImage obraz(1200, 900, QImage::Format_RGB32);
    TZobrazeniMapy zobrazeni;
    zobrazeni.Meritko = true;
    zobrazeni.RezimAdmin = c.admin;
    zobrazeni.ZobrazovatOznaceni = c.admin;
    TMapa mapa;
    mapa.NastavZobrazeni(zobrazeni);
    mapa.Nastav(&oblast, nullptr, &obraz, nullptr, 0, 0, obraz.width(), obraz.height(), 10, 1,
                nullptr, nullptr, nullptr);
    mapa.ZobrazCelouOblast();
    for (qint32 i = 0; i < c.priblizeni; ++i) mapa.Priblizit();
    mapa.Vykresli(nullptr, nullptr, true, 0);
    const QString soubor = QStringLiteral("porovnani_%1_%2%3.png")
                               .arg(QLatin1String(nazev))
                               .arg(c.priblizeni)
                               .arg(c.admin ? QStringLiteral("_admin") : QString());
    const std::string otisk = Otisk(obraz);
    EXPECT_EQ(otisk, c.otisk) << "see " << soubor.toStdString();
    // Beside the test for a look at what changed.
    if (otisk != c.otisk) obraz.save(QDir::current().filePath(soubor));
  }
}

TEST(MapaPorovnani, SampleArea110DrawsAsRecorded) {
  const auto oblast = VzorovaOblast(QStringLiteral("110"));
  if (!oblast) GTEST_SKIP() << "no sample area";
  const Case cases[] = {
      {0, false, "6713fe64ef1687a4d2161a0c049b9173ec6250b9"},
      {6, false, "c6a0e77551d7fe8b2063edacf719b4bb50d2e8f1"},
      {13, false, "df92c63eb263e05e448de4b5d029cbb8160fde45"},
      {0, true, "7d0a8f629708bc4979498e755341fe834aacb5b4"},
      {6, true, "070566ec470de9ec0db3603f0dadca05aac4f11b"},
      {13, true, "caa4e57f4726f4b617cbfe28591b1530d432514b"},
  };
  Porovnej(*oblast, "110", cases);
}

TEST(MapaPorovnani, SampleArea111DrawsAsRecorded) {
  const auto oblast = VzorovaOblast(QStringLiteral("111"));
  if (!oblast) GTEST_SKIP() << "no sample area";
  const Case cases[] = {
      {0, false, "7faa045e30bde95e4bdb1141aed20e0d06903770"},
      {6, false, "e707eb4ba74769b7dcc8498a721c86f97693cf23"},
      {13, false, "f4c692ed675ddec73a85660d721f3f9fe17473d4"},
      {0, true, "d0af0a846ae2f95ba14a3b4f9ee85dbcb8eae848"},
      {6, true, "a5df59eaace86f70ee39d51309648485e1304b61"},
      {13, true, "adb31568f256c180be9a2af3832d68c24a546cb4"},
  };
  Porovnej(*oblast, "111", cases);
}

TEST(MapaPorovnani, LargeGeneratedAreaDrawsAsRecorded) {
  const auto oblast = std::move(GenerujVelkouOblast().Oblast);
  const Case cases[] = {
      {0, false, "1e5f15287eccf24fc163b39338d4f718c18d9d3c"},
      {6, false, "77f919797eeaa96ea9f57a50cc6d349335eaf876"},
      {13, false, "a06b161ef6f6f5977590d45bdf2e05a6196e6a94"},
      {0, true, "1e5f15287eccf24fc163b39338d4f718c18d9d3c"},
      {6, true, "77f919797eeaa96ea9f57a50cc6d349335eaf876"},
      {13, true, "6c6d530bf38ad5cc128bc712ce93fffeba178bca"},
  };
  Porovnej(*oblast, "120", cases);
}

}  // namespace
