#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <QLibrary>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <semaphore>
#include <thread>
#include <vector>

namespace {

using TUlozVTls = std::uintptr_t (*)(void*);

// Where the old glibc kept a header before the block, and where the runtime still looks for one.
constexpr std::uintptr_t Posun = 16;
constexpr std::uintptr_t Stranka = 4096;

// A thread that touches the library's thread-local storage and keeps it until it is destroyed,
// so that a leak check meanwhile scans it. glibc takes the thread's block of that storage from
// malloc, here 8 bytes; small blocks follow each other, so the thread first takes as many as lead
// the block, after `mezi` more taken on the way, to start 16 bytes into a page.
class TVlaknoSTls {
 public:
  TVlaknoSTls(TUlozVTls uloz, std::uintptr_t mezi)
      : vlakno_([this, uloz, mezi] { Bez(uloz, mezi); }) {
    hotovo_.acquire();
  }
  ~TVlaknoSTls() {
    pust_.release();
    vlakno_.join();
  }
  std::uintptr_t Blok() const { return blok_; }

 private:
  void Bez(TUlozVTls uloz, std::uintptr_t mezi) {
    std::vector<std::uintptr_t> pred;
    pred.reserve(100000);
    pred.push_back(reinterpret_cast<std::uintptr_t>(std::malloc(8)));
    pred.push_back(reinterpret_cast<std::uintptr_t>(std::malloc(8)));
    const std::uintptr_t krok = pred[1] - pred[0];
    while (pred.size() < pred.capacity() && (pred.back() + krok * (mezi + 1)) % Stranka != Posun)
      pred.push_back(reinterpret_cast<std::uintptr_t>(std::malloc(8)));
    blok_ = uloz(&drzeny_);
    for (std::uintptr_t p : pred) std::free(reinterpret_cast<void*>(p));
    hotovo_.release();
    pust_.acquire();
    uloz(nullptr);
  }

  int drzeny_ = 0;
  std::uintptr_t blok_ = 0;
  std::binary_semaphore hotovo_{0};
  std::binary_semaphore pust_{0};
  std::thread vlakno_;  // last, so that it starts once the rest is built
};

}  // namespace

TEST(VolbySanitizeru, TheLeakCheckScansALoadedLibrarysThreadLocalStorageWhereverItLies) {
  QLibrary knihovna(QStringLiteral(KNIHOVNA_TLS));
  ASSERT_TRUE(knihovna.load()) << knihovna.errorString().toStdString();
  const auto uloz = reinterpret_cast<TUlozVTls>(knihovna.resolve("UlozVTls"));
  ASSERT_NE(uloz, nullptr);

  // How many blocks the way to the storage takes itself is glibc's affair: a few guesses.
  std::unique_ptr<TVlaknoSTls> vlakno;
  for (std::uintptr_t mezi = 0; mezi < 8; ++mezi) {
    vlakno = std::make_unique<TVlaknoSTls>(uloz, mezi);
    if (vlakno->Blok() % Stranka == Posun) break;
  }
  ASSERT_EQ(vlakno->Blok() % Stranka, Posun) << "no block was led where the check misread it";

  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}
