/*
 * Moves the program's texts between language ini files and the structures that hold them. Each
 * structure has a table pairing ini keys with its fields, and the same table serves reading and
 * writing, so a text added to a table is handled both ways. Reading replaces each listed text,
 * falling back to the built-in one; writing produces a template from given or built-in texts. The
 * names of constants go by number instead of key, a section per table. A language name is checked
 * before it becomes part of a path.
 */
#include "app/jazyk/NactiJazyk.h"

#include "model/Slozky.h"

namespace {

// One row of a key table. T ties the table to its structure: NactiTexty and ZapisTexty deduce T
// from the table and from the structure, so pairing a table with the wrong structure does not
// compile.
template <class T>
struct TKlicTextu {
  // Unique only within its section: IDExistuje, for example, occurs in FMisto, FCesta and FObjekt.
  // It is read as Latin-1. Renaming it loses the text in existing language files, which then fall
  // back to the built-in one.
  const char* Klic;
  // A pointer to a member and not to a string, so one constant table works for the target, the
  // source and the built-in instance alike.
  QString T::*Text;
};

// The built-in text is the default, so that switching to a file without the key brings it back
// instead of keeping the previous language's text.
template <class T, std::size_t N>
void NactiTexty(const TIniSoubor& jazyk, const QString& sekce, const TKlicTextu<T> (&klice)[N],
                T& cil) {
  // A fresh T carries the built-in texts in its own initial values, so T must be default
  // constructible. Fields of the target that no row lists are left as they were.
  const T vestavene{};
  for (const auto& k : klice)
    cil.*k.Text = jazyk.CtiText(sekce, QString::fromLatin1(k.Klic), vestavene.*k.Text);
}

// Here the keys differ from the field names (Dotaz fills TitulekDotazu), so a search for the
// field's name does not find the key in a language file.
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

constexpr TKlicTextu<TTextyForm1> KliceForm1[] = {
    {"UlozitTrasu", &TTextyForm1::UlozitTrasu},
    {"SpojeniNenalezeno", &TTextyForm1::SpojeniNenalezeno},
    {"MistaVTrase", &TTextyForm1::MistaVTrase},
    {"PrepsatOblast", &TTextyForm1::PrepsatOblast},
    {"UlozitOblast", &TTextyForm1::UlozitOblast},
    {"ChybaTrasy", &TTextyForm1::ChybaTrasy},
    {"ExportTrasyUspesny", &TTextyForm1::ExportTrasyUspesny},
    {"OblastNenainstalovana", &TTextyForm1::OblastNenainstalovana},
};

// The error texts of a place. ChybnaDelka also exists in the table for paths; the section keeps
// the two apart, so each can be translated on its own.
constexpr TKlicTextu<TTextyMisto> KliceMisto[] = {
    {"IDExistuje", &TTextyMisto::IDExistuje},   {"IDNevyplneno", &TTextyMisto::IDNevyplneno},
    {"ChybnaVyska", &TTextyMisto::ChybnaVyska}, {"ChybnaSirka", &TTextyMisto::ChybnaSirka},
    {"ChybnaDelka", &TTextyMisto::ChybnaDelka}, {"ChybnyNazev", &TTextyMisto::ChybnyNazev},
    {"ChybnyDruh", &TTextyMisto::ChybnyDruh},
};

constexpr TKlicTextu<TTextyCesta> KliceCesta[] = {
    {"IDExistuje", &TTextyCesta::IDExistuje},
    {"IDNevyplneno", &TTextyCesta::IDNevyplneno},
    {"NezvolenaMista", &TTextyCesta::NezvolenaMista},
    {"StejnaMista", &TTextyCesta::StejnaMista},
    {"ChybnaDelka", &TTextyCesta::ChybnaDelka},
    {"ChybnyProfil", &TTextyCesta::ChybnyProfil},
    {"OdstranitBod", &TTextyCesta::OdstranitBod},
    {"UpravCestuVarovani", &TTextyCesta::UpravCestuVarovani},
    {"MistoJeTZ", &TTextyCesta::MistoJeTZ},
};

constexpr TKlicTextu<TTextyObjekt> KliceObjekt[] = {
    {"IDExistuje", &TTextyObjekt::IDExistuje},
    {"IDNevyplneno", &TTextyObjekt::IDNevyplneno},
    {"OdstranitBod", &TTextyObjekt::OdstranitBod},
};

// Its section is FTrasa, in the singular, unlike the name of the structure.
constexpr TKlicTextu<TTextyTrasy> KliceTrasa[] = {
    {"OdstranitTrasu", &TTextyTrasy::OdstranitTrasu},
    {"PrepsatTrasu", &TTextyTrasy::PrepsatTrasu},
    {"FormUlozitTrasu", &TTextyTrasy::FormUlozitTrasu},
    {"FormOtevritTrasu", &TTextyTrasy::FormOtevritTrasu},
    {"FormZnaceneTrasy", &TTextyTrasy::FormZnaceneTrasy},
    {"FiltrNeniAktivni", &TTextyTrasy::FiltrNeniAktivni},
};

constexpr TKlicTextu<TTextyMedia> KliceMedia[] = {
    {"OdstranitMedium", &TTextyMedia::OdstranitMedium},
    {"NahraditMedium", &TTextyMedia::NahraditMedium},
};

// The last key has the same name as its section. It is read like the others, but ZapisZpravy
// leaves it out of the template.
constexpr TKlicTextu<TTextyDenik> KliceDenik[] = {
    {"OblastOdstranena", &TTextyDenik::OblastOdstranena},
    {"TrasaOdstranena", &TTextyDenik::TrasaOdstranena},
    {"OdstranitVylet", &TTextyDenik::OdstranitVylet},
    {"NesvazanyVylet", &TTextyDenik::NesvazanyVylet},
    {"UlozitDenik", &TTextyDenik::UlozitDenik},
    {"OdstranitDenik", &TTextyDenik::OdstranitDenik},
    {"ExportUspesny", &TTextyDenik::ExportUspesny},
    {"FDenik", &TTextyDenik::FDenik},
};

constexpr TKlicTextu<TTextyServis> KliceServis[] = {
    {"OdstranitZaznam", &TTextyServis::OdstranitZaznam},
    {"UlozitServis", &TTextyServis::UlozitServis},
    {"OdstranitServis", &TTextyServis::OdstranitServis},
    {"ChybnyNazev", &TTextyServis::ChybnyNazev},
    {"PrepsatServis", &TTextyServis::PrepsatServis},
    {"NelzeOdstranit", &TTextyServis::NelzeOdstranit},
};

constexpr TKlicTextu<TTextyVylet> KliceVylet[] = {
    {"ZvolteOblast", &TTextyVylet::ZvolteOblast},
    {"ZvolteTrasu", &TTextyVylet::ZvolteTrasu},
    {"ZvolteSoubor", &TTextyVylet::ZvolteSoubor},
};

// A single row still has to be an array, since the templates take the table by reference and
// deduce its length.
constexpr TKlicTextu<TTextyExportObr> KliceExportObr[] = {
    {"ExportUspesny", &TTextyExportObr::ExportUspesny},
};

constexpr TKlicTextu<TTextyExportHtml> KliceExportHtml[] = {
    {"ExportUspesny", &TTextyExportHtml::ExportUspesny},
    {"Mapa", &TTextyExportHtml::Mapa},
    {"Itinerar", &TTextyExportHtml::Itinerar},
    {"Statistika", &TTextyExportHtml::Statistika},
    {"VyskovyProfil", &TTextyExportHtml::VyskovyProfil},
    {"Gpx1", &TTextyExportHtml::Gpx1},
    {"Gpx2", &TTextyExportHtml::Gpx2},
    {"Nezapsano", &TTextyExportHtml::Nezapsano},
};

constexpr TKlicTextu<TTextyExport> KliceExport[] = {
    {"ExportUspesny", &TTextyExport::ExportUspesny},
};

constexpr TKlicTextu<TTextyNast> KliceNast[] = {
    {"Prednastavene", &TTextyNast::Prednastavene},
};

constexpr TKlicTextu<TTextyProfilTvar> KliceProfilTvar[] = {
    {"UpravaBoduProfilu", &TTextyProfilTvar::UpravaBoduProfilu},
    {"NovyBodProfilu", &TTextyProfilTvar::NovyBodProfilu},
    {"Vzdalenost", &TTextyProfilTvar::Vzdalenost},
    {"Vyska", &TTextyProfilTvar::Vyska},
    {"UpravaBoduTvaru", &TTextyProfilTvar::UpravaBoduTvaru},
    {"NovyBodTvaru", &TTextyProfilTvar::NovyBodTvaru},
    {"Sirka", &TTextyProfilTvar::Sirka},
    {"Delka", &TTextyProfilTvar::Delka},
};

constexpr TKlicTextu<TTextyRozdeleni> KliceRozdeleni[] = {
    {"DelkaCesty", &TTextyRozdeleni::DelkaCesty},
    {"NezadanaDelka", &TTextyRozdeleni::NezadanaDelka},
};

// The writing counterpart of NactiTexty. A null zdroj means the built-in texts; krome names one
// key to skip, and null skips none. Keys are written in the table's order, without asking whether
// the file has them already.
template <class T, std::size_t N>
void ZapisTexty(TIniSoubor& jazyk, const QString& sekce, const TKlicTextu<T> (&klice)[N],
                const T* zdroj, const char* krome = nullptr) {
  const T vestavene{};
  // Both branches are const objects of the same type, so the reference binds without a copy. That
  // is why vestavene is a local variable, which lives as long as texty.
  const T& texty = zdroj ? *zdroj : vestavene;
  // The keys are compared by content with qstrcmp, as equal literals need not share an address.
  for (const auto& k : klice)
    if (!krome || qstrcmp(k.Klic, krome) != 0)
      jazyk.ZapisText(sekce, QString::fromLatin1(k.Klic), texty.*k.Text);
}

// The template's order of the tables, which is not the order they lie in.
constexpr TTabulkaNazvu PoradiSablony[] = {
    TTabulkaNazvu::NazevStatistiky,    TTabulkaNazvu::NazevTypuMista,
    TTabulkaNazvu::NazevPolohySvu,     TTabulkaNazvu::NazevTypuCesty,
    TTabulkaNazvu::NazevZnaceniPesi,   TTabulkaNazvu::NazevZnaceniCyklo,
    TTabulkaNazvu::NazevZnaceniLyze,   TTabulkaNazvu::NazevSpecialniCesty,
    TTabulkaNazvu::NazevTypuEntity,    TTabulkaNazvu::NazevPlosneEntity,
    TTabulkaNazvu::NazevLinioveEntity, TTabulkaNazvu::NazevNarocnostiTrasy,
    TTabulkaNazvu::NazevTypuTrasy,     TTabulkaNazvu::NazevPocasi,
    TTabulkaNazvu::NazevVetru,
};
// A table added to TabulkyNazvu but forgotten here stops the build. Only the counts are compared,
// so each table must still be listed exactly once.
static_assert(std::size(PoradiSablony) == TabulkyNazvu.size());

}  // namespace

// Accepts a name that can serve as a plain file name in the language folder. It looks at the
// characters alone and does not ask whether such a file exists.
bool PlatnyJazyk(const QString& jazyk) {
  // Two dots in a row are refused anywhere, so "a..b" fails as well as ".."; a single dot, as in
  // "cs.2", passes.
  if (jazyk.isEmpty() || jazyk.contains(QStringLiteral(".."))) return false;
  // Separators of both styles and the drive colon are refused on every platform, so a name is
  // judged the same everywhere.
  for (const QChar z : jazyk)
    if (z == u'/' || z == u'\\' || z == u':' || z.category() == QChar::Other_Control) return false;
  return true;
}

// Gives the full path for a language, or an empty string for a name that PlatnyJazyk refuses.
// Callers have to expect the empty result.
QString SouborJazyka(const QString& jazyk) {
  // The default has to be put in before the check, because PlatnyJazyk refuses an empty name.
  const QString nazev = jazyk.isEmpty() ? VychoziJazyk : jazyk;
  if (!PlatnyJazyk(nazev)) return {};
  // No separator is added, so the folder's text has to end with one.
  return SlozkaJazyku() + nazev + QStringLiteral(".ini");
}

// A refused name is not reported here; it reaches TIniSoubor as an empty path.
TIniSoubor OtevriJazyk(const QString& jazyk) { return TIniSoubor(SouborJazyka(jazyk)); }

// Sets every name of every table, so nothing of the previous language remains: a missing key
// brings back the built-in name, not the one now in nazvy.
void NactiNazvy(const TIniSoubor& jazyk, TNazvyKonstant& nazvy) {
  for (const TTabulkaNazvu t : TabulkyNazvu) {
    const QString sekce = TNazvyKonstant::Sekce(t);
    // The keys are the values themselves in decimal: a table with three names reads "0", "1" and
    // "2".
    for (int v = 0; v < TNazvyKonstant::Pocet(t); ++v)
      nazvy.NastavNazev(
          t, v, jazyk.CtiText(sekce, QString::number(v), TNazvyKonstant::VestavenyNazev(t, v)));
  }
}

// The section name given here has to match the one in ZapisZpravy, otherwise a written template
// would not be read back. The same holds for the readers below.
void NactiTitulkyZprav(const TIniSoubor& jazyk, TFZprava& zprava) {
  NactiTexty(jazyk, QStringLiteral("FZprava"), KliceTitulku, zprava);
}

void NactiTextyAdmin(const TIniSoubor& jazyk, TTextyAdmin& texty) {
  NactiTexty(jazyk, QStringLiteral("FAdmin"), KliceAdmin, texty);
}

// The overloads are told apart by the type of the structure, so the caller names no section and
// cannot mix one up.
void NactiTextyOkna(const TIniSoubor& jazyk, TTextyForm1& texty) {
  NactiTexty(jazyk, QStringLiteral("Form1"), KliceForm1, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyMisto& texty) {
  NactiTexty(jazyk, QStringLiteral("FMisto"), KliceMisto, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyCesta& texty) {
  NactiTexty(jazyk, QStringLiteral("FCesta"), KliceCesta, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyObjekt& texty) {
  NactiTexty(jazyk, QStringLiteral("FObjekt"), KliceObjekt, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyTrasy& texty) {
  NactiTexty(jazyk, QStringLiteral("FTrasa"), KliceTrasa, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyMedia& texty) {
  NactiTexty(jazyk, QStringLiteral("FMedia"), KliceMedia, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyDenik& texty) {
  NactiTexty(jazyk, QStringLiteral("FDenik"), KliceDenik, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyServis& texty) {
  NactiTexty(jazyk, QStringLiteral("FServis"), KliceServis, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyVylet& texty) {
  NactiTexty(jazyk, QStringLiteral("FVylet"), KliceVylet, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyExportObr& texty) {
  NactiTexty(jazyk, QStringLiteral("FExportObr"), KliceExportObr, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyExportHtml& texty) {
  NactiTexty(jazyk, QStringLiteral("FExportHtml"), KliceExportHtml, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyExport& texty) {
  NactiTexty(jazyk, QStringLiteral("FExport"), KliceExport, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyNast& texty) {
  NactiTexty(jazyk, QStringLiteral("FNast"), KliceNast, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyProfilTvar& texty) {
  NactiTexty(jazyk, QStringLiteral("FProfilTvar"), KliceProfilTvar, texty);
}

void NactiTextyOkna(const TIniSoubor& jazyk, TTextyRozdeleni& texty) {
  NactiTexty(jazyk, QStringLiteral("FRozdeleni"), KliceRozdeleni, texty);
}

// Writes the texts of all the windows, with the order of the calls giving the order of writing. A
// structure whose pointer in z is null is written with its built-in texts, so a template comes out
// complete even when not every window supplies its own.
void ZapisZpravy(TIniSoubor& jazyk, const TZpravyOken& z) {
  ZapisTexty(jazyk, QStringLiteral("Form1"), KliceForm1, z.Form1);
  ZapisTexty(jazyk, QStringLiteral("FMisto"), KliceMisto, z.Misto);
  ZapisTexty(jazyk, QStringLiteral("FAdmin"), KliceAdmin, z.Admin);
  ZapisTexty(jazyk, QStringLiteral("FCesta"), KliceCesta, z.Cesta);
  ZapisTexty(jazyk, QStringLiteral("FObjekt"), KliceObjekt, z.Objekt);
  ZapisTexty(jazyk, QStringLiteral("FTrasa"), KliceTrasa, z.Trasa);
  ZapisTexty(jazyk, QStringLiteral("FMedia"), KliceMedia, z.Media);
  // Skips the key FDenik and writes the rest of the section.
  ZapisTexty(jazyk, QStringLiteral("FDenik"), KliceDenik, z.Denik, "FDenik");
  ZapisTexty(jazyk, QStringLiteral("FServis"), KliceServis, z.Servis);
  ZapisTexty(jazyk, QStringLiteral("FVylet"), KliceVylet, z.Vylet);
  ZapisTexty(jazyk, QStringLiteral("FExportObr"), KliceExportObr, z.ExportObr);
  ZapisTexty(jazyk, QStringLiteral("FExportHtml"), KliceExportHtml, z.ExportHtml);
  ZapisTexty(jazyk, QStringLiteral("FExport"), KliceExport, z.Export);
  ZapisTexty(jazyk, QStringLiteral("FNast"), KliceNast, z.Nast);
  ZapisTexty(jazyk, QStringLiteral("FProfilTvar"), KliceProfilTvar, z.ProfilTvar);
  ZapisTexty(jazyk, QStringLiteral("FZprava"), KliceTitulku, z.Zprava);
  ZapisTexty(jazyk, QStringLiteral("FRozdeleni"), KliceRozdeleni, z.Rozdeleni);
}

// Fills in names the file lacks, in the template's order, and leaves those it has. Unlike
// NactiNazvy it takes the missing ones from nazvy, not from the built-in names.
void ZapisNazvy(TIniSoubor& jazyk, const TNazvyKonstant& nazvy) {
  for (const TTabulkaNazvu t : PoradiSablony) {
    const QString sekce = TNazvyKonstant::Sekce(t);
    // The check is made for each value: a section holding "0" but not "1" keeps its "0" and gains
    // only "1".
    for (int v = 0; v < TNazvyKonstant::Pocet(t); ++v)
      if (!jazyk.ObsahujeKlic(sekce, QString::number(v)))
        jazyk.ZapisText(sekce, QString::number(v), nazvy.Nazev(t, v));
  }
}
