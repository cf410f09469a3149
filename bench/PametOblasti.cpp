// The peak memory of loading an area, which a process of its own measures untouched by what the
// benchmarks made before. Without arguments (as scripts/bench.sh runs it) it writes the generated
// area 120 into a folder of its own and measures its loading in a second run of itself;
// "bench_pamet_oblasti FOLDER" only writes it, "bench_pamet_oblasti FOLDER 120 [N]" loads it N
// times (once by default) and prints the peak resident size before and after loading, the file's
// size and their ratio.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "model/Slozky.h"
#include "model/oblast/Oblast.h"
#include "tools/VzorovaOblast.h"

namespace {

// The process's high-water mark of resident memory, in bytes.
qint64 NejvicPameti() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& radek : status.readAll().split('\n'))
    if (radek.startsWith("VmHWM:"))
      return radek.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
  return -1;
}

int Zapis(const QString& slozka) {
  NastavSlozkuProgramu(slozka);
  QDir().mkpath(SlozkaOblasti());
  TVzorovaOblast vzor = GenerujVelkouOblast();
  vzor.Oblast->ZalohovatOblast = false;
  QString chyba;
  if (!vzor.Oblast->Uloz(&chyba)) {
    std::fprintf(stderr, "%s\n", qPrintable(chyba));
    return 1;
  }
  return 0;
}

int Cteni(const QString& slozka, const QString& nazev, int opakovani) {
  NastavSlozkuProgramu(slozka);
  const qint64 soubor = QFileInfo(SlozkaOblasti() + nazev + QStringLiteral(".obl")).size();
  const qint64 predem = NejvicPameti();
  for (int i = 0; i < opakovani; ++i) {
    auto o = std::make_unique<TOblast>();
    o->NastavSoubor(nazev);
    const TNacteniOblasti cteni = o->Nacti(true, true, QString(), nullptr, 85);
    if (!cteni.Precteno || o->Uzly.Pocet() == 0) {
      std::fprintf(stderr, "not read: %s\n", qPrintable(cteni.Zprava));
      return 1;
    }
  }
  const qint64 po = NejvicPameti();
  std::printf("peak_rss_before=%lld peak_rss=%lld file=%lld ratio=%.2f\n", qlonglong(predem),
              qlonglong(po), qlonglong(soubor), double(po) / double(soubor));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplikace(argc, argv);
  QStringList a;
  // The options scripts/bench.sh hands every benchmark are not for this one.
  for (const QString& argument : aplikace.arguments())
    if (!argument.startsWith(QStringLiteral("--"))) a.append(argument);
  if (a.size() == 1) {
    QTemporaryDir slozka;
    if (const int chyba = Zapis(slozka.path())) return chyba;
    return QProcess::execute(aplikace.applicationFilePath(),
                             {slozka.path(), QStringLiteral("120"), QStringLiteral("3")});
  }
  if (a.size() == 2) return Zapis(a[1]);
  if (a.size() == 3 || a.size() == 4) return Cteni(a[1], a[2], a.size() == 4 ? a[3].toInt() : 1);
  std::fprintf(stderr, "usage: bench_pamet_oblasti [FOLDER [AREA [REPEATS]]]\n");
  return 2;
}
