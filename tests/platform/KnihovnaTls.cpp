// A library loaded at run time that keeps a pointer in thread-local storage of its own, as the
// JPEG codec under Qt's image plugin does.

#include <cstdint>

namespace {
thread_local void* Drzeny = nullptr;
}

// Keeps the pointer in the calling thread's block and returns where that block starts.
extern "C" __attribute__((visibility("default"))) std::uintptr_t UlozVTls(void* ukazatel) {
  Drzeny = ukazatel;
  return reinterpret_cast<std::uintptr_t>(&Drzeny);
}
