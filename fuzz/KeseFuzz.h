#pragma once
// What the two geocache targets share: a cache file read into a small area made for each
// input, the area's caches written to a file of the same type and read back, which must give the
// same caches and, written again, the same bytes.

#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "export/soubory/Kese.h"
#include "export/soubory/KeseVOblasti.h"
#include "fuzz/Vstup.h"
#include "model/Uzel.h"
#include "model/oblast/Hlavicky.h"
#include "model/oblast/Oblast.h"

namespace {

// An area whose two places span 14 to 16 degrees east and 49 to 51 north, with the caches of
// the file that lie in it.
QList<TKes> KeseVOblasti(const QList<TKes>& kese) {
  TOblast oblast;
  for (const auto& [delka, sirka] : {std::pair{14.0, 49.0}, std::pair{16.0, 51.0}}) {
    auto* roh = new TUzel;
    roh->Delka = delka;
    roh->Sirka = sirka;
    oblast.Uzly.Pridej(roh);
  }
  oblast.SpoctiHranice();
  const THlavicky instalovane(true);
  PridejKese(oblast, instalovane, kese);
  return KeseOblasti(oblast);
}

bool StejneKese(const QList<TKes>& a, const QList<TKes>& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a[i].Kod != b[i].Kod || a[i].Text != b[i].Text || a[i].Odkaz != b[i].Odkaz ||
        std::abs(a[i].Sirka - b[i].Sirka) > 1e-9 || std::abs(a[i].Delka - b[i].Delka) > 1e-9)
      return false;
  return true;
}

int CtiAZapisKese(const uint8_t* data, size_t velikost, bool loc) {
  const QString soubor =
      loc ? QStringLiteral("/kese/vstup.loc") : QStringLiteral("/kese/vstup.gpx");
  QList<TKes> precteno;
  QString chyba;
  if (!CtiKese(QByteArray(reinterpret_cast<const char*>(data), qsizetype(velikost)), soubor,
               precteno, chyba))
    return 0;
  const QList<TKes> kese = KeseVOblasti(precteno);
  const QByteArray zapsano = loc ? KeseDoLoc(kese) : KeseDoGpx(kese);
  QList<TKes> znovu;
  if (!CtiKese(zapsano, soubor, znovu, chyba))
    Selhani(QStringLiteral("the written caches do not read: ") + chyba);
  const QList<TKes> vOblasti = KeseVOblasti(znovu);
  if (!StejneKese(vOblasti, kese)) Selhani(QStringLiteral("the written caches read as others"));
  if ((loc ? KeseDoLoc(vOblasti) : KeseDoGpx(vOblasti)) != zapsano)
    Selhani(QStringLiteral("the caches read back are written as other bytes"));
  return 0;
}

}  // namespace
