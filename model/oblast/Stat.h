#pragma once
// The catalogue of installed areas: the header of every area file in the area folder, the box
// of the areas of the two home countries, the territory outline drawn beneath the map, and the
// GPS tracks and waypoints of the GPS window.

#include <QString>
#include <QStringList>

#include "model/Body.h"
#include "model/ZakladniInfo.h"
#include "model/gps/Track.h"
#include "model/gps/Wpts.h"
#include "model/oblast/Hlavicky.h"

class TOblast;
class TPrubeh;
class TTrasa;

// What opening a route file with the areas it needs gave.
struct TOtevrenaTrasa {
  TTrasa* Trasa = nullptr;  // owned by the caller; null when the route could not be opened
  QString Chybejici;        // the first needed area that is not installed
  QString Zprava;           // why there is no route; empty when the file simply holds none
};

// The base part's fields are not used.
class TStat : public TRozsireneInfo {
 public:
  TStat() = default;
  TStat(const TStat&) = delete;
  TStat& operator=(const TStat&) = delete;

  // Replaces the headers by those of the area files in the area folder, in name order, then
  // recomputes the box. A file that cannot be read, or whose header is broken, is left out and
  // the scan goes on; the result says why each was left out. A header without a name is left
  // out silently.
  QStringList NactiHlavickyOblasti();
  // The box of the headers of countries 2 or less; with none, west and south stay at the
  // largest float and east and north at its negative.
  void SpoctiHranice();
  // Replaces the outline by that of "svet.map" in the program's folder. When the file cannot
  // be opened the outline stays; a number that does not convert ends the reading with the
  // points before it kept. False with the reason, naming the byte, in chyba.
  bool NactiObrysSveta(QString* chyba = nullptr);

  // The first name of the list whose area file is not in the area folder; the empty text when
  // all are. A name that is no area id counts as not installed.
  static QString NajdiChybejiciOblast(const QString& seznam);
  // The areas a route file names: a single-route file (".t") in its header, a bare route file
  // in the three digits that end its name. The empty text, with the reason in chyba, when it
  // names none in the form of an area file base name.
  static QString NactiSeznamOblastiTrasy(const QString& soubor, QString* chyba = nullptr);
  // Reads a route file into the target area together with the areas it needs: the first one
  // read into the target, each further one joined into it. The target is a new, empty area, or
  // one this call filled before with the same areas. Nothing is loaded when an area is missing
  // or named twice, or when the target holds other areas; an area that cannot be read or
  // joined leaves the target with the areas before it.
  TOtevrenaTrasa OtevriTrasu(const QString& soubor, TOblast& cil, TPrubeh* prubeh);

  THlavicky Hlavicky{true};
  double Jih = 0;
  double Vychod = 0;
  double Zapad = 0;
  double Sever = 0;
  TBody Obrys;  // longitude as x, latitude as y, in file order
  TTracks Stopy;
  TWpts Waypointy;
};
