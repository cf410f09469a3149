/*
 * Checks the splitting of a range into parts that run on the shared pool BazenJader and on the
 * calling thread. The part bodies write into local variables of the test, which holds because the
 * parts have separate indexes and the call returns only when all of them are done.
 */
#include "model/Soubezne.h"

#include <gtest/gtest.h>

#include <QSemaphore>
#include <atomic>
#include <vector>

TEST(Soubezne, PartsCoverTheRangeOnceInOrder) {
  struct Pripad {
    qsizetype Pocet;
    int Casti;
  };
  for (const Pripad p : {Pripad{0, 1}, Pripad{1, 1}, Pripad{7, 3}, Pripad{1000, 8}, Pripad{5, 5}}) {
    // Plain counters are enough while no two parts share an index; an overlap would show as 2 and
    // a gap as 0.
    std::vector<int> kolikrat(size_t(p.Pocet), 0);
    std::vector<std::pair<qsizetype, qsizetype>> casti(size_t(p.Casti));
    SoubezneCasti(p.Casti, p.Pocet, [&](qsizetype od, qsizetype po, int cast) {
      casti[size_t(cast)] = {od, po};
      for (qsizetype i = od; i < po; ++i) ++kolikrat[size_t(i)];
    });
    for (const int k : kolikrat) EXPECT_EQ(k, 1) << p.Pocet;
    for (int c = 1; c < p.Casti; ++c) EXPECT_EQ(casti[size_t(c)].first, casti[size_t(c - 1)].second);
  }
}

TEST(Soubezne, DoneByTheCallerWhenThePoolIsBusy) {
  QThreadPool& bazen = BazenJader();
  QSemaphore pust;
  // Blocks every pool thread, so the calling thread has to do all parts itself. That is also why
  // hotovo can be a plain int here.
  for (int i = 0; i < bazen.maxThreadCount(); ++i) bazen.start([&pust] { pust.acquire(); });
  int hotovo = 0;
  SoubezneCasti(4, 100, [&](qsizetype od, qsizetype po, int) { hotovo += int(po - od); });
  EXPECT_EQ(hotovo, 100);
  QList<int> poradi;
  SoubezneCastiPoporade(
      4, 100, [&](qsizetype od, qsizetype po, int) { hotovo += int(po - od); },
      [&](int cast) { poradi.append(cast); });
  EXPECT_EQ(hotovo, 200);
  EXPECT_EQ(poradi, QList<int>({0, 1, 2, 3}));
  // One permit for each blocked task. The wait must follow, since the tasks refer to pust, which
  // ends with this test.
  pust.release(bazen.maxThreadCount());
  bazen.waitForDone();
}

TEST(Soubezne, PartsOnePerCoreAtMost) {
  EXPECT_EQ(PocetCasti(0, 100), 1);
  // 250 items at 100 per part fill two parts, fewer on a single core.
  EXPECT_EQ(PocetCasti(250, 100), std::min(2, std::max(1, QThread::idealThreadCount())));
  EXPECT_LE(PocetCasti(1'000'000, 1), std::max(1, QThread::idealThreadCount()));
}

TEST(Soubezne, PartsHandedOnInOrderEachOnceDoneWhileLaterOnesRun) {
  constexpr int Casti = 8;
  std::vector<int> kolikrat(800, 0);
  std::atomic<int> hotovych[Casti] = {};
  QList<int> poradi;
  QSemaphore prvniPredana;
  // Starts as true because the wait is skipped when the calling thread runs the last part itself;
  // waiting there would hold up the handing on.
  std::atomic<bool> posledniPockala{true};
  QThread* const volajici = QThread::currentThread();
  SoubezneCastiPoporade(
      Casti, qsizetype(kolikrat.size()),
      [&](qsizetype od, qsizetype po, int cast) {
        for (qsizetype i = od; i < po; ++i) ++kolikrat[size_t(i)];
        // On another thread the last part waits until the first one was handed on, which a
        // caller that handed on only at the end would never do.
        if (cast == Casti - 1 && QThread::currentThread() != volajici)
          posledniPockala = prvniPredana.tryAcquire(1, 20000);
        // Counted after the wait, so a part handed on before its body ended would still show 0.
        ++hotovych[cast];
      },
      [&](int cast) {
        EXPECT_EQ(hotovych[cast].load(), 1) << cast;
        poradi.append(cast);
        if (cast == 0) prvniPredana.release();
      });
  for (const int k : kolikrat) EXPECT_EQ(k, 1);
  EXPECT_EQ(poradi, QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(posledniPockala);
}
