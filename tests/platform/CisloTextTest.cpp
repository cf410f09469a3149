/*
 * Checks the conversion between numbers and text used for stored values. CisloNaText writes a
 * double with up to fifteen significant digits and a decimal dot, and TextNaCislo and TextNaCele
 * read text back, reporting failure through their result. Writing is compared with fixed examples
 * and with a slower reference built on printf over a large set of random and boundary values.
 * Reading is checked for accepted forms, refused forms and range.
 */
#include "platform/CisloText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>
#include <string>

TEST(CisloText, GeneralFormWithFifteenDigits) {
  struct Case {
    double x;
    const char* text;
  };
  // Plain notation covers 0.00001 up to fifteen digits before the dot; smaller and larger values
  // get an exponent. Rounding to fifteen digits turns 0.1 + 0.2, which is 0.30000000000000004,
  // into 0.3, and the sixteen digits of 49.99999999999999 into 50.
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1234.5, "1234.5"},
      {-0.5, "-0.5"},
      {14.4187354, "14.4187354"},
      {100, "100"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {0.00001, "0.00001"},
      {0.0000015, "1.5E-6"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {-2.5e20, "-2.5E20"},
      {49.99999999999999, "50"},
      {5e-324, "4.94065645841247E-324"},            // subnormal: fewer digits than it shows
      {1234567890123455.0, "1.23456789012346E15"},  // an exact tie rounds to even
  };
  for (const auto& c : cases) EXPECT_EQ(CisloNaText(c.x).toStdString(), c.text) << c.x;
}

namespace {

// The general form built from printf's "%.14E", the rounding CisloNaText promises.
std::string PodlePrintf(double x) {
  // Negative zero compares equal to zero, so it loses its sign here.
  if (x == 0) return "0";
  char vedecky[64];
  std::snprintf(vedecky, sizeof vedecky, "%.14E", x);
  std::string s = vedecky;
  const size_t e = s.find('E');
  const int exponent = std::stoi(s.substr(e + 1));
  const bool zaporne = s[0] == '-';
  std::string cislice;
  // For a negative number the flag counts as 1 and skips the minus sign.
  for (size_t i = zaporne; i < e; ++i)
    if (s[i] != '.') cislice += s[i];
  while (cislice.size() > 1 && cislice.back() == '0') cislice.pop_back();
  const int pocet = int(cislice.size());
  std::string text = zaporne ? "-" : "";
  // The exponent is taken after rounding, so 999999999999999.9 has already become 1 with exponent
  // 15 and is written as 1E15. In the plain form 1234.5 has digits 12345 and exponent 3, so the
  // dot goes after four digits; 100 has the single digit 1 and exponent 2 and gets two zeros;
  // 0.00001 gets four zeros after the dot.
  if (exponent >= -5 && exponent < 15) {
    if (exponent < 0)
      text += "0." + std::string(size_t(-exponent - 1), '0') + cislice;
    else if (pocet <= exponent + 1)
      text += cislice + std::string(size_t(exponent + 1 - pocet), '0');
    else
      text += cislice.substr(0, size_t(exponent + 1)) + "." + cislice.substr(size_t(exponent + 1));
  } else {
    // A single digit takes no dot, as in 1E15. The exponent is printed anew from the integer,
    // which drops the plus sign and the leading zero that printf writes.
    text += cislice.substr(0, 1) + (pocet > 1 ? "." + cislice.substr(1) : "") + "E" +
            std::to_string(exponent);
  }
  return text;
}

}  // namespace

// Every magnitude, subnormals and the values that need 16 or 17 digits to read back included.
TEST(CisloText, GeneralFormIsPrintfsRoundingForAnyDouble) {
  // The fixed seed makes each run test the same values, so a failure can be repeated.
  std::mt19937_64 nahoda(35);
  std::vector<double> hodnoty = {5e-324, 2.2250738585072014e-308, 2.2250738585072009e-308,
                                 1.7976931348623157e308, 0.1, 1.0 / 3, 1e15, 1e-5, 1e23};
  for (int i = 0; i < 200000; ++i) {
    const quint64 bity = nahoda();
    double x;
    // Random bits taken as a double spread over all exponents and both signs, which random numbers
    // from an interval would not do. Some patterns are infinities or NaN and are left out.
    std::memcpy(&x, &bity, sizeof x);
    if (std::isfinite(x)) hodnoty.push_back(x);
    // Short decimals, as coordinates and lengths are.
    hodnoty.push_back(double(qint64(nahoda() % 2000000000) - 1000000000) /
                      std::pow(10.0, double(nahoda() % 12)));
  }
  // Decimals of up to six places, which are written the short way, from 0.00001 to beyond 1e9,
  // and doubles a few parts in 1e16 off them, on both sides of where the short way stops.
  for (int i = 0; i < 100000; ++i) {
    const double desetinne = double(nahoda() % 2000000000000000) / 1e6 /
                             std::pow(10.0, double(nahoda() % 10)) * ((i % 2) ? -1 : 1);
    hodnoty.push_back(desetinne);
    hodnoty.push_back(std::nextafter(desetinne, 0.0));
    // Aiming at twice the value steps away from zero for either sign, while the call before it
    // steps towards zero.
    hodnoty.push_back(std::nextafter(desetinne, 2 * desetinne));
    for (const double odchylka : {2e-16, 3.9e-16, 4.1e-16, 4.9e-16, 5.1e-16, 1e-15, 5e-15})
      for (const double smer : {-1.0, 1.0}) hodnoty.push_back(desetinne * (1 + smer * odchylka));
  }
  // Limits where the notation or the way of writing may change are tested together with their
  // nearest neighbours on both sides. All of them lie below 1e10, so that target always means the
  // next larger double.
  for (const double mez : {1e-5, 1e9, 999999999.999999, 999999999.9999995, 0.0000099999999999,
                           0.000010000000000001, 999999.9999999999, 9.9999999999999996})
    for (const double x : {mez, std::nextafter(mez, 0.0), std::nextafter(mez, 1e10)})
      hodnoty.push_back(x);
  // The assertion is fatal because about two million values are compared and a systematic error
  // would otherwise flood the output.
  for (const double x : hodnoty) ASSERT_EQ(CisloNaText(x).toStdString(), PodlePrintf(x)) << x;
}

// A Qt application takes the user's C locale, whose decimal comma must not reach the text.
TEST(CisloText, GeneralFormKeepsTheDotUnderACommaLocale) {
  // Copied into a string because a later setlocale call may overwrite the text the pointer refers
  // to.
  const std::string predtim = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8")) GTEST_SKIP() << "no Czech locale";
  const struct {
    double x;
    const char* text;
  } cases[] = {{1, "1"}, {0.5, "0.5"}, {-1234.5, "-1234.5"}, {2.5e20, "2.5E20"}};
  // A failed check must not leave the test early, since the locale belongs to the whole process
  // and is restored only afterwards.
  for (const auto& c : cases) EXPECT_EQ(CisloNaText(c.x).toStdString(), c.text) << c.x;
  std::setlocale(LC_NUMERIC, predtim.c_str());
}

TEST(CisloText, WrittenNumbersReadBack) {
  // None of these values needs more than fifteen significant digits, so the rounding in
  // CisloNaText loses nothing.
  for (double x : {0.1, 1234.5, -0.5, 14.4187354, 0.0000015, 1e15, -2.5e20, 49.0123456789012}) {
    double zpet = 0;
    ASSERT_TRUE(TextNaCislo(CisloNaText(x), zpet)) << x;
    EXPECT_DOUBLE_EQ(zpet, x);
  }
}

TEST(CisloText, ReadsOnlyDotDecimalsAndIntegersInRange) {
  struct Case {
    const char* text;
    bool cislo;
    bool cele;
  };
  // The two readers differ on purpose: 1e3 and 3.25 are numbers but not integers, and 2147483648
  // is one above the largest qint32, so only the double reader takes it. A decimal comma, nan and
  // inf are refused by both.
  const Case cases[] = {
      {"12", true, true},          {"-7", true, true},         {"3.25", true, false},
      {"1234,5", false, false},    {",5", false, false},       {"", false, false},
      {"abc", false, false},       {"1e3", true, false},       {"nan", false, false},
      {"inf", false, false},       {"2147483647", true, true}, {"2147483648", true, false},
      {"-2147483648", true, true},
  };
  for (const auto& c : cases) {
    double d = 0;
    qint32 i = 0;
    EXPECT_EQ(TextNaCislo(QString::fromLatin1(c.text), d), c.cislo) << c.text;
    EXPECT_EQ(TextNaCele(QString::fromLatin1(c.text), i), c.cele) << c.text;
  }
}

TEST(CisloText, WrittenFormsAndOtherFormsReadToTheSameValues) {
  struct Case {
    const char* text;
    double cislo;  // NAN: refused
  };
  // A value beyond the range of double, such as 1e999, is refused and not read as infinity. Text
  // left over after a valid start, as in 1.5.5 or 1-2, refuses the whole input.
  const Case cases[] = {
      {"14.4187354", 14.4187354},
      {"-0.5", -0.5},
      {"1.5E-7", 1.5e-7},
      {"1e+300", 1e300},
      {"0.1", 0.1},
      {"123456789012345", 123456789012345.0},
      {" 2.5 ", 2.5},  // forms the program does not write still read as before
      {"+2.5", 2.5},
      {".5", 0.5},
      {"1.", 1},
      {"1e999", NAN},
      {"1.5.5", NAN},
      {"1-2", NAN},
      {"-", NAN},
      {"1e", NAN},
  };
  for (const auto& c : cases) {
    // No row expects -1, so a reader that reports success without storing a value is caught.
    double x = -1;
    EXPECT_EQ(TextNaCislo(QString::fromLatin1(c.text), x), !std::isnan(c.cislo)) << c.text;
    if (!std::isnan(c.cislo)) {
      EXPECT_EQ(x, c.cislo) << c.text;
    }
  }
}

TEST(CisloText, IntegersReadInEveryForm) {
  struct Case {
    const char* text;
    bool cele;
    qint32 hodnota;
  };
  // Leading zeros do not switch to octal: 007 is 7. 99999999999 has only digits but does not fit
  // into qint32, so it is refused and not cut down.
  const Case cases[] = {
      {"0", true, 0},    {"-0", true, 0}, {"007", true, 7},
      {" 12", true, 12}, {"+3", true, 3}, {"99999999999", false, 0},
      {"12a", false, 0}, {"-", false, 0}, {"1e3", false, 0},
  };
  for (const auto& c : cases) {
    qint32 x = -1;
    EXPECT_EQ(TextNaCele(QString::fromLatin1(c.text), x), c.cele) << c.text;
    if (c.cele) {
      EXPECT_EQ(x, c.hodnota) << c.text;
    }
  }
}
