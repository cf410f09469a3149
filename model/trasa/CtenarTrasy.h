#pragma once
// Reads route records into a route, resolving the places and paths of its way in an area.

#include <QString>

#include "model/Polozky.h"

class THrana;
class TUzel;
class TTrasa;
class TUkazateleNaHrany;
class TUkazateleNaUzly;

// One reader per route; the route and the area's lists are borrowed. An id that the area does
// not have gives a null place or path, and the route is then incomplete. Several records read
// into one route continue its way: a later record that starts where the route ends goes on from
// there, one that starts elsewhere is joined to it by a missing path.
class TCtenarTrasy {
 public:
  TCtenarTrasy(TTrasa& trasa, TUkazateleNaUzly& uzly, TUkazateleNaHrany& hrany)
      : trasa_(trasa), uzly_(uzly), hrany_(hrany) {}

  // One value of a record, a way's element at a time; false for a number that does not convert.
  // The stored length is passed over: the route adds it up from its paths.
  bool NactiPolozku(quint8 tag, const QString& hodnota);
  // The record's end: the next value of a way is a place again. A way that ended after a path
  // id gets a missing place at that path's far end.
  void KonecZaznamu();
  // Reads one record from the reader's position. Returns its ending control byte, or -1 with the
  // reason in chyba, the fields before it staying read.
  int Nacti(TCtecPolozek& ctec, TChybaCteni& chyba);

 private:
  bool NactiCestu(const QString& hodnota);
  void PrvniUzel(TUzel* uzel);

  enum TOcekava { CekaPrvniMisto, CekaHranu, CekaMisto };

  TTrasa& trasa_;
  TUkazateleNaUzly& uzly_;
  TUkazateleNaHrany& hrany_;
  TOcekava ocekava_ = CekaPrvniMisto;
  THrana* hrana_ = nullptr;  // the path read, waiting for its far place
};
