#pragma once
// A list of media items in insertion order: the area's master list, which owns its items, or a
// place's list of the items attached to it.

#include <QString>
#include <vector>

class TData;

// Positions are 0-based. The counters are counted from the items' types whenever they are
// asked for, so they stay right when a type is changed in place. Positions and numbers out of
// range give null or change nothing.
class TUkazateleNaData {
 public:
  TUkazateleNaData() = default;
  TUkazateleNaData(const TUkazateleNaData&) = delete;
  TUkazateleNaData& operator=(const TUkazateleNaData&) = delete;

  qint32 Pocet() const { return qint32(data_.size()); }
  qint32 PocetTextu() const;         // types 2 and 3
  qint32 PocetFotek() const;         // winter pictures, the pictures that are shown
  qint32 PocetLetnichFotek() const;  // summer pictures

  TData* Dej(qint32 pozice) const;
  TData* DejFoto(qint32 n) const;  // the n-th winter picture
  TData* DejText(qint32 n) const;  // the n-th text
  // The first item of exactly this file name.
  TData* NajdiPodleNazvu(const QString& soubor) const;

  void Pridej(TData* data);
  // Each removes the first match only, without deleting it.
  void OdeberText(qint32 n);
  void OdeberFoto(qint32 n);
  void OdeberPodleID(qint32 id);
  void Odeber(const TData* data);

  // Deletes every item, last first.
  void SmazVse();
  // Forgets the items without deleting them.
  void Vyprazdni() { data_.clear(); }
  // A list of the same items, owned by the caller.
  TUkazateleNaData* Kopie() const;

 private:
  std::vector<TData*> data_;
};
