#include "model/UkazateleNaHrany.h"

#include <QSet>

#include "model/Hrana.h"

THrana* TUkazateleNaHrany::Prvni() {
  if (hrany_.isEmpty()) {
    kurzor_ = -1;
    return nullptr;
  }
  kurzor_ = 0;
  return hrany_.first();
}

THrana* TUkazateleNaHrany::Posledni() {
  if (hrany_.isEmpty()) return nullptr;
  kurzor_ = hrany_.size() - 1;
  return hrany_.last();
}

THrana* TUkazateleNaHrany::Dalsi() {
  if (kurzor_ < 0) return nullptr;
  if (++kurzor_ >= hrany_.size()) {
    kurzor_ = -1;
    return nullptr;
  }
  return hrany_[kurzor_];
}

THrana* TUkazateleNaHrany::Predchozi() {
  if (kurzor_ < 0) return nullptr;
  if (--kurzor_ < 0) return nullptr;
  return hrany_[kurzor_];
}

void TUkazateleNaHrany::Pridej(THrana* hrana) {
  hrany_.append(hrana);
  index_.Pripojen(hrany_);
}

void TUkazateleNaHrany::OdeberPosledni() {
  if (hrany_.isEmpty()) return;
  hrany_.removeLast();
  if (kurzor_ >= hrany_.size()) kurzor_ = -1;
  index_.Zneplatni();
}

void TUkazateleNaHrany::Smaz(THrana* hrana) {
  // The cursor keeps its element when that element stays, shifted past the removed ones.
  qsizetype pred = 0;
  for (qsizetype i = 0; i < kurzor_; ++i) pred += hrany_[i] == hrana;
  kurzor_ = kurzor_ >= 0 && hrany_[kurzor_] != hrana ? kurzor_ - pred : -1;
  hrany_.removeAll(hrana);
  index_.Zneplatni();
  delete hrana;
}

void TUkazateleNaHrany::SmazVse() {
  QSet<THrana*> smazane;
  for (qsizetype i = hrany_.size() - 1; i >= 0; --i) {
    THrana* hrana = hrany_[i];
    if (smazane.contains(hrana)) continue;
    smazane.insert(hrana);
    delete hrana;
  }
  hrany_.clear();
  kurzor_ = -1;
  index_.Zneplatni();
}

THrana* TUkazateleNaHrany::Najdi(qint32 id) {
  kurzor_ = index_.Najdi(hrany_, id);
  return kurzor_ < 0 ? nullptr : hrany_[kurzor_];
}

qint32 TUkazateleNaHrany::NejvyssiId(const THrana* ignorovana) {
  kurzor_ = -1;
  qint32 nejvyssi = -1;
  for (const THrana* h : std::as_const(hrany_))
    if (h && h != ignorovana && h->Id > nejvyssi) nejvyssi = h->Id;
  return nejvyssi;
}

TUkazateleNaHrany* TUkazateleNaHrany::Kopie() {
  kurzor_ = -1;
  auto* kopie = new TUkazateleNaHrany;
  kopie->hrany_ = hrany_;
  return kopie;
}
