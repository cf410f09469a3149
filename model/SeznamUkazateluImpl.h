/*
 * Walks, changes and searches the list through a cursor that is a position in prvky_, with -1 for
 * none. Prvni or Posledni starts a walk, and Dalsi or Predchozi carries it on. An operation that
 * changes prvky_ must also raise zmeny_ and tell index_, or Najdi would work from old positions.
 */
#pragma once
// The operations of TSeznamUkazatelu, for the source that instantiates it for a complete type.

#include <QSet>

#include "model/SeznamUkazatelu.h"

template <class T>
T* TSeznamUkazatelu<T>::Prvni() {
  kurzor_ = prvky_.isEmpty() ? -1 : 0;
  return Aktualni();
}

template <class T>
T* TSeznamUkazatelu<T>::Posledni() {
  if (prvky_.isEmpty()) return nullptr;
  kurzor_ = prvky_.size() - 1;
  return Aktualni();
}

template <class T>
T* TSeznamUkazatelu<T>::Dalsi() {
  // A cleared cursor stays cleared; only Prvni, Posledni or Najdi sets it again.
  if (kurzor_ < 0) return nullptr;
  if (++kurzor_ >= prvky_.size()) kurzor_ = -1;
  return Aktualni();
}

template <class T>
T* TSeznamUkazatelu<T>::Predchozi() {
  if (kurzor_ < 0) return nullptr;
  --kurzor_;
  return Aktualni();
}

template <class T>
void TSeznamUkazatelu<T>::VlozNa(qsizetype pozice, T* prvek) {
  // Compared before the insertion, which makes the list longer. An insertion before the end shifts
  // later positions, so the index is dropped then.
  const bool naKonec = pozice == prvky_.size();
  prvky_.insert(pozice, prvek);
  ++zmeny_;
  if (naKonec)
    index_.Pripojen(prvky_);
  else
    index_.Zneplatni();
}

template <class T>
void TSeznamUkazatelu<T>::OdeberPosledni() {
  if (prvky_.isEmpty()) return;
  prvky_.removeLast();
  ++zmeny_;
  if (kurzor_ >= prvky_.size()) kurzor_ = -1;
  index_.Zneplatni();
}

template <class T>
void TSeznamUkazatelu<T>::Odeber(T* prvek) {
  // Counts the removed entries before the cursor while the old positions still hold. With A B A C
  // and the cursor at 3, removing A gives pred 2 and cursor 1, still on C.
  qsizetype pred = 0;
  for (qsizetype i = 0; i < kurzor_; ++i) pred += prvky_[i] == prvek;
  kurzor_ = kurzor_ >= 0 && prvky_[kurzor_] != prvek ? kurzor_ - pred : -1;
  prvky_.removeAll(prvek);
  ++zmeny_;
  index_.Zneplatni();
}

template <class T>
void TSeznamUkazatelu<T>::Smaz(T* prvek) {
  Odeber(prvek);
  delete prvek;
}

template <class T>
void TSeznamUkazatelu<T>::SmazVse() {
  // Remembers deleted addresses, so a repeated entry is not deleted twice.
  QSet<T*> smazane;
  for (qsizetype i = prvky_.size() - 1; i >= 0; --i) {
    T* prvek = prvky_[i];
    if (smazane.contains(prvek)) continue;
    smazane.insert(prvek);
    delete prvek;
  }
  prvky_.clear();
  ++zmeny_;
  kurzor_ = -1;
  index_.Zneplatni();
}

template <class T>
T* TSeznamUkazatelu<T>::Najdi(qint32 id) {
  kurzor_ = index_.Najdi(prvky_, id);
  return Aktualni();
}
