#pragma once
// Test fixture: the program's windows started as main() starts them, over a temporary program
// folder and settings store of their own, and destroyed when the test ends.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "app/Okna.h"
#include "app/hlavni/Unit1.h"
#include "app/nastaveni/RegistrProgramu.h"
#include "model/Slozky.h"
#include "platform/Registr.h"

class SpustenyProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(slozka_.isValid());
    NastavSlozkuProgramu(slozka_.path());
    NastavSouborRegistru(SouborRegistru());
    for (const char* s : {"Oblasti", "Deniky", "Jazyky"}) QDir(slozka_.path()).mkpath(s);
  }

  void TearDown() override {
    ZrusOkna();
    NastavSouborRegistru({});
    NastavSlozkuProgramu({});
  }

  QString Slozka() const { return slozka_.path() + u'/'; }
  QString SouborRegistru() const { return slozka_.filePath(QStringLiteral("registr.ini")); }

  // Written before the start, as an earlier run would have left it.
  void ZapisRegistr(const QString& sekce, const QString& klic, const QString& hodnota) {
    TRegistrProgramu registr;
    registr.ZapisText(sekce, klic, hodnota);
    QString chyba;
    ASSERT_TRUE(registr.Uloz(chyba)) << chyba.toStdString();
  }

  QString CtiRegistr(const QString& sekce, const QString& klic) const {
    const TRegistrProgramu registr;
    return registr.CtiText(sekce, klic, QStringLiteral("<chybí>"));
  }

  // One of the sample areas, copied into the area folder.
  void Nainstaluj(const QString& oblast) {
    for (const char* pripona : {".obl", ".dat", ".lzk"}) {
      const QString zdroj = QStringLiteral(VZOROVE_OBLASTI "/") + oblast + QLatin1String(pripona);
      ASSERT_TRUE(QFile::copy(zdroj, SlozkaOblasti() + oblast + QLatin1String(pripona)));
    }
  }

  void Spust(const QStringList& argumenty = {}) {
    VytvorOkna(QStringList{QStringLiteral("lyzotrak")} + argumenty);
  }

  // Started and through its first activation.
  void SpustAAktivuj(const QStringList& argumenty = {}) {
    Spust(argumenty);
    Form1->FormActivate();
  }

 private:
  QTemporaryDir slozka_;
};
