#include "model/Body.h"

#include <limits>
#include <utility>

namespace {

// The y of a point whose x has come and whose y has not yet.
constexpr double CekaNaY = std::numeric_limits<float>::min();

}  // namespace

namespace {

constexpr size_t PrvniBlok = 4;

// The block and the place in it of the n-th own point: blocks of 4, 8, 16, ... points.
std::pair<size_t, size_t> MistoVBlocich(size_t n) {
  size_t blok = 0;
  for (size_t velikost = PrvniBlok; n >= velikost; velikost *= 2) {
    n -= velikost;
    ++blok;
  }
  return {blok, n};
}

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
  const auto [blok, misto] = MistoVBlocich(vlastnich_);
  if (blok == bloky_.size()) {
    bloky_.push_back(std::make_unique<TBod[]>(PrvniBlok << blok));
    // The list grows with its blocks, rather than a point at a time.
    body_.reserve(body_.size() + (PrvniBlok << blok));
  }
  TBod* bod = &bloky_[blok][misto];
  *bod = hodnota;
  body_.push_back(bod);
  ++vlastnich_;
  return bod;
}

void TBody::UvolniPosledni() {
  TBod* posledni = body_.back();
  body_.pop_back();
  if (vlastnich_ > 0) {
    const auto [blok, misto] = MistoVBlocich(vlastnich_ - 1);
    // Own points leave only from the end, so the last one still in the list is the last made.
    if (posledni == &bloky_[blok][misto]) {
      --vlastnich_;
      return;
    }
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

void PridejSouradnici(TBody& body, double hodnota) {
  TBod* posledni = body.Pocet() > 0 ? body.BodNa(body.Pocet() - 1) : nullptr;
  if (posledni && posledni->y == CekaNaY)
    posledni->y = hodnota;
  else
    body.PridejNovy({hodnota, CekaNaY, false});
}

void ZahodNedokoncenyBod(TBody& body) {
  if (body.Pocet() > 0 && body.BodNa(body.Pocet() - 1)->y == CekaNaY) body.SmazPosledni();
}
