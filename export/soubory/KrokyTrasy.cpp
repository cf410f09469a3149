#include "export/soubory/KrokyTrasy.h"

#include <algorithm>

#include "model/Hrana.h"
#include "model/trasa/Trasa.h"

namespace {

// Toward the far place; without it, away from the place the path starts at; without either,
// in the stored order.
const TUzel* Smer(const THrana& hrana, const TUzel* odkud, const TUzel* kam) {
  if (kam) return kam;
  if (odkud) return hrana.Uzel(1) == odkud ? hrana.Uzel(2) : hrana.Uzel(1);
  return hrana.Uzel(2);
}

}  // namespace

QList<TKrokTrasy> KrokyTrasy(const TTrasa& trasa) {
  const QList<TUzel*> uzly = trasa.VsechnyUzly();
  const QList<THrana*> hrany = trasa.VsechnyHrany();
  QList<TKrokTrasy> kroky;
  if (uzly.isEmpty()) return kroky;
  kroky.append({nullptr, {}, uzly.first(), false});
  const qsizetype pocet = std::min(hrany.size(), uzly.size() - 1);
  for (qsizetype i = 0; i < pocet; ++i) {
    TKrokTrasy krok{hrany[i], {}, uzly[i + 1], i + 1 == pocet};
    if (const THrana* h = hrany[i]) {
      const TUzel* smer = Smer(*h, uzly[i], uzly[i + 1]);
      for (qint32 b = 1; b <= h->Tvar->Pocet(); ++b)
        krok.Tvar.append(h->BodSmeremKUzlu(b, *h->Tvar, smer));
    }
    kroky.append(krok);
  }
  return kroky;
}
