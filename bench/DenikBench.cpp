// A long diary read from its file and written back whole, beside reading and writing the same
// bytes bare.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "diary/soubory/Denik.h"

namespace {

constexpr int Vyletu = 20000;

QByteArray DlouhyDenik() {
  TDenik denik;
  // Dates run from 1 January 2000 to 1 March 2019 and then start over, so 20,000 trips share 7,000
  // dates: trips 0, 7000 and 14000 fall on the same day.
  for (int i = 0; i < Vyletu; ++i) {
    auto* v = new TVylet;
    v->Datum = QDate(2000, 1, 1).addDays(i % 7000);
    v->Jmeno = QString::fromUtf8("Jizerská magistrála %1").arg(i);
    v->Text = QString::fromUtf8("Od Bedřichova přes Knajpu na Smědavu a zpět, sníh %1 cm").arg(i % 90);
    v->Delka = 20 + i % 37 * 0.7;
    v->PrumernaRychlost = 11.5 + i % 9;
    v->Pocasi = i % 7;
    v->Vitr = i % 6;
    v->IdOblasti = 110;
    v->IdTrasy = i % 40;
    // A fraction of the day counted from minutes: 480 / 1440 = 0.333 is 8:00, and the latest
    // start, 599 / 1440, is 9:59.
    v->Od = (8 * 60 + i % 120) / 1440.0;
    v->Nastoupano = 300 + i % 400;
    v->Sjeto = 300 + i % 380;
    denik.Pridej(v);
  }
  return denik.Obsah();
}

// Members initialise in the order declared: the folder comes before the paths built from it, and
// the data before the constructor body writes it out.
struct TSoubory {
  QTemporaryDir slozka;
  QString cteny = slozka.filePath(QStringLiteral("cteny.dnk"));
  QString psany = slozka.filePath(QStringLiteral("psany.dnk"));
  QByteArray data = DlouhyDenik();
  TSoubory() {
    QFile f(cteny);
    f.open(QIODevice::WriteOnly);
    f.write(data);
  }
};

void CteniAZapisDeniku(benchmark::State& stav) {
  TSoubory s;
  for (auto _ : stav) {
    TDenik denik;
    denik.Nacti(s.cteny);
    QString chyba;
    denik.Uloz(s.psany, chyba);
    benchmark::DoNotOptimize(denik.Pocet());
  }
  // The file's size counts once per iteration though its bytes are both read and written;
  // HoleBajty counts the same way, so the two rates compare directly.
  stav.SetBytesProcessed(stav.iterations() * s.data.size());
}

void HoleBajty(benchmark::State& stav) {
  TSoubory s;
  for (auto _ : stav) {
    QFile vstup(s.cteny);
    vstup.open(QIODevice::ReadOnly);
    const QByteArray data = vstup.readAll();
    QFile vystup(s.psany);
    vystup.open(QIODevice::WriteOnly);
    vystup.write(data);
    benchmark::DoNotOptimize(data.size());
  }
  stav.SetBytesProcessed(stav.iterations() * s.data.size());
}

}  // namespace

BENCHMARK(CteniAZapisDeniku)->Unit(benchmark::kMillisecond);
BENCHMARK(HoleBajty)->Unit(benchmark::kMillisecond);
