#pragma once
// A drawn map for the drawing tests: a view of 400 × 300 pixels at a scale set by hand, drawing
// into an image, over an area built in code.

#include <QImage>

#include "mapview/Mapa.h"
#include "model/Hrana.h"
#include "model/kresba/BarvaQt.h"
#include "model/oblast/Stat.h"
#include "route/IkonyMist.h"
#include "tests/model/OblastPomucky.h"

struct TKresba {
  static constexpr qint32 Sirka = 400;
  static constexpr qint32 Vyska = 300;
  // Scale x 8000 px/° from 15° E and 50.25° N: detail level 0, stripes, bridge outlines,
  // symbols, route numbers and object names all shown.
  explicit TKresba(double meritkoX = 8000) : obraz(Sirka, Vyska, QImage::Format_RGB32) {
    obraz.fill(Qt::black);
    zobrazeni.JineOblasti = false;
    mapa.NastavZobrazeni(zobrazeni);
    meritko = meritkoX;
  }

  // A place at the pixel of the view, or as near as the truncation allows.
  TUzel* Misto(qint32 id, qint32 x, qint32 y, const char* jmeno = "") {
    return PridejMisto(oblast, id, jmeno, 15 + (x + 0.5) / meritko,
                       sever - (y + 0.5) / (1.5 * meritko));
  }
  THrana* Cesta(qint32 id, TUzel* a, TUzel* b, qint32 trida, qint32 druh = CestaNormalni) {
    THrana* h = PridejCestu(oblast, id, a->Id, b->Id);
    h->TypCesty = trida;
    h->Druh = druh;
    return h;
  }
  // Links the area, attaches the view and draws.
  void Kresli(TTrasa* trasa = nullptr, TUzel* vybrany = nullptr, TPrubeh* prubeh = nullptr,
              qint32 rozpeti = 0) {
    if (!propojena) oblast.Propoj(nullptr, 0);
    propojena = true;
    mapa.Nastav(&oblast, &stat, &obraz, &ikony, 0, 0, Sirka, Vyska, 10, faktor, prubeh, nullptr,
                nullptr);
    mapa.MeritkoX = meritko;
    mapa.MeritkoY = 1.5 * meritko;
    mapa.PocatekDelky = 15;
    mapa.PocatekSirky = sever;
    mapa.SpoctiUrovenDetailu();
    mapa.Vykresli(trasa, vybrany, true, rozpeti);
  }
  TColor Bod(qint32 x, qint32 y) const { return TColorZBarvy(QColor(obraz.pixel(x, y))); }
  bool JenPozadi() const {
    for (qint32 y = 0; y < Vyska; ++y)
      for (qint32 x = 0; x < Sirka; ++x)
        if (Bod(x, y) != 0xFFFFFF) return false;
    return true;
  }

  TOblast oblast;
  TStat stat;
  TIkonyMist ikony;
  TZobrazeniMapy zobrazeni;
  TMapa mapa;
  QImage obraz;
  double meritko;
  double sever = 50.25;  // latitude of the view's top edge
  double faktor = 1;
  bool propojena = false;
};
