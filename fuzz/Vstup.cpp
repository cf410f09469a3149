#include "fuzz/Vstup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "model/Slozky.h"

namespace {

// In memory where the system has a folder for it: a disk folder may write every rewritten input
// through to the disk, which makes a target a few times slower.
QString SablonaSlozky() {
  const QFileInfo pamet(QStringLiteral("/dev/shm"));
  const QString kde = pamet.isDir() && pamet.isWritable() ? pamet.filePath() : QDir::tempPath();
  return kde + QStringLiteral("/lyzotrak-fuzz-XXXXXX");
}

}  // namespace

void PripravSlozkuProgramu() {
  static QTemporaryDir slozka(SablonaSlozky());
  static bool pripravena = false;
  if (pripravena) return;
  pripravena = true;
  if (!slozka.isValid()) Selhani(QStringLiteral("no temporary folder: ") + slozka.errorString());
  NastavSlozkuProgramu(slozka.path());
  if (!QDir().mkpath(SlozkaOblasti()) || !QDir().mkpath(SlozkaJazyku()))
    Selhani(QStringLiteral("cannot create the program's folders in ") + slozka.path());
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

void ZapisVstup(const QString& soubor, const uint8_t* data, size_t velikost) {
  QFile f(soubor);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      f.write(reinterpret_cast<const char*>(data), qint64(velikost)) != qint64(velikost))
    Selhani(soubor + QStringLiteral(": ") + f.errorString());
}

QByteArray ObsahSouboru(const QString& soubor) {
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly)) Selhani(soubor + QStringLiteral(": ") + f.errorString());
  return f.readAll();
}

void Selhani(const QString& zprava) {
  std::fprintf(stderr, "%s\n", qPrintable(zprava));
  std::abort();
}
