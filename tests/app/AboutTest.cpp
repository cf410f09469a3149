#include "app/About.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "model/HlavickaOblasti.h"
#include "model/Hlavicky.h"

namespace {

THlavickaOblasti* Hlavicka(qint32 id, const QString& nazev) {
  auto* h = new THlavickaOblasti;
  h->Id = id;
  h->Jmeno = nazev;
  h->Text3 = QStringLiteral("Správce ") + nazev;
  h->Text4 = nazev + QStringLiteral("@example.org");
  return h;
}

TEST(About, CreditsListTheAuthorThenEveryAreaWithAnIdOtherThanZero) {
  struct Case {
    const char* nazev;
    QList<std::pair<qint32, QString>> oblasti;
    QStringList konec;  // the lines after the author's four
  } const cases[] = {
      {"no areas", {}, {}},
      {"two areas",
       {{110, "Krkonoše"}, {111, "Jizerky"}},
       {"Krkonoše", "Správce Krkonoše", "(Krkonoše@example.org)", "---", "Jizerky",
        "Správce Jizerky", "(Jizerky@example.org)"}},
      {"an area with id 0 is left out",
       {{0, "Test"}, {111, "Jizerky"}},
       {"Jizerky", "Správce Jizerky", "(Jizerky@example.org)"}},
      {"a last header with id 0 leaves the separator",
       {{110, "Krkonoše"}, {0, "Test"}},
       {"Krkonoše", "Správce Krkonoše", "(Krkonoše@example.org)", "---"}},
  };
  TFAbout okno;
  for (const auto& c : cases) {
    THlavicky hlavicky(true);
    for (const auto& [id, nazev] : c.oblasti) hlavicky.Pridej(Hlavicka(id, nazev));
    okno.NaplnTym(&hlavicky);
    const QStringList radky = okno.MVyplatniListina->toPlainText().split(u'\n');
    ASSERT_GE(radky.size(), 4) << c.nazev;
    EXPECT_EQ(radky[0], QStringLiteral("Program")) << c.nazev;
    EXPECT_EQ(radky[3], QStringLiteral("---")) << c.nazev;
    EXPECT_EQ(radky.mid(4), c.konec) << c.nazev;
  }
}

}  // namespace
