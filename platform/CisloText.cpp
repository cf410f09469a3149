#include "platform/CisloText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

QString CisloNaText(double x) {
  if (std::isnan(x)) return QStringLiteral("NAN");
  if (std::isinf(x)) return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (x == 0) return QStringLiteral("0");

  // The digits rounded to 15 significant ones, as "%.14e" rounds them, and the decimal
  // exponent; to_chars does it without printf's arbitrary precision, which made saving an area
  // five times slower.
  char vedecky[32];
  const char* konec =
      std::to_chars(vedecky, vedecky + sizeof vedecky, x, std::chars_format::scientific, 14).ptr;
  const char* e = std::find<const char*>(vedecky, konec, 'e');
  const char* p = vedecky;
  const bool zaporne = *p == '-';
  if (zaporne) ++p;
  char cislice[16];
  int pocet = 0;
  for (; p < e; ++p)
    if (*p != '.') cislice[pocet++] = *p;
  // "e", the sign, then the digits.
  int exponent = 0;
  for (p = e + 2; p < konec; ++p) exponent = exponent * 10 + (*p - '0');
  if (e[1] == '-') exponent = -exponent;
  while (pocet > 1 && cislice[pocet - 1] == '0') --pocet;

  char text[48];
  int n = 0;
  const auto pridej = [&](const char* od, int kolik) {
    std::memcpy(text + n, od, size_t(kolik));
    n += kolik;
  };
  const auto nuly = [&](int kolik) {
    std::memset(text + n, '0', size_t(kolik));
    n += kolik;
  };
  if (zaporne) text[n++] = '-';
  if (exponent >= -5 && exponent < 15) {
    if (exponent < 0) {
      pridej("0.", 2);
      nuly(-exponent - 1);
      pridej(cislice, pocet);
    } else if (pocet <= exponent + 1) {
      pridej(cislice, pocet);
      nuly(exponent + 1 - pocet);
    } else {
      pridej(cislice, exponent + 1);
      text[n++] = '.';
      pridej(cislice + exponent + 1, pocet - exponent - 1);
    }
  } else {
    text[n++] = cislice[0];
    if (pocet > 1) {
      text[n++] = '.';
      pridej(cislice + 1, pocet - 1);
    }
    n += std::snprintf(text + n, sizeof text - size_t(n), "E%d", exponent);
  }
  return QString::fromLatin1(text, n);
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
