#include "platform/CisloText.h"

#include "platform/Cp1250.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace {

// The significant digits of a number, without trailing zeros, and the decimal exponent of the
// first one.
struct TCislice {
  char Cislice[24];
  int Pocet = 0;
  int Exponent = 0;
};

// Any decimal of at most 15 significant digits that reads back as the normal double x is the
// double rounded to 15 digits, as "%.14e" rounds it: it lies within half a unit of x's last
// place, far closer than the halfway point between two 15-digit numbers.

// x rounded to 15 significant digits by one scaling by a power of ten, both exact: fma gives the
// exact error of the scaled value, which decides the halves that its own rounding hid, so the
// whole number nearest to the exact product, halves to even, is "%.14e"'s rounding. Most numbers
// take this way; false outside 1e-8 to 1e15, where the power would not be exact.
bool Zaokrouhleno(double x, TCislice& c) {
  static constexpr double Mocniny[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // Below 2^52, adding and taking away 2^52 rounds to the nearest whole number, halves to even.
  constexpr double Zaokrouhli = 4503599627370496.0;
  if (!std::isnormal(x) || !(x >= 1e-8) || !(x < 1e15)) return false;
  // The exponent of the first digit, from powers that below 1 are not exact: a guess one off
  // gives a whole number of 14 or 16 digits and is taken again.
  int exponent = 0;
  if (x >= 1)
    while (exponent < 14 && x >= Mocniny[exponent + 1]) ++exponent;
  else
    while (exponent > -8 && x * Mocniny[-exponent] < 1) --exponent;
  double cele = 0;
  for (int pokus = 0; pokus < 3; ++pokus) {
    const int mist = 14 - exponent;
    if (mist < 0 || mist > 22) return false;
    const double soucin = x * Mocniny[mist];
    const double chyba = std::fma(x, Mocniny[mist], -soucin);
    cele = soucin + Zaokrouhli - Zaokrouhli;
    if (soucin - cele == 0.5 && chyba > 0) cele += 1;
    if (soucin - cele == -0.5 && chyba < 0) cele -= 1;
    if (cele >= 1e15)
      ++exponent;
    else if (cele < 1e14)
      --exponent;
    else
      break;
  }
  if (!(cele >= 1e14 && cele < 1e15)) return false;
  // Up to 14 trailing zeros, taken off in halving steps.
  quint64 cislo = quint64(cele);
  for (const quint64 mocnina : {quint64(100000000), quint64(10000), quint64(100), quint64(10)})
    if (cislo % mocnina == 0) cislo /= mocnina;
  c.Pocet = int(std::to_chars(c.Cislice, c.Cislice + sizeof c.Cislice, cislo).ptr - c.Cislice);
  c.Exponent = exponent;
  return true;
}

// The same for any double: the shortest digits that read back, when there are at most 15 of them;
// else the digits rounded to 15 in one go, which costs several times more.
void Vedecky(double x, TCislice& c) {
  char vedecky[32];
  const char* konec =
      std::to_chars(vedecky, vedecky + sizeof vedecky, x, std::chars_format::scientific).ptr;
  const char* e = std::find<const char*>(vedecky, konec, 'e');
  if (!std::isnormal(x) ||
      std::count_if<const char*>(vedecky, e, [](char z) { return z >= '0' && z <= '9'; }) > 15) {
    konec =
        std::to_chars(vedecky, vedecky + sizeof vedecky, x, std::chars_format::scientific, 14).ptr;
    e = std::find<const char*>(vedecky, konec, 'e');
  }
  c.Pocet = 0;
  for (const char* p = vedecky; p < e; ++p)
    if (*p != '.') c.Cislice[c.Pocet++] = *p;
  // "e", the sign, then the digits.
  c.Exponent = 0;
  for (const char* p = e + 2; p < konec; ++p) c.Exponent = c.Exponent * 10 + (*p - '0');
  if (e[1] == '-') c.Exponent = -c.Exponent;
  while (c.Pocet > 1 && c.Cislice[c.Pocet - 1] == '0') --c.Pocet;
}

// Nearly every number the program writes, coordinates, heights and lengths, is a decimal of at
// most six places between 0.00001 and 1e9, and the double is the one nearest to it, within 2^-53
// of its size. Fifteen significant digits then reach the sixth place, and the decimal, a number
// of that grid, lies far closer to the double than half a step of it: it is the 15-digit
// rounding, written at once as the whole part and up to six places. Writes the text of the
// positive x and gives its end, or null for any other number.
char* ZapisKratke(double x, char* text) {
  constexpr double Milion = 1e6;
  // Below 2^52, adding and taking away 2^52 rounds to the nearest whole number.
  constexpr double Zaokrouhli = 4503599627370496.0;
  if (!(x >= 1e-5 && x < 1e9)) return nullptr;
  const double milionty = x * Milion + Zaokrouhli - Zaokrouhli;
  // The whole number and the million are exact, so the quotient is the double nearest to the
  // decimal.
  if (milionty / Milion != x) return nullptr;
  static constexpr auto Dvojice = [] {
    std::array<char, 200> dvojice{};
    for (int i = 0; i < 100; ++i) {
      dvojice[size_t(2 * i)] = char('0' + i / 10);
      dvojice[size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return dvojice;
  }();
  const auto dvojice = [](char* cil, quint32 dve) { std::memcpy(cil, &Dvojice[2 * dve], 2); };
  const quint64 cislo = quint64(milionty);
  const quint32 cele = quint32(cislo / 1000000);
  char* p = text;
  if (cele < 10) {
    *p++ = char('0' + cele);
  } else if (cele < 100) {
    dvojice(p, cele);
    p += 2;
  } else {
    p = std::to_chars(p, p + 9, cele).ptr;
  }
  const quint32 mista = quint32(cislo % 1000000);
  if (mista == 0) return p;
  *p++ = '.';
  dvojice(p, mista / 10000);
  dvojice(p + 2, mista / 100 % 100);
  dvojice(p + 4, mista % 100);
  p += 6;
  while (p[-1] == '0') --p;
  return p;
}

}  // namespace

char* CisloDoBajtu(double x, char* text) {
  const auto hotovo = [text](const char* pevny) {
    const size_t delka = std::strlen(pevny);
    std::memcpy(text, pevny, delka);
    return text + delka;
  };
  if (std::isnan(x)) return hotovo("NAN");
  if (std::isinf(x)) return hotovo(x > 0 ? "INF" : "-INF");
  if (x == 0) return hotovo("0");

  const bool zaporne = x < 0;
  if (char* konec = ZapisKratke(std::fabs(x), text + zaporne)) {
    if (zaporne) text[0] = '-';
    return konec;
  }
  TCislice c;
  if (!Zaokrouhleno(std::fabs(x), c)) Vedecky(std::fabs(x), c);
  const char* cislice = c.Cislice;
  const int pocet = c.Pocet;
  const int exponent = c.Exponent;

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
    text[n++] = 'E';
    n = int(std::to_chars(text + n, text + NejdelsiCislo, exponent).ptr - text);
  }
  return text + n;
}

QString CisloNaText(double x) {
  char text[NejdelsiCislo];
  return QString::fromLatin1(text, CisloDoBajtu(x, text) - text);
}

namespace {

// The forms the program writes, "-12", "12.5" or "1.5E-7", in ASCII; false for any other text.
// Converting these without the locale machinery saves most of the time of reading an area file;
// both ways give the nearest double, so they agree wherever the short way applies.
struct TZapsanyTvar {
  bool Zaporne = false;
  quint64 Mantisa = 0;  // the digits before and after the separator, while at most 19
  int Cislic = 0;
  int DesetinnychMist = 0;
  bool Exponent = false;
};

bool ZapsanyTvar(const char* text, size_t delka, bool desetinne, TZapsanyTvar& tvar) {
  if (delka == 0 || delka > 64) return false;
  const char* p = text;
  const char* const konec = text + delka;
  const auto cislice = [&konec](const char*& z, quint64& mantisa) {
    const char* const od = z;
    for (; z < konec && unsigned(*z - '0') < 10; ++z) mantisa = mantisa * 10 + quint64(*z - '0');
    return int(z - od);
  };
  tvar.Zaporne = *p == '-';
  p += tvar.Zaporne;
  // Beyond 19 digits the mantissa overflows; it is then not used.
  const int pred = cislice(p, tvar.Mantisa);
  if (pred == 0) return false;
  tvar.Cislic = pred;
  if (desetinne && p < konec && *p == '.') {
    ++p;
    tvar.DesetinnychMist = cislice(p, tvar.Mantisa);
    if (tvar.DesetinnychMist == 0) return false;
    tvar.Cislic += tvar.DesetinnychMist;
  }
  if (desetinne && p < konec && (*p == 'e' || *p == 'E')) {
    tvar.Exponent = true;
    ++p;
    if (p < konec && (*p == '+' || *p == '-')) ++p;
    quint64 exponent = 0;
    if (cislice(p, exponent) == 0) return false;
  }
  return p == konec;
}

// The digits as a whole number divided by a power of ten, both exact in a double, give the
// nearest double in one rounding, as a full conversion does; longer or scaled forms take the
// full conversion.
std::optional<double> KratkeDesetinne(const char* text, size_t delka) {
  static constexpr double Mocniny[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  TZapsanyTvar tvar;
  if (!ZapsanyTvar(text, delka, true, tvar)) return std::nullopt;
  if (!tvar.Exponent && tvar.Cislic <= 19 && tvar.Mantisa <= (quint64(1) << 53) &&
      tvar.DesetinnychMist <= 22) {
    const double v = double(tvar.Mantisa) / Mocniny[tvar.DesetinnychMist];
    return tvar.Zaporne ? -v : v;
  }
  double v = 0;
  const auto [konec, chyba] = std::from_chars(text, text + delka, v);
  if (chyba != std::errc() || konec != text + delka) return std::nullopt;
  return v;
}

std::optional<qint32> KratkeCele(const char* text, size_t delka) {
  TZapsanyTvar tvar;
  if (!ZapsanyTvar(text, delka, false, tvar) || tvar.Cislic > 10) return std::nullopt;
  const qint64 v = tvar.Zaporne ? -qint64(tvar.Mantisa) : qint64(tvar.Mantisa);
  if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
    return std::nullopt;
  return qint32(v);
}

// The text in ASCII, or false when it holds any other character.
bool Ascii(QStringView text, std::array<char, 64>& ascii) {
  if (size_t(text.size()) > ascii.size()) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t z = text[i].unicode();
    if (z > 127) return false;
    ascii[size_t(i)] = char(z);
  }
  return true;
}

template <class T, class FKratka>
std::optional<T> KratkaCesta(QStringView text, FKratka kratka) {
  std::array<char, 64> ascii;
  if (!Ascii(text, ascii)) return std::nullopt;
  return kratka(ascii.data(), size_t(text.size()));
}

}  // namespace

bool TextNaCislo(QStringView text, double& x) {
  bool ok = true;
  const std::optional<double> rychle = KratkaCesta<double>(text, KratkeDesetinne);
  const double v = rychle ? *rychle : text.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return false;
  x = v;
  return true;
}

bool TextNaCele(QStringView text, qint32& x) {
  bool ok = true;
  const std::optional<qint32> rychle = KratkaCesta<qint32>(text, KratkeCele);
  const qint32 v = rychle ? *rychle : text.toInt(&ok, 10);
  if (!ok) return false;
  x = v;
  return true;
}

// Read in one pass: what KratkeDesetinne gives the form, without its generality.
bool BajtyNaProsteCislo(QByteArrayView bajty, double& x) {
  static constexpr double Mocniny[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                       1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
  const char* p = bajty.data();
  const char* const konec = p + bajty.size();
  const bool zaporne = p < konec && *p == '-';
  p += zaporne;
  quint64 mantisa = 0;
  const char* const cela = p;
  for (; p < konec && unsigned(*p - '0') < 10; ++p) mantisa = mantisa * 10 + unsigned(*p - '0');
  const qsizetype celych = p - cela;
  qsizetype mist = 0;
  if (p < konec && *p == '.') {
    const char* const desetinna = ++p;
    for (; p < konec && unsigned(*p - '0') < 10; ++p) mantisa = mantisa * 10 + unsigned(*p - '0');
    mist = p - desetinna;
    if (mist == 0) return false;
  }
  if (p != konec || celych == 0 || celych + mist > 19 || mantisa > (quint64(1) << 53)) return false;
  const double v = double(mantisa) / Mocniny[mist];
  x = zaporne ? -v : v;
  return true;
}

bool BajtyNaCislo(QByteArrayView cp1250, double& x) {
  if (BajtyNaProsteCislo(cp1250, x)) return true;
  // Bytes below 128 are the same characters in Windows-1250 and in ASCII.
  const std::optional<double> rychle = KratkeDesetinne(cp1250.data(), size_t(cp1250.size()));
  if (!rychle) return TextNaCislo(ZCp1250(cp1250), x);
  if (!std::isfinite(*rychle)) return false;
  x = *rychle;
  return true;
}

bool BajtyNaCele(QByteArrayView cp1250, qint32& x) {
  const std::optional<qint32> rychle = KratkeCele(cp1250.data(), size_t(cp1250.size()));
  if (!rychle) return TextNaCele(ZCp1250(cp1250), x);
  x = *rychle;
  return true;
}
