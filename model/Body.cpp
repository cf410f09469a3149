#include "model/Body.h"

#include <limits>

namespace {

// The y of a point whose x has come and whose y has not yet.
constexpr double CekaNaY = std::numeric_limits<float>::min();

}  // namespace

TBod* TBody::Prvni() {
  if (body_.empty()) {
    kurzor_ = -1;
    return nullptr;
  }
  kurzor_ = 0;
  return body_.front().get();
}

TBod* TBody::Posledni() {
  if (body_.empty()) return nullptr;
  kurzor_ = qsizetype(body_.size()) - 1;
  return body_.back().get();
}

TBod* TBody::Dalsi() {
  if (kurzor_ < 0) return nullptr;
  if (++kurzor_ >= qsizetype(body_.size())) {
    kurzor_ = -1;
    return nullptr;
  }
  return body_[size_t(kurzor_)].get();
}

TBod* TBody::Aktualni() const { return kurzor_ < 0 ? nullptr : body_[size_t(kurzor_)].get(); }

void TBody::Pridej(TBod* bod) { body_.emplace_back(bod); }

void TBody::SmazPosledni() {
  if (body_.empty()) return;
  body_.pop_back();
  if (kurzor_ >= qsizetype(body_.size())) kurzor_ = -1;
}

void TBody::SmazVse() {
  while (!body_.empty()) body_.pop_back();
  kurzor_ = -1;
}

void TBody::SmazAktualni() {
  if (kurzor_ < 0) return;
  for (size_t i = size_t(kurzor_); i + 1 < body_.size(); ++i) *body_[i] = *body_[i + 1];
  body_.pop_back();
  kurzor_ = -1;
}

TBody* TBody::Kopie() {
  auto* kopie = new TBody;
  for (TBod* b = Prvni(); b; b = Dalsi()) kopie->Pridej(new TBod(*b));
  return kopie;
}

void PridejSouradnici(TBody& body, double hodnota) {
  TBod* posledni = body.Pocet() > 0 ? body.BodNa(body.Pocet() - 1) : nullptr;
  if (posledni && posledni->y == CekaNaY)
    posledni->y = hodnota;
  else
    body.Pridej(new TBod{hodnota, CekaNaY, false});
}

void ZahodNedokoncenyBod(TBody& body) {
  if (body.Pocet() > 0 && body.BodNa(body.Pocet() - 1)->y == CekaNaY) body.SmazPosledni();
}
