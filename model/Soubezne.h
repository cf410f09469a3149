#pragma once
// Work over a range of items shared out among the machine's cores.

#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "model/BazenJader.h"

// How many parts of at least nejmene items a range of pocet items is cut into: one per core,
// fewer for a short range, never none.
inline int PocetCasti(qsizetype pocet, qsizetype nejmene) {
  const qsizetype jader = std::max(1, QThread::idealThreadCount());
  return int(std::clamp<qsizetype>(pocet / std::max<qsizetype>(nejmene, 1), 1, jader));
}

namespace soubezne {

struct TStav {
  std::atomic<int> dalsi{0};
  std::mutex zamek;
  std::condition_variable hotove;
  std::vector<bool> hotovo;  // under zamek
};

// Runs the next part when one was left, and tells so. A task the pool starts only after every part
// was taken finds nothing and never touches prace, which by then may be gone.
inline bool BerCast(TStav& stav, int casti, qsizetype pocet,
                    const std::function<void(qsizetype, qsizetype, int)>* prace) {
  const int c = stav.dalsi.fetch_add(1);
  if (c >= casti) return false;
  (*prace)(pocet * c / casti, pocet * (c + 1) / casti, c);
  const std::lock_guard<std::mutex> zamek(stav.zamek);
  stav.hotovo[size_t(c)] = true;
  stav.hotove.notify_all();
  return true;
}

}  // namespace soubezne

// Calls prace(od, po, cast) for each of the casti consecutive parts [od, po) of the range
// [0, pocet), on the threads of the cores' pool and on the calling thread, and hotova(cast) on the
// calling thread for each part in order, as soon as that part is done, while later parts are still
// being done: a writer puts the first parts of a file out while the others are made. The calling
// thread takes parts itself while the part it waits for has not been taken, so the work is done
// even when the pool is busy with something else.
inline void SoubezneCastiPoporade(int casti, qsizetype pocet,
                                  const std::function<void(qsizetype, qsizetype, int)>& prace,
                                  const std::function<void(int)>& hotova) {
  const auto stav = std::make_shared<soubezne::TStav>();
  stav->hotovo.assign(size_t(casti), false);
  for (int i = 1; i < casti; ++i)
    BazenJader().start([stav, casti, pocet, p = &prace] {
      while (soubezne::BerCast(*stav, casti, pocet, p)) {
      }
    });
  for (int c = 0; c < casti; ++c) {
    for (;;) {
      {
        std::unique_lock<std::mutex> zamek(stav->zamek);
        if (stav->hotovo[size_t(c)]) break;
        // Every part is taken, this one by another thread: only waiting is left.
        if (stav->dalsi.load() >= casti) {
          stav->hotove.wait(zamek, [&] { return bool(stav->hotovo[size_t(c)]); });
          break;
        }
      }
      soubezne::BerCast(*stav, casti, pocet, &prace);
    }
    hotova(c);
  }
}

// The same without anything to do as the parts come: returns when every part is done.
inline void SoubezneCasti(int casti, qsizetype pocet,
                          const std::function<void(qsizetype, qsizetype, int)>& prace) {
  SoubezneCastiPoporade(casti, pocet, prace, [](int) {});
}
