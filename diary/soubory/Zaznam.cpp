/*
 * Carries a service record between its coded text fields, its members and its list row.
 * NastavPolozku and Zapis share the codes 0 to 5 and have to be changed together.
 */
#include "diary/soubory/Zaznam.h"

#include "diary/soubory/CteniZaznamu.h"
#include "diary/soubory/HodnotyZaznamu.h"
#include "model/Cisla.h"
#include "platform/CisloText.h"

// The day and the price can be refused; the texts are taken as they come, and an unknown code
// counts as success.
bool TZaznam::NastavPolozku(quint8 kod, const QString& text) {
  switch (kod) {
    case 0: return TextNaDen(text, Datum);
    case 1: Kolo = text; return true;
    case 2: Komponenta = text; return true;
    case 3: Popis = text; return true;
    case 4: return TextNaCislo(text, Cena);
    case 5: Mena = text; return true;
    default: return true;
  }
}

void TZaznam::Zapis(QByteArray& soubor) const {
  ZapisPoleZaznamu(0, DenNaText(Datum), DalsiPolozkaDeniku, soubor);
  ZapisPoleZaznamu(1, Kolo, DalsiPolozkaDeniku, soubor);
  ZapisPoleZaznamu(2, Komponenta, DalsiPolozkaDeniku, soubor);
  ZapisPoleZaznamu(3, Popis, DalsiPolozkaDeniku, soubor);
  ZapisPoleZaznamu(4, CisloNaText(Cena), DalsiPolozkaDeniku, soubor);
  // The currency is the last field and so brings the end byte; any new field has to go before it
  // or take that byte over.
  ZapisPoleZaznamu(5, Mena, KonecZaznamuDeniku, soubor);
}

void TZaznam::VyplnPolozku(TRadekSeznamu<TZaznam>& radek) {
  radek.Titulek = DenRadku(Datum);
  radek.Bunky = {Kolo, Komponenta, TextCeny(Cena, Mena), Popis};
  // One entry per cell, none with a picture.
  radek.Obrazky = {-1, -1, -1, -1};
  radek.Data = this;
}

// Rounding touches only the text shown; the record keeps its full price, and that is what gets
// saved.
QString TextCeny(double cena, const QString& mena) {
  return CisloNaText(Zaokrouhli(cena, 2)) + u' ' + mena;
}

int PorovnejZaznamy(const TZaznam& a, const TZaznam& b, int sloupec) {
  const auto tri = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
  switch (sloupec) {
    case 1: return PorovnejTexty(a.Kolo, b.Kolo);
    case 2: return PorovnejTexty(a.Komponenta, b.Komponenta);
    // Prices compare as bare numbers whatever the currency, so 100 of one sorts before 200 of
    // another.
    case 3: return tri(a.Cena, b.Cena);
    case 4: return PorovnejTexty(a.Popis, b.Popis);
    default: return tri(a.Datum, b.Datum);
  }
}
