// An OziExplorer waypoint file imported as new places. What imports whole is exported as a
// waypoint file and imported again, which must give as many places at the same positions and
// elevations.

#include <QList>
#include <cmath>
#include <cstdio>

#include "fuzz/SeznamyGps.h"
#include "fuzz/Vstup.h"
#include "model/Slozky.h"
#include "model/Uzel.h"
#include "nazvy/NazvyKonstant.h"

namespace {

QString Soubor;
QString Zapsany;

bool Import(TUkazateleNaUzly& mista, const QString& soubor, QString& chyba) {
  QList<TRadekUzlu> radky;
  return mista.ImportWpt(soubor, TNazvyKonstant::Vestavene(), radky, chyba);
}

QString Misto(const TUzel& u) {
  return QString::asprintf("%.7f %.7f %.2f", u.Sirka, u.Delka, u.Vyska);
}

// The file keeps positions to 6 decimals and elevations in feet to 1 decimal, which the import
// rounds to whole metres: a position read with more decimals moves by up to half a millionth of
// a degree, an elevation read with decimals from a description by up to half a metre, the
// feet's rounding and the writer's feet a metre of 3.2808, a 12 millionths short.
bool StejneMisto(const TUzel& a, const TUzel& b) {
  return std::abs(a.Sirka - b.Sirka) <= 0.5e-6 + 1e-9 &&
         std::abs(a.Delka - b.Delka) <= 0.5e-6 + 1e-9 &&
         std::abs(a.Vyska - b.Vyska) <= 0.52 + 2e-5 * std::abs(a.Vyska);
}

void Porovnej(TUkazateleNaUzly& nactena, TUkazateleNaUzly& znovu) {
  if (nactena.Pocet() != znovu.Pocet())
    Selhani(QStringLiteral("the written file gives %1 places instead of %2")
                .arg(znovu.Pocet())
                .arg(nactena.Pocet()));
  const TUzel* b = znovu.Prvni();
  for (const TUzel* a = nactena.Prvni(); a; a = nactena.Dalsi(), b = znovu.Dalsi())
    if (!StejneMisto(*a, *b))
      Selhani(QStringLiteral("the place ") + Misto(*a) + QStringLiteral(" reads back as ") +
              Misto(*b));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  Soubor = SlozkaProgramu() + QStringLiteral("body.wpt");
  Zapsany = SlozkaProgramu() + QStringLiteral("zapsane.wpt");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisVstup(Soubor, data, velikost);
  QString chyba;
  TMistaVstupu nactena;
  if (!Import(nactena, Soubor, chyba)) return 0;
  if (!nactena.ExportWpt(Zapsany, chyba)) Selhani(chyba);
  TMistaVstupu znovu;
  if (!Import(znovu, Zapsany, chyba))
    Selhani(QStringLiteral("the written file does not read: ") + chyba);
  Porovnej(nactena, znovu);
  return 0;
}
