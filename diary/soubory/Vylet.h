#pragma once
// One trip of the diary: its day, distance, times, speeds, weather and wind, heights, the route
// it followed and the bicycle values. The name is Jmeno, the description Text.

#include <QDate>
#include <QString>

#include "diary/soubory/RadekSeznamu.h"
#include "model/ZakladniInfo.h"

class TVylet : public TRozsireneInfo {
 public:
  // The names-table indexes with a picture: weather 1 to 6, wind 1 to 5.
  enum : qint32 { PocetPocasi = 7, PocetVetru = 6 };

  QDate Datum = QDate::currentDate();
  double Delka = 0;                                 // km
  double PrumernaRychlost = 0;                      // km/h
  qint32 Pocasi = 0;
  qint32 IdOblasti = -1;
  qint32 IdTrasy = -1;
  QString SouborTrasy;
  // Times of day and the net riding time as fractions of a day; 0 means not given.
  double Od = 0;
  double Do = 0;
  qint32 Vitr = 0;
  double MaxRychlost = 0;
  double CistyCas = 0;
  double Nastoupano = 0;  // m
  double Sjeto = 0;       // m
  double Kadence = 0;
  double Energie = 0;  // kJ
  QString Kolo;
  double PrumernyTep = 0;
  double MaxTep = 0;

  // One field of a diary file by its tag; false, with the trip unchanged, for a text its field
  // cannot take. A tag outside 0 to 20 is ignored.
  bool NastavPolozku(quint8 tag, const QString& text);
  // The missing one of distance, average speed and net riding time from the other two; the
  // first rule that applies and no other.
  void Dopln();
  // Appends the trip's 21 fields, the description last, and its end byte.
  void Zapis(QByteArray& soubor) const;
  // "Datum" and the cells "Název", "Popis", "Počasí", "Vítr", "Od", "Do".
  void VyplnPolozku(TRadekSeznamu<TVylet>& radek);

  // The weather and wind pictures of the shared image list, -1 for a value without one.
  static int ObrazekPocasi(qint32 pocasi);
  static int ObrazekVetru(qint32 vitr);
};

// The order of the diary's list by a column: 0 the day, 1 the name, 2 the description (the
// locale's text order), 3 weather, 4 wind, 5 start, 6 end; any other column the day.
int PorovnejVylety(const TVylet& a, const TVylet& b, int sloupec);
