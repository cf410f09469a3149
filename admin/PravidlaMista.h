#pragma once
// The place editor's rules that need no widget: the checks on OK, the lowest free id, the kinds
// whose elevation the map shows, and the first or last position of a GPS file.

#include <QString>
#include <QtGlobal>

class TUkazateleNaUzly;
class TUzel;

// The checks in the order they run; each but the last two has its message key of the same name.
enum class TChybaMista {
  Zadna,
  IDNevyplneno,
  IDExistuje,
  ChybnyNazev,
  ChybnaVyska,
  ChybnaSirka,
  ChybnyDruh,
  ChybnaDelka,
  NeniCislo,  // a field holds a text that is no number
};

struct TPoleMista {
  QString Id, Nazev, Vyska, Sirka, Delka;
  qint32 Druh = 0;
};

struct TKontrolaMista {
  TChybaMista Chyba = TChybaMista::Zadna;
  QString Text;  // with NeniCislo, the text that is no number
};

// The first check that fails; the bounds themselves pass, a latitude or longitude of exactly 0
// does not. misto is the place being edited, which may carry the id already.
TKontrolaMista ZkontrolujMisto(const TPoleMista& pole, TUkazateleNaUzly& uzly, const TUzel* misto);

// The smallest id from 0 to n − 1 that none of the n places carries, or n.
qint32 NejnizsiVolneId(TUkazateleNaUzly& uzly);

// Lookouts, towers, peaks and observation towers show their elevation on the map.
bool JeDruhSVyskou(qint32 druh);

// The longitude and latitude of a GPS file's first or last point, and with GPX and coordinate
// text files the elevation of that end of the first track's profile when it has one.
struct TBodSouboru {
  double Delka = 0;
  double Sirka = 0;
  bool MaVysku = false;
  double Vyska = 0;
};
// By the lower-cased extension: ".gps" GPS-utility pairs, ".gpx" and ".txt" tracks, anything
// else OziExplorer coordinate pairs. False, with the reason, when the file gives no point.
bool BodZeSouboru(const QString& soubor, bool posledni, TBodSouboru& bod, QString& chyba);
