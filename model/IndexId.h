#pragma once
// The position of the first record of each id in a list of record pointers, for lists that an
// area fills with many thousands of places or paths.

#include <QHash>
#include <QList>
#include <QtGlobal>

// Kept in step with appends and rebuilt after any other change. Ids changed while listed are
// noticed when a lookup misses or lands on a record that no longer has the id.
template <class T>
class TIndexId {
 public:
  // After an element was appended at the end of the list.
  void Pripojen(const QList<T*>& prvky) {
    const T* posledni = prvky.last();
    if (platny_ && posledni && !index_.contains(posledni->Id))
      index_.insert(posledni->Id, prvky.size() - 1);
  }
  // After any other change of the list.
  void Zneplatni() { platny_ = false; }

  // The position of the first element with the id, skipping null ones; -1 when there is none.
  qsizetype Najdi(const QList<T*>& prvky, qint32 id) {
    if (!platny_) Zaindexuj(prvky);
    qsizetype k = index_.value(id, -1);
    if (k >= 0 && k < prvky.size() && prvky[k] && prvky[k]->Id == id) return k;
    k = HledejPostupne(prvky, id);
    // Found only by the walk: some id changed since the index was built.
    if (k >= 0) platny_ = false;
    return k;
  }

 private:
  static qsizetype HledejPostupne(const QList<T*>& prvky, qint32 id) {
    for (qsizetype i = 0; i < prvky.size(); ++i)
      if (prvky[i] && prvky[i]->Id == id) return i;
    return -1;
  }
  void Zaindexuj(const QList<T*>& prvky) {
    index_.clear();
    for (qsizetype i = 0; i < prvky.size(); ++i)
      if (prvky[i] && !index_.contains(prvky[i]->Id)) index_.insert(prvky[i]->Id, i);
    platny_ = true;
  }

  QHash<qint32, qsizetype> index_;
  bool platny_ = false;
};
