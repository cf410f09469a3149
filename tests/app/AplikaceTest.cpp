/*
 * Passes ChranUdalost one callback that returns true, one that throws a std::runtime_error and one
 * that throws an int, and compares the returned bool and the recorded messages.
 */
#include "app/Aplikace.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/ScenarZprav.h"
#include "model/Zprava.h"

namespace {

TEST(Aplikace, ExceptionOfAnEventHandlerIsShownAndTheProgramGoesOn) {
  struct Case {
    const char* nazev;
    std::function<bool()> doruceni;
    bool vysledek;
    QStringList zpravy;
  } const cases[] = {
      {"handled event", [] { return true; }, true, {}},
      {"standard exception",
       []() -> bool { throw std::runtime_error("Soubor nelze číst"); },
       false,
       {QStringLiteral("Soubor nelze číst")}},
      {"any other exception",
       []() -> bool { throw 42; },
       false,
       {QString::fromUtf16(u"V programu nastala neočekávaná chyba.")}},
  };
  for (const auto& c : cases) {
    // Made anew in each case, so Dotazy() holds no message of the case before.
    TScenarZprav scenar(FZprava);
    EXPECT_EQ(ChranUdalost(c.doruceni), c.vysledek) << c.nazev;
    QStringList zpravy;
    for (const TDotaz& d : scenar.Dotazy()) zpravy += d.Text;
    EXPECT_EQ(zpravy, c.zpravy) << c.nazev;
    // Runs no check for the handled event, whose list is empty.
    for (const TDotaz& d : scenar.Dotazy()) EXPECT_EQ(d.Titulek, FZprava.TitulekChyby);
  }
}

}  // namespace
