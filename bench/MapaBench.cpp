// Drawing a generated area of 100,000 places into a 1920 × 1080 image, whole and zoomed in on
// about a hundredth of it, beside what each draw paints replayed bare: the path segments as plain
// lines, and every primitive the draw hands the painter (polygons with their brushes, polylines
// with their pens, texts with their fonts) recorded once and played back.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QVector>

#include "bench/ZaznamKresby.h"
#include "mapview/Mapa.h"
#include "tools/VzorovaOblast.h"

namespace {

constexpr qint32 Sirka = 1920;
constexpr qint32 Vyska = 1080;
// 1.2 to the 13th is about 10.7: a tenth of the width and height, a hundredth of the area.
constexpr qint32 Priblizeni = 13;

// Generated once.
class TVelkaOblast {
 public:
  TVelkaOblast() : vzor_(GenerujVelkouOblast()) {}
  TOblast& Oblast() const { return *vzor_.Oblast; }

 private:
  TVzorovaOblast vzor_;
};

TOblast& Velka() {
  static const TVelkaOblast oblast;
  return oblast.Oblast();
}

// A view of the whole area, or zoomed in about its centre, drawing into the image.
struct TPohled {
  explicit TPohled(qint32 priblizeni) : obraz(Sirka, Vyska, QImage::Format_RGB32) {
    mapa.NastavZobrazeni(zobrazeni);
    mapa.Nastav(&Velka(), nullptr, &obraz, nullptr, 0, 0, Sirka, Vyska, 10, 1, nullptr, nullptr,
                nullptr);
    mapa.ZobrazCelouOblast();
    for (qint32 i = 0; i < priblizeni; ++i) mapa.Priblizit();
  }
  QImage obraz;
  TZobrazeniMapy zobrazeni;
  TMapa mapa;
};

void KresbaMapy(benchmark::State& stav) {
  TPohled pohled(qint32(stav.range(0)));
  for (auto _ : stav) {
    pohled.mapa.Vykresli(nullptr, nullptr, true, 0);
    benchmark::DoNotOptimize(pohled.obraz.constBits());
  }
  stav.counters["useky"] = double(pohled.mapa.Useky.size());
}

// The path segments one draw of the same view put on the canvas, drawn as bare lines in one
// plain pen: the floor of drawing that network at all.
void ZakladCar(benchmark::State& stav) {
  TPohled pohled(qint32(stav.range(0)));
  pohled.mapa.Vykresli(nullptr, nullptr, true, 0);
  QVector<QLine> cary;
  for (const THranaMapy& u : pohled.mapa.Useky) cary.append(QLine(u.X1, u.Y1, u.X2, u.Y2));
  for (auto _ : stav) {
    QPainter malir(&pohled.obraz);
    malir.fillRect(pohled.obraz.rect(), Qt::white);
    malir.setPen(QPen(Qt::black, 2));
    malir.drawLines(cary);
    malir.end();
    benchmark::DoNotOptimize(pohled.obraz.constBits());
  }
  stav.counters["useky"] = double(cary.size());
}

// The floor of painting what the map paints: its primitives without the work of choosing,
// projecting, culling and styling them.
void ZakladPrimitiv(benchmark::State& stav) {
  TPohled pohled(qint32(stav.range(0)));
  TZaznamKresby zaznam(pohled.obraz);
  {
    QPainter malir(&zaznam);
    pohled.mapa.Vykresli(malir, nullptr, nullptr, true, 0);
  }
  // The share of pixels the playback paints as the draw does: 1 when it is the same picture.
  pohled.mapa.Vykresli(nullptr, nullptr, true, 0);
  const QImage kresba = pohled.obraz.copy();
  for (auto _ : stav) {
    QPainter malir(&pohled.obraz);
    zaznam.Prehraj(malir);
    malir.end();
    benchmark::DoNotOptimize(pohled.obraz.constBits());
  }
  stav.counters["kroku"] = double(zaznam.Pocet());
  qint64 stejnych = 0;
  for (qint32 y = 0; y < Vyska; ++y)
    for (qint32 x = 0; x < Sirka; ++x) stejnych += kresba.pixel(x, y) == pohled.obraz.pixel(x, y);
  stav.counters["stejne"] = double(stejnych) / (double(Sirka) * Vyska);
}

}  // namespace

BENCHMARK(ZakladCar)->Arg(0)->Arg(Priblizeni)->Unit(benchmark::kMillisecond);
BENCHMARK(ZakladPrimitiv)->Arg(0)->Arg(Priblizeni)->Unit(benchmark::kMillisecond);
BENCHMARK(KresbaMapy)->Arg(0)->Arg(Priblizeni)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Text and images need a GUI application, which needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplikace(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
