#pragma once
// Test helper: the administration's editors confirmed as they open over sample area 110 — a new
// place named and put inside the area, a split 0.1 km from end A, a new link to area 109.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "admin/okna/Cesta.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/Rozdeleni.h"
#include "admin/okna/Spojenaoblast.h"

inline void PotvrdEditor(QDialog& okno, const QString& nazev = QStringLiteral("Nové místo")) {
  if (&okno == FMisto) {
    if (!FMisto->EID->isReadOnly()) {
      FMisto->ENazev->setText(nazev);
      FMisto->ESirka->setText(QStringLiteral("50.7"));
      FMisto->EDelka->setText(QStringLiteral("15.5"));
    }
    FMisto->BOK->click();
  } else if (&okno == FCesta) {
    FCesta->BOK->click();
  } else if (&okno == FObjekt) {
    FObjekt->BOK->click();
  } else if (&okno == FRozdeleni) {
    FRozdeleni->EDelka->setText(QStringLiteral("0.1"));
    FRozdeleni->BOK->click();
  } else if (&okno == FSpojenaOblast) {
    FSpojenaOblast->EIDOblasti->setText(QStringLiteral("109"));
    FSpojenaOblast->BOK->click();
  }
}
