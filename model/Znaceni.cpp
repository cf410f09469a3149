#include "model/Znaceni.h"

#include "model/Polozky.h"

bool TZnaceni::ZTextu(const QString& text) {
  clear();
  qsizetype zacatek = 0;
  while (zacatek < text.size()) {
    const qsizetype strednik = text.indexOf(QLatin1Char(';'), zacatek);
    if (strednik < 0) return false;
    qint32 hodnota;
    if (!CtiCele(text.sliced(zacatek, strednik - zacatek), hodnota)) return false;
    zacatek = strednik + 1;
    // 0 means no marking, so it never stands in a list.
    if (hodnota != 0) append(hodnota);
  }
  return true;
}

QString TZnaceni::NaText() const {
  QString text;
  for (const qint32 hodnota : *this) text += CeleNaText(hodnota) + QLatin1Char(';');
  return text;
}
