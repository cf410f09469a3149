/*
 * Rewrites a number's exponent form in fixed notation by moving the decimal point; text without an
 * exponent passes unchanged.
 */
#include "export/soubory/CisloXml.h"

#include "platform/CisloText.h"

QString CisloDoXml(double x) {
  const QString text = CisloNaText(x);
  const qsizetype e = text.indexOf(u'E');
  if (e < 0) return text;
  // The digits of the mantissa "d.ddd" with the decimal point moved by the exponent.
  const bool zaporne = text.startsWith(u'-');
  QString cislice = text.mid(zaporne ? 1 : 0, e - (zaporne ? 1 : 0));
  cislice.remove(u'.');
  // Digits before the point: 1.5E-7 gives 1 - 7 = -6, so six zeros precede 15.
  const qsizetype tecka = 1 + text.mid(e + 1).toInt();
  QString pevne;
  if (tecka <= 0)
    pevne = QStringLiteral("0.") + QString(-tecka, u'0') + cislice;
  else if (tecka >= cislice.size())
    pevne = cislice + QString(tecka - cislice.size(), u'0');
  else
    pevne = cislice.left(tecka) + u'.' + cislice.mid(tecka);
  return zaporne ? u'-' + pevne : pevne;
}
