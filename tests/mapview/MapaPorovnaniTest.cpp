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
      {0, false, "899ad7520461e850b8be38a058a54b929a977a7b"},
      {6, false, "b143d4226ccb4cb6713a874c8f8c733f7b32bc92"},
      {13, false, "a661310c0be99ca2f75aa22ffb9407e3f660288b"},
      {0, true, "275f0c5f55ada99ee4f3ed2dc13512027a6622c0"},
      {6, true, "efd298f7451341310574b219a2e2dd0117867527"},
      {13, true, "427de8429c66e817a717f67fb7146e96a4123218"},
  };
  Porovnej(*oblast, "110", cases);
}

TEST(MapaPorovnani, SampleArea111DrawsAsRecorded) {
  const auto oblast = VzorovaOblast(QStringLiteral("111"));
  if (!oblast) GTEST_SKIP() << "no sample area";
  const Case cases[] = {
      {0, false, "84592a871f759d9862ae676d1e21379ce35fd63b"},
      {6, false, "3469ab14bd8045b77d4691d74f785a3312e9907a"},
      {13, false, "d1621eb34e603f0fa2a39929e269e990cd9db3c5"},
      {0, true, "965d324597d5cf12437a9ad6fa834a2a81935e3a"},
      {6, true, "d6da3ba646774973a8ed504fe4f22803c9a741c6"},
      {13, true, "cc108c4ba89ea836bfb18f03c610b9b0f146d414"},
  };
  Porovnej(*oblast, "111", cases);
}

TEST(MapaPorovnani, LargeGeneratedAreaDrawsAsRecorded) {
  const auto oblast = std::move(GenerujVelkouOblast().Oblast);
  const Case cases[] = {
      {0, false, "1e5f15287eccf24fc163b39338d4f718c18d9d3c"},
      {6, false, "77f919797eeaa96ea9f57a50cc6d349335eaf876"},
      {13, false, "d7e62ab8402994454ff6826d7b9a81674bab2ab9"},
      {0, true, "1e5f15287eccf24fc163b39338d4f718c18d9d3c"},
      {6, true, "77f919797eeaa96ea9f57a50cc6d349335eaf876"},
      {13, true, "517ac5351bd48794880c916661014aa90614276f"},
  };
  Porovnej(*oblast, "120", cases);
}

}  // namespace
