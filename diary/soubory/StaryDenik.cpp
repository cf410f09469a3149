/*
 * Turns an ini file already read into a list of trips. The count in "Zaklad" limits which section
 * names are taken; those found are put in number order and each is read into one trip, so a gap in
 * the numbering yields no trip. A number that cannot be read becomes 0, while a bad day ends the
 * loop.
 */
#include "diary/soubory/StaryDenik.h"

#include <algorithm>

#include "diary/soubory/HodnotyZaznamu.h"
#include "platform/CisloText.h"
#include "platform/IniSoubor.h"

namespace {

double Cislo(const TIniSoubor& soubor, const QString& oddil, const char* klic) {
  double x = 0;
  // The success flag decides, so a failed conversion gives 0 whatever it left in x.
  return TextNaCislo(soubor.CtiText(oddil, QString::fromLatin1(klic), QString()), x) ? x : 0;
}

// The numbered sections from 1 to the count, ascending; a number counts only as its plain
// decimal text, as the section's name is built from it.
QList<qint32> Oddily(const TIniSoubor& soubor, qint32 pocet) {
  QList<qint32> oddily;
  for (const QString& nazev : soubor.Sekce()) {
    qint32 cislo = 0;
    // Without the last test a name like "07" could pass as 7, and the trip would then be looked up
    // under "7".
    if (TextNaCele(nazev, cislo) && cislo >= 1 && cislo <= pocet && QString::number(cislo) == nazev)
      oddily += cislo;
  }
  // unique drops only neighbouring equals, so the sort has to come first.
  std::sort(oddily.begin(), oddily.end());
  oddily.erase(std::unique(oddily.begin(), oddily.end()), oddily.end());
  return oddily;
}

}  // namespace

TStaryDenik NactiStaryDenik(const TIniSoubor& soubor) {
  TStaryDenik denik;
  if (!TextNaCele(soubor.CtiText(QStringLiteral("Zaklad"), QStringLiteral("Pocet"), QString()),
                  denik.Pocet))
    denik.Pocet = 0;
  for (const qint32 cislo : Oddily(soubor, denik.Pocet)) {
    const QString oddil = QString::number(cislo);
    TStaryVylet v;
    v.Oddil = cislo;
    const QString datum =
        soubor.CtiText(oddil, QStringLiteral("Datum"), QStringLiteral("1.1.1900"));
    if (!TextNaDen(datum, v.Datum)) {
      denik.Chyba = QStringLiteral("[%1] Datum: '%2' is not a valid date").arg(oddil, datum);
      break;
    }
    v.PrumernaRychlost = Cislo(soubor, oddil, "AVS");
    v.Delka = Cislo(soubor, oddil, "Delka");
    v.Popis = soubor.CtiText(oddil, QStringLiteral("Pozn"), QString());
    v.Trasa = soubor.CtiText(oddil, QStringLiteral("Trasa"), QString());
    v.Oblast = soubor.CtiText(oddil, QStringLiteral("Oblast"), QString());
    denik.Vylety += v;
  }
  return denik;
}
