#pragma once
// A diary kept in the older ini-file form: "Pocet" in section "Zaklad", then one section per
// trip, named by its number, with its day, average speed, distance, note, route and map.

#include <QDate>
#include <QList>
#include <QString>

class TIniSoubor;

struct TStaryVylet {
  qint32 Oddil = 0;  // the section's number
  QDate Datum;
  double PrumernaRychlost = 0;
  double Delka = 0;
  QString Popis;
  QString Trasa;   // the route's name
  QString Oblast;  // the map's name
};

struct TStaryDenik {
  qint32 Pocet = 0;  // as "Pocet" gives it, 0 when it is not a number
  // The sections from 1 to Pocet that the file holds, in their numbers' order.
  QList<TStaryVylet> Vylety;
  // The section and text of a day that is not a day; the trips before it are read, the rest not.
  QString Chyba;
};

// A number that is not a number reads as 0, a missing key as its default ("1.1.1900" for the day).
TStaryDenik NactiStaryDenik(const TIniSoubor& soubor);
