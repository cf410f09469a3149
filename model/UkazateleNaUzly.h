#pragma once
// A list of places with one cursor: an area's master list in display-name order, the places of
// a route, the places read from a GPS file.

#include <QString>

#include "model/SeznamUkazatelu.h"

class TNazvyKonstant;
class TUzel;
struct TRadekUzlu;

class TUkazateleNaUzly : public TSeznamUkazatelu<TUzel> {
 public:
  // Sorted inserts into a list already in order, walking back from its end; names compare in
  // Czech, case-sensitively, in every locale. A new place goes
  // before an equal name it meets first from the end, but after an equal coordinate. The cursor
  // ends on the element after the new one, or cleared.
  void VlozPodleNazvu(TUzel* uzel);
  // The places in the order that VlozPodleNazvu would give them one after another, sorted at
  // once: for the many thousands of places of an area file. The cursor ends cleared.
  void VlozVsePodleNazvu(const QList<TUzel*>& uzly);
  void VlozPodleSouradnice(TUzel* uzel, bool sirka);
  // The order of the names in those inserts: below 0, 0 or above 0.
  static int PorovnejNazvy(const QString& a, const QString& b);

  // These walk the whole list and leave the cursor cleared.
  // The highest id plus 1, or 0; when the highest id is the largest possible, the lowest
  // unused id from 0.
  qint32 NoveId();
  // The nearest place that is neither a tourist stamp nor a geocache, longitude weighted by 1.5;
  // the first of equally near places.
  TUzel* NejblizsiUzel(double x, double y);
  // The same pointers in a new list owned by the caller.
  TUkazateleNaUzly* Kopie();

  // GPS waypoints as new places at the end of this list, each with the next id (NoveId): those
  // of an OziExplorer waypoint file, whose descriptions name place kinds of the names table, and
  // those of a GPX file. radky gets the administration's row of every new place. All or nothing:
  // false, with the reason naming the file and the line, and the list as it was, when the file
  // cannot be read whole or holds no waypoint.
  bool ImportWpt(const QString& soubor, const TNazvyKonstant& nazvy, QList<TRadekUzlu>& radky,
                 QString& chyba);
  // A GPX file's tracks and routes are not read. A GPX file that ended early, as a logger's cut
  // off, adds the waypoints whole before its end: true, and chyba says where the file ended.
  bool ImportGpx(const QString& soubor, const TNazvyKonstant& nazvy, QList<TRadekUzlu>& radky,
                 QString& chyba);
  // Every listed place, in list order, as a line of an OziExplorer waypoint file; ".wpt" is
  // added to a name that does not end with it. Written whole or not at all: false with the
  // reason. The cursor stays.
  bool ExportWpt(const QString& soubor, QString& chyba);

 private:
  template <class Porovnej>
  void Vloz(TUzel* uzel, bool zaRovne, Porovnej porovnej);
};

extern template class TSeznamUkazatelu<TUzel>;
