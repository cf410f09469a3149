#pragma once
// A list of pointers with one cursor: the holder behind the model's lists of places, paths and
// map objects, an area's master lists among them.

#include <QList>
#include <QtGlobal>
#include <utility>

#include "model/IndexId.h"

// Owns its elements only where an operation says so (Smaz, SmazVse). The same element may be
// listed more than once and a null entry may be stored; searches skip it. The operations are
// defined in SeznamUkazateluImpl.h and instantiated once for each element type, where the type
// is complete.
template <class T>
class TSeznamUkazatelu {
 public:
  TSeznamUkazatelu() = default;
  TSeznamUkazatelu(const TSeznamUkazatelu&) = delete;
  TSeznamUkazatelu& operator=(const TSeznamUkazatelu&) = delete;

  // Stepping off either end clears the cursor and gives null.
  T* Prvni();
  T* Posledni();
  T* Dalsi();
  T* Predchozi();
  T* Aktualni() const { return kurzor_ < 0 ? nullptr : prvky_[kurzor_]; }
  qint32 Pocet() const { return qint32(prvky_.size()); }
  // Every entry in list order, null ones too, as a walk by count meets them; the cursor stays.
  const QList<T*>& Vsechny() const { return prvky_; }
  // Grows with every change of which elements the list holds or of their order.
  quint64 Zmeny() const { return zmeny_; }

  // Appends; the cursor stays where it was.
  void Pridej(T* prvek) { VlozNa(prvky_.size(), prvek); }
  // Appends them all in their order at once, for the many thousands of an area file.
  void PridejVse(QList<T*> prvky) {
    // An empty list takes them over without a copy.
    if (prvky_.isEmpty())
      prvky_ = std::move(prvky);
    else
      prvky_.append(prvky);
    ++zmeny_;
    index_.Zneplatni();
  }
  // Removing never deletes an element except in Smaz and SmazVse. The cursor keeps its element
  // when that element stays, and is cleared when it goes.
  void OdeberPosledni();
  void Odeber(T* prvek);
  // Removes every entry of the element, then deletes it once.
  void Smaz(T* prvek);
  // Deletes every listed element once, however often it is listed, the last first.
  void SmazVse();

  // The first listed element with the id, the cursor left on it; null and cleared when none.
  T* Najdi(qint32 id);

 protected:
  void VlozNa(qsizetype pozice, T* prvek);

  QList<T*> prvky_;
  qsizetype kurzor_ = -1;
  TIndexId<T> index_;
  quint64 zmeny_ = 0;
};
