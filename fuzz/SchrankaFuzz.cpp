// A text pasted from the clipboard into the open area as the administration pastes it: its first
// line, when it begins with "UZEL|", "HRANA|" or "ENTITA|", becomes a new place, path or map
// object at the end of the area's list, is copied back to a clipboard line, and is taken out
// again as a cancelled editor takes it out.

#include <QString>
#include <algorithm>
#include <memory>

#include "fuzz/MalaOblast.h"
#include "fuzz/Vstup.h"

namespace {

TOblast* Oblast = nullptr;

void VlozAZrus(TOblast& oblast, const QString& radek) {
  if (radek.startsWith(QStringLiteral("UZEL|"))) {
    const auto uzel = std::make_unique<TUzel>();
    oblast.Uzly.Pridej(uzel.get());
    uzel->ZRadku(radek);
    uzel->NaRadek();
    oblast.Uzly.OdeberPosledni();
  } else if (radek.startsWith(QStringLiteral("HRANA|"))) {
    const auto hrana = std::make_unique<THrana>();
    oblast.Hrany.Pridej(hrana.get());
    hrana->ZRadku(radek, oblast.Uzly);
    hrana->NaRadek();
    oblast.Hrany.OdeberPosledni();
    for (qint32 konec = 1; konec <= 2; ++konec)
      if (TUzel* uzel = hrana->Uzel(konec)) uzel->OdeberHranu(hrana.get());
  } else if (radek.startsWith(QStringLiteral("ENTITA|"))) {
    const auto entita = std::make_unique<TEntita>();
    oblast.Entity.Pridej(entita.get());
    entita->ZeSchranky(radek);
    entita->DoSchranky();
    oblast.Entity.OdeberPosledni();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  NainstalujMalouOblast();
  // Kept for the whole run: each paste is taken out again.
  Oblast = OtevriMalouOblast().release();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(velikost));
  // The administration pastes into a one-line edit, which keeps the text's first line.
  const auto zlom =
      std::find_if(text.cbegin(), text.cend(), [](QChar z) { return z == u'\r' || z == u'\n'; });
  VlozAZrus(*Oblast, text.first(zlom - text.cbegin()));
  return 0;
}
