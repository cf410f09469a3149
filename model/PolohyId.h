#pragma once
// The position of the first record of each id in a list of record pointers, in flat arrays: one
// slot per id when the ids lie close together, as an area's do, else the ids in order.

#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "model/Soubezne.h"

// Built once for a list that does not change while it is used.
template <class T>
class TPolohyId {
 public:
  explicit TPolohyId(const QList<T*>& prvky) {
    const std::vector<qint64> idy = Idy(prvky);
    qint64 nejmensi = Zadne, nejvetsi = Zadne;
    for (const qint64 id : idy) {
      if (id == Zadne) continue;
      nejmensi = nejmensi == Zadne ? id : std::min(nejmensi, id);
      nejvetsi = nejvetsi == Zadne ? id : std::max(nejvetsi, id);
    }
    if (nejmensi == Zadne) return;
    od_ = nejmensi;
    const qint64 rozpeti = nejvetsi - nejmensi + 1;
    if (rozpeti <= 4 * qint64(idy.size()) + 1024) {
      sloty_.assign(size_t(rozpeti), -1);
      for (size_t i = 0; i < idy.size(); ++i)
        if (idy[i] != Zadne && sloty_[size_t(idy[i] - od_)] < 0)
          sloty_[size_t(idy[i] - od_)] = qint32(i);
      return;
    }
    serazene_.reserve(idy.size());
    for (size_t i = 0; i < idy.size(); ++i)
      if (idy[i] != Zadne) serazene_.emplace_back(qint32(idy[i]), qint32(i));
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
  // Outside the range of an id: a null entry.
  static constexpr qint64 Zadne = std::numeric_limits<qint64>::min();

  // The records lie scattered in memory, so their ids are fetched on all cores, into one array
  // that the rest walks in order.
  static std::vector<qint64> Idy(const QList<T*>& prvky) {
    std::vector<qint64> idy(size_t(prvky.size()));
    SoubezneCasti(PocetCasti(prvky.size(), 8192), prvky.size(),
                  [&](qsizetype od, qsizetype po, int) {
                    for (qsizetype i = od; i < po; ++i) {
                      if (i + Dopredu < po && prvky[i + Dopredu])
                        __builtin_prefetch(&prvky[i + Dopredu]->Id);
                      idy[size_t(i)] = prvky[i] ? qint64(prvky[i]->Id) : Zadne;
                    }
                  });
    return idy;
  }
  // How far ahead a record is asked for, which hides most of the wait for each.
  static constexpr qsizetype Dopredu = 16;

  qint64 od_ = 0;
  std::vector<qint32> sloty_;
  std::vector<std::pair<qint32, qint32>> serazene_;
};
