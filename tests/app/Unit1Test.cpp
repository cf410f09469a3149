#include "app/Unit1.h"

#include <gtest/gtest.h>

TEST(Form1, TitleIsEditionAndVersion) {
  TForm1 okno;
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Lyzotrak 2.14"));
}
