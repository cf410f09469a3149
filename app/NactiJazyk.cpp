/*
 * Finds the language file for a language name and copies its texts into the program's tables.
 * SouborJazyka turns the name into a path, OtevriJazyk opens it, and the three loading functions
 * read their sections from the opened file. Each lookup carries the built-in text as its default,
 * so a missing key still gives a usable text.
 */
#include "app/NactiJazyk.h"

#include "model/Slozky.h"

namespace {

// Pairs a key of the language file with the member that receives its text, so one loop can fill
// any class.
template <class T>
struct TKlicTextu {
  const char* Klic;
  QString T::*Text;
};

// The built-in text is the default, so that switching to a file without the key brings it back
// instead of keeping the previous language's text.
template <class T, std::size_t N>
void NactiTexty(const TIniSoubor& jazyk, const QString& sekce, const TKlicTextu<T> (&klice)[N],
                T& cil) {
  // A default-constructed T supplies the built-in texts, so they are kept only in the class
  // itself.
  const T vestavene{};
  for (const auto& k : klice)
    cil.*k.Text = jazyk.CtiText(sekce, QString::fromLatin1(k.Klic), vestavene.*k.Text);
}

constexpr TKlicTextu<TFZprava> KliceTitulku[] = {
    {"Dotaz", &TFZprava::TitulekDotazu},
    {"Info", &TFZprava::TitulekInformace},
    {"Varovani", &TFZprava::TitulekVarovani},
    {"Chyba", &TFZprava::TitulekChyby},
};

constexpr TKlicTextu<TTextyAdmin> KliceAdmin[] = {
    {"OdstranitMisto", &TTextyAdmin::OdstranitMisto},
    {"OdstranitCestu", &TTextyAdmin::OdstranitCestu},
    {"OdstranitObjekt", &TTextyAdmin::OdstranitObjekt},
    {"OdstranitOblast", &TTextyAdmin::OdstranitOblast},
    {"OdstranMistoVarovani", &TTextyAdmin::OdstranMistoVarovani},
    {"OdstranCestuVarovani", &TTextyAdmin::OdstranCestuVarovani},
    {"OdstranMistoVNoveTrase", &TTextyAdmin::OdstranMistoVNoveTrase},
    {"OdstranCestuVNoveTrase", &TTextyAdmin::OdstranCestuVNoveTrase},
};

}  // namespace

// The name becomes part of a path, so separators, colons, control characters and two dots in a row
// are refused; even "a..b" fails.
bool PlatnyJazyk(const QString& jazyk) {
  if (jazyk.isEmpty() || jazyk.contains(QStringLiteral(".."))) return false;
  for (const QChar z : jazyk)
    if (z == u'/' || z == u'\\' || z == u':' || z.category() == QChar::Other_Control) return false;
  return true;
}

QString SouborJazyka(const QString& jazyk) {
  const QString nazev = jazyk.isEmpty() ? VychoziJazyk : jazyk;
  // A refused name gives an empty path instead of falling back to the default language.
  if (!PlatnyJazyk(nazev)) return {};
  return SlozkaJazyku() + nazev + QStringLiteral(".ini");
}

TIniSoubor OtevriJazyk(const QString& jazyk) { return TIniSoubor(SouborJazyka(jazyk)); }

void NactiNazvy(const TIniSoubor& jazyk, TNazvyKonstant& nazvy) {
  for (const TTabulkaNazvu t : TabulkyNazvu) {
    const QString sekce = TNazvyKonstant::Sekce(t);
    // The key is the value in decimal, so value 3 is looked up under "3".
    for (int v = 0; v < TNazvyKonstant::Pocet(t); ++v)
      nazvy.NastavNazev(
          t, v, jazyk.CtiText(sekce, QString::number(v), TNazvyKonstant::VestavenyNazev(t, v)));
  }
}

void NactiTitulkyZprav(const TIniSoubor& jazyk, TFZprava& zprava) {
  NactiTexty(jazyk, QStringLiteral("FZprava"), KliceTitulku, zprava);
}

void NactiTextyAdmin(const TIniSoubor& jazyk, TTextyAdmin& texty) {
  NactiTexty(jazyk, QStringLiteral("FAdmin"), KliceAdmin, texty);
}
