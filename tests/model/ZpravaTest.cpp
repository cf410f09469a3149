/*
 * Covers TFZprava::Zobraz, which builds a TDotaz from a text, an icon kind and a button set,
 * passes it to the current answerer and returns the result. A TScenarZprav acts as that answerer
 * for as long as it lives: it records each query and hands out prepared answers in order. The
 * tests therefore look either at the recorded query or at the returned number, and one runs with
 * no answerer at all.
 */
#include "model/Zprava.h"

#include <gtest/gtest.h>

#include "model/ScenarZprav.h"

namespace {

QStringList Popisy(const TDotaz& dotaz) {
  QStringList popisy;
  for (const auto& t : dotaz.Tlacitka) popisy.append(t.Popis);
  return popisy;
}

QList<int> Vysledky(const TDotaz& dotaz) {
  QList<int> vysledky;
  for (const auto& t : dotaz.Tlacitka) vysledky.append(t.Vysledek);
  return vysledky;
}

}  // namespace

TEST(FZprava, ButtonSetsGiveTheirButtonsCancelAndPreset) {
  struct Case {
    int sada;
    QStringList popisy;
    QList<int> vysledky;
    int zruseni;
    int predvolba;
  };
  // A button's result is not its position: "&Vse" stands third but gives 3, since 2 belongs to
  // "&Storno". Within each set the cancel value and the preset agree: "&Storno" where there is
  // one, otherwise "&Ne", or the lone "&OK".
  const Case cases[] = {
      {TFZprava::TlacitkaOK, {"&OK"}, {0}, 0, 0},
      {TFZprava::TlacitkaAnoNeStorno, {"&Ano", "&Ne", "&Storno"}, {0, 1, 2}, 2, 2},
      {TFZprava::TlacitkaAnoNe, {"&Ano", "&Ne"}, {0, 1}, 1, 1},
      {TFZprava::TlacitkaAnoNeVse, {"&Ano", "&Ne", "&Vse"}, {0, 1, 3}, 1, 1},
  };
  for (const auto& c : cases) {
    TFZprava zprava;
    TScenarZprav scenar(zprava);
    zprava.Zobraz("text", TFZprava::IkonaDotaz, c.sada);
    ASSERT_EQ(scenar.Dotazy().size(), 1);
    const TDotaz& d = scenar.Dotazy()[0];
    EXPECT_EQ(Popisy(d), c.popisy) << c.sada;
    EXPECT_EQ(Vysledky(d), c.vysledky) << c.sada;
    EXPECT_EQ(d.Zruseni, c.zruseni) << c.sada;
    EXPECT_EQ(d.Predvolba, c.predvolba) << c.sada;
  }
}

TEST(FZprava, ReturnsTheAnswerOnlyWhenOneOfItsButtonsGivesIt) {
  struct Case {
    int sada;
    int odpoved;
    int vysledek;
  };
  // An answer is checked against the results of the buttons shown, not against their number. With
  // "&Ano", "&Ne" and "&Vse" the answer 3 passes, but 2 belongs to no button and becomes the
  // cancel value 1.
  const Case cases[] = {
      {TFZprava::TlacitkaOK, 0, 0},          {TFZprava::TlacitkaOK, 1, 0},
      {TFZprava::TlacitkaAnoNeStorno, 0, 0}, {TFZprava::TlacitkaAnoNeStorno, 1, 1},
      {TFZprava::TlacitkaAnoNeStorno, 2, 2}, {TFZprava::TlacitkaAnoNeStorno, 3, 2},
      {TFZprava::TlacitkaAnoNe, 0, 0},       {TFZprava::TlacitkaAnoNe, 1, 1},
      {TFZprava::TlacitkaAnoNe, 2, 1},       {TFZprava::TlacitkaAnoNeVse, 0, 0},
      {TFZprava::TlacitkaAnoNeVse, 1, 1},    {TFZprava::TlacitkaAnoNeVse, 3, 3},
      {TFZprava::TlacitkaAnoNeVse, 2, 1},    {TFZprava::TlacitkaAnoNeVse, -1, 1},
  };
  for (const auto& c : cases) {
    TFZprava zprava;
    TScenarZprav scenar(zprava, {c.odpoved});
    EXPECT_EQ(zprava.Zobraz("text", TFZprava::IkonaDotaz, c.sada), c.vysledek)
        << c.sada << " " << c.odpoved;
  }
}

TEST(FZprava, IconKindsGiveCaptionAndIcon) {
  struct Case {
    int ikona;
    const char* titulek;
    const char* znak;
    quint32 barva;
    quint32 barvaZnaku;
  };
  const Case cases[] = {
      {TFZprava::IkonaDotaz, "Dotaz", "?", 0xFFFFFF, 0xFF0000},
      {TFZprava::IkonaVarovani, "Varování", "!", 0x00FFFF, 0x000000},
      {TFZprava::IkonaChyba, "Chyba", "X", 0x000080, 0xFFFFFF},
      {TFZprava::IkonaInfo, "Informace", "i", 0xFF0000, 0xFFFFFF},
  };
  for (const auto& c : cases) {
    TFZprava zprava;
    TScenarZprav scenar(zprava);
    zprava.Zobraz("text", c.ikona, TFZprava::TlacitkaOK);
    const TDotaz& d = scenar.Dotazy()[0];
    EXPECT_EQ(d.Titulek, QString::fromUtf8(c.titulek));
    EXPECT_EQ(d.ZnakIkony, c.znak);
    EXPECT_EQ(d.BarvaIkony, c.barva) << c.ikona;
    EXPECT_EQ(d.BarvaZnaku, c.barvaZnaku) << c.ikona;
  }
}

TEST(FZprava, TranslatedCaptionsAreUsedAtTheCall) {
  // The captions are set on an existing box, so Zobraz has to read them when it is called and not
  // keep copies from construction.
  TFZprava zprava;
  zprava.TitulekDotazu = "Question";
  zprava.TitulekVarovani = "Warning";
  zprava.TitulekChyby = "Error";
  zprava.TitulekInformace = "Information";
  TScenarZprav scenar(zprava);
  // Relies on the icon kinds being 0 to 3 in the order question, warning, error, information, the
  // same order as the expected captions.
  for (int ikona = 0; ikona < 4; ++ikona) zprava.Zobraz("text", ikona, TFZprava::TlacitkaOK);
  QStringList titulky;
  for (const auto& d : scenar.Dotazy()) titulky.append(d.Titulek);
  EXPECT_EQ(titulky, (QStringList{"Question", "Warning", "Error", "Information"}));
}

TEST(FZprava, TextPassesUnchanged) {
  // A placeholder sign, markup, an ampersand, an empty text and a line break must all reach the
  // query as they are.
  const QString texty[] = {"#", "Soubor # nelze otevřít.", "<b>a & b</b>", "", "řádek\nřádek"};
  for (const auto& text : texty) {
    TFZprava zprava;
    TScenarZprav scenar(zprava);
    zprava.Zobraz(text, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
    EXPECT_EQ(scenar.Dotazy()[0].Text, text);
  }
}

TEST(FZprava, OutOfRangeKindsKeepThePreviousCall) {
  TFZprava zprava;
  // The two 9s match no button, so the first and last calls return the cancel value of the set
  // then in force: OK at first, Ne once the three-button set has been kept.
  TScenarZprav scenar(zprava, {9, TFZprava::Ne, TFZprava::Vse, 9});
  // The first call has nothing to keep: the box's own caption and a single "&OK".
  EXPECT_EQ(zprava.Zobraz("a", 7, 7), TFZprava::OK);
  // The only call with valid kinds. Its icon and buttons are the ones the next two calls keep.
  EXPECT_EQ(zprava.Zobraz("b", TFZprava::IkonaVarovani, TFZprava::TlacitkaAnoNeVse), TFZprava::Ne);
  // The kept set still gives 3 for "&Vse", and its own preset rather than the last answer.
  EXPECT_EQ(zprava.Zobraz("c", -1, 4), TFZprava::Vse);
  EXPECT_EQ(zprava.Zobraz("d", 4, -2), TFZprava::Ne);

  const auto& d = scenar.Dotazy();
  ASSERT_EQ(d.size(), 4);
  EXPECT_EQ(d[0].Titulek, "FZprava");
  EXPECT_EQ(d[0].ZnakIkony, "X");
  EXPECT_EQ(Popisy(d[0]), QStringList{"&OK"});
  // Only the icon and the button set carry over from the earlier call; the text is that of the
  // current one.
  EXPECT_EQ(d[2].Text, "c");
  EXPECT_EQ(d[2].Titulek, QString::fromUtf8("Varování"));
  EXPECT_EQ(d[2].ZnakIkony, "!");
  EXPECT_EQ(Popisy(d[3]), (QStringList{"&Ano", "&Ne", "&Vse"}));
}

TEST(FZprava, WithoutAnswererTheBoxGivesItsPreset) {
  struct Case {
    int sada;
    int vysledek;
  };
  // With nobody to ask, the result is the set's preset, so code that shows a box without an
  // answerer gets the refusing answer wherever the set has one.
  const Case cases[] = {
      {TFZprava::TlacitkaOK, TFZprava::OK},
      {TFZprava::TlacitkaAnoNeStorno, TFZprava::Storno},
      {TFZprava::TlacitkaAnoNe, TFZprava::Ne},
      {TFZprava::TlacitkaAnoNeVse, TFZprava::Ne},
  };
  for (const auto& c : cases) {
    TFZprava zprava;
    EXPECT_EQ(zprava.Zobraz("text", TFZprava::IkonaDotaz, c.sada), c.vysledek);
  }
}

TEST(ScenarZprav, AnswersInOrderThenClosesAndRestoresThePreviousAnswerer) {
  TFZprava zprava;
  int vnejsi = 0;
  // The comma expression counts the call and then answers Ano, so the counter tells whether this
  // outer answerer was asked.
  zprava.NastavOdpovidace([&](const TDotaz&) { return ++vnejsi, TFZprava::Ano; });
  {
    // The scenario takes over on construction and starts with one answer. The one added below
    // queues behind it, and the third query finds none left and is closed, which gives Storno.
    TScenarZprav scenar(zprava, {TFZprava::Ne});
    scenar.Pridej(TFZprava::Ano);
    EXPECT_EQ(zprava.Zobraz("1", TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNeStorno),
              TFZprava::Ne);
    EXPECT_EQ(zprava.Zobraz("2", TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNeStorno),
              TFZprava::Ano);
    EXPECT_EQ(zprava.Zobraz("3", TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNeStorno),
              TFZprava::Storno);
    ASSERT_EQ(scenar.Dotazy().size(), 3);
    EXPECT_EQ(scenar.Dotazy()[2].Text, "3");
  }
  // The end of the block has put the outer answerer back. A count of 1 shows that it was not asked
  // while the scenario was alive.
  EXPECT_EQ(zprava.Zobraz("4", TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe), TFZprava::Ano);
  EXPECT_EQ(vnejsi, 1);
}
