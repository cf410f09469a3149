// The GPS window's reading of a long GPX track into its records and rows beside gpsbabel reading
// and writing the same file, each run timed in the same iteration.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>

#include "export/soubory/ZaznamyGpx.h"

namespace {

// A logger's track: one segment of points with elevation and time, as GPS units write them.
QByteArray Stopa(int bodu) {
  QByteArray gpx =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"bench\" "
      "xmlns=\"http://www.topografix.com/GPX/1/1\">\n<trk><name>Dlouhá stopa</name><trkseg>\n";
  for (int i = 0; i < bodu; ++i) {
    // Seven fixed decimals keep neighbouring points apart: the longitude grows by 0.000002 a
    // point, which the default six significant digits would round away. With 100,000 points it
    // runs from 15 to just under 15.2.
    gpx += "<trkpt lat=\"" + QByteArray::number(50 + 0.1 * std::sin(i * 1e-4), 'f', 7) +
           "\" lon=\"" + QByteArray::number(15 + i * 2e-6, 'f', 7) + "\"><ele>" +
           QByteArray::number(400 + 100 * std::sin(i * 1e-3), 'f', 1) +
           "</ele><time>2024-01-01T10:00:00Z</time></trkpt>\n";
  }
  return gpx + "</trkseg></trk>\n</gpx>\n";
}

double Sekundy(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void CteniGpx(benchmark::State& stav) {
  const QString gpsbabel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
  if (gpsbabel.isEmpty()) {
    stav.SkipWithError("gpsbabel is not on PATH");
    return;
  }
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("stopa.gpx"));
  {
    // The block closes the file, so the whole track is written out before either reader opens it.
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly)) {
      stav.SkipWithError("no file");
      return;
    }
    f.write(Stopa(int(stav.range(0))));
  }
  double nase = 0, babel = 0;
  for (auto _ : stav) {
    const auto t0 = std::chrono::steady_clock::now();
    TZaznamyGpx zaznamy;
    QString chyba;
    const bool ok = NactiZaznamyGpx(soubor, zaznamy, chyba);
    const auto t1 = std::chrono::steady_clock::now();
    // The time from t1 to t2 covers starting the gpsbabel process as well as its reading and
    // writing; its output is discarded.
    QProcess proces;
    proces.start(gpsbabel, {"-t", "-i", "gpx", "-f", soubor, "-o", "gpx", "-F", "/dev/null"});
    // -1 waits without a limit, where the default would give up after 30 seconds.
    const bool hotovo = proces.waitForFinished(-1) && proces.exitCode() == 0;
    const auto t2 = std::chrono::steady_clock::now();
    // Checked after t2, so that neither time includes it; the generated file holds exactly one
    // track.
    if (!ok || zaznamy.Stopy.size() != 1 || !hotovo) {
      stav.SkipWithError("the file was not read");
      break;
    }
    // Only our own reading becomes the benchmark's reported time, which needs UseManualTime at the
    // registration; gpsbabel's share shows in the counters alone.
    stav.SetIterationTime(Sekundy(t1 - t0));
    nase += Sekundy(t1 - t0);
    babel += Sekundy(t2 - t1);
  }
  stav.counters["gpsbabel_ms"] =
      benchmark::Counter(babel * 1000, benchmark::Counter::kAvgIterations);
  // A ratio of the summed times: 50 ms against 200 ms gives 0.25, and below 1 our reading is the
  // faster.
  stav.counters["pomer"] = nase / babel;
}

}  // namespace

BENCHMARK(CteniGpx)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
