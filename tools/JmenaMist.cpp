/*
 * Makes up Czech place names from fixed word tables, joined by patterns that suit the kind of
 * place and inflected by looking up ready case and gender forms. Nove asks Navrh for proposals
 * until one is free, adds a number if none is, and records what it hands out; Navrh itself neither
 * checks nor records. The draws come from a generator the caller shares, so a change in the
 * tables, their order or the number of draws changes the names and may change whatever the caller
 * draws next.
 */
#include "tools/JmenaMist.h"

#include <QStringView>

#include "tools/Nahoda.h"
#include "tools/Vahy.h"

using namespace Qt::StringLiterals;

namespace {

// The values index TPridavne::Tvar, so their order must match the order of the forms there.
enum TRod { Muzsky, Zensky, Stredni };

// A landmark in the cases that the prepositions of place names take.
struct TPodstatne {
  const char16_t* Prvni;  // nominative
  const char16_t* Druhy;  // genitive: "u", "hospoda U"
  const char16_t* Sedmy;  // instrumental: "pod", "nad", "za"
  const char16_t* Sesty;  // locative: "na"
  // Picks the adjective's form where the landmark itself is the name: Lípa is feminine, so Stará
  // lípa.
  TRod Rod;
};

constexpr TPodstatne Mista[] = {
    {u"Kámen", u"Kamene", u"Kamenem", u"Kameni", Muzsky},
    {u"Buk", u"Buku", u"Bukem", u"Buku", Muzsky},
    {u"Smrk", u"Smrku", u"Smrkem", u"Smrku", Muzsky},
    {u"Dub", u"Dubu", u"Dubem", u"Dubu", Muzsky},
    {u"Javor", u"Javoru", u"Javorem", u"Javoru", Muzsky},
    {u"Vrch", u"Vrchu", u"Vrchem", u"Vrchu", Muzsky},
    {u"Kopec", u"Kopce", u"Kopcem", u"Kopci", Muzsky},
    {u"Hřeben", u"Hřebene", u"Hřebenem", u"Hřebeni", Muzsky},
    {u"Rybník", u"Rybníka", u"Rybníkem", u"Rybníce", Muzsky},
    {u"Mlýn", u"Mlýna", u"Mlýnem", u"Mlýně", Muzsky},
    {u"Kostel", u"Kostela", u"Kostelem", u"Kostele", Muzsky},
    {u"Křížek", u"Křížku", u"Křížkem", u"Křížku", Muzsky},
    {u"Pramen", u"Pramene", u"Pramenem", u"Prameni", Muzsky},
    {u"Brod", u"Brodu", u"Brodem", u"Brodu", Muzsky},
    {u"Lom", u"Lomu", u"Lomem", u"Lomu", Muzsky},
    {u"Zámeček", u"Zámečku", u"Zámečkem", u"Zámečku", Muzsky},
    {u"Vyhlídka", u"Vyhlídky", u"Vyhlídkou", u"Vyhlídce", Zensky},
    {u"Skála", u"Skály", u"Skálou", u"Skále", Zensky},
    {u"Lípa", u"Lípy", u"Lípou", u"Lípě", Zensky},
    {u"Hráz", u"Hráze", u"Hrází", u"Hrázi", Zensky},
    {u"Kaple", u"Kaple", u"Kaplí", u"Kapli", Zensky},
    {u"Mýtina", u"Mýtiny", u"Mýtinou", u"Mýtině", Zensky},
    {u"Samota", u"Samoty", u"Samotou", u"Samotě", Zensky},
    {u"Hájovna", u"Hájovny", u"Hájovnou", u"Hájovně", Zensky},
    {u"Studánka", u"Studánky", u"Studánkou", u"Studánce", Zensky},
    {u"Pila", u"Pily", u"Pilou", u"Pile", Zensky},
    {u"Paseka", u"Paseky", u"Pasekou", u"Pasece", Zensky},
    {u"Borovice", u"Borovice", u"Borovicí", u"Borovici", Zensky},
    {u"Jedle", u"Jedle", u"Jedlí", u"Jedli", Zensky},
    {u"Hora", u"Hory", u"Horou", u"Hoře", Zensky},
    {u"Chlum", u"Chlumu", u"Chlumem", u"Chlumu", Muzsky},
    {u"Hrádek", u"Hrádku", u"Hrádkem", u"Hrádku", Muzsky},
    {u"Jez", u"Jezu", u"Jezem", u"Jezu", Muzsky},
    {u"Most", u"Mostu", u"Mostem", u"Mostě", Muzsky},
    {u"Jasan", u"Jasanu", u"Jasanem", u"Jasanu", Muzsky},
    {u"Modřín", u"Modřínu", u"Modřínem", u"Modřínu", Muzsky},
    {u"Balvan", u"Balvanu", u"Balvanem", u"Balvanu", Muzsky},
    {u"Sloup", u"Sloupu", u"Sloupem", u"Sloupu", Muzsky},
    {u"Kříž", u"Kříže", u"Křížem", u"Kříži", Muzsky},
    {u"Altán", u"Altánu", u"Altánem", u"Altánu", Muzsky},
    {u"Srub", u"Srubu", u"Srubem", u"Srubu", Muzsky},
    {u"Seník", u"Seníku", u"Seníkem", u"Seníku", Muzsky},
    {u"Rozhledna", u"Rozhledny", u"Rozhlednou", u"Rozhledně", Zensky},
    {u"Bříza", u"Břízy", u"Břízou", u"Bříze", Zensky},
    {u"Louka", u"Louky", u"Loukou", u"Louce", Zensky},
    {u"Stráň", u"Stráně", u"Strání", u"Stráni", Zensky},
    {u"Chalupa", u"Chalupy", u"Chalupou", u"Chalupě", Zensky},
    {u"Tůň", u"Tůně", u"Tůní", u"Tůni", Zensky},
    {u"Obora", u"Obory", u"Oborou", u"Oboře", Zensky},
    {u"Myslivna", u"Myslivny", u"Myslivnou", u"Myslivně", Zensky},
    {u"Stodola", u"Stodoly", u"Stodolou", u"Stodole", Zensky},
};

// A settlement stands first or after an adjective, so the nominative is enough; the gender picks
// the adjective's form.
struct TSidlo {
  const char16_t* Nazev;
  TRod Rod;
};

constexpr TSidlo Sidla[] = {
    {u"Lhota", Zensky},  {u"Ves", Zensky},       {u"Lhotka", Zensky}, {u"Hůrka", Zensky},
    {u"Paseka", Zensky}, {u"Zahrádka", Zensky},  {u"Dvůr", Muzsky},   {u"Bor", Muzsky},
    {u"Újezd", Muzsky},  {u"Chlum", Muzsky},     {u"Hrádek", Muzsky}, {u"Mlýnec", Muzsky},
    {u"Polom", Muzsky},  {u"Město", Stredni},    {u"Údolí", Stredni}, {u"Podhradí", Stredni},
    {u"Pole", Stredni},  {u"Městečko", Stredni}, {u"Ráj", Muzsky},    {u"Žďár", Muzsky},
};

// An adjective in the three genders.
struct TPridavne {
  // Indexed by TRod: masculine, feminine, neuter. Adjectives such as Horní have one form for all
  // three and still fill every slot, since an empty one would be a null pointer given to T.
  const char16_t* Tvar[3];
};

constexpr TPridavne Pridavna[] = {
    {{u"Horní", u"Horní", u"Horní"}},       {{u"Dolní", u"Dolní", u"Dolní"}},
    {{u"Nový", u"Nová", u"Nové"}},          {{u"Starý", u"Stará", u"Staré"}},
    {{u"Malý", u"Malá", u"Malé"}},          {{u"Velký", u"Velká", u"Velké"}},
    {{u"Dlouhý", u"Dlouhá", u"Dlouhé"}},    {{u"Vysoký", u"Vysoká", u"Vysoké"}},
    {{u"Zadní", u"Zadní", u"Zadní"}},       {{u"Přední", u"Přední", u"Přední"}},
    {{u"Kamenný", u"Kamenná", u"Kamenné"}}, {{u"Suchý", u"Suchá", u"Suché"}},
    {{u"Černý", u"Černá", u"Černé"}},       {{u"Zelený", u"Zelená", u"Zelené"}},
    {{u"Studený", u"Studená", u"Studené"}}, {{u"Holý", u"Holá", u"Holé"}},
    {{u"Pustý", u"Pustá", u"Pusté"}},       {{u"Jelení", u"Jelení", u"Jelení"}},
    {{u"Liščí", u"Liščí", u"Liščí"}},       {{u"Kozí", u"Kozí", u"Kozí"}},
};

struct TVrchol {
  const char16_t* Nazev;
  TRod Rod;
};

// Lower case, because the adjective comes first: Velká hora.
constexpr TVrchol Vrcholy[] = {
    {u"vrch", Muzsky},  {u"kopec", Muzsky}, {u"hora", Zensky},
    {u"skála", Zensky}, {u"hřbet", Muzsky},
};

// In the genitive, as "Kostel sv." requires.
constexpr const char16_t* Svati[] = {
    u"Anny", u"Jakuba",   u"Václava", u"Prokopa", u"Mikuláše",
    u"Jiří", u"Vavřince", u"Martina", u"Ludmily", u"Barbory",
};

constexpr const char16_t* Hrady[] = {
    u"Kamenice", u"Skalka", u"Vranov", u"Rotštejn", u"Sokol", u"Valdek", u"Hrádek", u"Štěpánov",
};

QString T(const char16_t* s) { return QStringView(s).toString(); }

}  // namespace

// Tries up to twelve proposals, then falls back on numbering. If "Na Buku" is the last proposal
// and is taken, "Na Buku 2" is tried, then 3 and so on. The set is finite, so a free number is
// found.
QString TJmenaMist::Nove(qint32 druh) {
  QString jmeno;
  for (int pokus = 0; pokus < 12; ++pokus) {
    jmeno = Navrh(druh);
    if (!dane_.contains(jmeno)) break;
  }
  const QString zaklad = jmeno;
  for (qint32 n = 2; dane_.contains(jmeno); ++n) jmeno = zaklad + u' ' + QString::number(n);
  dane_.insert(jmeno);
  return jmeno;
}

// The landmark, the adjective and the pattern are drawn on each call, even for kinds that do not
// use them, such as a church. Each draw is a statement of its own, which fixes their order.
QString TJmenaMist::Navrh(qint32 druh) {
  TNahoda& n = nahoda_;
  const TPodstatne& m = Nektery(n, Mista);
  const TPridavne& p = Nektery(n, Pridavna);
  const qint32 vzor = n.Pod(4);
  switch (druh) {
    case 3: {  // a village
      const TSidlo& s = Nektery(n, Sidla);
      // Patterns 2 and 3 both take the adjective, so about half the villages are named that way:
      // Nový and Ves give Nová Ves.
      switch (vzor) {
        case 0:
          return T(s.Nazev) + u" pod "_s + T(m.Sedmy);
        case 1:
          return T(s.Nazev) + u" u "_s + T(m.Druhy);
        default:
          return T(p.Tvar[s.Rod]) + u' ' + T(s.Nazev);
      }
    }
    case 2:  // a viewpoint
      return vzor < 2 ? u"Vyhlídka nad "_s + T(m.Sedmy) : u"Na "_s + T(m.Sesty);
    case 39: {  // a summit
      const TVrchol& v = Nektery(n, Vrcholy);
      return T(p.Tvar[v.Rod]) + u' ' + T(v.Nazev);
    }
    case 76:  // a saddle
      // Sedlo is neuter, hence the fixed form: Černé sedlo.
      return vzor < 2 ? u"Sedlo pod "_s + T(m.Sedmy) : T(p.Tvar[Stredni]) + u" sedlo"_s;
    case 8:  // a hut
      // The pattern chooses both halves of the name: 0 is Chata na, 1 Chata pod, 2 Bouda na, 3
      // Bouda pod.
      return (vzor < 2 ? u"Chata"_s : u"Bouda"_s) +
             (vzor % 2 ? u" pod "_s + T(m.Sedmy) : u" na "_s + T(m.Sesty));
    case 5:  // a pub
      return u"Hospoda U "_s + T(m.Druhy);
    case 24:  // a spring
      return vzor < 2 ? u"Pramen pod "_s + T(m.Sedmy) : u"Studánka u "_s + T(m.Druhy);
    case 37:  // a church
      // There are ten saints, so an eleventh church gets a number at the latest.
      return u"Kostel sv. "_s + T(Nektery(n, Svati));
    case 14:  // a ruin
      return u"Zřícenina hradu "_s + T(Nektery(n, Hrady));
    case 31:  // a gamekeeper's lodge
      return u"Hájovna "_s + (vzor < 2 ? u"u "_s + T(m.Druhy) : u"pod "_s + T(m.Sedmy));
    case 81:  // a tourist stamp
      // The counter grows with each proposal, so a number already taken is skipped by the retry in
      // Nove.
      return u"Turistická známka č. "_s + QString::number(++cisloZnamky_);
    default:  // a crossing of paths
      // Seven patterns have a case each; 7 and 8 fall to the adjective form, so it comes up twice
      // as often as another.
      switch (n.Pod(9)) {
        case 0:
          return u"Rozcestí u "_s + T(m.Druhy);
        case 1:
          return u"Rozcestí pod "_s + T(m.Sedmy);
        case 2:
          return u"Pod "_s + T(m.Sedmy);
        case 3:
          return u"Nad "_s + T(m.Sedmy);
        case 4:
          return u"Za "_s + T(m.Sedmy);
        case 5:
          return u"Na "_s + T(m.Sesty);
        case 6:
          return u"U "_s + T(m.Druhy);
        default: {
          // "Velký buk": the landmark itself, named by the adjective.
          const QString nazev = T(m.Prvni);
          // front() needs a non-empty name, which every landmark in the table has.
          return T(p.Tvar[m.Rod]) + u' ' + nazev.front().toLower() + nazev.mid(1);
        }
      }
  }
}
