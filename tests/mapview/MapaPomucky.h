#pragma once
// Small areas and views for the map view tests: a view of 600 × 400 pixels with a margin of 10
// attached to an area whose box two corner places span.

#include "mapview/Mapa.h"
#include "mapview/Posuvnik.h"
#include "model/gps/Plt.h"
#include "tests/model/OblastPomucky.h"

struct TBox {
  double zapad, sever, vychod, jih;
};

// 2° of longitude by 1° of latitude: wider than the drawing from scale x 300 on.
constexpr TBox Oblast1 = {15, 51, 17, 50};

inline TWpt BodGps(double delka, double sirka) {
  TWpt b;
  b.lon = delka;
  b.lat = sirka;
  return b;
}

inline void PridejRohy(TOblast& o, TBox box) {
  o.Zeme = 3;  // no default box to fall back on
  PridejMisto(o, 1, "SZ", box.zapad, box.sever);
  PridejMisto(o, 2, "JV", box.vychod, box.jih);
}

// Attached with both scroll bars, which the view keeps in step from the first fit on.
struct TPohled {
  explicit TPohled(TBox box = Oblast1, qint32 sirka = 600, qint32 vyska = 400, double faktor = 1) {
    PridejRohy(oblast, box);
    Pripoj(sirka, vyska, faktor);
  }
  void Pripoj(qint32 sirka, qint32 vyska, double faktor) {
    mapa.Nastav(&oblast, nullptr, nullptr, nullptr, 0, 0, sirka, vyska, 10, faktor, nullptr,
                &vodorovny, &svisly);
  }
  // A view set by hand, the scroll bars brought in step.
  void Nastav(double meritkoX, double delka, double sirka) {
    mapa.MeritkoX = meritkoX;
    mapa.MeritkoY = 1.5 * meritkoX;
    mapa.PocatekDelky = delka;
    mapa.PocatekSirky = sirka;
    mapa.NastavPosuvniky();
  }

  TOblast oblast;
  TPosuvnik vodorovny, svisly;
  TMapa mapa;
};
