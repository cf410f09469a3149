/*
 * Checks how the list of key places, LVPruchoziMista, is filled, reordered and emptied, and how
 * the buttons and the searched route follow it. Places are added through the fixture's Pridej, and
 * the resulting order is read back by KlicovaMista as a list of names. Several tests run tables of
 * steps kept as functions; in some each step builds on the state left by the one before, in others
 * the list is reset for each case. With FNast->TrasaOkamzite set, adding and removing key places
 * also searches the route at once, while moving them does not.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "komponenty/PolozkyMist.h"
#include "tests/app/OblastVOkne.h"

namespace {

using KlicovaMistaTrasy = OblastVOkne;

// Three places of the sample area, each with paths, as a place without any would be refused. The
// names are UTF-8 and go through N before they are compared with texts of the form.
const char* const A = "Bouda na Lomu";
const char* const B = "Dolní jez";
const char* const C = "Chata pod Smrkem";

QString N(const char* nazev) { return QString::fromUtf8(nazev); }

// Gives null for an index outside the list, so callers have to be sure that the key place is
// there.
QTreeWidgetItem* Klicove(int i) { return Form1->LVPruchoziMista->topLevelItem(i); }

void Vyber(int i) { Form1->LVPruchoziMista->setCurrentItem(Klicove(i)); }

// The point is in viewport coordinates, the same as the drop position handed to
// LVPruchoziMistaDragDrop.
QPoint NaPolozce(int i) { return Form1->LVPruchoziMista->visualItemRect(Klicove(i)).center(); }

// A viewport pixel under the last key place, where no item lies.
QPoint PodPosledni() {
  // Needs at least one key place to measure from. A last row whose bottom is at 50 gives a point
  // at height 55, in line with the row's middle.
  const QTreeWidget* seznam = Form1->LVPruchoziMista;
  const QRect posledni = seznam->visualItemRect(Klicove(seznam->topLevelItemCount() - 1));
  return {posledni.center().x(), posledni.bottom() + 5};
}

// A node made on its own has no paths, so no route could pass through it. Both it and a null place
// must leave the list empty and the command for a new route disabled.
TEST_F(KlicovaMistaTrasy, PlaceWithoutAnyPathIsRefused) {
  TUzel samotne;
  samotne.Jmeno = QStringLiteral("Samota");
  Form1->PridejMistoDoTrasy(0, &samotne);
  Form1->PridejMistoDoTrasy(0, nullptr);
  EXPECT_EQ(Form1->LVPruchoziMista->topLevelItemCount(), 0);
  EXPECT_FALSE(Form1->MNovaTrasa->isEnabled());
}

TEST_F(KlicovaMistaTrasy, KeyPlaceShowsItsPlaceAndItsKind) {
  Pridej(A);
  const QTreeWidgetItem* polozka = Klicove(0);
  ASSERT_NE(polozka, nullptr);
  EXPECT_EQ(UzelPolozky(polozka), Misto(A));
  EXPECT_EQ(polozka->text(0), N(A));
  // The two pictures are brought to one format first, since QImage treats different formats as
  // unequal even when the pixels match.
  EXPECT_EQ(
      polozka->icon(0).pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32),
      Form1->ILItinerar.Ikony[Misto(A)->Druh].toImage().convertToFormat(QImage::Format_ARGB32));
  EXPECT_TRUE(polozka->isSelected());
  EXPECT_TRUE(Form1->MNovaTrasa->isEnabled());
}

TEST_F(KlicovaMistaTrasy, PlaceGoesAfterTheSelectedKeyPlaceOrAtTheEnd) {
  Pridej(A);
  Pridej(B);
  // Selecting the first key place moves the point of insertion: C lands behind A and gives A, C,
  // B. With the selection cleared, the next place goes to the end, and the same place may stand in
  // the list twice.
  Vyber(0);
  Pridej(C);
  EXPECT_EQ(KlicovaMista(), (QStringList{N(A), N(C), N(B)}));
  Form1->LVPruchoziMista->clearSelection();
  Pridej(A);
  EXPECT_EQ(KlicovaMista(), (QStringList{N(A), N(C), N(B), N(A)}));
  // The double click and the pop-up item add as the button does.
  Form1->LVPruchoziMista->clearSelection();
  Form1->LVMista->setCurrentItem(RadekMista(B));
  // The signal is emitted directly in place of a real double click. It adds B at the end, as
  // nothing is selected, and the pop-up item then adds B once more, so duplicates next to each
  // other are accepted too.
  emit Form1->LVMista->itemDoubleClicked(RadekMista(B), 0);
  Form1->PopUpMista->findChild<QAction*>(QStringLiteral("Pidatmstodotrasy1"))->trigger();
  EXPECT_EQ(KlicovaMista(), (QStringList{N(A), N(C), N(B), N(A), N(B), N(B)}));
}

// The steps build on each other, so their order must not change. Searching needs two key places,
// moving needs exactly one selected with a neighbour on that side, and removing needs any
// selection. With both selected, the two move buttons are therefore off while removal stays
// possible.
TEST_F(KlicovaMistaTrasy, ButtonsFollowTheKeyPlacesAndTheSelection) {
  struct Case {
    const char* nazev;
    std::function<void()> krok;
    bool hledat, pred, za, smazat;
  } const cases[] = {
      {"one key place", [] { Pridej(A); }, false, false, false, true},
      {"the second, selected last", [] { Pridej(B); }, true, true, false, true},
      {"the first selected", [] { Vyber(0); }, true, false, true, true},
      {"both selected", [] { Form1->LVPruchoziMista->selectAll(); }, true, false, false, true},
      {"none selected", [] { Form1->LVPruchoziMista->clearSelection(); }, true, false, false,
       false},
  };
  for (const auto& c : cases) {
    c.krok();
    EXPECT_EQ(Form1->BNajdiTrasu->isEnabled(), c.hledat) << c.nazev;
    EXPECT_EQ(Form1->BPruchoziPred->isEnabled(), c.pred) << c.nazev;
    EXPECT_EQ(Form1->BPruchoziZa->isEnabled(), c.za) << c.nazev;
    EXPECT_EQ(Form1->BPruchoziSmaz->isEnabled(), c.smazat) << c.nazev;
  }
}

TEST_F(KlicovaMistaTrasy, KeyPlacesMoveByButtonsAndByDragging) {
  struct Case {
    const char* nazev;
    std::function<void()> krok;
    QStringList poradi;
    QString vybrana;
  } const cases[] = {
      {"the middle one earlier",
       [] {
         Vyber(1);
         Form1->BPruchoziPredClick();
       },
       {N(B), N(A), N(C)},
       N(B)},
      {"the middle one later",
       [] {
         Vyber(1);
         Form1->BPruchoziZaClick();
       },
       {N(A), N(C), N(B)},
       N(B)},
      {"the first dragged onto the third goes last",
       [] {
         // A dragged key place ends at the index of the one it is dropped on. A taken from index 0
         // and dropped on index 2 gives B, C, A; the next case goes the other way, from 2 to 0,
         // and gives C, A, B.
         Vyber(0);
         Form1->LVPruchoziMistaDragDrop(Form1->LVPruchoziMista, NaPolozce(2));
       },
       {N(B), N(C), N(A)},
       N(A)},
      {"the third dragged onto the first goes first",
       [] {
         Vyber(2);
         Form1->LVPruchoziMistaDragDrop(Form1->LVPruchoziMista, NaPolozce(0));
       },
       {N(C), N(A), N(B)},
       N(C)},
      {"a key place dropped where no item lies stays",
       [] {
         // With no item under the pointer there is no target index, so the order stays as it was.
         Vyber(0);
         Form1->LVPruchoziMistaDragDrop(Form1->LVPruchoziMista, PodPosledni());
       },
       {N(A), N(B), N(C)},
       N(A)},
      {"a place dropped on a key place goes after it",
       [] {
         Form1->LVMista->setCurrentItem(RadekMista(C));
         Form1->LVPruchoziMistaDragDrop(Form1->LVMista, NaPolozce(0));
       },
       {N(A), N(C), N(B), N(C)},
       N(C)},
      {"a place dropped under the last key place goes first",
       [] {
         // A place from the place list behaves differently from a key place here: without an item
         // under the pointer it is inserted at the front. Dropped on an item, as in the case
         // before, it goes behind it.
         Form1->LVMista->setCurrentItem(RadekMista(C));
         Form1->LVPruchoziMistaDragDrop(Form1->LVMista, PodPosledni());
       },
       {N(C), N(A), N(B), N(C)},
       N(C)},
  };
  // Immediate search gives every case a route as soon as the second place is added, so
  // Form1->Trasa can be read below without pressing the button.
  FNast->TrasaOkamzite = true;
  for (const auto& c : cases) {
    // Each case starts again from A, B, C. Closing the route clears what the previous case left,
    // including a fourth key place.
    Form1->ZavriTrasu(true);
    for (const char* m : {A, B, C}) Pridej(m);
    const QList<qint32> trasa = IdMist(*Form1->Trasa);
    c.krok();
    EXPECT_EQ(KlicovaMista(), c.poradi) << c.nazev;
    const QList<QTreeWidgetItem*> vybrane = Form1->LVPruchoziMista->selectedItems();
    ASSERT_EQ(vybrane.size(), 1) << c.nazev;
    EXPECT_EQ(vybrane[0]->text(0), c.vybrana) << c.nazev;
    // Only adding and removing search again.
    if (c.poradi.size() == 3) {
      EXPECT_EQ(IdMist(*Form1->Trasa), trasa) << c.nazev;
    }
  }
  // Only the place list and the key place list itself are accepted as sources of a drag; another
  // list of the form or no source at all is turned down.
  EXPECT_TRUE(Form1->LVPruchoziMistaDragOver(Form1->LVMista));
  EXPECT_TRUE(Form1->LVPruchoziMistaDragOver(Form1->LVPruchoziMista));
  EXPECT_FALSE(Form1->LVPruchoziMistaDragOver(Form1->LVItinerar));
  EXPECT_FALSE(Form1->LVPruchoziMistaDragOver(nullptr));
}

// The steps run in order on one list, from one place up to three and back down to one. An empty
// trasa in a case stands for no route at all, which is what a single key place must lead to.
TEST_F(KlicovaMistaTrasy, AutomaticSearchFollowsAddingAndRemoving) {
  FNast->TrasaOkamzite = true;
  struct Case {
    const char* nazev;
    std::function<void()> krok;
    QStringList klicova;
    QList<const char*> trasa;  // the key places of the route searched; none: no route
  } const cases[] = {
      {"one key place", [] { Pridej(A); }, {N(A)}, {}},
      {"the second searches at once", [] { Pridej(B); }, {N(A), N(B)}, {A, B}},
      {"the third too", [] { Pridej(C); }, {N(A), N(B), N(C)}, {A, B, C}},
      {"removed by the Delete key: searched again",
       [] {
         Vyber(1);
         QTest::keyClick(Form1->LVPruchoziMista, Qt::Key_Delete);
       },
       {N(A), N(C)},
       {A, C}},
      {"down to one: the route closes, the key place stays",
       [] {
         Vyber(0);
         Form1->BPruchoziSmaz->click();
       },
       {N(C)},
       {}},
  };
  for (const auto& c : cases) {
    c.krok();
    EXPECT_EQ(KlicovaMista(), c.klicova) << c.nazev;
    // This has to be an assertion, because the lines below use the route and may go on only when
    // it exists exactly where the case expects it.
    ASSERT_EQ(Form1->Trasa != nullptr, !c.trasa.isEmpty()) << c.nazev;
    EXPECT_EQ(Form1->PTrasa->isVisible(), !c.trasa.isEmpty()) << c.nazev;
    if (!Form1->Trasa) continue;
    // Only the two ends are compared, since a found route also passes through places between the
    // key places. After removing B from A, B, C the route must still run from A to C.
    QList<qint32> prvni;
    for (const char* m : c.trasa) prvni << Misto(m)->Id;
    const QList<TUzel*> mista = Form1->Trasa->VsechnyUzly();
    EXPECT_EQ(mista.first()->Id, prvni.first()) << c.nazev;
    EXPECT_EQ(mista.last()->Id, prvni.last()) << c.nazev;
  }
  // The remaining key place is selected, and "Nová trasa" stays for it.
  EXPECT_TRUE(Klicove(0)->isSelected());
  EXPECT_TRUE(Form1->MNovaTrasa->isEnabled());
}

// The new selection goes to the index of the first removed place, or to the last one if that index
// no longer exists. Removing 0 and 1 leaves C at index 0; removing 2 leaves A and B, so B is
// taken. Removing all leaves nothing selected, which the empty string stands for.
TEST_F(KlicovaMistaTrasy, RemovalSelectsTheKeyPlaceAtTheSameIndexOrTheLast) {
  struct Case {
    const char* nazev;
    QList<int> vybrane;
    QStringList zbyva;
    QString vybrana;
  } const cases[] = {
      {"the first of three", {0}, {N(B), N(C)}, N(B)},
      {"the last of three", {2}, {N(A), N(B)}, N(B)},
      {"the first two", {0, 1}, {N(C)}, N(C)},
      {"all", {0, 1, 2}, {}, {}},
  };
  for (const auto& c : cases) {
    Form1->ZavriTrasu(true);
    for (const char* m : {A, B, C}) Pridej(m);
    // Adding a place changes the selection, so it is cleared to leave exactly the rows of the case
    // selected.
    Form1->LVPruchoziMista->clearSelection();
    for (int i : c.vybrane) Klicove(i)->setSelected(true);
    Form1->OdstranMistoZTrasy();
    EXPECT_EQ(KlicovaMista(), c.zbyva) << c.nazev;
    const QList<QTreeWidgetItem*> vybrane = Form1->LVPruchoziMista->selectedItems();
    EXPECT_EQ(vybrane.isEmpty() ? QString() : vybrane[0]->text(0), c.vybrana) << c.nazev;
    EXPECT_EQ(Form1->MNovaTrasa->isEnabled(), !c.zbyva.isEmpty()) << c.nazev;
  }
}

TEST_F(KlicovaMistaTrasy, FindBoxCompletesTheFirstPlaceOfThePrefixInEitherCase) {
  // The place list's first name beginning with "bo" in any case.
  QString prvni;
  // The expected name is taken from the list in its own order, not fixed here, because the box
  // must offer the first match as the list shows it.
  for (int i = 0; i < Form1->LVMista->topLevelItemCount() && prvni.isEmpty(); ++i)
    if (Form1->LVMista->topLevelItem(i)->text(0).startsWith(QStringLiteral("bo"),
                                                            Qt::CaseInsensitive))
      prvni = Form1->LVMista->topLevelItem(i)->text(0);
  ASSERT_FALSE(prvni.isEmpty());
  QLineEdit* pole = Form1->EMisto;
  pole->setFocus();

  QTest::keyClicks(pole, QStringLiteral("BO"));
  // The text takes the spelling of the place, not the typed capitals. If the place were "Bouda na
  // Lomu", typing BO would show that whole name with "uda na Lomu" selected and the cursor after
  // the second letter.
  EXPECT_EQ(pole->text(), prvni);
  EXPECT_EQ(pole->selectedText(), prvni.mid(2));
  EXPECT_EQ(pole->cursorPosition(), 2);
  ASSERT_NE(Form1->LVMista->currentItem(), nullptr);
  EXPECT_EQ(Form1->LVMista->currentItem()->text(0), prvni);
  EXPECT_TRUE(Form1->LVMista->currentItem()->isSelected());

  // Typing on replaces the completion.
  QTest::keyClicks(pole, prvni.mid(2, 1));
  EXPECT_EQ(pole->text(), prvni);
  // The typed character replaces the selected part, and the completion is made again from three
  // letters, so the selection is now one character shorter.
  EXPECT_EQ(pole->selectedText(), prvni.mid(3));

  // Backspace takes the completion with the last typed character.
  QTest::keyClick(pole, Qt::Key_Backspace);
  // No new completion may follow a deletion, otherwise the removed part would come back at once
  // and the text could not be shortened. The list keeps the place found before.
  EXPECT_EQ(pole->text(), prvni.left(2));
  EXPECT_FALSE(pole->hasSelectedText());
  EXPECT_EQ(Form1->LVMista->currentItem()->text(0), prvni);

  // Enter takes the found place among the key places and selects the whole text.
  QTest::keyClick(pole, Qt::Key_Return);
  EXPECT_EQ(KlicovaMista(), QStringList{prvni});
  // With the whole text selected, the next name can be typed straight over the old one.
  EXPECT_EQ(pole->selectedText(), pole->text());
}

// Without a match nothing is added or selected, so the user's own text stays as typed.
TEST_F(KlicovaMistaTrasy, PrefixThatNoPlaceBeginsWithLeavesTheTextAlone) {
  QTest::keyClicks(Form1->EMisto, QStringLiteral("qqq"));
  EXPECT_EQ(Form1->EMisto->text(), QStringLiteral("qqq"));
  EXPECT_FALSE(Form1->EMisto->hasSelectedText());
}

TEST_F(KlicovaMistaTrasy, CaptionsAreRenewedFromTheirPlaces) {
  Pridej(A);
  Pridej(B);
  Misto(B)->Jmeno = QStringLiteral("Horní jez");
  // The caption is a text of its own and does not follow the place when it is renamed. This call
  // reads the names again through the place attached to each row, without changing the order of
  // the rows.
  Form1->ObnovNazvyMist(Form1->LVPruchoziMista);
  EXPECT_EQ(KlicovaMista(), (QStringList{N(A), QStringLiteral("Horní jez")}));
}

}  // namespace
