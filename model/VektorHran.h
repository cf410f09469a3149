#pragma once
// The paths that a hit test returns, by 0-based index; never owns them.

#include <QList>
#include <QtGlobal>

class THrana;

class TVektorHran {
 public:
  // Null for an index past the end; a negative index counts as past the end.
  THrana* Dej(qint32 index) const {
    return quint32(index) < quint32(hrany_.size()) ? hrany_[index] : nullptr;
  }
  qint32 Pocet() const { return qint32(hrany_.size()); }
  void Pridej(THrana* hrana) { hrany_.append(hrana); }
  bool Obsahuje(const THrana* hrana) const { return hrany_.contains(hrana); }
  void Vymaz() { hrany_.clear(); }

 private:
  QList<THrana*> hrany_;
};
