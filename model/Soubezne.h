#pragma once
// Work over a range of items shared out among the machine's cores.

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// How many parts of at least nejmene items a range of pocet items is cut into: one per core,
// fewer for a short range, never none.
inline int PocetCasti(qsizetype pocet, qsizetype nejmene) {
  const qsizetype jader = std::max(1, QThread::idealThreadCount());
  return int(std::clamp<qsizetype>(pocet / std::max<qsizetype>(nejmene, 1), 1, jader));
}

namespace soubezne {

struct TStav {
  std::atomic<int> dalsi{0};
  int hotovo = 0;
  std::mutex zamek;
  std::condition_variable hotove;
};

// Takes parts until none is left. A task the pool starts only after every part was taken finds
// nothing and never touches prace, which by then may be gone.
inline void BerCasti(TStav& stav, int casti, qsizetype pocet,
                     const std::function<void(qsizetype, qsizetype, int)>* prace) {
  for (int c; (c = stav.dalsi.fetch_add(1)) < casti;) {
    (*prace)(pocet * c / casti, pocet * (c + 1) / casti, c);
    const std::lock_guard<std::mutex> zamek(stav.zamek);
    if (++stav.hotovo == casti) stav.hotove.notify_all();
  }
}

}  // namespace soubezne

// Calls prace(od, po, cast) for each of the casti consecutive parts [od, po) of the range
// [0, pocet), on the threads of the global pool and on the calling thread, and returns when every
// part is done. The calling thread takes parts as well, so the work is done even when the pool is
// busy with something else.
inline void SoubezneCasti(int casti, qsizetype pocet,
                          const std::function<void(qsizetype, qsizetype, int)>& prace) {
  const auto stav = std::make_shared<soubezne::TStav>();
  for (int i = 1; i < casti; ++i)
    QThreadPool::globalInstance()->start(
        [stav, casti, pocet, p = &prace] { soubezne::BerCasti(*stav, casti, pocet, p); });
  soubezne::BerCasti(*stav, casti, pocet, &prace);
  std::unique_lock<std::mutex> zamek(stav->zamek);
  stav->hotove.wait(zamek, [&] { return stav->hotovo == casti; });
}
