/*
 * Builds the symbol list as a single array in which the index alone tells what an icon means. The
 * array is sized first, which fills it with null pixmaps, and each group is then written at its
 * own offset. Values that get no icon simply keep the null pixmap, so the offsets stay fixed for
 * whoever looks an icon up.
 */
#include "app/ikony/IkonyItinerare.h"

#include "app/ikony/IkonyCest.h"
#include "app/ikony/IkonyZnaceni.h"
#include "app/ikony/KresbaPiktogramu.h"
#include "app/ikony/PiktogramyMist.h"
#include "app/ikony/VzoryPloch.h"
#include "mapview/TypyObjektu.h"
#include "nazvy/NazvyKonstant.h"
#include "route/Itinerar.h"

namespace {

// Layers are painted in order: the white lens disc covers the body, and a smaller disc in the body
// colour turns it into a ring.
QPixmap IkonaFoto() {
  return Piktogram(TTvar::Volny, QColor(0x37, 0x47, 0x4F), Qt::white,
                   "f U1 4.5 14 9.5 1.5; f M5 5 L6.2 2.5 H9.8 L11 5 Z; F O8 9.2 3.3; f O8 9.2 2.1;"
                   " F O7.3 8.5 0.6; F R11.5 6 1.6 1.2");
}

QPixmap IkonaTextu() {
  return Piktogram(
      TTvar::Volny, QColor(0x55, 0x55, 0x55), Qt::white,
      "F M3.5 1.5 H10.5 L13.5 4.5 V14.5 H3.5 Z; s M3.5 1.5 H10.5 L13.5 4.5 V14.5 H3.5 Z"
      " M10.5 1.5 V4.5 H13.5; s M5.5 7.5 H11.5 M5.5 9.5 H11.5 M5.5 11.5 H9.5");
}

}  // namespace

TIkonyMist IkonyItinerare() {
  TIkonyMist ikony;
  ikony.Velikost = QSize(VelikostPiktogramu, VelikostPiktogramu);
  ikony.Ikony.resize(PocetIkonItinerare);
  for (int druh = 0; druh < TNazvyKonstant::Pocet(TTabulkaNazvu::NazevTypuMista); ++druh)
    ikony.Ikony[druh] = PiktogramMista(druh);
  // Value 0 means no marking and class 0 an unknown path: the lists show no icon for them.
  for (int v = 1; v < TNazvyKonstant::Pocet(TTabulkaNazvu::NazevZnaceniPesi); ++v)
    ikony.Ikony[ObrazekZnaceniPesi + v] = IkonaZnaceniPesi(v);
  for (int v = 1; v < TNazvyKonstant::Pocet(TTabulkaNazvu::NazevZnaceniLyze); ++v)
    ikony.Ikony[ObrazekZnaceniLyze + v] = IkonaZnaceniLyze(v);
  // The groups must not run into each other: path class 10 lands at 132, right before the picture
  // icon at 133.
  for (int trida = 1; trida < TNazvyKonstant::Pocet(TTabulkaNazvu::NazevTypuCesty); ++trida)
    ikony.Ikony[ObrazekTypuCesty + trida] = IkonaTypuCesty(trida);
  ikony.Ikony[ObrazekFoto] = IkonaFoto();
  ikony.Ikony[ObrazekText] = IkonaTextu();
  // A negative index marks an area kind without a pattern of its own, and it is skipped.
  for (int typ = 0; typ < TNazvyKonstant::Pocet(TTabulkaNazvu::NazevPlosneEntity); ++typ)
    if (IndexVzoru(typ) >= 0) ikony.Ikony[IndexVzoru(typ)] = VzorPlochy(typ);
  return ikony;
}
