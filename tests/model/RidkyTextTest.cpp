/*
 * Takes a text holder through its ways of being built, copied, moved, assigned and cleared. Each
 * row of the table holds a function that does the steps and returns the holder to be judged. One
 * loop then puts every result to the same checks: emptiness, the text itself, conversion to
 * QString and equality from both sides.
 */
#include "model/RidkyText.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

const QString Abc = QStringLiteral("abc");
const QString Xyz = QStringLiteral("xyz");

}  // namespace

// A field added to the class stops the build here, as the holder may take no more room than one
// pointer.
static_assert(sizeof(TRidkyText) == sizeof(void*));

TEST(TRidkyText, ReadsAsTheLastTextItTookAndEmptyAfterEmptyOrMove) {
  struct Case {
    const char* nazev;
    std::function<TRidkyText()> udelej;
    QString cekany;
  };
  const Case cases[] = {
      {"default", [] { return TRidkyText(); }, QString()},
      {"from a text", [] { return TRidkyText(Abc); }, Abc},
      {"from a moved text", [] { return TRidkyText(QString(Abc)); }, Abc},
      {"from an empty text", [] { return TRidkyText(QString()); }, QString()},
      {"from a non-null empty text", [] { return TRidkyText(QStringLiteral("")); }, QString()},
      {"copy",
       [] {
         const TRidkyText a(Abc);
         return TRidkyText(a);
       },
       Abc},
      {"copy of empty",
       [] {
         const TRidkyText a;
         return TRidkyText(a);
       },
       QString()},
      {"copy changed apart from its source",
       [] {
         TRidkyText a(Abc);
         TRidkyText b(a);
         // If the copy shared its text with the source, this change would show in a.
         b = Xyz;
         return a;
       },
       Abc},
      {"moved into",
       [] {
         TRidkyText a(Abc);
         return TRidkyText(std::move(a));
       },
       Abc},
      {"moved from",
       [] {
         TRidkyText a(Abc);
         TRidkyText b(std::move(a));
         // Returned after the move on purpose: a holder moved from must read as empty, not just be
         // in some valid state.
         return a;
       },
       QString()},
      {"text over text",
       [] {
         TRidkyText a(Abc);
         a = Xyz;
         return a;
       },
       Xyz},
      {"empty text over text",
       [] {
         TRidkyText a(Abc);
         a = QString();
         return a;
       },
       QString()},
      {"non-null empty text over text",
       [] {
         TRidkyText a(Abc);
         // A non-null empty text must end up the same as a null one.
         a = QStringLiteral("");
         return a;
       },
       QString()},
      {"copy of empty over text",
       [] {
         TRidkyText a(Abc);
         const TRidkyText b;
         a = b;
         return a;
       },
       QString()},
      {"copy over text",
       [] {
         TRidkyText a(Abc);
         const TRidkyText b(Xyz);
         a = b;
         return a;
       },
       Xyz},
      {"self",
       [] {
         TRidkyText a(Abc);
         // The reference keeps compilers from warning of a plain self-assignment. Dropping the old
         // text before copying would lose abc here.
         const TRidkyText& b = a;
         a = b;
         return a;
       },
       Abc},
      {"own text",
       [] {
         TRidkyText a(Abc);
         // The new value may lie inside a itself, so it must be taken before the old one is let
         // go.
         a = a.Hodnota();
         return a;
       },
       Abc},
      {"move over text",
       [] {
         TRidkyText a(Abc);
         TRidkyText b(Xyz);
         a = std::move(b);
         return a;
       },
       Xyz},
      {"move of empty over text",
       [] {
         TRidkyText a(Abc);
         a = TRidkyText();
         return a;
       },
       QString()},
      {"cleared",
       [] {
         TRidkyText a(Abc);
         a.clear();
         return a;
       },
       QString()},
  };
  for (const auto& c : cases) {
    const TRidkyText t = c.udelej();
    EXPECT_EQ(t.isEmpty(), c.cekany.isEmpty()) << c.nazev;
    EXPECT_EQ(t.Hodnota(), c.cekany) << c.nazev;
    const QString& jakoText = t;
    EXPECT_EQ(jakoText, c.cekany) << c.nazev;
    EXPECT_TRUE(t == c.cekany) << c.nazev;
    // With the QString on the left, another comparison may be chosen, so this order is checked
    // too.
    EXPECT_TRUE(c.cekany == t) << c.nazev;
    EXPECT_TRUE(t == TRidkyText(c.cekany)) << c.nazev;
    // Catches a comparison that holds for everything.
    EXPECT_FALSE(t == QStringLiteral("jiny")) << c.nazev;
  }
}
