#pragma once
// A bundled sample area read with its stored routes, straight from the source tree's data folder,
// and the route driver's way of joining the legs between key places.

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <memory>

#include "model/Slozky.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "route/FiltrHledani.h"

// Null, with the failure recorded, when the area does not read whole.
inline std::unique_ptr<TOblast> NactiVzor(const char* nazev) {
  NastavSlozkuProgramu(QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../data")) + "/");
  auto oblast = std::make_unique<TOblast>();
  oblast->NastavSoubor(QString::fromLatin1(nazev));
  const TNacteniOblasti nacteni = oblast->Nacti(true, true, QString(), nullptr, 85);
  const TNacteniOblasti trasy = oblast->NactiTrasy(QString(), nullptr, nullptr, 100);
  NastavSlozkuProgramu(QString());
  EXPECT_TRUE(nacteni.Precteno) << nazev << " " << nacteni.Zprava.toStdString();
  EXPECT_TRUE(trasy.Precteno) << nazev << " " << trasy.Zprava.toStdString();
  if (!nacteni.Precteno || !trasy.Precteno) return nullptr;
  return oblast;
}

// The legs between neighbouring key places joined as the route driver joins them; null when a
// leg is not found or would need the choice among parallel paths. Owned by the caller.
inline TTrasa* HledejPres(TOblast& oblast, const QList<TUzel*>& klicova,
                          const TFiltrHledani& filtr = TFiltrHledani::Vychozi()) {
  auto trasa = std::make_unique<TTrasa>();
  for (qsizetype i = 0; i + 1 < klicova.size(); ++i) {
    TUkazateleNaHrany prime;
    TTrasa* usek = oblast.NajdiTrasu(klicova[i], klicova[i + 1], filtr, prime, nullptr, 0);
    if (!usek) return nullptr;
    trasa->Pripoj(*usek);
    bool vUsecich = false;
    for (TTrasa* r = oblast.Useky->Prvni(); r; r = oblast.Useky->Dalsi()) vUsecich |= r == usek;
    if (!vUsecich) delete usek;
  }
  return trasa.release();
}
