/*
 * Exercises the cursor of a pointer list of TEntita, its search by id and its two ways of removal,
 * then the bounds of a plain vector of such pointers. The helper allocates the objects and frees
 * whatever is still listed when it is destroyed, so a test that takes an object off without
 * deleting it must see to its ownership.
 */
#include "model/UkazateleNaEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Entita.h"
#include "model/VektorEntit.h"

namespace {

// A master list that deletes its objects at the end, as the area does.
struct TSeznam {
  TUkazateleNaEntity entity;
  ~TSeznam() { entity.SmazVse(); }

  TEntita* Pridej(qint32 id) {
    auto* e = new TEntita;
    e->Id = id;
    entity.Pridej(e);
    return e;
  }

  // The walk ends by stepping off the end, so a call leaves the cursor cleared.
  std::vector<qint32> Id() {
    std::vector<qint32> id;
    for (TEntita* e = entity.Prvni(); e; e = entity.Dalsi()) id.push_back(e->Id);
    return id;
  }
};

}  // namespace

TEST(TUkazateleNaEntity, CursorStepsOffEitherEndAndClears) {
  TSeznam s;
  EXPECT_EQ(s.entity.Prvni(), nullptr);
  EXPECT_EQ(s.entity.Dalsi(), nullptr);
  EXPECT_EQ(s.entity.Predchozi(), nullptr);

  TEntita* a = s.Pridej(1);
  TEntita* b = s.Pridej(2);
  EXPECT_EQ(s.entity.Prvni(), a);
  EXPECT_EQ(s.entity.Dalsi(), b);
  EXPECT_EQ(s.entity.Predchozi(), a);
  EXPECT_EQ(s.entity.Predchozi(), nullptr);
  EXPECT_EQ(s.entity.Aktualni(), nullptr);
  // A cleared cursor does not restart at the first element; only Prvni, Najdi or the like sets it
  // again.
  EXPECT_EQ(s.entity.Dalsi(), nullptr);

  s.entity.Prvni();
  s.entity.Dalsi();
  EXPECT_EQ(s.entity.Dalsi(), nullptr);
  EXPECT_EQ(s.entity.Aktualni(), nullptr);
  EXPECT_EQ(s.entity.Pocet(), 2);
}

TEST(TUkazateleNaEntity, FindLeavesTheCursorOnTheFindOrCleared) {
  TSeznam s;
  s.Pridej(5);
  TEntita* druha = s.Pridej(7);
  s.Pridej(7);
  struct Case {
    qint32 id;
    TEntita* nalez;
  };
  // The order matters: the miss on 6 comes second, so it has to clear a cursor that stands on
  // druha.
  const Case cases[] = {{7, druha}, {6, nullptr}};
  for (const auto& c : cases) {
    EXPECT_EQ(s.entity.Najdi(c.id), c.nalez);
    EXPECT_EQ(s.entity.Aktualni(), c.nalez);
  }
}

TEST(TUkazateleNaEntity, RemovalKeepsOrOwnsTheObjects) {
  TSeznam s;
  s.Pridej(1);
  TEntita* druha = s.Pridej(2);
  s.Pridej(3);
  s.entity.Pridej(druha);

  // The last element holds the second object again; taking it off deletes nothing.
  s.entity.OdeberPosledni();
  EXPECT_EQ(s.Id(), (std::vector<qint32>{1, 2, 3}));

  // The list is now 1, 2, 3, 2, and one Smaz takes out both entries of the object.
  s.entity.Pridej(druha);
  s.entity.Smaz(druha);
  EXPECT_EQ(s.Id(), (std::vector<qint32>{1, 3}));

  // Removing the object under the cursor clears the cursor rather than leave it dangling.
  TEntita* posledni = s.entity.Najdi(3);
  s.entity.Smaz(posledni);
  EXPECT_EQ(s.entity.Aktualni(), nullptr);
  // OdeberPosledni only unlists the object, so the pointer takes ownership first; the helper's
  // SmazVse then finds an empty list and cannot free it again.
  std::unique_ptr<TEntita> odebrana(s.entity.Prvni());
  s.entity.OdeberPosledni();
  EXPECT_EQ(s.entity.Aktualni(), nullptr);
  EXPECT_EQ(s.entity.Pocet(), 0);
}

TEST(TVektorEntit, GivesNullOutsideTheVector) {
  TEntita a, b;
  TVektorEntit v;
  v.Pridej(&a);
  v.Pridej(&b);
  struct Case {
    qint32 index;
    TEntita* entita;
  };
  const Case cases[] = {{0, &a}, {1, &b}, {2, nullptr}, {-1, nullptr}};
  for (const auto& c : cases) EXPECT_EQ(v.Dej(c.index), c.entita) << c.index;
}
