#pragma once
// The path network of a sample area: places on a jittered grid with names, kinds and heights,
// joined by a connected web of paths of every class with trail markings, drawn shapes and
// elevation profiles.

#include <QList>
#include <QtGlobal>

class TJmenaMist;
class TNahoda;
class TTeren;
class THrana;
class TUzel;

struct TZadaniSite {
  // The outer places of the grid lie on these lines.
  double Zapad = 0;
  double Jih = 0;
  double Vychod = 0;
  double Sever = 0;
  qint32 Sloupcu = 2;
  qint32 Radku = 2;
  double CestNaMisto = 1.5;
};

// Places row by row from the south-west corner with ids 1, 2, ... in that order; paths with ids
// 1, 2, ..., their end ids set and their places linked both ways. Owned by the caller until an
// area takes them.
struct TSit {
  qint32 Sloupcu = 0;
  qint32 Radku = 0;
  QList<TUzel*> Mista;
  QList<THrana*> Cesty;

  TUzel* Misto(qint32 sloupec, qint32 radek) const { return Mista[radek * Sloupcu + sloupec]; }
};

// The value joins the path's list of the marking family, and becomes its main value when it has
// none.
void PridejZnaceni(THrana& h, qint32 rodina, qint32 hodnota);

// With zapadniOkraj, one place per row from the south, the west column repeats those places
// (name, kind, position, height) as places of its own, and no path runs along it: that column
// is the western neighbour's east column, whose paths along it the neighbour holds.
TSit GenerujSit(const TZadaniSite& zadani, const TTeren& teren, TNahoda& nahoda, TJmenaMist& jmena,
                const QList<const TUzel*>& zapadniOkraj = {});
