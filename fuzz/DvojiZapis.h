#pragma once
// What the diary and service log targets check: the input read and written, and what was
// written read and written again, twice. What the program wrote must read whole, and from the
// second write on the bytes must stay the same; when the input itself read whole, already from
// the first. (A trip the input broke off in is not completed, so the next read may complete it.)

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "diary/soubory/CteniZaznamu.h"
#include "fuzz/Vstup.h"

template <class T>
QByteArray Prepis(QByteArrayView data, const QString& soubor, TNacteni::TStav& stav) {
  T t;
  stav = t.NactiData(data, soubor).Stav;
  return t.Obsah();
}

template <class T>
void ZapisDvakrat(const uint8_t* data, size_t velikost, const QString& soubor) {
  TNacteni::TStav vstup, druhe, treti;
  const QByteArray prvni = Prepis<T>(QByteArrayView(data, qsizetype(velikost)), soubor, vstup);
  const QByteArray druhy = Prepis<T>(prvni, soubor, druhe);
  const QByteArray tretiZapis = Prepis<T>(druhy, soubor, treti);
  if (druhe != TNacteni::Cele || treti != TNacteni::Cele)
    Selhani(QStringLiteral("what was written does not read whole"));
  if (tretiZapis != druhy) Selhani(QStringLiteral("what was written twice is written otherwise"));
  if (vstup == TNacteni::Cele && druhy != prvni)
    Selhani(QStringLiteral("a file read whole is written otherwise the second time"));
}
