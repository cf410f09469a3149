/*
 * Moves a trip between its text fields in the file, its typed members and its row in the list.
 * NastavPolozku and Zapis are the two directions of one format and must agree on tags and text
 * forms. Dopln works on the members after reading, and the picture functions serve the row. Times
 * are fractions of a day throughout, hence the factor 24 wherever hours are needed.
 */
#include "diary/soubory/Vylet.h"

#include <cmath>
#include <limits>

#include "diary/soubory/CteniZaznamu.h"
#include "diary/soubory/HodnotyZaznamu.h"
#include "model/Cisla.h"
#include "platform/CisloText.h"

namespace {

bool Cislo(const QString& text, double& cil) { return TextNaCislo(text, cil); }

bool Cele(const QString& text, qint32& cil) { return TextNaCele(text, cil); }

// Another tool may have written the wind as a number with a fraction.
bool OrizleCele(const QString& text, qint32& cil) {
  double x = 0;
  if (!TextNaCislo(text, x)) return false;
  // The fraction is cut towards zero, 3.9 to 3 and -3.9 to -3. The range is tested before the cast
  // because converting a double beyond the range of qint32 is undefined.
  x = std::trunc(x);
  if (x < std::numeric_limits<qint32>::min() || x > std::numeric_limits<qint32>::max())
    return false;
  cil = qint32(x);
  return true;
}

}  // namespace

// The numbers are tags stored in files, so a changed one would put old values into the wrong
// member. Plain texts cannot fail, and an unknown tag also reports success, so it does not count
// as a bad field.
bool TVylet::NastavPolozku(quint8 tag, const QString& text) {
  switch (tag) {
    case 0: return TextNaDen(text, Datum);
    case 1: Jmeno = text; return true;
    case 2: return Cislo(text, Delka);
    case 3: return Cislo(text, PrumernaRychlost);
    case 4: return Cele(text, Pocasi);
    case 5: return Cele(text, IdOblasti);
    case 6: return Cele(text, IdTrasy);
    case 7: Text = text; return true;
    case 8: SouborTrasy = text; return true;
    case 9: return TextNaCas(text, Od);
    case 10: return TextNaCas(text, Do);
    case 11: return OrizleCele(text, Vitr);
    case 12: return Cislo(text, MaxRychlost);
    case 13: return TextNaCas(text, CistyCas);
    case 14: return Cislo(text, Nastoupano);
    case 15: return Cislo(text, Sjeto);
    case 16: return Cislo(text, Kadence);
    case 17: return Cislo(text, Energie);
    case 18: Kolo = text; return true;
    case 19: return Cislo(text, PrumernyTep);
    case 20: return Cislo(text, MaxTep);
    default: return true;
  }
}

// A value of exactly 0 counts as missing. 60 km at 20 km/h gives 60 / (20 * 24) = 0.125 of a day,
// which is 3 hours. The time keeps its full precision, while a derived distance or speed is
// rounded to one decimal. With two values missing nothing changes.
void TVylet::Dopln() {
  if (CistyCas == 0 && Delka > 0 && PrumernaRychlost > 0)
    CistyCas = Delka / (PrumernaRychlost * 24);
  else if (CistyCas > 0 && Delka == 0 && PrumernaRychlost > 0)
    Delka = Zaokrouhli(PrumernaRychlost * CistyCas * 24, 1);
  else if (CistyCas > 0 && Delka > 0 && PrumernaRychlost == 0)
    PrumernaRychlost = Zaokrouhli(Delka / (CistyCas * 24), 1);
}

void TVylet::Zapis(QByteArray& soubor) const {
  const auto pole = [&](quint8 tag, const QString& text) {
    ZapisPoleZaznamu(tag, text, DalsiPolozkaDeniku, soubor);
  };
  pole(0, DenNaText(Datum));
  pole(1, Jmeno);
  pole(2, CisloNaText(Delka));
  pole(3, CisloNaText(PrumernaRychlost));
  pole(4, QString::number(Pocasi));
  pole(5, QString::number(IdOblasti));
  pole(6, QString::number(IdTrasy));
  pole(8, SouborTrasy);
  pole(9, CasNaText(Od));
  pole(10, CasNaText(Do));
  pole(11, QString::number(Vitr));
  pole(12, CisloNaText(MaxRychlost));
  pole(13, CasNaText(CistyCas));
  pole(14, CisloNaText(Nastoupano));
  pole(15, CisloNaText(Sjeto));
  pole(16, CisloNaText(Kadence));
  pole(17, CisloNaText(Energie));
  pole(18, Kolo);
  pole(19, CisloNaText(PrumernyTep));
  pole(20, CisloNaText(MaxTep));
  // Tag 7 is left out of the sequence above because the description goes last and carries the end
  // byte. A field added after it would fall outside the record.
  ZapisPoleZaznamu(7, Text.Hodnota(), KonecZaznamuDeniku, soubor);
}

// Weather 1 to 6 maps to pictures 0 to 5; 0 and 7 give -1.
int TVylet::ObrazekPocasi(qint32 pocasi) {
  return pocasi > 0 && pocasi < PocetPocasi ? pocasi - 1 : -1;
}

// The wind pictures follow the six of the weather: wind 1 is picture 6, wind 5 is picture 10.
int TVylet::ObrazekVetru(qint32 vitr) { return vitr > 0 && vitr < PocetVetru ? vitr + 5 : -1; }

void TVylet::VyplnPolozku(TRadekSeznamu<TVylet>& radek) {
  const auto cas = [](double t) { return t > 0 ? CasNaText(t) : QString(); };
  radek.Titulek = DenRadku(Datum);
  // Cells and pictures run in parallel, six of each, so a new column needs an entry in both. The
  // weather and wind cells have no text, only a picture.
  radek.Bunky = {Jmeno, Text, QString(), QString(), cas(Od), cas(Do)};
  radek.Obrazky = {-1, -1, ObrazekPocasi(Pocasi), ObrazekVetru(Vitr), -1, -1};
  radek.Data = this;
}

// Column 0 is the row's title, so column n here is cell n - 1 of VyplnPolozku.
int PorovnejVylety(const TVylet& a, const TVylet& b, int sloupec) {
  const auto tri = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (sloupec) {
    case 1: return PorovnejTexty(a.Jmeno, b.Jmeno);
    case 2: return PorovnejTexty(a.Text, b.Text);
    case 3: return tri(a.Pocasi, b.Pocasi);
    case 4: return tri(a.Vitr, b.Vitr);
    case 5: return tri(a.Od, b.Od);
    case 6: return tri(a.Do, b.Do);
    default: return tri(a.Datum, b.Datum);
  }
}
