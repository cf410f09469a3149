#include "platform/CisloText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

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
  // The C library writes the decimal point of the locale in force, "," in Czech.
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') cislice.append(QLatin1Char(*p));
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

namespace {

// The forms the program writes, "-12", "12.5" or "1.5E-7", as ASCII; false for any other text.
// Converting these without the locale machinery saves most of the time of reading an area file;
// both ways give the nearest double, so they agree wherever the short way applies.
bool ZapsanyTvar(QStringView text, bool desetinne, std::array<char, 64>& ascii, size_t& delka) {
  if (text.isEmpty() || size_t(text.size()) > ascii.size()) return false;
  delka = size_t(text.size());
  for (size_t i = 0; i < delka; ++i) {
    const char16_t z = text[qsizetype(i)].unicode();
    if (z > 127) return false;
    ascii[i] = char(z);
  }
  size_t k = 0;
  const auto cislice = [&] {
    const size_t od = k;
    while (k < delka && ascii[k] >= '0' && ascii[k] <= '9') ++k;
    return k > od;
  };
  if (ascii[k] == '-') ++k;
  if (!cislice()) return false;
  if (desetinne && k < delka && ascii[k] == '.' && (++k, !cislice())) return false;
  if (desetinne && k < delka && (ascii[k] == 'e' || ascii[k] == 'E')) {
    ++k;
    if (k < delka && (ascii[k] == '+' || ascii[k] == '-')) ++k;
    if (!cislice()) return false;
  }
  return k == delka;
}

template <class T>
std::optional<T> KratkaCesta(QStringView text, bool desetinne) {
  std::array<char, 64> ascii;
  size_t delka = 0;
  T v{};
  if (!ZapsanyTvar(text, desetinne, ascii, delka)) return std::nullopt;
  const auto [konec, chyba] = std::from_chars(ascii.data(), ascii.data() + delka, v);
  if (chyba != std::errc() || konec != ascii.data() + delka) return std::nullopt;
  return v;
}

}  // namespace

bool TextNaCislo(QStringView text, double& x) {
  bool ok = true;
  const std::optional<double> rychle = KratkaCesta<double>(text, true);
  const double v = rychle ? *rychle : text.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return false;
  x = v;
  return true;
}

bool TextNaCele(QStringView text, qint32& x) {
  bool ok = true;
  const std::optional<qint32> rychle = KratkaCesta<qint32>(text, false);
  const qint32 v = rychle ? *rychle : text.toInt(&ok, 10);
  if (!ok) return false;
  x = v;
  return true;
}
