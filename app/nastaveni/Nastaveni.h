#pragma once
// The user's options: one object read at start-up, edited by the settings dialog and read
// directly by the map, the profile, the itinerary, the route search and the administration.

#include <QString>
#include <QStringList>
#include <array>

#include "model/Barva.h"
#include "model/Pismo.h"
#include "platform/Registr.h"

inline constexpr int PocetSloupcuItinerare = 22;
// Flags by path class and by ski-trail marking value; only the first of them have a meaning,
// the rest are kept and stored with them.
inline constexpr int PocetPriznakuTrasy = 30;

// A field of a stored option is named after its section and key ("Profil"/"AutoX" is
// ProfilAutoX). Every field starts zeroed until Nacti() runs.
class TFNast {
 public:
  TFNast() = default;
  // The map view and the profile keep pointers to the two fonts.
  TFNast(const TFNast&) = delete;
  TFNast& operator=(const TFNast&) = delete;

  bool operator==(const TFNast&) const = default;

  // Every option of the sections "Profil", "Mapa", "Itinerar", "Trasa" and "Prostredi", a
  // missing one taking its default. Returns the options, as "Sekce/Klic", whose stored value
  // was out of range or unusable and took its default instead.
  QStringList Nacti(const TRegistr& registr);
  // Every option of the five sections but the itinerary column widths.
  void Uloz(TRegistr& registr) const;
  // The 22 itinerary column widths, "Itinerar"/"SirkaSloupce0" to "SirkaSloupce21".
  void UlozSirkySloupcu(TRegistr& registr) const;
  // Erases the five sections and reads every option anew, so every default applies.
  void Prednastav(TRegistr& registr);

  // "Profil"/"X" and "Profil"/"Y" as stored: the whole pixels per kilometre and per 100 metres
  // of the held scales; a scale read as a whole number and not changed gives that number back.
  qint32 CeleX() const;
  qint32 CeleY() const;

  bool ProfilAutoX = false;
  bool ProfilAutoY = false;
  bool ProfilMinY = false;
  bool ProfilMaxY = false;
  double ProfilHodnotaMinY = 0;
  double ProfilHodnotaMaxY = 0;
  double ProfilX = 0;  // kilometres per pixel
  double ProfilY = 0;  // metres per pixel
  bool ProfilMrizkaX = false;
  bool ProfilMrizkaY = false;
  bool ProfilPoznMist = false;
  bool ProfilPoznCest = false;
  bool ProfilPesiZnaceni = false;
  bool ProfilCykloZnaceni = false;
  bool ProfilPohostin = false;
  bool ProfilTypCesty = false;  // stored but never read: off at every start
  bool ProfilTypMista = false;
  bool ProfilNazev = false;
  bool ProfilNebe = false;
  bool ProfilZeme = false;
  bool ProfilKrivka = false;
  bool ProfilPodkladNazvu = false;
  bool ProfilBarevnyPrechodNebe = false;
  bool ProfilBarevnyPrechodZeme = false;
  TColor ProfilBarvaZeme1 = 0;
  TColor ProfilBarvaZeme2 = 0;
  TColor ProfilBarvaNebe1 = 0;
  TColor ProfilBarvaNebe2 = 0;
  TColor ProfilBarvaPodkladu = 0;
  TColor ProfilBarvaMrizek = 0;
  TColor ProfilBarvaOs = 0;
  TColor ProfilBarvaKrivky = 0;
  TColor ProfilBarvaPodkladuNazvu = 0;
  TPismo ProfilFont;  // "Profil"/"FontNazev", "FontVelikost", "FontBarva"
  bool ProfilBublina = false;

  bool MapaPesiZnaceni = false;
  bool MapaCykloZnaceni = false;
  bool MapaTypMista = false;
  bool MapaTypSamotnehoMista = false;
  bool MapaNazev = false;
  bool MapaSamotnyNazev = false;
  bool MapaNazevObjektu = false;
  bool MapaObjekty = false;
  bool MapaPohostin = false;
  bool MapaTuristickeZnamky = false;
  TColor MapaBarvaTrasy = 0;
  qint32 MapaSirkaTrasy = 0;
  TColor MapaBarvaStopy = 0;
  qint32 MapaSirkaStopy = 0;
  TColor MapaBarvaBodu = 0;
  qint32 MapaSirkaBodu = 0;
  TColor MapaBarvaMista = 0;
  TColor MapaBarvaPodkladuNazvu = 0;
  bool MapaPodkladNazvu = false;
  bool MapaOznacovatNazvy = false;
  TPismo MapaFont;  // "Mapa"/"FontNazev", "FontVelikost", "FontBarva"
  bool MapaBublina = false;
  bool MapaMeritko = false;
  bool MapaCislaTras = false;

  std::array<bool, PocetSloupcuItinerare> ItinerarSloupec{};
  // Below 1: no width is known for the column.
  std::array<qint32, PocetSloupcuItinerare> ItinerarSirkaSloupce{};
  bool ItinerarNepojmenovane = false;

  std::array<bool, PocetPriznakuTrasy> TrasaTyp{};
  // Entry 0, no marking, is cleared by the main window and the dialog while the program runs.
  std::array<bool, PocetPriznakuTrasy> TrasaZnaceni{};
  bool TrasaOkamzite = false;
  bool TrasaPouzeZnaceneCesty = false;
  // 0 the shortest route, 1 the least climbing, 2 the most roads, 3 the most terrain.
  quint8 TrasaPreference = 0;
  bool TrasaZakaz = false;

  // The base name of the language file.
  QString ProstrediJazyk;
  bool ProstrediOtevreniOblasti = false;
  bool ProstrediZalohovatOblast = false;
  bool ProstrediZalohovatTrasy = false;
  bool ProstrediUplneSeznamy = false;

  // Never stored: set by the settings dialog for whoever opened it.
  bool Potvrzeno = false;     // closed with OK
  bool ZmenaHledani = false;  // an option of the route search was touched
  bool ZmenaJazyka = false;   // another language was chosen
};

// The one settings object, created at start-up before the other windows.
extern TFNast* FNast;
