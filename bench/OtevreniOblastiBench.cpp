// Opening a generated area of 10,000 places in the main window: through the area chooser with
// the window shown, whose progress bar paints as the area loads and links, beside the same area
// opened before the window is shown, as at start-up, where the bar paints nothing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/Okna.h"
#include "app/hlavni/Unit1.h"
#include "app/nastaveni/RegistrProgramu.h"
#include "komponenty/Otevrioblast.h"
#include "model/Slozky.h"
#include "model/oblast/Oblast.h"
#include "tools/VzorovaOblast.h"

namespace {

const QString Nazev = QStringLiteral("130");

// The program started over one generated area of 100 by 100 places.
class TProgram {
 public:
  TProgram() {
    NastavSlozkuProgramu(slozka_.path());
    NastavSouborRegistru(slozka_.filePath(QStringLiteral("registr.ini")));
    for (const char* s : {"Oblasti", "Deniky", "Jazyky"}) QDir(slozka_.path()).mkpath(s);
    QString chyba;
    if (!GenerujOblastDesetiTisicMist().Oblast->Uloz(&chyba))
      std::fprintf(stderr, "%s\n", qPrintable(chyba));
    VytvorOkna({QStringLiteral("lyzotrak")});
    Form1->FormActivate();
  }
  ~TProgram() {
    ZrusOkna();
    NastavSouborRegistru({});
    NastavSlozkuProgramu({});
  }

 private:
  QTemporaryDir slozka_;
};

// Made and ended in main, inside the application's life.
std::unique_ptr<TProgram> Program;

void ZavriOblast() {
  if (Form1->Oblast) Form1->ZavriOblast();
}

void OtevreniPriStartu(benchmark::State& stav) {
  Form1->hide();
  for (auto _ : stav) {
    Form1->OtevriOblast(Nazev);
    stav.PauseTiming();
    ZavriOblast();
    stav.ResumeTiming();
  }
}

void OtevreniVyberem(benchmark::State& stav) {
  Form1->resize(1000, 700);
  Form1->show();
  QApplication::processEvents();
  for (auto _ : stav) {
    // The chooser opens with the only area selected; its button confirms it.
    QTimer::singleShot(
        0, FOblast, [] { FOblast->findChild<QPushButton*>(QStringLiteral("BOtevrit"))->click(); });
    Form1->MOtevritOblastClick();
    stav.PauseTiming();
    if (!Form1->Oblast) stav.SkipWithError("the chooser opened nothing");
    ZavriOblast();
    QApplication::processEvents();
    stav.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(OtevreniPriStartu)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OtevreniVyberem)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikace(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Program = std::make_unique<TProgram>();
  benchmark::RunSpecifiedBenchmarks();
  Program.reset();
  benchmark::Shutdown();
  return 0;
}
