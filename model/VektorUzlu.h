#pragma once
// The places that a hit test or a query returns, by 0-based index; never owns them.

#include <QList>
#include <QtGlobal>

class TUzel;

class TVektorUzlu {
 public:
  // Null for an index past the end; a negative index counts as past the end.
  TUzel* Uzel(qint32 index) const {
    return quint32(index) < quint32(uzly_.size()) ? uzly_[index] : nullptr;
  }
  void Pridej(TUzel* uzel) { uzly_.append(uzel); }
  void Vymaz() { uzly_.clear(); }

 private:
  QList<TUzel*> uzly_;
};
