#pragma once
// The diary window as the web export sees it in diary mode: what the dialog and the site writer
// ask of the diary it exports.

#include <QDate>
#include <QImage>
#include <QString>

#include "model/Barva.h"

class TOblast;
class TPrubeh;
class TTrasa;

// One trip of the list as the site shows it.
struct TVyletExportu {
  QDate Datum;
  QString Jmeno;
  QString Popis;
  qint32 Pocasi = 0;  // 1 to 6 with a picture, else none
  qint32 Vitr = 0;    // 1 to 5 with a picture, else none
};

class TDenikExportu {
 public:
  virtual ~TDenikExportu() = default;
  // The diary's file with its folder; empty for a diary not yet saved.
  virtual QString NazevDeniku() const = 0;
  // The trip list sorted by day, newest first; trips of one day keep their order. The list
  // keeps this order afterwards.
  virtual void SeradOdNejnovejsiho() = 0;
  virtual int PocetVyletu() const = 0;
  // The trip of the list's row.
  virtual TVyletExportu Vylet(int radek) const = 0;
  // The row's route loaded and shown without messages, route files with the areas they need
  // when sOblastmi; null for a trip without a route or one that could not be loaded. The route
  // and OblastTrasy() stay the window's until its next load.
  virtual TTrasa* NactiTrasu(int radek, bool sOblastmi, TPrubeh* prubeh) = 0;
  virtual TOblast* OblastTrasy() = 0;
  // Picture n of the trip list's pictures (weather 1 to 6 are 0 to 5, wind 1 to 5 are 6 to 10)
  // drawn on the colour, without transparency.
  virtual QImage Obrazek(int cislo, TColor pozadi) const = 0;
};
