/*
 * Builds the main window without showing it and checks its title, then loads a language file that
 * holds only a few keys. Texts named in the file must change, and those it leaves out must get
 * their built-in wording. The program folder and the message texts are global, so the second test
 * puts both back at the end.
 */
#include "app/hlavni/Unit1.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "model/Slozky.h"
#include "model/Zprava.h"
#include "tests/app/SouborJazyka.h"

TEST(Form1, TitleIsEditionAndVersion) {
  TForm1 okno;
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Lyzotrak 2.14"));
}

TEST(Form1, NactiJazykAppliesDefaultLanguageToNamesCaptionsAndTexts) {
  QTemporaryDir slozka;
  ASSERT_TRUE(slozka.isValid());
  NastavSlozkuProgramu(slozka.path());
  ASSERT_TRUE(ZapisSouborJazyka(SlozkaJazyku() + QStringLiteral("Česky.ini"),
                                {
                                    QStringLiteral("[Form1]"),
                                    QStringLiteral("Form1=Jiný titulek"),
                                    QStringLiteral("[NazevTypuMista]"),
                                    QStringLiteral("0=Křižovatka"),
                                    QStringLiteral("[FZprava]"),
                                    QStringLiteral("Info=Oznámení"),
                                    QStringLiteral("[FAdmin]"),
                                    QStringLiteral("OdstranitMisto=Smazat místo?"),
                                }));
  // Loading a language overwrites this global, so a copy is kept for the tests that follow.
  const TFZprava puvodni = FZprava;
  TForm1 okno;
  // Empty before the load, which shows that the built-in name found later was filled in by the
  // load.
  EXPECT_TRUE(okno.NazvyKonstant.Nazev(TTabulkaNazvu::NazevTypuMista, 1).isEmpty());

  okno.NactiJazyk();

  // The file does offer another title under Form1, but the window keeps its own.
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Lyzotrak 2.14"));
  EXPECT_EQ(okno.NazvyKonstant.Nazev(TTabulkaNazvu::NazevTypuMista, 0),
            QStringLiteral("Křižovatka"));
  // The file names only key 0, so index 1 falls back to the built-in name.
  EXPECT_EQ(okno.NazvyKonstant.Nazev(TTabulkaNazvu::NazevTypuMista, 1),
            TNazvyKonstant::VestavenyNazev(TTabulkaNazvu::NazevTypuMista, 1));
  EXPECT_EQ(FZprava.TitulekInformace, QStringLiteral("Oznámení"));
  EXPECT_EQ(okno.TextyAdmin.OdstranitMisto, QStringLiteral("Smazat místo?"));
  EXPECT_EQ(okno.TextyAdmin.OdstranitCestu, TTextyAdmin().OdstranitCestu);
  FZprava = puvodni;
  NastavSlozkuProgramu(QString());
}
