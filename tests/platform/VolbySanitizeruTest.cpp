#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <QLibrary>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using TUlozVTls = std::uintptr_t (*)(void*);

// Where the old glibc kept a header before the block, and where the runtime still looks for one.
constexpr std::uintptr_t Posun = 16;
constexpr std::uintptr_t Stranka = 4096;

}  // namespace

// glibc takes the calling thread's block of a loaded library's thread-local storage from malloc,
// here 8 bytes; blocks of one size follow each other, so the small blocks taken beforehand lead
// that one to start 16 bytes into a page, where it led the leak check astray.
TEST(VolbySanitizeru, TheLeakCheckScansTheLoadedLibrariesThreadLocalStorageWhereverItLies) {
  QLibrary knihovna(QStringLiteral(KNIHOVNA_TLS));
  ASSERT_TRUE(knihovna.load()) << knihovna.errorString().toStdString();
  const auto uloz = reinterpret_cast<TUlozVTls>(knihovna.resolve("UlozVTls"));
  ASSERT_NE(uloz, nullptr);

  std::vector<void*> pred;
  pred.reserve(100000);
  pred.push_back(std::malloc(8));
  pred.push_back(std::malloc(8));
  const auto krok =
      reinterpret_cast<std::uintptr_t>(pred[1]) - reinterpret_cast<std::uintptr_t>(pred[0]);
  while (pred.size() < pred.capacity() &&
         (reinterpret_cast<std::uintptr_t>(pred.back()) + krok) % Stranka != Posun)
    pred.push_back(std::malloc(8));
  auto drzeny = std::make_unique<int>(42);
  const std::uintptr_t blok = uloz(drzeny.get());
  for (void* p : pred) std::free(p);
  ASSERT_EQ(blok % Stranka, Posun) << "the block was not led onto the place the check misread";

  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
  uloz(nullptr);
}
