// A text pasted from the clipboard into the open area as the administration pastes it: its first
// line, when it begins with "UZEL|", "HRANA|" or "ENTITA|", becomes a new place, path or map
// object at the end of the area's list, and is taken out again as a cancelled editor takes it
// out. What pastes whole is copied to a clipboard line and pasted again, which must give the
// same line.

#include <QString>
#include <algorithm>
#include <memory>

#include "fuzz/MalaOblast.h"
#include "fuzz/Vstup.h"

namespace {

TOblast* Oblast = nullptr;

struct TMisto {
  using T = TUzel;
  static auto& Seznam(TOblast& o) { return o.Uzly; }
  static bool Vloz(TUzel& u, const QString& radek, TOblast&) { return u.ZRadku(radek); }
  static QString Kopiruj(const TUzel& u) { return u.NaRadek(); }
  static void Zrus(TUzel&) {}
};

struct TCesta {
  using T = THrana;
  static auto& Seznam(TOblast& o) { return o.Hrany; }
  static bool Vloz(THrana& h, const QString& radek, TOblast& o) { return h.ZRadku(radek, o.Uzly); }
  static QString Kopiruj(const THrana& h) { return h.NaRadek(); }
  // The path is attached to its end places, which stay in the area.
  static void Zrus(THrana& h) {
    for (qint32 konec = 1; konec <= 2; ++konec)
      if (TUzel* uzel = h.Uzel(konec)) uzel->OdeberHranu(&h);
  }
};

struct TObjekt {
  using T = TEntita;
  static auto& Seznam(TOblast& o) { return o.Entity; }
  static bool Vloz(TEntita& e, const QString& radek, TOblast&) { return e.ZeSchranky(radek); }
  static QString Kopiruj(const TEntita& e) { return e.DoSchranky(); }
  static void Zrus(TEntita&) {}
};

// The line pasted; false when it did not paste whole.
template <class TDruh>
bool Vloz(const QString& radek, QString& kopie) {
  const auto novy = std::make_unique<typename TDruh::T>();
  auto& seznam = TDruh::Seznam(*Oblast);
  seznam.Pridej(novy.get());
  const bool vlozeno = TDruh::Vloz(*novy, radek, *Oblast);
  kopie = TDruh::Kopiruj(*novy);
  seznam.OdeberPosledni();
  TDruh::Zrus(*novy);
  return vlozeno;
}

template <class TDruh>
void VlozAZnovu(const QString& radek) {
  QString kopie, druhaKopie;
  if (!Vloz<TDruh>(radek, kopie)) return;
  if (!Vloz<TDruh>(kopie, druhaKopie))
    Selhani(QStringLiteral("the copied line does not paste: ") + kopie);
  if (druhaKopie != kopie)
    Selhani(QStringLiteral("the copied line pastes as another: ") + kopie + u'\n' + druhaKopie);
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
  const QString radek = text.first(zlom - text.cbegin());
  // The prefixes are compared exactly, at the very start of the text.
  if (radek.startsWith(QStringLiteral("UZEL|")))
    VlozAZnovu<TMisto>(radek);
  else if (radek.startsWith(QStringLiteral("HRANA|")))
    VlozAZnovu<TCesta>(radek);
  else if (radek.startsWith(QStringLiteral("ENTITA|")))
    VlozAZnovu<TObjekt>(radek);
  return 0;
}
