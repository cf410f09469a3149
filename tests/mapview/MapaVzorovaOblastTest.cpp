#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <vector>

#include "mapview/Mapa.h"
#include "model/Slozky.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"

namespace {

// Of the stored routes with at least one path, by their number of paths, the one at the share
// of the way from the fewest (0) to the most (1); null when there is none.
TTrasa* VyberTrasu(TUkazateleNaTrasy& trasy, double podil) {
  std::vector<TTrasa*> serazene;
  for (TTrasa* t = trasy.Prvni(); t; t = trasy.Dalsi())
    if (t->Hrany->Pocet() > 0) serazene.push_back(t);
  if (serazene.empty()) return nullptr;
  std::stable_sort(serazene.begin(), serazene.end(), [](const TTrasa* a, const TTrasa* b) {
    return a->Hrany->Pocet() < b->Hrany->Pocet();
  });
  return serazene[size_t(podil * double(serazene.size() - 1))];
}

// Draws each bundled sample area whole with its longest stored route, then about its route of
// the fewest paths, fitted to it and zoomed out from there, into images beside the test for a
// look.
TEST(MapaVzorovaOblast, SampleAreasDrawEveryLayerWithARoute) {
  const QString data = QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../data")) + "/";
  struct Case {
    const char* oblast;
    const char* soubor;
    bool naTrasu;  // fitted to the route, else the whole area
    double podil;  // which route, as VyberTrasu takes it
    qint32 oddaleni;
  };
  const Case cases[] = {
      {"110", "mapa_110.png", false, 1, 0},       {"110", "mapa_110_trasa.png", true, 0, 4},
      {"110", "mapa_110_detail.png", true, 0, 0}, {"111", "mapa_111.png", false, 1, 0},
      {"111", "mapa_111_trasa.png", true, 0, 4},  {"111", "mapa_111_detail.png", true, 0, 0},
  };
  for (const auto& c : cases) {
    const QString nazev = QString::fromLatin1(c.oblast);
    if (!QFile::exists(data + "Oblasti/" + nazev + ".obl")) GTEST_SKIP() << "no sample area";
    NastavSlozkuProgramu(data);
    TOblast oblast;
    ASSERT_TRUE(oblast.NastavSoubor(nazev));
    const auto nacteni = oblast.Nacti(true, true, QString(), nullptr, 0);
    const auto trasy = oblast.NactiTrasy(QString(), nullptr, nullptr, 100);
    NastavSlozkuProgramu(QString());
    ASSERT_TRUE(nacteni.Precteno) << nacteni.Zprava.toStdString();
    ASSERT_TRUE(trasy.Precteno) << trasy.Zprava.toStdString();
    TTrasa* trasa = VyberTrasu(*oblast.Trasy, c.podil);
    ASSERT_TRUE(trasa) << c.oblast;

    QImage obraz(1200, 900, QImage::Format_RGB32);
    TZobrazeniMapy zobrazeni;
    zobrazeni.Meritko = true;
    TMapa mapa;
    mapa.NastavZobrazeni(zobrazeni);
    mapa.Nastav(&oblast, nullptr, &obraz, nullptr, 0, 0, obraz.width(), obraz.height(), 10, 1,
                nullptr, nullptr, nullptr);
    if (c.naTrasu)
      mapa.ZobrazTrasu(trasa);
    else
      mapa.ZobrazCelouOblast();
    for (qint32 i = 0; i < c.oddaleni; ++i) mapa.Oddalit();
    mapa.Vykresli(trasa, nullptr, true, 0);
    EXPECT_FALSE(mapa.Useky.empty()) << c.soubor;
    // A view about the route keeps all of its places in the drawing.
    for (const TUzel* u : trasa->VsechnyUzly()) {
      if (!c.naTrasu || !u) continue;
      qint32 x, y;
      mapa.SouradniceNaPixel(u->Delka, u->Sirka, x, y);
      EXPECT_TRUE(x >= 0 && x < obraz.width() && y >= 0 && y < obraz.height()) << c.soubor;
    }
    obraz.save(QDir::current().filePath(c.soubor));
  }
}

}  // namespace
