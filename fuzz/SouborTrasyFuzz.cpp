// A single-route file (".t") read into a new area with its own places and paths, linked; and
// opened as the program opens one: the area it names is read from the area folder into a new
// area, then the route file into that open area. A route that opens is saved as a route file
// and opened again, which must give the same route.

#include <memory>

#include "fuzz/MalaOblast.h"
#include "fuzz/Vstup.h"
#include "model/Slozky.h"
#include "model/oblast/Stat.h"
#include "model/trasa/Trasa.h"

namespace {

QString SouborTrasy() { return SlozkaProgramu() + QStringLiteral("trasa.t"); }

// Into a new area that gets the route's own places and paths.
void NactiSeSiti() {
  TOblast nova;
  delete nova.Nacti(true, true, SouborTrasy(), nullptr, 0).Trasa;
}

// Into a new area each time: the route file's map objects and media are read into the open
// area. The route's places and paths are the area's.
std::unique_ptr<TTrasa> Otevri(TOblast& oblast) {
  TStat stat;
  return std::unique_ptr<TTrasa>(stat.OtevriTrasu(SouborTrasy(), oblast, nullptr).Trasa);
}

QByteArray Uloz(const TTrasa& trasa) {
  QString chyba;
  if (!TOblast::UlozTrasu(SouborTrasy(), trasa, QStringLiteral("110"), &chyba))
    Selhani(QStringLiteral("the route read could not be saved: ") + chyba);
  return ObsahSouboru(SouborTrasy());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  NainstalujMalouOblast();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisVstup(SouborTrasy(), data, velikost);
  NactiSeSiti();
  TOblast oblast;
  const std::unique_ptr<TTrasa> trasa = Otevri(oblast);
  if (!trasa) return 0;
  const QByteArray ulozena = Uloz(*trasa);
  TOblast druha;
  const std::unique_ptr<TTrasa> znovu = Otevri(druha);
  if (!znovu) Selhani(QStringLiteral("the saved route does not open"));
  if (Uloz(*znovu) != ulozena) Selhani(QStringLiteral("the saved route opens as another route"));
  return 0;
}
