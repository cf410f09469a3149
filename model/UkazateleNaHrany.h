#pragma once
// A list of paths with one cursor: an area's master list of its paths, the paths of a route in
// travel order, the paths read from a GPS file.

#include <QList>
#include <QtGlobal>

#include "model/IndexId.h"

class THrana;

// Owns its paths only where an operation says so (Smaz, SmazVse). The same path may be listed
// more than once and a null entry may be stored; searches skip it.
class TUkazateleNaHrany {
 public:
  TUkazateleNaHrany() = default;
  TUkazateleNaHrany(const TUkazateleNaHrany&) = delete;
  TUkazateleNaHrany& operator=(const TUkazateleNaHrany&) = delete;

  THrana* Prvni();
  THrana* Posledni();
  THrana* Dalsi();
  THrana* Predchozi();
  qint32 Pocet() const { return qint32(hrany_.size()); }

  // Appends; the cursor stays where it was.
  void Pridej(THrana* hrana);
  // Removes the last element without deleting its path.
  void OdeberPosledni();
  // Removes every element holding the path, then deletes the path once.
  void Smaz(THrana* hrana);
  // Deletes every listed path once, however often it is listed, the last first.
  void SmazVse();

  // The first listed path with the id, the cursor left on it; null and cleared when none.
  THrana* Najdi(qint32 id);

  // NejvyssiId and Kopie walk the whole list and leave the cursor cleared.

  // The highest id among the listed paths but the ignored one (which may be null); -1 when
  // there is none.
  qint32 NejvyssiId(const THrana* ignorovana);
  // The same pointers in a new list owned by the caller.
  TUkazateleNaHrany* Kopie();

 private:
  QList<THrana*> hrany_;
  qsizetype kurzor_ = -1;
  TIndexId<THrana> index_;
};
