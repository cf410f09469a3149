#include "model/Znaceni.h"

#include "model/Polozky.h"
#include "platform/CisloText.h"

namespace {

// The pieces of a text or of its bytes, each ended by ";", through the conversion of either.
template <class TUsek, class FCele>
bool Rozloz(TUsek text, TZnaceni& znaceni, FCele cele) {
  znaceni.clear();
  qsizetype zacatek = 0;
  while (zacatek < text.size()) {
    const qsizetype strednik = text.indexOf(';', zacatek);
    if (strednik < 0) return false;
    qint32 hodnota;
    if (!cele(text.sliced(zacatek, strednik - zacatek), hodnota)) return false;
    zacatek = strednik + 1;
    // 0 means no marking, so it never stands in a list.
    if (hodnota != 0) znaceni.append(hodnota);
  }
  return true;
}

}  // namespace

bool TZnaceni::ZTextu(const QString& text) {
  return Rozloz(QStringView(text), *this,
                [](QStringView usek, qint32& h) { return TextNaCele(usek, h); });
}

bool TZnaceni::ZTextu(const THodnotaPole& hodnota) {
  if (const QByteArrayView* bajty = hodnota.Bajty())
    return Rozloz(*bajty, *this,
                  [](QByteArrayView usek, qint32& h) { return BajtyNaCele(usek, h); });
  return ZTextu(hodnota.Text());
}

QString TZnaceni::NaText() const {
  QString text;
  for (const qint32 hodnota : *this) text += CeleNaText(hodnota) + QLatin1Char(';');
  return text;
}
