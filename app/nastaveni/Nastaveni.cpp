/*
 * Turns the stored options into the fields of TFNast and back. Tables of section, key, field and
 * default drive most of the work: Nacti and Uloz walk the same tables, while flag strings, scales,
 * the route preference and the language are handled one by one after them. Numbers outside their
 * range, an empty font name and an unusable language fall back to the default and are listed for
 * the caller. Reading changes only the fields, so a rejected value stays in the store until Uloz
 * replaces it. Column widths are read with the rest but written only by UlozSirkySloupcu.
 */
#include "app/nastaveni/Nastaveni.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>

#include "app/jazyk/NactiJazyk.h"
#include "model/CelaCast.h"
#include "model/Texty.h"

// Null until start-up assigns it; the methods below work on their own object and don't go through
// this pointer.
TFNast* FNast = nullptr;

namespace {

// The table rows keep references to these names, so they must be defined above the tables.
// Prednastav lists the same five; a section added here needs adding there too, or its options
// would survive a reset.
const QString Profil = QStringLiteral("Profil");
const QString Mapa = QStringLiteral("Mapa");
const QString Itinerar = QStringLiteral("Itinerar");
const QString Trasa = QStringLiteral("Trasa");
const QString Prostredi = QStringLiteral("Prostredi");

constexpr TColor NejvetsiBarva = 0xFFFFFF;
constexpr qint32 NejvetsiVelikostPisma = 100;
constexpr qint32 NejvetsiPreference = 3;

// Lets an option depart from the plain read and write without leaving the table.
enum class TDruhVolby {
  Obycejna,
  // Written like the others, but left at its default by reading.
  NeniCtena,
  // Written as the integer 0 or 1 rather than through the boolean writer.
  ZapisCele,
};

struct TVolbaBool {
  const QString& Sekce;
  const char* Klic;
  bool TFNast::*Pole;
  bool Vychozi;
  TDruhVolby Druh = TDruhVolby::Obycejna;
};

// One row serves both reading and writing. Rows don't depend on each other, so their order is free
// here, unlike in the colour table.
const TVolbaBool VolbyBool[] = {
    {Profil, "AutoX", &TFNast::ProfilAutoX, false},
    {Profil, "AutoY", &TFNast::ProfilAutoY, true},
    {Profil, "MinY", &TFNast::ProfilMinY, false},
    {Profil, "MaxY", &TFNast::ProfilMaxY, false},
    {Profil, "MrizkaX", &TFNast::ProfilMrizkaX, true},
    {Profil, "MrizkaY", &TFNast::ProfilMrizkaY, true},
    {Profil, "PoznMist", &TFNast::ProfilPoznMist, true},
    {Profil, "PoznCest", &TFNast::ProfilPoznCest, true},
    {Profil, "PesiZnaceni", &TFNast::ProfilPesiZnaceni, true},
    {Profil, "CykloZnaceni", &TFNast::ProfilCykloZnaceni, true},
    {Profil, "Pohostin", &TFNast::ProfilPohostin, true},
    {Profil, "TypCesty", &TFNast::ProfilTypCesty, false, TDruhVolby::NeniCtena},
    {Profil, "TypMista", &TFNast::ProfilTypMista, false},
    {Profil, "Nazev", &TFNast::ProfilNazev, true},
    {Profil, "Nebe", &TFNast::ProfilNebe, true},
    {Profil, "Zeme", &TFNast::ProfilZeme, true},
    {Profil, "Krivka", &TFNast::ProfilKrivka, false},
    {Profil, "PodkladNazvu", &TFNast::ProfilPodkladNazvu, false},
    {Profil, "BarevnyPrechodNebe", &TFNast::ProfilBarevnyPrechodNebe, true},
    {Profil, "BarevnyPrechodZeme", &TFNast::ProfilBarevnyPrechodZeme, true},
    {Profil, "Bublina", &TFNast::ProfilBublina, true},
    {Mapa, "PesiZnaceni", &TFNast::MapaPesiZnaceni, true},
    {Mapa, "CykloZnaceni", &TFNast::MapaCykloZnaceni, true},
    {Mapa, "TypMista", &TFNast::MapaTypMista, true},
    {Mapa, "TypSamotnehoMista", &TFNast::MapaTypSamotnehoMista, true},
    {Mapa, "Nazev", &TFNast::MapaNazev, true},
    {Mapa, "SamotnyNazev", &TFNast::MapaSamotnyNazev, true},
    {Mapa, "NazevObjektu", &TFNast::MapaNazevObjektu, true},
    {Mapa, "Objekty", &TFNast::MapaObjekty, true},
    {Mapa, "Pohostin", &TFNast::MapaPohostin, true},
    {Mapa, "TuristickeZnamky", &TFNast::MapaTuristickeZnamky, true},
    {Mapa, "PodkladNazvu", &TFNast::MapaPodkladNazvu, true},
    {Mapa, "OznacovatNazvy", &TFNast::MapaOznacovatNazvy, false},
    {Mapa, "Bublina", &TFNast::MapaBublina, true},
    {Mapa, "Meritko", &TFNast::MapaMeritko, true},
    {Mapa, "CislaTras", &TFNast::MapaCislaTras, true},
    {Itinerar, "Nepojmenovane", &TFNast::ItinerarNepojmenovane, true},
    {Trasa, "Okamzite", &TFNast::TrasaOkamzite, true},
    {Trasa, "PouzeZnaceneCesty", &TFNast::TrasaPouzeZnaceneCesty, true},
    {Trasa, "Zakaz", &TFNast::TrasaZakaz, true, TDruhVolby::ZapisCele},
    {Prostredi, "OtevreniOblasti", &TFNast::ProstrediOtevreniOblasti, true},
    {Prostredi, "ZalohovatOblast", &TFNast::ProstrediZalohovatOblast, true},
    {Prostredi, "ZalohovatTrasy", &TFNast::ProstrediZalohovatTrasy, true},
    {Prostredi, "UplneSeznamy", &TFNast::ProstrediUplneSeznamy, true},
};

struct TVolbaBarvy {
  const QString& Sekce;
  const char* Klic;
  TColor TFNast::*Pole;
  TColor Vychozi;
  // When set, the default is this colour as just read; it stands earlier in the table.
  TColor TFNast::*VychoziJako = nullptr;
};

// Order matters: BarvaPodkladu takes its default from ProfilBarvaNebe1, which Nacti must already
// have filled. With BarvaNebe1 stored as 255 and BarvaPodkladu missing, both become 255; with the
// row moved above it, the field's previous content would be used instead.
const TVolbaBarvy VolbyBarev[] = {
    {Profil, "BarvaZeme1", &TFNast::ProfilBarvaZeme1, 10447616},
    {Profil, "BarvaZeme2", &TFNast::ProfilBarvaZeme2, 16777215},
    {Profil, "BarvaNebe1", &TFNast::ProfilBarvaNebe1, 10447616},
    {Profil, "BarvaNebe2", &TFNast::ProfilBarvaNebe2, 10478335},
    {Profil, "BarvaPodkladu", &TFNast::ProfilBarvaPodkladu, 0, &TFNast::ProfilBarvaNebe1},
    {Profil, "BarvaMrizek", &TFNast::ProfilBarvaMrizek, 10460782},
    {Profil, "BarvaOs", &TFNast::ProfilBarvaOs, 10478335},
    {Profil, "BarvaKrivky", &TFNast::ProfilBarvaKrivky, 0},
    {Profil, "BarvaPodkladuNazvu", &TFNast::ProfilBarvaPodkladuNazvu, 16777215},
    {Mapa, "BarvaTrasy", &TFNast::MapaBarvaTrasy, 16754342},
    {Mapa, "BarvaStopy", &TFNast::MapaBarvaStopy, 7445239},
    {Mapa, "BarvaBodu", &TFNast::MapaBarvaBodu, 65535},
    {Mapa, "BarvaMista", &TFNast::MapaBarvaMista, 16764800},
    {Mapa, "BarvaPodkladuNazvu", &TFNast::MapaBarvaPodkladuNazvu, 16777215},
};

// Pixel widths of the map, in the range of the dialog's spin edits.
struct TVolbaSirky {
  const char* Klic;
  qint32 TFNast::*Pole;
  qint32 Vychozi;
};

constexpr qint32 NejvetsiSirka = 30;
// The rows name no section because Nacti and Uloz use "Mapa" for them all. The accepted range is 1
// to 30.
const TVolbaSirky VolbySirek[] = {
    {"SirkaTrasy", &TFNast::MapaSirkaTrasy, 20},
    {"SirkaStopy", &TFNast::MapaSirkaStopy, 15},
    {"SirkaBodu", &TFNast::MapaSirkaBodu, 15},
};

// Whole metres, held as doubles; any value will do.
struct TVolbaVysky {
  const char* Klic;
  double TFNast::*Pole;
  qint32 Vychozi;
};

// Both belong to "Profil". They are read without a range check, so they can't appear in the list
// of corrected options.
const TVolbaVysky VolbyVysek[] = {
    {"HodnotaMinY", &TFNast::ProfilHodnotaMinY, 0},
    {"HodnotaMaxY", &TFNast::ProfilHodnotaMaxY, 1000},
};

// A profile scale: stored as whole pixels per Citatel units, held as units per pixel.
struct TMeritko {
  const char* Klic;
  double Citatel;
  qint32 Vychozi;
  qint32 Nejvetsi;
};

// By default 50 pixels per kilometre is held as 1 / 50 = 0.02 kilometres per pixel, and 50 pixels
// per 100 metres as 100 / 50 = 2 metres per pixel.
constexpr TMeritko MeritkoX = {"X", 1, 50, 100};
constexpr TMeritko MeritkoY = {"Y", 100, 50, 1000};

struct TVolbaPisma {
  const QString& Sekce;
  TPismo TFNast::*Pole;
};

// The three font keys have the same names in both sections, so a row needs only the section and
// the field.
const TVolbaPisma VolbyPisem[] = {
    {Profil, &TFNast::ProfilFont},
    {Mapa, &TFNast::MapaFont},
};

const QString VychoziPismo = QStringLiteral("Arial");
constexpr qint32 VychoziVelikostPisma = 8;
const QString VychoziSloupce = QStringLiteral("1110011111111111000000");
// Shorter than the 30 flags it fills: the 11 characters set the first 11 entries and the other 19
// stay false.
const QString VychoziTypy = QStringLiteral("11111110001");
const QString VychoziZnaceni = QStringLiteral("1111111111");

QString Text(const char* nazev) { return QString::fromLatin1(nazev); }

// Column numbers start at 0, so the keys run from "SirkaSloupce0" up. Reading and writing both
// build the key here and so can't drift apart.
QString SirkaSloupce(int sloupec) {
  return QStringLiteral("SirkaSloupce") + QString::number(sloupec);
}

// Reads a whole number; one outside min..max takes the default and is reported.
qint32 CtiVRozsahu(const TRegistr& registr, const QString& sekce, const QString& klic,
                   qint32 vychozi, qint32 min, qint32 max, QStringList& opravene) {
  // The limits are inclusive. A missing key yields the default, which lies within the limits and
  // so isn't reported. A font size stored as 101 is over the limit of 100: it adds
  // "Profil/FontVelikost" to the list and gives 8.
  const qint32 hodnota = registr.CtiCele(sekce, klic, vychozi);
  if (hodnota >= min && hodnota <= max) return hodnota;
  opravene += sekce + u'/' + klic;
  return vychozi;
}

// Compared as signed integers, so a negative number is refused as well as one above 0xFFFFFF.
TColor CtiBarvu(const TRegistr& registr, const QString& sekce, const QString& klic, TColor vychozi,
                QStringList& opravene) {
  return TColor(
      CtiVRozsahu(registr, sekce, klic, qint32(vychozi), 0, qint32(NejvetsiBarva), opravene));
}

template <std::size_t N>
void CtiPriznaky(const TRegistr& registr, const QString& sekce, const QString& klic,
                 const QString& vychozi, std::array<bool, N>& priznaky) {
  // Cutting the text to N characters keeps the loop inside the array, given at most one byte per
  // character from TextNaBity. Characters beyond N are ignored without a report.
  const QByteArray bity = TextNaBity(registr.CtiText(sekce, klic, vychozi).left(int(N)));
  // Clears what an earlier read left, since a short or empty text doesn't reach the later entries.
  priznaky.fill(false);
  for (int i = 0; i < bity.size(); ++i) priznaky[std::size_t(i)] = bity[i] != 0;
}

// Writes all N flags, so a list read from a shorter text is stored at full length afterwards.
template <std::size_t N>
void ZapisPriznaky(TRegistr& registr, const QString& sekce, const QString& klic,
                   const std::array<bool, N>& priznaky) {
  QByteArray bity;
  bity.reserve(int(N));
  for (const bool p : priznaky) bity.append(p ? '\1' : '\0');
  registr.ZapisText(sekce, klic, BityNaText(bity));
}

void CtiPismo(const TRegistr& registr, const QString& sekce, TPismo& pismo, QStringList& opravene) {
  pismo.Velikost = CtiVRozsahu(registr, sekce, QStringLiteral("FontVelikost"), VychoziVelikostPisma,
                               1, NejvetsiVelikostPisma, opravene);
  pismo.Nazev = registr.CtiText(sekce, QStringLiteral("FontNazev"), VychoziPismo);
  // A key that exists with an empty value doesn't take the default by itself, so it is replaced
  // and reported here.
  if (pismo.Nazev.isEmpty()) {
    opravene += sekce + QStringLiteral("/FontNazev");
    pismo.Nazev = VychoziPismo;
  }
  pismo.Barva = CtiBarvu(registr, sekce, QStringLiteral("FontBarva"), 0, opravene);
}

void ZapisPismo(TRegistr& registr, const QString& sekce, const TPismo& pismo) {
  registr.ZapisCele(sekce, QStringLiteral("FontVelikost"), pismo.Velikost);
  registr.ZapisText(sekce, QStringLiteral("FontNazev"), pismo.Nazev);
  registr.ZapisCele(sekce, QStringLiteral("FontBarva"), qint32(pismo.Barva));
}

// A stored 0 for "X" is refused and reported, and the default divides instead: 1 / 50 = 0.02.
double CtiMeritko(const TRegistr& registr, const TMeritko& meritko, QStringList& opravene) {
  // The range keeps the divisor at 1 or more.
  return meritko.Citatel / CtiVRozsahu(registr, Profil, Text(meritko.Klic), meritko.Vychozi, 1,
                                       meritko.Nejvetsi, opravene);
}

qint32 CeleMeritko(double drzene, const TMeritko& meritko) {
  // Also catches NaN.
  if (!(drzene > 0)) return meritko.Vychozi;
  const double podil = meritko.Citatel / drzene;
  const double zaokrouhleny = std::round(podil);
  // The held value is itself a quotient, so the inverse of a whole number read may miss it by
  // a rounding error that truncation alone would turn into the number below.
  const double cely =
      std::abs(podil - zaokrouhleny) <= 1e-9 * zaokrouhleny ? zaokrouhleny : std::trunc(podil);
  // Held 4 kilometres per pixel gives 0.25, cut to 0; the clamp lifts it to 1, which CtiMeritko
  // accepts. Clamping before the conversion also keeps a huge quotient from overflowing qint32.
  return qint32(std::clamp(cely, 1.0, double(meritko.Nejvetsi)));
}

}  // namespace

// Can be called again on a filled object: each stored option is assigned anew, while the three
// flags that are never stored keep their values.
QStringList TFNast::Nacti(const TRegistr& registr) {
  QStringList opravene;
  for (const auto& v : VolbyBool)
    this->*v.Pole = v.Druh == TDruhVolby::NeniCtena
                        ? v.Vychozi
                        : registr.CtiBool(v.Sekce, Text(v.Klic), v.Vychozi);
  // An out-of-range colour also takes the inherited default, not only a missing one.
  for (const auto& v : VolbyBarev)
    this->*v.Pole = CtiBarvu(registr, v.Sekce, Text(v.Klic),
                             v.VychoziJako ? this->*v.VychoziJako : v.Vychozi, opravene);
  for (const auto& v : VolbySirek)
    this->*v.Pole = CtiVRozsahu(registr, Mapa, Text(v.Klic), v.Vychozi, 1, NejvetsiSirka, opravene);
  for (const auto& v : VolbyVysek) this->*v.Pole = registr.CtiCele(Profil, Text(v.Klic), v.Vychozi);
  for (const auto& v : VolbyPisem) CtiPismo(registr, v.Sekce, this->*v.Pole, opravene);
  ProfilX = CtiMeritko(registr, MeritkoX, opravene);
  ProfilY = CtiMeritko(registr, MeritkoY, opravene);

  CtiPriznaky(registr, Itinerar, QStringLiteral("Sloupec"), VychoziSloupce, ItinerarSloupec);
  // The default of -1 marks a width as unknown; other values are taken as they are, unchecked.
  for (int i = 0; i < PocetSloupcuItinerare; ++i)
    ItinerarSirkaSloupce[std::size_t(i)] = registr.CtiCele(Itinerar, SirkaSloupce(i), -1);

  CtiPriznaky(registr, Trasa, QStringLiteral("Typ"), VychoziTypy, TrasaTyp);
  CtiPriznaky(registr, Trasa, QStringLiteral("Znaceni"), VychoziZnaceni, TrasaZnaceni);
  // The range is checked before narrowing to quint8; the other way round, a stored 256 would wrap
  // to 0 and pass as valid.
  TrasaPreference = quint8(CtiVRozsahu(registr, Trasa, QStringLiteral("Preference"), 0, 0,
                                       NejvetsiPreference, opravene));

  ProstrediJazyk = registr.CtiText(Prostredi, QStringLiteral("Jazyk"), VychoziJazyk);
  // The name becomes part of a file path, so an unusable one, the empty name included, must not
  // stay in the field.
  if (!PlatnyJazyk(ProstrediJazyk)) {
    opravene += Prostredi + QStringLiteral("/Jazyk");
    ProstrediJazyk = VychoziJazyk;
  }
  return opravene;
}

// Writes the current fields without checking them; values outside the limits would be replaced by
// defaults at the next Nacti.
void TFNast::Uloz(TRegistr& registr) const {
  for (const auto& v : VolbyBool) {
    if (v.Druh == TDruhVolby::ZapisCele)
      registr.ZapisCele(v.Sekce, Text(v.Klic), this->*v.Pole ? 1 : 0);
    else
      registr.ZapisBool(v.Sekce, Text(v.Klic), this->*v.Pole);
  }
  for (const auto& v : VolbyBarev) registr.ZapisCele(v.Sekce, Text(v.Klic), qint32(this->*v.Pole));
  for (const auto& v : VolbySirek) registr.ZapisCele(Mapa, Text(v.Klic), this->*v.Pole);
  for (const auto& v : VolbyVysek) registr.ZapisCele(Profil, Text(v.Klic), CelaCast(this->*v.Pole));
  for (const auto& v : VolbyPisem) ZapisPismo(registr, v.Sekce, this->*v.Pole);
  // The fields hold the inverse of what is stored, so they must go through CeleX and CeleY.
  registr.ZapisCele(Profil, Text(MeritkoX.Klic), CeleX());
  registr.ZapisCele(Profil, Text(MeritkoY.Klic), CeleY());

  ZapisPriznaky(registr, Itinerar, QStringLiteral("Sloupec"), ItinerarSloupec);
  ZapisPriznaky(registr, Trasa, QStringLiteral("Typ"), TrasaTyp);
  ZapisPriznaky(registr, Trasa, QStringLiteral("Znaceni"), TrasaZnaceni);
  registr.ZapisCele(Trasa, QStringLiteral("Preference"), TrasaPreference);
  registr.ZapisText(Prostredi, QStringLiteral("Jazyk"), ProstrediJazyk);
}

void TFNast::UlozSirkySloupcu(TRegistr& registr) const {
  for (int i = 0; i < PocetSloupcuItinerare; ++i)
    registr.ZapisCele(Itinerar, SirkaSloupce(i), ItinerarSirkaSloupce[std::size_t(i)]);
}

// The column widths are erased too and return to -1. The defaults then live only in the fields, as
// nothing is written back here.
void TFNast::Prednastav(TRegistr& registr) {
  for (const QString* sekce : {&Profil, &Mapa, &Prostredi, &Itinerar, &Trasa})
    registr.SmazSekci(*sekce);
  // The list of corrections is dropped: with the sections gone there is no stored value left to
  // refuse.
  Nacti(registr);
}

qint32 TFNast::CeleX() const { return CeleMeritko(ProfilX, MeritkoX); }

qint32 TFNast::CeleY() const { return CeleMeritko(ProfilY, MeritkoY); }
