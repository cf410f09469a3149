#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "mapview/Mapa.h"
#include "model/Oblast.h"
#include "model/Slozky.h"

namespace {

// Draws the bundled sample area whole and zoomed in, into images beside the test for a look.
TEST(MapaVzorovaOblast, SampleAreaDrawsEveryLayer) {
  const QString data = QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../data")) + "/";
  if (!QFile::exists(data + "Oblasti/110.obl")) GTEST_SKIP() << "no sample area";
  NastavSlozkuProgramu(data);
  TOblast oblast;
  ASSERT_TRUE(oblast.NastavSoubor("110"));
  const auto nacteni = oblast.Nacti(true, true, QString(), nullptr, 0);
  NastavSlozkuProgramu(QString());
  ASSERT_TRUE(nacteni.Precteno) << nacteni.Zprava.toStdString();

  struct Case {
    const char* soubor;
    qint32 priblizeni;
  };
  const Case cases[] = {{"mapa_110.png", 0}, {"mapa_110_detail.png", 12}};
  for (const auto& c : cases) {
    QImage obraz(1200, 900, QImage::Format_RGB32);
    TZobrazeniMapy zobrazeni;
    zobrazeni.Meritko = true;
    TMapa mapa;
    mapa.NastavZobrazeni(zobrazeni);
    mapa.Nastav(&oblast, nullptr, &obraz, nullptr, 0, 0, obraz.width(), obraz.height(), 10, 1,
                nullptr, nullptr, nullptr);
    mapa.ZobrazCelouOblast();
    for (qint32 i = 0; i < c.priblizeni; ++i) mapa.Priblizit();
    mapa.Vykresli(nullptr, nullptr, true, 0);
    EXPECT_FALSE(mapa.Useky.empty()) << c.soubor;
    obraz.save(QDir::current().filePath(c.soubor));
  }
}

}  // namespace
