/*
 * Keeps one file path for the whole process, which each new registry object passes to its base.
 */
#include "app/nastaveni/RegistrProgramu.h"

#include "nazvy/Konstanty.h"

namespace {

// Created on first use, so it is ready whenever a caller needs it.
QString& NastavenySoubor() {
  static QString soubor;
  return soubor;
}

}  // namespace

TRegistrProgramu::TRegistrProgramu() : TRegistr(KlicRegistru, NastavenySoubor()) {}

void NastavSouborRegistru(const QString& soubor) { NastavenySoubor() = soubor; }
