/*
 * Static initialization registers an environment with gtest, which owns it; ServeryTestu returns
 * the servers only between its SetUp and TearDown, and a failed start deletes them and leaves its
 * reason in chyba.
 */
#include "tests/export/online/ProstrediServeru.h"

#include <gtest/gtest.h>

#include "tests/export/online/ServeryOnLine.h"

namespace {

TServeryOnLine* servery = nullptr;
QString chyba;

class TProstrediServeru : public ::testing::Environment {
 public:
  void SetUp() override {
    auto* nove = new TServeryOnLine;
    if (nove->Spust(chyba))
      servery = nove;
    else
      delete nove;
  }
  void TearDown() override {
    delete servery;
    servery = nullptr;
  }
};

[[maybe_unused]] ::testing::Environment* const prostredi =
    ::testing::AddGlobalTestEnvironment(new TProstrediServeru);

}  // namespace

TServeryOnLine* ServeryTestu() { return servery; }
const QString& ChybaServeru() { return chyba; }
