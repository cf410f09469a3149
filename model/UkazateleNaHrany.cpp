/*
 * Instantiates the path list and adds its whole-list walks.
 */
#include "model/UkazateleNaHrany.h"

#include "model/Hrana.h"
#include "model/SeznamUkazateluImpl.h"

template class TSeznamUkazatelu<THrana>;

qint32 TUkazateleNaHrany::NejvyssiId(const THrana* ignorovana) {
  kurzor_ = -1;
  qint32 nejvyssi = -1;
  for (const THrana* h : std::as_const(prvky_))
    if (h && h != ignorovana && h->Id > nejvyssi) nejvyssi = h->Id;
  return nejvyssi;
}

TUkazateleNaHrany* TUkazateleNaHrany::Kopie() {
  kurzor_ = -1;
  auto* kopie = new TUkazateleNaHrany;
  kopie->prvky_ = prvky_;
  // The elements were set directly, past the inserting methods, so the change is counted here.
  ++kopie->zmeny_;
  return kopie;
}
