#pragma once
// The position of the first record of each id in a list of record pointers, in flat arrays: one
// slot per id when the ids lie close together, as an area's do, else the ids in order.

#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <utility>
#include <vector>

// Built once for a list that does not change while it is used.
template <class T>
class TPolohyId {
 public:
  explicit TPolohyId(const QList<T*>& prvky) {
    bool zadny = true;
    qint64 nejmensi = 0, nejvetsi = 0;
    for (qsizetype i = 0; i < prvky.size(); ++i) {
      Predem(prvky, i);
      const T* p = prvky[i];
      if (!p) continue;
      nejmensi = zadny ? p->Id : std::min<qint64>(nejmensi, p->Id);
      nejvetsi = zadny ? p->Id : std::max<qint64>(nejvetsi, p->Id);
      zadny = false;
    }
    if (zadny) return;
    od_ = nejmensi;
    const qint64 rozpeti = nejvetsi - nejmensi + 1;
    if (rozpeti <= 4 * qint64(prvky.size()) + 1024) {
      sloty_.assign(size_t(rozpeti), -1);
      for (qsizetype i = 0; i < prvky.size(); ++i) {
        Predem(prvky, i);
        if (prvky[i] && sloty_[size_t(prvky[i]->Id - od_)] < 0)
          sloty_[size_t(prvky[i]->Id - od_)] = qint32(i);
      }
      return;
    }
    serazene_.reserve(size_t(prvky.size()));
    for (qsizetype i = 0; i < prvky.size(); ++i)
      if (prvky[i]) serazene_.emplace_back(prvky[i]->Id, qint32(i));
    // Equal ids stay in list order, so the first of them is the one found.
    std::stable_sort(serazene_.begin(), serazene_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }

  // The 0-based position of the first record with the id; -1 when there is none.
  qint32 Najdi(qint32 id) const {
    if (!sloty_.empty()) {
      const qint64 k = qint64(id) - od_;
      return k >= 0 && k < qint64(sloty_.size()) ? sloty_[size_t(k)] : -1;
    }
    const auto it = std::lower_bound(serazene_.begin(), serazene_.end(), id,
                                     [](const auto& a, qint32 b) { return a.first < b; });
    return it != serazene_.end() && it->first == id ? it->second : -1;
  }

 private:
  // The records lie scattered in memory; asking for one some way ahead hides most of the wait
  // for each.
  static void Predem(const QList<T*>& prvky, qsizetype i) {
    constexpr qsizetype Dopredu = 16;
    if (i + Dopredu < prvky.size()) __builtin_prefetch(prvky[i + Dopredu]);
  }

  qint64 od_ = 0;
  std::vector<qint32> sloty_;
  std::vector<std::pair<qint32, qint32>> serazene_;
};
