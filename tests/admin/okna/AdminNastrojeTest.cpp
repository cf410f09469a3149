/*
 * Presses the panel's hidden tool buttons over a disposable copy of the area and checks what they
 * report. The tools alter the area in memory, so the panel and the area are rebuilt together
 * before each case. Their outcome travels in Zmeneno, ZavritTrasu and SmazanaMista, which the
 * panel also hands back as the result of Otevri when it closes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

#include "admin/okna/Admin.h"
#include "admin/okna/AdminRadky.h"
#include "model/ScenarZprav.h"
#include "model/Zprava.h"
#include "model/oblast/Stat.h"
#include "tests/app/ModalniOkna.h"
#include "tests/route/KopieVzoroveOblasti.h"

namespace {

// The panel over a fresh copy of sample area 110, its lists filled as the main window fills
// them.
class AdminNastroje : public ::testing::Test {
 protected:
  void SetUp() override { Otevri(); }
  void TearDown() override {
    Zavri();
    // Puts a default message object back, so that no scripted answer reaches the next test.
    FZprava = TFZprava();
  }

  // The sample lies north of the cutting limit; one place of it is moved south.
  void Otevri() {
    vzor = std::make_unique<TVzorovaOblast>();
    Prvky(vzor->oblast.Uzly).first()->Sirka = 50.5;
    FAdmin = new TFAdmin;
    FAdmin->Oblast = &vzor->oblast;
    FAdmin->Stat = &stat;
    FAdmin->Nazvy = TNazvyKonstant::Vestavene();
    FAdmin->NaplnMista({}, nullptr, 30);
    FAdmin->NaplnCesty({}, {}, nullptr, 50);
    FAdmin->NaplnObjekty({}, nullptr, 20);
  }
  // The panel goes first, because it and its rows hold plain pointers into the area.
  void Zavri() {
    delete FAdmin;
    FAdmin = nullptr;
    vzor.reset();
  }

  // Every row of the three lists names a thing the area still holds.
  void OverRadky(const char* nastroj) {
    // The pointers in the rows are only looked up in sets of the area's current ones. A row left
    // behind by a deletion is thus found without touching the freed object.
    TOblast& o = vzor->oblast;
    const QList<TUzel*> uzly = Prvky(o.Uzly);
    const QList<THrana*> hrany = Prvky(o.Hrany);
    const QList<TEntita*> entity = Prvky(o.Entity);
    const QSet<TUzel*> mista(uzly.begin(), uzly.end());
    const QSet<THrana*> cesty(hrany.begin(), hrany.end());
    const QSet<TEntita*> objekty(entity.begin(), entity.end());
    for (int i = 0; i < FAdmin->LVUzly->topLevelItemCount(); ++i)
      EXPECT_TRUE(mista.contains(VecRadku<TUzel>(FAdmin->LVUzly->topLevelItem(i)))) << nastroj;
    for (int i = 0; i < FAdmin->LVHrany->topLevelItemCount(); ++i)
      EXPECT_TRUE(cesty.contains(VecRadku<THrana>(FAdmin->LVHrany->topLevelItem(i)))) << nastroj;
    for (int i = 0; i < FAdmin->LVEntity->topLevelItemCount(); ++i)
      EXPECT_TRUE(objekty.contains(VecRadku<TEntita>(FAdmin->LVEntity->topLevelItem(i))))
          << nastroj;
  }

  TSlozkaTestu slozka;
  std::unique_ptr<TVzorovaOblast> vzor;
  TStat stat;
};

TEST_F(AdminNastroje, HiddenButtonsMarkTheChangeAndReportWhatTheyDeleted) {
  struct Case {
    // A pointer to member, not to a button: each round makes a new panel, and a plain pointer
    // would be left pointing into the deleted one.
    QPushButton* TFAdmin::*tlacitko;
    const char* titulek;
    bool maze;  // deletes places and paths the route may hold
  };
  const Case cases[] = {
      {&TFAdmin::Button1, "Odstraň vše", true}, {&TFAdmin::Button2, "Nastav už", false},
      {&TFAdmin::Button3, "Nastav", false},     {&TFAdmin::Button4, "Ořízni", true},
      {&TFAdmin::Button5, "Přihrej", false},    {&TFAdmin::Button6, "Pozn -> Číslo", false},
      {&TFAdmin::Button7, "Posuň", false},      {&TFAdmin::Button8, "Rozšiř", false},
      {&TFAdmin::Button9, "Media fix", false},
  };
  for (const auto& c : cases) {
    // Every tool starts from the unaltered sample and cleared flags; otherwise the deletions of
    // one would count against the next.
    Zavri();
    Otevri();
    QPushButton* tlacitko = FAdmin->*c.tlacitko;
    EXPECT_EQ(tlacitko->text(), QString::fromUtf8(c.titulek));
    // Asks whether the button would show if the panel did, which tells a hidden button from one
    // whose panel is merely not open.
    EXPECT_FALSE(tlacitko->isVisibleTo(FAdmin)) << c.titulek;
    const qint32 mist = vzor->oblast.Uzly.Pocet();
    TScenarZprav scenar(FZprava);
    // Qt lets a hidden button be clicked from code as long as it is enabled.
    tlacitko->click();
    EXPECT_TRUE(scenar.Dotazy().isEmpty()) << c.titulek;
    EXPECT_TRUE(FAdmin->Zmeneno) << c.titulek;
    EXPECT_TRUE(vzor->oblast.Zmenena) << c.titulek;
    EXPECT_EQ(FAdmin->ZavritTrasu, c.maze) << c.titulek;
    // A tool may also add places, which would make the difference negative; only a loss has to be
    // matched by the list. With 400 places before and 390 after, ten must be reported.
    EXPECT_EQ(FAdmin->SmazanaMista.size(), std::max(0, mist - vzor->oblast.Uzly.Pocet()))
        << c.titulek;
    if (c.maze) {
      EXPECT_GT(FAdmin->SmazanaMista.size(), 0) << c.titulek;
    }
    OverRadky(c.titulek);
  }
  EXPECT_FALSE(FAdmin->EMaska->isVisibleTo(FAdmin));
  EXPECT_EQ(FAdmin->EMaska->text(), QString::fromUtf8("Trasa č. #"));
  EXPECT_EQ(FAdmin->Label1->text(), QStringLiteral("Maska"));
}

TEST_F(AdminNastroje, TheResultOfThePanelTellsTheMainWindowToCloseTheRoute) {
  // Button4 deletes places and Button7 only alters the area, so the first must ask for the route
  // to be closed and the second must not.
  for (const bool orizni : {true, false}) {
    Zavri();
    Otevri();
    // Otevri returns only after the panel is closed, so its result is carried out of the watched
    // call in a local variable.
    const TVysledekAdministrace vysledek = [&] {
      TVysledekAdministrace v;
      ObsluzOkna([&] { v = FAdmin->Otevri(TNazvyKonstant::Vestavene()); },
                 [&](QDialog&) {
                   (orizni ? FAdmin->Button4 : FAdmin->Button7)->click();
                   // Without this click the panel would stay open and Otevri would not return.
                   FAdmin->BZavrit->click();
                 });
      return v;
    }();
    EXPECT_TRUE(vysledek.Zmeneno);
    EXPECT_EQ(vysledek.ZavritTrasu, orizni);
    EXPECT_EQ(vysledek.SmazanaMista.isEmpty(), !orizni);
  }
}

TEST_F(AdminNastroje, AMergeThatCannotBeDoneIsShownAndChangesNothing) {
  // Only the file on disk is removed; the area in memory stays whole, so the counts below can
  // still be compared.
  ASSERT_TRUE(QFile::remove(SouborOblasti(".obl")));
  const qint32 mist = vzor->oblast.Uzly.Pocet();
  TScenarZprav scenar(FZprava);
  FAdmin->Button5->click();
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_TRUE(scenar.Dotazy()[0].Text.contains(QStringLiteral("110")))
      << scenar.Dotazy()[0].Text.toStdString();
  EXPECT_FALSE(FAdmin->Zmeneno);
  EXPECT_FALSE(vzor->oblast.Zmenena);
  EXPECT_EQ(vzor->oblast.Uzly.Pocet(), mist);
}

TEST_F(AdminNastroje, RouteNumbersTakeTheMaskTypedAndThePathRowsFollow) {
  THrana* h = Prvky(vzor->oblast.Hrany).first();
  // With the mask "Okruh #" the text gives up its numbers: "Okruh 12, 7" becomes "12 7" in Text13
  // with the comma gone, and Text is left empty.
  h->Text = QStringLiteral("Okruh 12, 7");
  h->Text13.clear();
  FAdmin->EMaska->setText(QStringLiteral("Okruh #"));
  FAdmin->Button6->click();
  EXPECT_EQ(h->Text, QString());
  EXPECT_EQ(h->Text13, QStringLiteral("12 7"));
  EXPECT_EQ(FAdmin->LVHrany->topLevelItemCount(), vzor->oblast.Hrany.Pocet());
}

}  // namespace
