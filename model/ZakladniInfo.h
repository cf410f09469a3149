#pragma once
// The base records of every identified thing of the map model.

#include <QList>
#include <QString>

#include "model/RidkyText.h"

struct TZakladniInfo {
  TRidkyText Text;
  qint32 Id = -1;
};

// Places fill IdMedii from their record; linking the area turns the ids into media items.
struct TRozsireneInfo : TZakladniInfo {
  QString Jmeno;  // the stored name; a derived class may show another (its Nazev())
  QList<qint32> IdMedii;
};
