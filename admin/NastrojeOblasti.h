#pragma once
// The administration panel's maintenance tools: bulk repairs and conversions of the open area
// that the map maker ran on fixed values. Each marks the area changed; those that change the
// network also empty the leg cache.

#include <QString>
#include <QtGlobal>

class TOblast;
class TPrubeh;

// The header fields that "Nastav už" and "Nastav" set; the name also becomes the header text of
// record tag 14.
struct THlavickaMapy {
  QString Jmeno;
  qint32 Id = 0;
  QString Soubor;
  QString Popis;
  qint32 Zeme = 0;
  QString JmenoSpravce;
  QString EmailSpravce;
};

// A user's own map, and the one map the maker set up this way.
THlavickaMapy HlavickaUzivatelskeMapy();
THlavickaMapy HlavickaJulskychAlp();

void NastavHlavicku(TOblast& oblast, const THlavickaMapy& hlavicka);

// Every path, place and media item goes; the map objects, links and media bytes stay. The
// stored routes are dropped, to be read again without what went.
void OdstranVse(TOblast& oblast);

// "Ořízni": what lies south of the latitude goes. Map objects without a point strictly north
// of it, paths with an end place south of it, and places south of it with their media items,
// whose bytes are cut out of the blob. The area is relinked with the share of the bar, which
// ends at 0; the stored routes are dropped as in OdstranVse.
inline constexpr double MezOrezani = 50.581111;
void Orizni(TOblast& oblast, double mez, TPrubeh* prubeh, int podil);

// "Pozn -> Číslo": the mask without its first "#" is a prefix; in each path whose text holds
// it, the prefix goes, and the route numbers after it move from the text into Text13, one
// blank between numbers. An empty prefix matches nothing.
void PoznamkuNaCislo(TOblast& oblast, const QString& maska);

// "Posuň": the fixed affine correction of the places, path shapes and object points that lie
// north-west of the fixed corner; profiles stay.
void Posun(TOblast& oblast);

// "Rozšiř": the profile distances and length of every linked path of id up to 400 become slope
// distances, elevations counted in km.
void Rozsir(TOblast& oblast);

// "Media fix": the eight items of the fixed ids are detached from their places and deleted; the
// blob stays as it is.
void OpravMedia(TOblast& oblast);
