/*
 * Checks that reading an untouched holder gives one shared empty part, while Zmen gives the holder
 * its own.
 */
#include "model/NaPozadani.h"

#include <gtest/gtest.h>

#include <QList>

TEST(TNaPozadani, ReadingMakesNothingAndAChangeMakesThePartOnce) {
  TNaPozadani<QList<int>> a, b;
  EXPECT_TRUE(a->isEmpty());
  // Parts never changed are the one shared empty part.
  EXPECT_EQ(&*a, &*b);

  a.Zmen().append(1);
  // Kept so that a second part made by a later change would show.
  QList<int>* udelana = &a.Zmen();
  a.Zmen().append(2);
  EXPECT_EQ(&a.Zmen(), udelana);
  EXPECT_EQ(*a, (QList<int>{1, 2}));
  EXPECT_TRUE(b->isEmpty());

  a.reset(new QList<int>{7});
  EXPECT_EQ(*a, QList<int>{7});
  a.reset();
  EXPECT_TRUE(a->isEmpty());
  EXPECT_EQ(&*a, &*b);
}
