#pragma once
// GPS tracks from any number of files as new paths of an area, each joined at both ends to the
// nearest places. Every file is read whole before any of its paths reaches the area; a file
// that adds nothing is named with the reason.

#include <QList>
#include <QString>
#include <QStringList>

class THrana;
class TOblast;

// What every new path gets; its note and designation as the area file keeps them
// (TextOblasti.h).
struct TVolbyImportuCest {
  qint32 TypCesty = 0;
  QString Poznamka;
  QString Oznaceni;
  // Marking values, in the order they were checked; the first becomes the main one.
  QList<qint32> ZnaceniPesi;
  QList<qint32> ZnaceniLyze;
  qint32 KoeficientDelky = 0;  // per cent added to the lengths the readers measure
};

struct TVysledekImportuCest {
  QList<THrana*> Nove;  // appended to the area, in file order
  // One line for each file that added nothing: its name and why.
  QStringList Chyby;
};

TVysledekImportuCest ImportujCesty(TOblast& oblast, const QStringList& soubory,
                                   const TVolbyImportuCest& volby);
