#include "model/trasa/UkazateleNaTrasy.h"

#include "model/trasa/Trasa.h"

TUkazateleNaTrasy::TUkazateleNaTrasy() = default;

TUkazateleNaTrasy::~TUkazateleNaTrasy() = default;

TTrasa* TUkazateleNaTrasy::Prvni() {
  if (trasy_.empty()) {
    kurzor_ = -1;
    return nullptr;
  }
  kurzor_ = 0;
  return trasy_.front().get();
}

TTrasa* TUkazateleNaTrasy::Dalsi() {
  if (kurzor_ < 0) return nullptr;
  if (++kurzor_ >= Pocet()) {
    kurzor_ = -1;
    return nullptr;
  }
  return trasy_[size_t(kurzor_)].get();
}

void TUkazateleNaTrasy::Pridej(TTrasa* trasa) {
  // A null entry would end every walk early, as the end of the list does.
  if (trasa) trasy_.emplace_back(trasa);
}

void TUkazateleNaTrasy::Odeber(const TTrasa* trasa) {
  if (!trasa) return;
  // Read before anything is deleted: the given route may be the listed one.
  const qint32 id = trasa->Id;
  for (qsizetype i = 0; i < Pocet(); ++i)
    if (trasy_[size_t(i)]->Id == id) return OdeberNa(i);
}

void TUkazateleNaTrasy::SmazTrasu(const TTrasa* trasa) {
  for (qsizetype i = 0; i < Pocet(); ++i)
    if (trasy_[size_t(i)].get() == trasa) return OdeberNa(i);
}

void TUkazateleNaTrasy::OdeberNa(qsizetype i) {
  trasy_.erase(trasy_.begin() + i);
  // The cursor keeps its route when another one goes.
  if (kurzor_ == i)
    kurzor_ = -1;
  else if (kurzor_ > i)
    --kurzor_;
}

void TUkazateleNaTrasy::SmazVse() {
  trasy_.clear();
  kurzor_ = -1;
}

TTrasa* TUkazateleNaTrasy::Najdi(qint32 id) {
  for (TTrasa* t = Prvni(); t; t = Dalsi())
    if (t->Id == id) return t;
  return nullptr;
}
