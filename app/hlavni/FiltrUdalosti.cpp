/*
 * Puts a function ahead of a control's own event handling, through a filter that is the control's
 * child and is deleted with it.
 */
#include "app/hlavni/FiltrUdalosti.h"

void TFiltrUdalosti::Nainstaluj(QObject* ovladac, TObsluha obsluha) {
  ovladac->installEventFilter(new TFiltrUdalosti(ovladac, std::move(obsluha)));
}

TFiltrUdalosti::TFiltrUdalosti(QObject* ovladac, TObsluha obsluha)
    : QObject(ovladac), obsluha_(std::move(obsluha)) {}

bool TFiltrUdalosti::eventFilter(QObject* ovladac, QEvent* udalost) {
  return obsluha_(udalost) || QObject::eventFilter(ovladac, udalost);
}
