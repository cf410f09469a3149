/*
 * Keeps media items as plain pointers and works out counts and n-th items by scanning for their
 * type on each call, with no stored totals. The removals by number look the item up first and hand
 * it to Odeber, which takes null as nothing to do.
 */
#include "model/UkazateleNaData.h"

#include <algorithm>

#include "model/Data.h"

namespace {

bool JeText(const TData* d) { return d->Typ == TypText || d->Typ == TypRtf; }
bool JeFoto(const TData* d) { return d->Typ == TypZimniFoto; }
bool JeLetniFoto(const TData* d) { return d->Typ == TypLetniFoto; }

template <class F>
qint32 Spocti(const std::vector<TData*>& data, F&& jeTypu) {
  return qint32(std::count_if(data.begin(), data.end(), jeTypu));
}

template <class F>
TData* NtyTypu(const std::vector<TData*>& data, qint32 n, F&& jeTypu) {
  // The number drops only on items of the wanted type: with n = 1 and the types photo, text,
  // photo, DejFoto returns the third item.
  for (TData* d : data)
    if (jeTypu(d) && n-- == 0) return d;
  return nullptr;
}

}  // namespace

qint32 TUkazateleNaData::PocetTextu() const { return Spocti(data_, JeText); }
qint32 TUkazateleNaData::PocetFotek() const { return Spocti(data_, JeFoto); }
qint32 TUkazateleNaData::PocetLetnichFotek() const { return Spocti(data_, JeLetniFoto); }

TData* TUkazateleNaData::Dej(qint32 pozice) const {
  return pozice >= 0 && pozice < Pocet() ? data_[size_t(pozice)] : nullptr;
}

TData* TUkazateleNaData::DejFoto(qint32 n) const { return NtyTypu(data_, n, JeFoto); }

TData* TUkazateleNaData::DejText(qint32 n) const { return NtyTypu(data_, n, JeText); }

TData* TUkazateleNaData::NajdiPodleNazvu(const QString& soubor) const {
  const auto it =
      std::find_if(data_.begin(), data_.end(), [&](const TData* d) { return d->Soubor == soubor; });
  return it != data_.end() ? *it : nullptr;
}

void TUkazateleNaData::Pridej(TData* data) {
  if (data) data_.push_back(data);
}

void TUkazateleNaData::OdeberText(qint32 n) { Odeber(DejText(n)); }

void TUkazateleNaData::OdeberFoto(qint32 n) { Odeber(DejFoto(n)); }

void TUkazateleNaData::OdeberPodleID(qint32 id) {
  const auto it =
      std::find_if(data_.begin(), data_.end(), [&](const TData* d) { return d->Id == id; });
  if (it != data_.end()) data_.erase(it);
}

void TUkazateleNaData::Odeber(const TData* data) {
  if (!data) return;
  const auto it = std::find(data_.begin(), data_.end(), data);
  if (it != data_.end()) data_.erase(it);
}

void TUkazateleNaData::SmazVse() {
  // The items themselves die here, so this is for the list that owns them; other lists holding the
  // same pointers must be emptied or dropped as well.
  while (!data_.empty()) {
    delete data_.back();
    data_.pop_back();
  }
}

TUkazateleNaData* TUkazateleNaData::Kopie() const {
  auto* kopie = new TUkazateleNaData;
  // Only pointers are copied, so both lists then name the same items.
  kopie->data_ = data_;
  return kopie;
}
