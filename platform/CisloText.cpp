#include "platform/CisloText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

QString CisloNaText(double x) {
  if (std::isnan(x)) return QStringLiteral("NAN");
  if (std::isinf(x)) return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (x == 0) return QStringLiteral("0");

  // "%.14e" rounds to 15 significant digits correctly and tells the decimal exponent.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.14e", x);
  const char* p = buf;
  const bool zaporne = *p == '-';
  if (zaporne) ++p;
  QString cislice;
  for (; *p != 'e'; ++p)
    if (*p != '.') cislice.append(QLatin1Char(*p));
  const int exponent = std::atoi(p + 1);
  while (cislice.size() > 1 && cislice.endsWith(QLatin1Char('0'))) cislice.chop(1);

  QString text = zaporne ? QStringLiteral("-") : QString();
  if (exponent >= -5 && exponent < 15) {
    if (exponent < 0) {
      text += QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + cislice;
    } else if (cislice.size() <= exponent + 1) {
      text += cislice + QString(exponent + 1 - cislice.size(), QLatin1Char('0'));
    } else {
      text += cislice.left(exponent + 1) + QLatin1Char('.') + cislice.mid(exponent + 1);
    }
  } else {
    text += cislice.left(1);
    if (cislice.size() > 1) text += QLatin1Char('.') + cislice.mid(1);
    text += QLatin1Char('E') + QString::number(exponent);
  }
  return text;
}

bool TextNaCislo(QStringView text, double& x) {
  bool ok = false;
  const double v = text.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return false;
  x = v;
  return true;
}

bool TextNaCele(QStringView text, qint32& x) {
  bool ok = false;
  const int v = text.toInt(&ok, 10);
  if (!ok) return false;
  x = v;
  return true;
}
