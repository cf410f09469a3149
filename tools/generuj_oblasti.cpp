// Writes the two sample areas, with their media files and stored routes, into the folder
// Oblasti under the folder given (the repository's data folder), the same bytes on every run.

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <cstdio>

#include "model/Slozky.h"
#include "tools/VzorovaOblast.h"

namespace {

bool Uloz(TVzorovaOblast& v) {
  QString chyba = v.Chyba;
  if (chyba.isEmpty() && v.Oblast->Uloz(&chyba) && v.Oblast->UlozTrasy(nullptr, 100, &chyba))
    return true;
  std::fprintf(stderr, "%s\n", qPrintable(chyba));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplikace(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER  (writes FOLDER/Oblasti/110.obl, ...)\n", argv[0]);
    return 2;
  }
  // Places are kept in order of their names, which the locale decides; the sample areas are
  // Czech, and their files must not depend on the locale of whoever makes them.
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  NastavSlozkuProgramu(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(SlozkaOblasti())) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(SlozkaOblasti()));
    return 1;
  }
  auto [zapad, vychod] = GenerujVzoroveOblasti();
  return Uloz(zapad) && Uloz(vychod) ? 0 : 1;
}
