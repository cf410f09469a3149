#include "model/BazenJader.h"

#include <QCoreApplication>

namespace {

// The pool's threads end with the application, as those of Qt's global pool do, rather than
// while the statics of the program and its libraries are torn down after main; without an
// application they end when the pool does.
struct TBazenJader {
  TBazenJader() {
    qAddPostRoutine([] { BazenJader().waitForDone(); });
  }
  QThreadPool Vlakna;
};

}  // namespace

QThreadPool& BazenJader() {
  static TBazenJader bazen;
  return bazen.Vlakna;
}
