/*
 * Stores the points in one of two forms: a single dense block, or a list of pointers with several
 * blocks behind it. Rozvin turns the first into the second without moving a point, and only
 * SmazVse turns it back. Removal goes through UvolniPosledni, which knows who owns the last
 * point's storage. Walks share one cursor, -1 when it stands nowhere, so two walks of one list
 * cannot be nested.
 */
#include "model/Body.h"

#include <new>

TBody::~TBody() { SmazVse(); }

TBod* TBody::Prvni() {
  if (Pocet() == 0) {
    kurzor_ = -1;
    return nullptr;
  }
  kurzor_ = 0;
  return BodNa(0);
}

TBod* TBody::Posledni() {
  if (Pocet() == 0) return nullptr;
  kurzor_ = Pocet() - 1;
  return BodNa(kurzor_);
}

// Once past the end the cursor is cleared, so further calls keep returning null instead of
// starting again.
TBod* TBody::Dalsi() {
  if (kurzor_ < 0) return nullptr;
  if (++kurzor_ >= Pocet()) {
    kurzor_ = -1;
    return nullptr;
  }
  return BodNa(kurzor_);
}

TBod* TBody::Aktualni() const { return kurzor_ < 0 ? nullptr : BodNa(kurzor_); }

void TBody::Rozvin() {
  if (JeObecna()) return;
  auto obecne = std::make_unique<TObecne>();
  obecne->Body.reserve(size_t(pocet_));
  for (qint32 i = 0; i < pocet_; ++i) obecne->Body.push_back(&husty_[i]);
  if (husty_) obecne->Bloky.push_back({TMisto(husty_), size_t(kapacita_), size_t(pocet_)});
  // Both pointers share a union, so husty_ may be overwritten only now that a block holds its
  // address.
  obecne_ = obecne.release();
  pocet_ = 0;
  kapacita_ = Obecna;
}

void TBody::Pridej(TBod* bod) {
  Rozvin();
  obecne_->Body.push_back(bod);
}

TBod* TBody::PridejNovyJinam(const TBod& hodnota) {
  if (!JeObecna() && pocet_ == 0) {
    // With room for two reserved, PridejNovy takes its short path and does not come back here.
    Rezervuj(2);
    return PridejNovy(hodnota);
  }
  Rozvin();
  std::vector<TBlok>& bloky = obecne_->Bloky;
  if (bloky.empty() || bloky.back().Pouzito == bloky.back().Velikost)
    Rezervuj(qint32(bloky.empty() ? 2 : bloky.back().Velikost * 2));
  // Looked up only after Rezervuj, which may have moved the block records.
  TBlok& blok = obecne_->Bloky.back();
  TBod* bod = new (blok.Body.get() + blok.Pouzito++) TBod(hodnota);
  obecne_->Body.push_back(bod);
  return bod;
}

// The count is on top of the points present: with 5 of 8 places taken, 3 more fit, while 4 open a
// second block of 4.
void TBody::Rezervuj(qint32 pocet) {
  if (!JeObecna()) {
    if (pocet <= kapacita_ - pocet_) return;
    // An empty block holds no point that must stay where it is.
    if (pocet_ == 0) {
      TUvolniMisto()(husty_);
      husty_ = NoveMisto(pocet).release();
      kapacita_ = pocet;
      return;
    }
    Rozvin();
  }
  std::vector<TBlok>& bloky = obecne_->Bloky;
  const size_t volnych = bloky.empty() ? 0 : bloky.back().Velikost - bloky.back().Pouzito;
  if (pocet <= 0 || size_t(pocet) <= volnych) return;
  // What the last block still holds stays unused: its points must not move.
  bloky.push_back({NoveMisto(pocet), size_t(pocet), 0});
  obecne_->Body.reserve(obecne_->Body.size() + size_t(pocet));
}

void TBody::UvolniPosledni() {
  if (!JeObecna()) {
    --pocet_;
    return;
  }
  TBod* posledni = obecne_->Body.back();
  obecne_->Body.pop_back();
  // Own points leave only from the end, so the last one still in the list is the one made last:
  // the last taken place of the last block that has any. Emptied places are taken again.
  for (auto blok = obecne_->Bloky.rbegin(); blok != obecne_->Bloky.rend(); ++blok) {
    if (blok->Pouzito == 0) continue;
    if (posledni == &blok->Body[blok->Pouzito - 1]) {
      --blok->Pouzito;
      return;
    }
    break;
  }
  // Reached only for a point that came through Pridej, which lies in no block.
  delete posledni;
}

void TBody::SmazPosledni() {
  if (Pocet() == 0) return;
  UvolniPosledni();
  if (kurzor_ >= Pocet()) kurzor_ = -1;
}

void TBody::SmazVse() {
  if (JeObecna()) {
    while (Pocet() > 0) UvolniPosledni();
    delete obecne_;
  } else {
    TUvolniMisto()(husty_);
  }
  husty_ = nullptr;
  pocet_ = kapacita_ = 0;
  kurzor_ = -1;
}

void TBody::SmazAktualni() {
  if (kurzor_ < 0) return;
  // Deleting the first of A, B, C leaves B and C in the first two objects and releases the third.
  for (qint32 i = kurzor_; i + 1 < Pocet(); ++i) *BodNa(i) = *BodNa(i + 1);
  UvolniPosledni();
  kurzor_ = -1;
}

TBody* TBody::Kopie() {
  auto* kopie = new TBody;
  // Reserving the full count keeps the copy in one dense block, whichever form the source has.
  kopie->Rezervuj(Pocet());
  for (TBod* b = Prvni(); b; b = Dalsi()) kopie->PridejNovy(*b);
  return kopie;
}

void ZahodNedokoncenyBod(TBody& body) {
  if (body.Pocet() > 0 && body.BodNa(body.Pocet() - 1)->y == CekaNaY) body.SmazPosledni();
}
