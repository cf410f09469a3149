/*
 * Holds plain window pointers without owning them; Okna hands out a copy, so a walk over it
 * survives a window being added or removed.
 */
#include "komponenty/OknaProgramu.h"

namespace {

QList<QWidget*>& Seznam() {
  static QList<QWidget*> okna;
  return okna;
}

}  // namespace

QList<QWidget*> Okna() { return Seznam(); }

QWidget* HlavniOkno() { return Seznam().isEmpty() ? nullptr : Seznam().first(); }

void PridejOkno(QWidget* okno) { Seznam().append(okno); }

void OdeberOkno(QWidget* okno) { Seznam().removeOne(okno); }
