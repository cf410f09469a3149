// A bare route file, whose name ends with the id of the area it needs, read into that area
// while it is open: all its route records make one route. A route that opens is written as a
// bare route file of its one record and opened again, which must give the same route.

#include <memory>

#include "fuzz/MalaOblast.h"
#include "fuzz/Vstup.h"
#include "model/Slozky.h"
#include "model/oblast/Stat.h"
#include "model/trasa/Trasa.h"

namespace {

TOblast* Oblast = nullptr;

QString SouborTrasy() { return SlozkaProgramu() + QStringLiteral("trasa.110"); }

std::unique_ptr<TTrasa> Otevri() {
  TStat stat;
  return std::unique_ptr<TTrasa>(stat.OtevriTrasu(SouborTrasy(), *Oblast, nullptr).Trasa);
}

QByteArray Zapis(const TTrasa& trasa) {
  QByteArray zaznam;
  trasa.UlozDoSouboru(zaznam);
  ZapisVstup(SouborTrasy(), reinterpret_cast<const uint8_t*>(zaznam.constData()),
             size_t(zaznam.size()));
  return zaznam;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  NainstalujMalouOblast();
  // Kept for the whole run: a bare route file only resolves its ids in the area.
  Oblast = OtevriMalouOblast().release();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisVstup(SouborTrasy(), data, velikost);
  const std::unique_ptr<TTrasa> trasa = Otevri();
  if (!trasa) return 0;
  const QByteArray zapsana = Zapis(*trasa);
  const std::unique_ptr<TTrasa> znovu = Otevri();
  if (!znovu) Selhani(QStringLiteral("the written route does not open"));
  QByteArray znovuZapsana;
  znovu->UlozDoSouboru(znovuZapsana);
  if (znovuZapsana != zapsana) Selhani(QStringLiteral("the written route opens as another route"));
  return 0;
}
