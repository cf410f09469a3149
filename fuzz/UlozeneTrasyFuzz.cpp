// The stored routes of the open area, read from its ".lzk" file into its places and paths; when
// they read whole, saved and read again, which must give the same routes.

#include "fuzz/MalaOblast.h"
#include "fuzz/Vstup.h"
#include "model/Slozky.h"

namespace {

TOblast* Oblast = nullptr;

QString SouborTras() { return SlozkaTras() + QStringLiteral("110.lzk"); }

QByteArray UlozTrasy() {
  QString chyba;
  if (!Oblast->UlozTrasy(nullptr, 0, &chyba))
    Selhani(QStringLiteral("the routes read could not be saved: ") + chyba);
  return ObsahSouboru(SouborTras());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  NainstalujMalouOblast();
  // Kept for the whole run: reading the stored routes replaces them and leaves the rest alone.
  Oblast = OtevriMalouOblast().release();
  Oblast->ZalohovatTrasy = false;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisVstup(SouborTras(), data, velikost);
  if (!Oblast->NactiTrasy(QString(), nullptr, nullptr, 0).Precteno) return 0;
  const QByteArray ulozene = UlozTrasy();
  const TNacteniOblasti znovu = Oblast->NactiTrasy(QString(), nullptr, nullptr, 0);
  if (!znovu.Precteno) Selhani(QStringLiteral("the saved routes do not read: ") + znovu.Zprava);
  if (UlozTrasy() != ulozene) Selhani(QStringLiteral("the saved routes read as other routes"));
  return 0;
}
