#include "model/UkazateleNaEntity.h"

#include "model/Entita.h"

TEntita* TUkazateleNaEntity::Prvni() {
  kurzor_ = entity_.begin();
  return Aktualni();
}

TEntita* TUkazateleNaEntity::Dalsi() {
  if (kurzor_ == entity_.end()) return nullptr;
  ++kurzor_;
  return Aktualni();
}

TEntita* TUkazateleNaEntity::Predchozi() {
  if (kurzor_ == entity_.end()) return nullptr;
  if (kurzor_ == entity_.begin()) {
    kurzor_ = entity_.end();
    return nullptr;
  }
  --kurzor_;
  return *kurzor_;
}

TEntita* TUkazateleNaEntity::Aktualni() const {
  return kurzor_ == entity_.end() ? nullptr : *kurzor_;
}

void TUkazateleNaEntity::Pridej(TEntita* entita) { entity_.push_back(entita); }

void TUkazateleNaEntity::OdeberPosledni() {
  if (entity_.empty()) return;
  if (kurzor_ == std::prev(entity_.end())) kurzor_ = entity_.end();
  entity_.pop_back();
}

void TUkazateleNaEntity::Smaz(TEntita* entita) {
  // A cursor left on a removed element would point into freed memory.
  if (Aktualni() == entita) kurzor_ = entity_.end();
  entity_.remove(entita);
  delete entita;
}

void TUkazateleNaEntity::SmazVse() {
  while (!entity_.empty()) {
    delete entity_.back();
    entity_.pop_back();
  }
  kurzor_ = entity_.end();
}

TEntita* TUkazateleNaEntity::Najdi(qint32 id) {
  for (TEntita* e = Prvni(); e; e = Dalsi())
    if (e->Id == id) return e;
  return nullptr;
}
