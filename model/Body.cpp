#include "model/Body.h"

#include <limits>

namespace {

// The y of a point whose x has come and whose y has not yet.
constexpr double CekaNaY = std::numeric_limits<float>::min();

}  // namespace

TBody::~TBody() { SmazVse(); }

TBod* TBody::Prvni() {
  if (body_.empty()) {
    kurzor_ = -1;
    return nullptr;
  }
  kurzor_ = 0;
  return body_.front();
}

TBod* TBody::Posledni() {
  if (body_.empty()) return nullptr;
  kurzor_ = qsizetype(body_.size()) - 1;
  return body_.back();
}

TBod* TBody::Dalsi() {
  if (kurzor_ < 0) return nullptr;
  if (++kurzor_ >= qsizetype(body_.size())) {
    kurzor_ = -1;
    return nullptr;
  }
  return body_[size_t(kurzor_)];
}

TBod* TBody::Aktualni() const { return kurzor_ < 0 ? nullptr : body_[size_t(kurzor_)]; }

void TBody::Pridej(TBod* bod) { body_.push_back(bod); }

TBod* TBody::PridejNovy(const TBod& hodnota) {
  if (bloky_.empty() || bloky_.back().Pouzito == bloky_.back().Velikost)
    Rezervuj(qint32(bloky_.empty() ? 2 : bloky_.back().Velikost * 2));
  TBlok& blok = bloky_.back();
  TBod* bod = &blok.Body[blok.Pouzito++];
  *bod = hodnota;
  body_.push_back(bod);
  return bod;
}

void TBody::Rezervuj(qint32 pocet) {
  const size_t volnych = bloky_.empty() ? 0 : bloky_.back().Velikost - bloky_.back().Pouzito;
  if (pocet <= 0 || size_t(pocet) <= volnych) return;
  // What the last block still holds stays unused: its points must not move.
  bloky_.push_back({std::make_unique<TBod[]>(size_t(pocet)), size_t(pocet), 0});
  body_.reserve(body_.size() + size_t(pocet));
}

void TBody::UvolniPosledni() {
  TBod* posledni = body_.back();
  body_.pop_back();
  // Own points leave only from the end, so the last one still in the list is the one made last:
  // the last taken place of the last block that has any. Emptied places are taken again.
  for (auto blok = bloky_.rbegin(); blok != bloky_.rend(); ++blok) {
    if (blok->Pouzito == 0) continue;
    if (posledni == &blok->Body[blok->Pouzito - 1]) {
      --blok->Pouzito;
      return;
    }
    break;
  }
  delete posledni;
}

void TBody::SmazPosledni() {
  if (body_.empty()) return;
  UvolniPosledni();
  if (kurzor_ >= qsizetype(body_.size())) kurzor_ = -1;
}

void TBody::SmazVse() {
  while (!body_.empty()) UvolniPosledni();
  bloky_.clear();
  kurzor_ = -1;
}

void TBody::SmazAktualni() {
  if (kurzor_ < 0) return;
  for (size_t i = size_t(kurzor_); i + 1 < body_.size(); ++i) *body_[i] = *body_[i + 1];
  UvolniPosledni();
  kurzor_ = -1;
}

TBody* TBody::Kopie() {
  auto* kopie = new TBody;
  for (TBod* b = Prvni(); b; b = Dalsi()) kopie->PridejNovy(*b);
  return kopie;
}

void PridejSouradnici(TBody& body, double hodnota, qint32 hodnot) {
  body.Rezervuj((hodnot + 1) / 2);
  TBod* posledni = body.Pocet() > 0 ? body.BodNa(body.Pocet() - 1) : nullptr;
  if (posledni && posledni->y == CekaNaY)
    posledni->y = hodnota;
  else
    body.PridejNovy({hodnota, CekaNaY, false});
}

void ZahodNedokoncenyBod(TBody& body) {
  if (body.Pocet() > 0 && body.BodNa(body.Pocet() - 1)->y == CekaNaY) body.SmazPosledni();
}
