/*
 * Drives the dialog that checks an area and lists its findings, on a copy of the sample area.
 * Zkontroluj opens it, clicks the check and hands over to the test's step, which reads columns,
 * sorts or double-clicks a row. A double click on a finding about a place opens the place editor
 * from within the running dialog, and a change made there turns the dialog's answer into true. The
 * dialogs are reached through global pointers, so the fixture creates them for each test and
 * clears them afterwards.
 */
#include "admin/okna/Kontrolor.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

#include "admin/okna/Cesta.h"
#include "admin/okna/Media.h"
#include "admin/okna/Misto.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Stat.h"
#include "model/trasa/Trasa.h"
#include "tests/route/KopieVzoroveOblasti.h"
#include "tests/route/OknaPomucky.h"

namespace {

class Kontrolor : public ::testing::Test {
 protected:
  // The editors are created along with the dialog, because a double click on a finding reaches
  // them through these globals.
  void SetUp() override {
    FKontrolor = new TFKontrolor;
    FMisto = new TFMisto;
    FCesta = new TFCesta;
    FMedia = new TFMedia;
  }
  // Runs before the fixture's members are destroyed, so the dialogs go before the area and the
  // country they were shown with.
  void TearDown() override {
    for (QWidget* okno : std::initializer_list<QWidget*>{FKontrolor, FMisto, FCesta, FMedia})
      delete okno;
    FKontrolor = nullptr;
    FMisto = nullptr;
    FCesta = nullptr;
    FMedia = nullptr;
  }

  // Runs the check in the dialog, then the step; the dialog's answer.
  bool Zkontroluj(std::function<void()> krok) {
    return Spust(
        *FKontrolor,
        [krok] {
          // The list has to be filled first, or the step would find no rows.
          FKontrolor->BKontrola->click();
          krok();
        },
        [this] { return FKontrolor->Zobraz(&vzor.oblast, &stat, TNazvyKonstant::Vestavene()); });
  }

  QStringList Sloupec(int s) const {
    QStringList texty;
    for (int i = 0; i < FKontrolor->LVChyby->topLevelItemCount(); ++i)
      texty << FKontrolor->LVChyby->topLevelItem(i)->text(s);
    return texty;
  }

  // Selects the first row whose ID text begins so; false when there is none.
  static bool VyberRadek(const QString& zacatek) {
    for (int i = 0; i < FKontrolor->LVChyby->topLevelItemCount(); ++i) {
      QTreeWidgetItem* radek = FKontrolor->LVChyby->topLevelItem(i);
      if (!radek->text(0).startsWith(zacatek)) continue;
      FKontrolor->LVChyby->setCurrentItem(radek);
      return true;
    }
    return false;
  }

  TSlozkaTestu slozka;
  TVzorovaOblast vzor;
  TStat stat;
};

}  // namespace

TEST_F(Kontrolor, ListsTheFindingsOfTheCheckAndSortsByAClickedColumn) {
  // The same check run directly gives the expected rows; the dialog must show them in this order
  // until a column is clicked.
  const QList<TNalez> nalezy = KontrolujOblast(vzor.oblast, {}, nullptr);
  ASSERT_FALSE(nalezy.isEmpty());
  QStringList poradi, setridene, obracene;
  const bool vysledek = Zkontroluj([&] {
    poradi = Sloupec(0);
    FKontrolor->grab().save(QStringLiteral("/tmp/kontrolor.png"));
    // The first click on a column sorts it upwards, the second turns the order round. Both are
    // sent as header signals, which is how a real click arrives.
    emit FKontrolor->LVChyby->header()->sectionClicked(2);
    setridene = Sloupec(2);
    emit FKontrolor->LVChyby->header()->sectionClicked(2);
    obracene = Sloupec(2);
  });
  EXPECT_FALSE(vysledek);
  QStringList ocekavane;
  for (const auto& n : nalezy) ocekavane << n.Id;
  EXPECT_EQ(poradi, ocekavane);
  // Compared by locale because the texts are Czech; a plain comparison of character codes would
  // put accented letters after z.
  const auto vzestupne = [](const QString& a, const QString& b) {
    return QString::localeAwareCompare(a, b) < 0;
  };
  EXPECT_TRUE(std::is_sorted(setridene.begin(), setridene.end(), vzestupne));
  // Turned round so the same ascending test serves for the descending column, and rows with equal
  // texts still pass.
  std::reverse(obracene.begin(), obracene.end());
  EXPECT_TRUE(std::is_sorted(obracene.begin(), obracene.end(), vzestupne));
  EXPECT_EQ(obracene.size(), nalezy.size());
  EXPECT_EQ(FKontrolor->RazeniChyb.Sloupec, 2);
  EXPECT_FALSE(FKontrolor->RazeniChyb.Vzestupne);
}

TEST_F(Kontrolor, RouteAndSummaryRowsOpenNothing) {
  TTrasa* trasa = vzor.oblast.Trasy->Prvni();
  ASSERT_NE(trasa, nullptr);
  // Marks the route as incomplete, so the check has a finding whose row begins with "Trasa".
  trasa->Kompletni = false;
  bool radek = false;
  EXPECT_FALSE(Zkontroluj([&] {
    radek = VyberRadek(QStringLiteral("Trasa"));
    FKontrolor->LVChybyDblClick();
  }));
  EXPECT_TRUE(radek);
}

// A name changed in the editor opened from a finding puts the place back in name order.
TEST_F(Kontrolor, ARenamedPlaceReturnsTrueAndStaysInNameOrder) {
  bool radek = false, editor = false;
  TUzel* uzel = nullptr;
  const bool vysledek = Zkontroluj([&] {
    radek = VyberRadek(QString::fromUtf16(u"Místo"));
    // Queued before the double click, because that call doesn't return until the editor closes;
    // the timer fires inside the editor's own event loop.
    QTimer::singleShot(0, FMisto, [&] {
      editor = FMisto->isVisible();
      uzel = vzor.oblast.Uzly.Najdi(FMisto->EID->text().toInt());
      FMisto->ENazev->setText(QString::fromUtf16(u"Žžž konec"));
      FMisto->BOK->click();
      // If OK was refused the editor would stay open and the test would hang, so it is closed by
      // force.
      if (FMisto->isVisible()) FMisto->reject();
    });
    FKontrolor->LVChybyDblClick();
  });
  ASSERT_TRUE(radek);
  EXPECT_TRUE(editor);
  EXPECT_TRUE(vysledek);
  ASSERT_NE(uzel, nullptr);
  EXPECT_EQ(uzel->Jmeno, QString::fromUtf16(u"Žžž konec"));
  QStringList nazvy;
  for (const TUzel* u : Prvky(vzor.oblast.Uzly)) nazvy << u->Nazev();
  // The expected order comes from inserting the same places by name into a fresh list. Names are
  // compared rather than pointers, so places with equal names may stand either way round.
  TUkazateleNaUzly znovu;
  QList<TUzel*> mista;
  for (TUzel* u : Prvky(vzor.oblast.Uzly)) mista << u;
  znovu.VlozVsePodleNazvu(mista);
  QStringList setridene;
  for (const TUzel* u : Prvky(znovu)) setridene << u->Nazev();
  EXPECT_EQ(nazvy, setridene);
}
