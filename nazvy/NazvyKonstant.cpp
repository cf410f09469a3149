/*
 * Turns numeric codes into Czech display names, one table per kind of code. The built-in texts are
 * constant arrays, while an object holds its own replaceable copy of them in one flat array,
 * texty_. A descriptor per table gives the start of its stretch there, and a name's place is that
 * start plus the code. The descriptors are checked against each other at compile time, and the
 * lookups share one range test.
 */
#include "nazvy/NazvyKonstant.h"

#include <span>

namespace {

using TVestavene = std::span<const char16_t* const>;

// A text's position is its code, here and in the tables below, so inserting or reordering texts
// renames the codes after that point. A change in length also moves the start of each later table
// and the total.
constexpr const char16_t* Statistiky[] = {
    u"Délka trasy",
    u"Úseky cesty typu",
    u"Stoupání v úsecích",
    u"Klesání v úsecích",
    u"Maximální výška",
    u"Minimální výška",
    u"Převýšení",
    u"Celkem nastoupáno výškových metrů",
    u"Celkem sjeto výškových metrů",
    u"Maximální sklon do kopce",
    u"Maximální sklon z kopce",
};

constexpr const char16_t* TypyCesty[] = {
    u"(Neznámá)",
    u"Pěší",
    u"Lesní/polní",
    u"Vozová",
    u"Silnice III.třídy/MK",
    u"Silnice II. třídy",
    u"Silnice I. třídy",
    u"Víceproudá silnice",
    u"Dálnice",
    u"Lodní doprava",
    u"Lanovka",
};

constexpr const char16_t* ZnaceniPesi[] = {
    u"(Neznámé)",    u"Červená pěší",   u"Modrá pěší",   u"Zelená pěší",
    u"Žlutá pěší",   u"Červená místní", u"Modrá místní", u"Zelená místní",
    u"Žlutá místní", u"Naučná stezka",  u"Černá pěší",   u"Exponovaný úsek",
};

constexpr const char16_t* ZnaceniCyklo[] = {
    u"(Neznámé)",        u"Červená cyklo", u"Modrá cyklo",  u"Zelená cyklo",     u"Bílá cyklo",
    u"Doporučená cyklo", u"Trasa cyklo",   u"Stezka cyklo", u"Zákaz vjezdu kol", u"Černá cyklo",
};

constexpr const char16_t* ZnaceniLyze[] = {
    u"(Neznámé)",     u"Červená běžecká",   u"Modrá běžecká",    u"Zelená běžecká",
    u"Bílá běžecká",  u"Závodní běžecká",   u"Upravená běžecká", u"Turistická běžecká",
    u"Černá běžecká", u"Doporučená skialp",
};

// Indexed by a route's Narocnost: 2 gives Střední, entry 55 + 2 = 57 of the flat array. A new
// route has 0 and so shows as unknown.
constexpr const char16_t* NarocnostiTrasy[] = {u"(Neznámá)", u"Lehká", u"Střední", u"Obtížná"};

constexpr const char16_t* TypyTrasy[] = {u"(Neznámé)", u"Silniční", u"Trekingové", u"Horské"};

// The longest table, 91 texts in entries 63 to 153.
constexpr const char16_t* TypyMista[] = {
    u"(Neznámý)",
    u"Rozcestník",
    u"Vyhlídka",
    u"Obec",
    u"Restaurace",
    u"Hospoda",
    u"Bufet",
    u"Hotel",
    u"Penzion/Chata",
    u"Jiné ubytování",
    u"Tábořiště",
    u"Autokemp",
    u"Hrad",
    u"Zámek",
    u"Zřícenina",
    u"Vodní plocha",
    u"Parkoviště",
    u"Zastávka vlaku",
    u"Zastávka BUS",
    u"Most",
    u"Hraniční přechod",
    u"Křižovatka/křížení",
    u"Kulturní památka",
    u"Přírodní zajímavost",
    u"Pramen",
    u"Koupání",
    u"Přístaviště/přívoz",
    u"Informační centrum",
    u"Čerpací stanice",
    u"Jeskyně",
    u"Rozhledna",
    u"Hájovna",
    u"Mlýn",
    u"Usedlost",
    u"Pomník",
    u"Kříž",
    u"Kaple",
    u"Kostel",
    u"Pozoruhodné místo",
    u"Vrchol",
    u"Propast",
    u"Skály",
    u"Památný strom",
    u"Věž",
    u"Větrný rotor",
    u"Památková rezervace",
    u"Klášter",
    u"Technická památka",
    u"Muzeum",
    u"Lidová architektura",
    u"Zdravotnictví",
    u"Horská služba",
    u"Židovská památka",
    u"Hradiště",
    u"Archeologické naleziště",
    u"Přístřešek",
    u"Koupaliště",
    u"Krytý bazén",
    u"Letiště",
    u"Cyklo rozcestník",
    u"Servis",
    u"Půjčovna kol",
    u"Zákaz vjezdu kol",
    u"Zastávka metra",
    u"Pevnost/bunkr",
    u"Šachta",
    u"Štola",
    u"Zoo",
    u"Lázně",
    u"Nebezpečné místo",
    u"Nepřístupný hrad",
    u"Nepřístupný zámek",
    u"Zřícenina bez průvodce",
    u"Nepřístupný klášter",
    u"Nepřístupná žid. pam.",
    u"Trasformátor",
    u"Sedlo",
    u"Vyhlídka sever",
    u"Vyhlídka jih",
    u"Vyhlídka západ",
    u"Vyhlídka východ",
    u"Turistická známka",
    u"Běžecký rozcestník",
    u"Cache",
    u"Vodní sporty",
    u"Paragliding",
    u"Golf",
    u"Jezdectví",
    u"Chov koní",
    u"Jez",
    u"Minerální pramen",
};

constexpr const char16_t* TypyEntity[] = {u"Plocha", u"Linie"};

// Codes 0 to 19, the same range that PoradiPlosnychEntit puts in drawing order; a kind added here
// needs a place there too.
constexpr const char16_t* PlosneEntity[] = {
    u"Les",
    u"Pole, louka",
    u"Zástavba",
    u"Vodní plocha",
    u"Vojenský prostor",
    u"Kleč",
    u"Bažina",
    u"Rašeliniště",
    u"Sad",
    u"Vinice",
    u"Chmelnice",
    u"Ostrov",
    u"Modrá sjezdovka",
    u"Červená sjezdovka",
    u"Černá sjezdovka",
    u"Park",
    u"Průmyslová zóna",
    u"Skála",
    u"Lavinový svah",
    u"Označení",
};

// Codes 0 to 11, matched in the same way by PoradiLiniovychEntit.
constexpr const char16_t* LinioveEntity[] = {
    u"Státní hranice",
    u"Hranice NP",
    u"Hranice CHKO",
    u"Hranice přírodního parku",
    u"Železnice",
    u"Potok",
    u"Řeka",
    u"Chráněné území",
    u"Vlek",
    u"Plot/obora",
    u"Úzkokolejka/bez os. přepravy",
    u"Náhon",
};

constexpr const char16_t* Pocasi[] = {
    u"(Neznámé)", u"Jasno", u"Polojasno", u"Zataženo", u"Déšť", u"Bouřka", u"Sněžení",
};

constexpr const char16_t* Vetry[] = {
    u"(Neznámý)", u"Bezvětří", u"Vánek", u"Slabý vítr", u"Silný vítr", u"Velmi silný vítr",
};

constexpr const char16_t* SpecialniCesty[] = {u"(Normální)", u"Most", u"Tunel", u"Tyčové značení"};

// There is no text for an unknown value here: code 0 is already north.
constexpr const char16_t* PolohySvu[] = {u"Sever", u"Jih", u"Západ", u"Východ"};

struct TPopisTabulky {
  // Plain ASCII, since Sekce() decodes it as Latin-1.
  const char* Sekce;
  // Index in texty_ of the table's code 0.
  int Zacatek;
  // Views the constant array above; its size is also the table's number of codes.
  TVestavene Vestavene;
};

// In the order of TTabulkaNazvu; entry 54, between the ski markings and the route difficulties,
// is a spare text that no table owns.
constexpr TPopisTabulky Popisy[] = {
    {"NazevStatistiky", 0, Statistiky},
    {"NazevTypuCesty", 11, TypyCesty},
    {"NazevZnaceniPesi", 22, ZnaceniPesi},
    {"NazevZnaceniCyklo", 34, ZnaceniCyklo},
    {"NazevZnaceniLyze", 44, ZnaceniLyze},
    {"NazevNarocnostiTrasy", 55, NarocnostiTrasy},
    {"NazevTypuTrasy", 59, TypyTrasy},
    {"NazevTypuMista", 63, TypyMista},
    {"NazevTypuEntity", 154, TypyEntity},
    {"NazevPlosneEntity", 156, PlosneEntity},
    {"NazevLinioveEntity", 176, LinioveEntity},
    {"NazevPocasi", 188, Pocasi},
    {"NazevVetru", 195, Vetry},
    {"NazevSpecialniCesty", 201, SpecialniCesty},
    {"NazevPolohySvu", 205, PolohySvu},
};

// Walks the descriptors and demands that each table start where the one before it ends. The ski
// markings start at 44 and have 10 texts, which leads to 54; that is the spare entry, so the route
// difficulties must start at 55. A gap or an overlap stops the build.
constexpr bool TabulkyNavazuji() {
  constexpr int rezerva = 54;
  int dalsi = 0;
  for (const auto& p : Popisy) {
    if (dalsi == rezerva) ++dalsi;
    if (p.Zacatek != dalsi) return false;
    dalsi += int(p.Vestavene.size());
  }
  // The last table ends at 205 + 4 = 209, which has to be the whole array, with no tail left over.
  return dalsi == TNazvyKonstant::PocetTextu;
}
// Compares the number of rows only. Their order has to be kept in step with the enum by hand,
// because Popis() uses the enum value as the row index.
static_assert(std::size(Popisy) == TabulkyNazvu.size());
static_assert(TabulkyNavazuji());

// There is no range test on the table, so the argument must be one of the enum's tables.
const TPopisTabulky& Popis(TTabulkaNazvu tabulka) { return Popisy[int(tabulka)]; }

// Keeps a code from running into the neighbouring table: wind code 6 would land on 195 + 6 = 201,
// the first text of NazevSpecialniCesty.
bool VTabulce(TTabulkaNazvu tabulka, int hodnota) {
  return hodnota >= 0 && hodnota < TNazvyKonstant::Pocet(tabulka);
}

}  // namespace

TNazvyKonstant TNazvyKonstant::Vestavene() {
  TNazvyKonstant nazvy;
  // Goes table by table, so the spare entry 54 is never filled.
  for (TTabulkaNazvu t : TabulkyNazvu)
    for (int v = 0; v < Pocet(t); ++v) nazvy.NastavNazev(t, v, VestavenyNazev(t, v));
  return nazvy;
}

QString TNazvyKonstant::Nazev(TTabulkaNazvu tabulka, int hodnota) const {
  // A code outside the table gives a null text instead of an error.
  return VTabulce(tabulka, hodnota) ? texty_[Popis(tabulka).Zacatek + hodnota] : QString();
}

void TNazvyKonstant::NastavNazev(TTabulkaNazvu tabulka, int hodnota, const QString& nazev) {
  // A code outside the table is ignored, with no sign to the caller.
  if (VTabulce(tabulka, hodnota)) texty_[Popis(tabulka).Zacatek + hodnota] = nazev;
}

// Counted from the built-in texts, so replacing names in an object never changes how many codes a
// table has.
int TNazvyKonstant::Pocet(TTabulkaNazvu tabulka) { return int(Popis(tabulka).Vestavene.size()); }

QString TNazvyKonstant::Sekce(TTabulkaNazvu tabulka) {
  return QString::fromLatin1(Popis(tabulka).Sekce);
}

QString TNazvyKonstant::VestavenyNazev(TTabulkaNazvu tabulka, int hodnota) {
  // Reads the constant array, not texty_, so it gives the original name even after NastavNazev has
  // replaced it in an object. With no length given, fromUtf16 stops at the literal's terminating
  // zero.
  return VTabulce(tabulka, hodnota) ? QString::fromUtf16(Popis(tabulka).Vestavene[hodnota])
                                    : QString();
}
