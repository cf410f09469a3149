// The catalogue generator of route pages: the web page of every stored route of the open area,
// the current route offered for saving first and current again afterwards.

#include <QAction>
#include <QToolButton>

#include "app/hlavni/Unit1.h"
#include "komponenty/Progress.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"

namespace {

constexpr int PodilZobrazeni = 100;

}  // namespace

void TForm1::Vygenerujvechnytrasy1Click() {
  if (!Oblast || !DotazUlozitTrasu()) return;
  NactiTrasyOblasti();
  if (!Oblast->Trasy) return;
  // The web-page dialog gets each route in turn while the cursor of the stored routes is free
  // for whoever reads them in between.
  QList<const TTrasa*> trasy;
  for (TTrasa* t = Oblast->Trasy->Prvni(); t; t = Oblast->Trasy->Dalsi()) trasy << t;
  if (trasy.isEmpty()) return;

  // The current route may have been left changed when the user chose not to save it.
  std::unique_ptr<TTrasa> stara(Trasa ? Trasa->Kopie(true) : nullptr);
  const QString staryTitulek = windowTitle();
  const QString staryS = SouborTrasy;
  const bool staraOblasti = TrasaOblasti, staraZmenena = TrasaZmenena;
  const bool ulozit = MUlozitTrasu->isEnabled(), ulozitTlacitkem = BUlozitTrasu->isEnabled();

  // The stored routes keep their routes: each is shown and exported as a copy.
  for (const TTrasa* t : trasy) {
    NahradTrasu(t->Kopie(true));
    ZobrazTrasu(true, true, true, Progress, PodilZobrazeni);
    Progress->Nastav(0);
    MExportHtmlClick();
  }
  ZavriTrasu(false);
  if (!stara) return;
  NahradTrasu(stara.release());
  SouborTrasy = staryS;
  TrasaOblasti = staraOblasti;
  ZobrazTrasu(true, true, true, Progress, PodilZobrazeni);
  Progress->Nastav(0);
  PovolPrikazyTrasy();
  MVlastnostiTrasy->setEnabled(true);
  MUlozitTrasu->setEnabled(ulozit);
  BUlozitTrasu->setEnabled(ulozitTlacitkem);
  TrasaZmenena = staraZmenena;
  setWindowTitle(staryTitulek);
}
