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

// Not Qt's global pool: Qt's raster engine paints long lines and large fills with tasks there and
// waits for them on the painting thread, and work that waits for the user-interface thread, as
// the area reader's threads wait for the batches it cuts, would leave such a paint no thread.
QThreadPool& BazenJader() {
  static TBazenJader bazen;
  return bazen.Vlakna;
}
