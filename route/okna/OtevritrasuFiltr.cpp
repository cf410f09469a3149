// The place filter of the stored-routes dialog, with its type-ahead search: letters typed
// within two seconds of each other make one prefix.

#include <QComboBox>
#include <QTimer>

#include "model/Uzel.h"
#include "route/okna/Otevritrasu.h"
#include "route/okna/SeznamTras.h"

namespace {

TUzel* MistoPolozky(const QComboBox& seznam, int index) {
  return static_cast<TUzel*>(seznam.itemData(index).value<void*>());
}

}  // namespace

void TFTrasa::CUzelSelect() {
  TUzel* misto = MistoPolozky(*CUzel, CUzel->currentIndex());
  IdMistaFiltru = misto ? misto->Id : -1;
  NaplnSeznam(misto);
}

void TFTrasa::CUzelKeyPress(const QString& znak) {
  THledani->stop();
  Hledani = true;
  TextHledani += znak.toLower();
  QStringList titulky;
  for (int i = 0; i < CUzel->count(); ++i) titulky << CUzel->itemText(i);
  const int i = NajdiPodlePredpony(titulky, TextHledani);
  if (i >= 0) {
    CUzel->setCurrentIndex(i);
    CUzelSelect();
  }
  THledani->start();
}

void TFTrasa::THledaniTimer() {
  THledani->stop();
  TextHledani.clear();
  if (!Hledani) return;
  NaplnSeznam(MistoPolozky(*CUzel, CUzel->currentIndex()));
  Hledani = false;
}
