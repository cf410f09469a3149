// An OziExplorer track file read as the bulk object import reads it: every segment holds a
// point, and a file read without fault reads the same a second time.

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

#include <cstdlib>

#include "admin/ImportObjektu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  const QByteArray obsah(reinterpret_cast<const char*>(data), qsizetype(velikost));
  QList<QList<QPointF>> useky;
  QString chyba;
  const bool ok = NactiPlt(obsah, useky, chyba);
  if (!ok && (!useky.isEmpty() || chyba.isEmpty())) std::abort();
  for (const auto& usek : useky)
    if (usek.isEmpty()) std::abort();
  QList<QList<QPointF>> znovu;
  if (ok && (!NactiPlt(obsah, znovu, chyba) || znovu.size() != useky.size())) std::abort();
  return 0;
}
