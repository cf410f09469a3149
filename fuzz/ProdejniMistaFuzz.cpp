// A tourist-stamp table read as the administration imports it, into an area whose box holds
// every point: a table that reads is all or nothing, its places stay in name order with ids of
// their own, and adding its records a second time adds no place.

#include <QByteArray>
#include <QCollator>
#include <QList>
#include <QSet>

#include <cstdlib>

#include "admin/ProdejniMista.h"
#include "model/CteniGps.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"

namespace {

void Over(bool podminka) {
  if (!podminka) std::abort();
}

void OverMista(TOblast& oblast) {
  QCollator razeni{QLocale()};
  razeni.setCaseSensitivity(Qt::CaseSensitive);
  QSet<qint32> id;
  const QList<TUzel*> mista = Prvky(oblast.Uzly);
  for (qsizetype i = 0; i < mista.size(); ++i) {
    Over(!id.contains(mista[i]->Id));
    id.insert(mista[i]->Id);
    Over(mista[i]->Druh == DruhTuristickaZnamka && mista[i]->Vyznam == 6);
    if (i > 0) Over(razeni.compare(mista[i - 1]->Nazev(), mista[i]->Nazev()) <= 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  const QByteArray obsah(reinterpret_cast<const char*>(data), qsizetype(velikost));
  QList<TProdejniMisto> zaznamy;
  TChybaGps chyba;
  if (!CtiProdejniMista(obsah, zaznamy, chyba)) {
    Over(zaznamy.isEmpty() && !chyba.Popis.isEmpty() && chyba.Radek >= 1);
    return 0;
  }
  Over(zaznamy.size() <= obsah.count('\n') + 1);
  TOblast oblast;
  oblast.Zapad = -1e308;
  oblast.Vychod = 1e308;
  oblast.Jih = -1e308;
  oblast.Sever = 1e308;
  TVysledekProdejnichMist prvni;
  PridejProdejniMista(oblast, zaznamy, prvni);
  Over(prvni.Zmenene.isEmpty());
  OverMista(oblast);
  TVysledekProdejnichMist druhy;
  PridejProdejniMista(oblast, zaznamy, druhy);
  Over(druhy.Nove.isEmpty() && oblast.Uzly.Pocet() == prvni.Nove.size());
  OverMista(oblast);
  return 0;
}
