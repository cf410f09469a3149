/*
 * Drives the stored-routes dialog through its buttons, keys and signals, then checks the dialog,
 * the route list in memory and the stored file. A test hands TBeh a step that Spust runs while the
 * dialog is open; the step copies what it sees into local variables, and most checks follow once
 * the run has ended and its result is known. TBeh opens the dialog either to pick a route or to
 * name one for saving. Prompts are answered by TScenarZprav, which takes the answers up front and
 * records the questions, so it has to exist before the step that triggers them.
 */
#include "route/okna/Otevritrasu.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "model/ScenarZprav.h"
#include "platform/Registr.h"
#include "route/okna/Detailtrasy.h"
#include "tests/model/TrasyPomucky.h"
#include "tests/route/KopieVzoroveOblasti.h"
#include "tests/route/OknaPomucky.h"

namespace {

// The constants stand in name order, which is also the order of the freshly filled list, and
// belong to the ids 1, 2 and 3, so Trasa(2) is Druha.
const QString Prvni = QString::fromUtf16(u"Horní Bor – Hospoda U Kaple");              // 2.45 km, 3
const QString Druha = QString::fromUtf16(u"Hospoda U Vrchu – Vyhlídka nad Borovicí");  // 1
const QString Treti = QString::fromUtf16(u"U Hory – Na Balvanu");  // 16.185 km, 3

// The stored-routes dialog over a copy of sample area 110 and its three stored routes.
struct TBeh {
  // The details button reaches its window through this global pointer. The destructor clears it,
  // so two TBeh must not overlap: the first to go would take the pointer from the other. Loops
  // over cases therefore create one TBeh per pass.
  TBeh() { FDetailTrasy = &detail; }
  ~TBeh() { FDetailTrasy = nullptr; }

  // Without a list of its own a test gets the area's stored routes. Passing another list switches
  // the dialog to a mode without delete and details.
  bool Otevri(std::function<void()> krok, TUkazateleNaTrasy* trasy = nullptr,
              bool administrace = false) {
    return Spust(okno, krok, [&] {
      return okno.Otevri(&s.oblast, trasy ? trasy : s.oblast.Trasy.get(), nullptr,
                         TNazvyKonstant::Vestavene(), administrace);
    });
  }
  // The route to save stays with the caller, and the dialog writes the name and the id into it.
  bool UlozJako(TTrasa& trasa, std::function<void()> krok) {
    return Spust(okno, krok, [&] {
      return okno.UlozJako(&s.oblast, s.oblast.Trasy.get(), &trasa, nullptr,
                           TNazvyKonstant::Vestavene());
    });
  }

  QTreeWidget* Seznam() { return Prvek<QTreeWidget>(okno, "LVTrasy"); }
  // Reads one column from top to bottom, so the result also shows the current sort order.
  QStringList Radky(int sloupec = 0) {
    QStringList radky;
    for (int i = 0; i < Seznam()->topLevelItemCount(); ++i)
      radky << Seznam()->topLevelItem(i)->text(sloupec);
    return radky;
  }
  // Compares the whole name in column 0, case included. A name that is not listed gives null, so
  // calling a method on the result needs a listed name.
  QTreeWidgetItem* Radek(const QString& nazev) {
    return Seznam()->findItems(nazev, Qt::MatchExactly).value(0);
  }
  void Vyber(const QString& nazev) { Seznam()->setCurrentItem(Radek(nazev)); }
  bool Povoleno(const char* jmeno) { return Prvek<QWidget>(okno, jmeno)->isEnabled(); }
  // A label without a pixmap gives a null image here, not a white one.
  QImage Nahled() { return Prvek<QLabel>(okno, "IProfil")->pixmap().toImage(); }

  // Members are destroyed in reverse order: the dialog goes first, then the details window, and
  // the area with its routes last.
  TVzorovaOblast s;
  TFDetailTrasy detail;
  TFTrasa okno;
};

// Stops at the first pixel that differs. The comparison includes alpha, so a transparent pixel
// does not count as white, while an image without pixels does.
bool JenBila(const QImage& obraz) {
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      if (obraz.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

}  // namespace

TEST(TFTrasa, OpenListsTheStoredRoutesAndConfirmsOnlyASelectedOne) {
  TBeh b;
  QString titulek;
  QStringList nazvy, delky, poznamky;
  // The flags start at the opposite of what is expected, so a step that never ran fails the test.
  bool okBezVyberu = true, detailyBezVyberu = true, zustalo = false, okSVyberem = false;
  const bool vysledek = b.Otevri([&] {
    titulek = b.okno.windowTitle();
    nazvy = b.Radky();
    delky = b.Radky(1);
    poznamky = b.Radky(3);
    okBezVyberu = b.Povoleno("BOK");
    detailyBezVyberu = b.Povoleno("BDetaily");
    // Called directly because the OK button is disabled now. Confirming without a selection must
    // leave the dialog open.
    b.okno.Potvrd();
    zustalo = b.okno.isVisible();
    b.Vyber(Druha);
    okSVyberem = b.Povoleno("BOK");
    Klavesa(b.Seznam(), Qt::Key_Return);
  });
  EXPECT_EQ(titulek, QString::fromUtf16(u"Otevřít trasu mapy Jizerské podhůří"));
  EXPECT_EQ(nazvy, (QStringList{Prvni, Druha, Treti}));
  EXPECT_EQ(delky, (QStringList{"2.5 km", "7.7 km", "16.2 km"}));
  EXPECT_EQ(poznamky[0],
            QString::fromUtf16(u"Vhodná i pro začátečníky. Za mlhy dbejte na značení."));
  EXPECT_FALSE(okBezVyberu);
  EXPECT_FALSE(detailyBezVyberu);
  EXPECT_TRUE(zustalo);
  EXPECT_TRUE(okSVyberem);
  EXPECT_TRUE(vysledek);
  // The chosen route is still readable after the run, as a pointer to the area's own object and
  // not to a copy.
  EXPECT_EQ(b.okno.VybranaTrasa, b.s.Trasa(2));
}

// Cancelling does not clear the selection: VybranaTrasa is the third route in all four cases, so a
// caller has to go by the returned value and not by the pointer.
TEST(TFTrasa, CancelAndDoubleClick) {
  struct Case {
    const char* nazev;
    std::function<void(TBeh&)> krok;
    bool vysledek;
  };
  const Case cases[] = {
      {"Storno", [](TBeh& b) { Prvek<QPushButton>(b.okno, "BStorno")->click(); }, false},
      {"Escape", [](TBeh& b) { Klavesa(&b.okno, Qt::Key_Escape); }, false},
      {"double click", [](TBeh& b) { emit b.Seznam()->itemDoubleClicked(b.Radek(Treti), 0); },
       true},
      {"OK", [](TBeh& b) { Prvek<QPushButton>(b.okno, "BOK")->click(); }, true},
  };
  for (const auto& c : cases) {
    TBeh b;
    const bool vysledek = b.Otevri([&] {
      b.Vyber(Treti);
      c.krok(b);
    });
    EXPECT_EQ(vysledek, c.vysledek) << c.nazev;
    EXPECT_EQ(b.okno.VybranaTrasa, b.s.Trasa(3)) << c.nazev;
  }
}

// A click on a new column sorts upwards, a second click on the same one flips the direction. The
// sort is stable both ways: from Treti, Druha, Prvni with difficulties 3, 1, 3, column 2 gives
// Druha, Treti, Prvni, and the flip gives Treti, Prvni, Druha. Merely reversing the rows would
// have put Prvni before Treti.
TEST(TFTrasa, ColumnClicksSortAndFlipTheOrder) {
  struct Case {
    int sloupec;  // -1: as the list is filled
    QStringList poradi;
    bool vzestupne;
  };
  // Equal values keep the order they had.
  const Case cases[] = {
      {-1, {Prvni, Druha, Treti}, true}, {1, {Prvni, Druha, Treti}, true},
      {1, {Treti, Druha, Prvni}, false}, {2, {Druha, Treti, Prvni}, true},
      {2, {Treti, Prvni, Druha}, false}, {3, {Treti, Druha, Prvni}, true},
      {0, {Prvni, Druha, Treti}, true},
  };
  // One dialog serves the whole table, so a case starts from the order the previous one left and
  // the cases cannot be rearranged.
  TBeh b;
  std::vector<QStringList> poradi;
  std::vector<bool> vzestupne;
  b.Otevri([&] {
    for (const auto& c : cases) {
      // The header's signal stands in for a mouse click on the column.
      if (c.sloupec >= 0) emit b.Seznam()->header()->sectionClicked(c.sloupec);
      poradi.push_back(b.Radky());
      vzestupne.push_back(b.okno.Vzestupne);
    }
  });
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(poradi[i], cases[i].poradi) << i;
    EXPECT_EQ(vzestupne[i], cases[i].vzestupne) << i;
  }
}

TEST(TFTrasa, PlaceFilterListsRoutesThroughThePlaceAndIsRememberedForTheArea) {
  TBeh b;
  QStringList radky, prvniPolozky;
  b.Otevri([&] {
    auto* filtr = Prvek<QComboBox>(b.okno, "CUzel");
    // The first entry turns the filter off; the places follow it.
    for (int i = 0; i < 3; ++i) prvniPolozky << filtr->itemText(i);
    const int i = filtr->findText(QString::fromUtf16(u"Malá hora"));
    filtr->setCurrentIndex(i);
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the test emits it.
    emit filtr->activated(i);
    radky = b.Radky();
  });
  EXPECT_EQ(prvniPolozky, (QStringList{QString::fromUtf16(u"(filtr není aktivní)"), "Bor u Křížku",
                                       "Bouda na Balvanu"}));
  EXPECT_EQ(radky, QStringList{Prvni});
  // The filter is remembered as the id of the place, not as a pointer or a row, so it can be
  // looked up again when the dialog is next opened.
  EXPECT_EQ(b.okno.IdMistaFiltru, 237);

  QString vybrane;
  b.Otevri([&] {
    vybrane = Prvek<QComboBox>(b.okno, "CUzel")->currentText();
    radky = b.Radky();
  });
  EXPECT_EQ(vybrane, QString::fromUtf16(u"Malá hora"));
  EXPECT_EQ(radky, QStringList{Prvni});

  // Another area has no place of that id: the filter is off there.
  TOblast mala;
  // This area and its routes are destroyed before the dialog in b, which therefore must not use
  // them after the run.
  NaplnMalouOblast(mala);
  TUkazateleNaTrasy trasy;
  trasy.Pridej(NovaTrasa(mala, 1, "Vyhlídka", {12, 7, 40}));
  // The area's own list stays empty; the rows have to come from the list passed to Otevri.
  mala.Trasy = std::make_unique<TUkazateleNaTrasy>();
  Spust(
      b.okno,
      [&] {
        vybrane = Prvek<QComboBox>(b.okno, "CUzel")->currentText();
        radky = b.Radky();
      },
      [&] { return b.okno.Otevri(&mala, &trasy, nullptr, TNazvyKonstant::Vestavene(), false); });
  EXPECT_EQ(vybrane, QString::fromUtf16(u"(filtr není aktivní)"));
  EXPECT_EQ(radky, QStringList{"Vyhlídka"});
}

// A place without a name is shown by its id in brackets, and "(2)" sorts before "Bor".
TEST(TFTrasa, PlaceFilterNeverListsStampsOrCachesAndUnnamedOnlyForTheAdministration) {
  TOblast o;
  o.Jmeno = "Malá";
  PridejMisto(o, 1, "Bor");
  PridejMisto(o, 2, "");
  PridejMisto(o, 3, "Razítko", 15, 50, DruhTuristickaZnamka);
  PridejMisto(o, 4, "Keš", 15, 50, DruhKes);
  o.Trasy = std::make_unique<TUkazateleNaTrasy>();
  for (const bool administrace : {false, true}) {
    TFTrasa okno;
    QStringList polozky;
    Spust(
        okno,
        [&] {
          auto* filtr = Prvek<QComboBox>(okno, "CUzel");
          // Starts at 1 to skip the entry that turns the filter off.
          for (int i = 1; i < filtr->count(); ++i) polozky << filtr->itemText(i);
        },
        [&] {
          return okno.Otevri(&o, o.Trasy.get(), nullptr, TNazvyKonstant::Vestavene(), administrace);
        });
    EXPECT_EQ(polozky, administrace ? QStringList({"(2)", "Bor"}) : QStringList{"Bor"});
  }
}

TEST(TFTrasa, TypeAheadInThePlaceFilterFiltersAtOnceAndStartsAfreshAfterThePause) {
  TBeh b;
  QString poHor, poPauze;
  QStringList radkyHor;
  b.Otevri([&] {
    auto* filtr = Prvek<QComboBox>(b.okno, "CUzel");
    filtr->setFocus();
    // The letters add up to the prefix "Hor", which leads to "Horní Bor". The key code is 0
    // because only the text of the event counts for the search.
    for (const char* znak : {"H", "o", "r"}) Klavesa(filtr, 0, QString::fromLatin1(znak));
    poHor = filtr->currentText();
    radkyHor = b.Radky();
    // Calls the timer's handler instead of waiting for the pause. It drops the collected prefix;
    // otherwise the next letter would extend it to "Horm" and "Malá bříza" would not be found.
    b.okno.THledaniTimer();
    Klavesa(filtr, 0, "m");
    poPauze = filtr->currentText();
  });
  EXPECT_EQ(poHor, QString::fromUtf16(u"Horní Bor"));
  EXPECT_EQ(radkyHor, QStringList{Prvni});
  EXPECT_EQ(poPauze, QString::fromUtf16(u"Malá bříza"));
  EXPECT_EQ(b.okno.IdMistaFiltru, 529);
}

TEST(TFTrasa, SelectionShowsTheProfileAndDeletingTheLastRouteLeavesAWhitePreview) {
  TBeh b;
  // One answer for each of the three deletions below.
  TScenarZprav zpravy(FZprava, {TFZprava::Ano, TFZprava::Ano, TFZprava::Ano});
  QImage sProfilem, poSmazani;
  QStringList zbyle;
  b.Otevri([&] {
    b.Vyber(Treti);
    sProfilem = b.Nahled();
    for (const QString& nazev : {Prvni, Druha, Treti}) {
      b.Vyber(nazev);
      Prvek<QPushButton>(b.okno, "BOdstranit")->click();
    }
    zbyle = b.Radky();
    // Renders the label itself instead of reading its pixmap. With no pixmap left, Nahled would
    // return a null image, and JenBila would accept that without looking at a single pixel.
    poSmazani = Prvek<QWidget>(b.okno, "IProfil")->grab().toImage();
  });
  EXPECT_FALSE(sProfilem.isNull());
  EXPECT_FALSE(JenBila(sProfilem));
  EXPECT_TRUE(zbyle.isEmpty());
  EXPECT_TRUE(JenBila(poSmazani));
  EXPECT_EQ(b.s.oblast.Trasy->Pocet(), 0);
  EXPECT_TRUE(b.s.UlozeneNazvy().isEmpty());
  // The last deletion must also clear the selection, or the pointer would refer to a route that is
  // no longer in the list.
  EXPECT_EQ(b.okno.VybranaTrasa, nullptr);
}

TEST(TFTrasa, DeleteAsksAndRewritesTheStoredRoutes) {
  struct Case {
    const char* nazev;
    int odpoved;
    bool klavesou;
    QStringList zbyle;
  };
  const Case cases[] = {
      {"yes with the button", TFZprava::Ano, false, {Prvni, Treti}},
      {"yes with the Delete key", TFZprava::Ano, true, {Prvni, Treti}},
      {"no", TFZprava::Ne, false, {Prvni, Druha, Treti}},
  };
  for (const auto& c : cases) {
    TBeh b;
    TScenarZprav zpravy(FZprava, {c.odpoved});
    QStringList radky;
    b.Otevri([&] {
      b.Vyber(Druha);
      if (c.klavesou) {
        // The Delete key belongs to the list, so the list gets the focus first.
        b.Seznam()->setFocus();
        Klavesa(b.Seznam(), Qt::Key_Delete);
      } else {
        Prvek<QPushButton>(b.okno, "BOdstranit")->click();
      }
      radky = b.Radky();
    });
    // Has to stop the test on a wrong count, because the next line reads the first question.
    ASSERT_EQ(zpravy.Dotazy().size(), 1) << c.nazev;
    EXPECT_EQ(zpravy.Dotazy()[0].Text, QString::fromUtf16(u"Přejete si skutečně trasu odstranit?"));
    EXPECT_EQ(radky, c.zbyle) << c.nazev;
    // Read from the stored file: a "yes" must reach it at once, a "no" must leave it as it was.
    EXPECT_EQ(b.s.UlozeneNazvy(), c.zbyle) << c.nazev;
  }
}

// The copy keeps id 1, so a deletion that looked the route up by id could remove the original
// instead. Selecting Prvni afterwards and comparing it with Trasa(1) proves that the original is
// the one left.
TEST(TFTrasa, DeletingOneOfTwoRoutesWithOneIdDeletesThatOne) {
  TBeh b;
  TTrasa* kopie = b.s.Trasa(1)->Kopie(true);
  kopie->Jmeno = "Kopie";
  b.s.oblast.Trasy->Pridej(kopie);
  TScenarZprav zpravy(FZprava, {TFZprava::Ano});
  QStringList radky;
  b.Otevri([&] {
    b.Vyber("Kopie");
    Prvek<QPushButton>(b.okno, "BOdstranit")->click();
    radky = b.Radky();
    b.Vyber(Prvni);
  });
  EXPECT_EQ(radky, (QStringList{Prvni, Druha, Treti}));
  EXPECT_EQ(b.okno.VybranaTrasa, b.s.Trasa(1));
  EXPECT_EQ(b.s.UlozeneNazvy(), (QStringList{Prvni, Druha, Treti}));
}

TEST(TFTrasa, RenameInPlaceRenamesSortsAndRewritesTheStoredRoutes) {
  TBeh b;
  QStringList radky;
  QString pole;
  bool otevreno = false;
  b.Otevri([&] {
    b.Vyber(Druha);
    b.Seznam()->setFocus();
    b.Seznam()->editItem(b.Radek(Druha), 0);
    // The in-place editor is a child of the list and exists only while the item is being edited. A
    // failed assertion here leaves just the step; the checks after the run are still made.
    auto* editor = b.Seznam()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("Zkratka");
    Klavesa(editor, Qt::Key_Return);
    // Qt's item delegate commits on Enter through a queued call, so the new name arrives only once
    // the events have been processed.
    QApplication::processEvents();
    // Enter ends the edit only; the dialog stays.
    otevreno = b.okno.isVisible();
    radky = b.Radky();
    pole = Prvek<QLineEdit>(b.okno, "ENazev")->text();
  });
  EXPECT_TRUE(otevreno);
  EXPECT_FALSE(b.okno.Potvrzeno);
  // The list is sorted again and "Zkratka" moves to the end. The stored file below keeps the order
  // of the routes in memory, where it stays second.
  EXPECT_EQ(radky, (QStringList{Prvni, Treti, "Zkratka"}));
  EXPECT_EQ(pole, "Zkratka");
  EXPECT_EQ(b.s.Trasa(2)->Jmeno, "Zkratka");
  EXPECT_EQ(b.s.UlozeneNazvy(), (QStringList{Prvni, "Zkratka", Treti}));
}

TEST(TFTrasa, StoredRoutesThatCannotBeWrittenAreReported) {
  TBeh b;
  const QString soubor = SouborOblasti(".lzk");
  // A directory under the file's name makes opening it for writing fail.
  ASSERT_TRUE(QFile::remove(soubor));
  ASSERT_TRUE(QDir().mkdir(soubor));
  TScenarZprav zpravy(FZprava);
  // Changing the item's text emits the same signal as an edit in place, so it takes the path of a
  // rename, including the write.
  b.Otevri([&] { b.Radek(Druha)->setText(0, "Zkratka"); });
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains("110.lzk")) << zpravy.Dotazy()[0].Text.toStdString();
  EXPECT_EQ(zpravy.Dotazy()[0].Titulek, FZprava.TitulekChyby);
}

// A stored name is recognised regardless of case, and the saved route then takes the stored
// spelling: "u hory – na balvanu" becomes Treti. The existing route is reported in VybranaTrasa
// even when the user declines, so that pointer alone does not mean that it may be replaced.
TEST(TFTrasa, SaveAsNamesTheRouteAndAsksBeforeOverwriting) {
  struct Case {
    const char* nazev;
    QString napsano;
    QList<int> odpovedi;
    bool vysledek;
    int dotazu;
    qint32 nahradit;  // id of the route to replace, -1 for a new one
    QString jmeno;
  };
  const Case cases[] = {
      {"a new name", "Nová", {}, true, 0, -1, "Nová"},
      {"a stored name in another case, overwrite",
       QString::fromUtf16(u"u hory – na balvanu"),
       {TFZprava::Ano},
       true,
       1,
       3,
       Treti},
      {"a stored name, not overwritten", Treti, {TFZprava::Ne}, false, 1, 3, Treti},
      {"no name", "", {}, false, 0, -1, ""},
  };
  for (const auto& c : cases) {
    TBeh b;
    TScenarZprav zpravy(FZprava, c.odpovedi);
    // The test owns this route. It begins with the id and the name of route 1, so the checks below
    // show what the dialog wrote.
    std::unique_ptr<TTrasa> trasa(b.s.Trasa(1)->Kopie(true));
    bool ok = false, filtr = true, detaily = false;
    QString titulek;
    const bool vysledek = b.UlozJako(*trasa, [&] {
      titulek = b.okno.windowTitle();
      // While saving, the place filter is off, but details are available without a selection
      // because they belong to the route being saved.
      filtr = b.Povoleno("CUzel");
      detaily = b.Povoleno("BDetaily");
      Prvek<QLineEdit>(b.okno, "ENazev")->setText(c.napsano);
      ok = b.Povoleno("BOK");
      // Qt ignores a click on a disabled button, so the case without a name ends with no question
      // and no confirmation.
      Prvek<QPushButton>(b.okno, "BOK")->click();
    });
    EXPECT_EQ(titulek, QString::fromUtf16(u"Uložit trasu mapy Jizerské podhůří")) << c.nazev;
    EXPECT_FALSE(filtr) << c.nazev;
    EXPECT_TRUE(detaily) << c.nazev;
    EXPECT_EQ(ok, !c.napsano.isEmpty()) << c.nazev;
    EXPECT_EQ(vysledek, c.vysledek) << c.nazev;
    EXPECT_EQ(zpravy.Dotazy().size(), c.dotazu) << c.nazev;
    EXPECT_EQ(b.okno.VybranaTrasa, c.nahradit < 0 ? nullptr : b.s.Trasa(c.nahradit)) << c.nazev;
    // The name is written even when the result is false: the last case turns Prvni into an empty
    // name. The caller must not rely on an unchanged route after a cancelled save.
    EXPECT_EQ(trasa->Jmeno, c.jmeno) << c.nazev;
    // The highest stored id is 3, so the route gets 4, even when it is to replace another or is
    // not saved.
    EXPECT_EQ(trasa->Id, 4) << c.nazev;
  }
}

TEST(TFTrasa, EnterInTheListConfirmsOnceAndAsksOnce) {
  TBeh b;
  // Two answers although one question is expected: if Enter were handled by the list and again by
  // the dialog, the second question would be answered too and show up in the count.
  TScenarZprav zpravy(FZprava, {TFZprava::Ano, TFZprava::Ano});
  std::unique_ptr<TTrasa> trasa(b.s.Trasa(1)->Kopie(true));
  const bool vysledek = b.UlozJako(*trasa, [&] {
    // Selecting a row also puts its name into the name field, which is why the route to save ends
    // up as Druha.
    b.Vyber(Druha);
    Klavesa(b.Seznam(), Qt::Key_Enter);
  });
  EXPECT_TRUE(vysledek);
  EXPECT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_EQ(b.okno.VybranaTrasa, b.s.Trasa(2));
  EXPECT_EQ(trasa->Jmeno, Druha);
}

TEST(TFTrasa, DetailsEditTheRouteToSaveAndShowTheSelectedOneReadOnly) {
  TBeh b;
  std::unique_ptr<TTrasa> trasa(b.s.Trasa(1)->Kopie(true));
  QString pole;
  b.UlozJako(*trasa, [&] {
    Prvek<QLineEdit>(b.okno, "ENazev")->setText("Moje");
    // Has to be set up before the click: the click returns only after the details window is
    // closed, and the timer fires while that window is running.
    QTimer::singleShot(0, &b.detail, [&] {
      EXPECT_EQ(Prvek<QLineEdit>(b.detail, "ENazev")->text(), "Moje");
      Prvek<QLineEdit>(b.detail, "ENazev")->setText("Moje nová");
      Prvek<QComboBox>(b.detail, "CNarocnost")->setCurrentIndex(2);
      Prvek<QPushButton>(b.detail, "BOK")->click();
    });
    Prvek<QPushButton>(b.okno, "BDetaily")->click();
    // Names travel both ways: "Moje" from the field into the details, "Moje nová" back into the
    // field and the route.
    pole = Prvek<QLineEdit>(b.okno, "ENazev")->text();
  });
  EXPECT_EQ(pole, "Moje nová");
  EXPECT_EQ(trasa->Jmeno, "Moje nová");
  EXPECT_EQ(trasa->Narocnost, 2);

  bool storno = true;
  b.Otevri([&] {
    b.Vyber(Druha);
    QTimer::singleShot(0, &b.detail, [&] {
      storno = Prvek<QPushButton>(b.detail, "BStorno")->isVisible();
      // setText works on a read-only field too, so this shows that OK in the read-only details
      // does not write to the stored route.
      Prvek<QLineEdit>(b.detail, "ENazev")->setText("jiná");
      Prvek<QPushButton>(b.detail, "BOK")->click();
    });
    Prvek<QPushButton>(b.okno, "BDetaily")->click();
  });
  EXPECT_FALSE(storno);
  EXPECT_EQ(b.s.Trasa(2)->Jmeno, Druha);
}

TEST(TFTrasa, AnotherRouteListHidesDeleteAndDetailsForThatRunOnly) {
  TBeh b;
  TUkazateleNaTrasy znacene;
  znacene.Pridej(b.s.Trasa(1)->Kopie(true));
  QString titulek;
  bool odstranit = true, detaily = true;
  b.Otevri(
      [&] {
        titulek = b.okno.windowTitle();
        // isVisible is true only while the window itself is shown, so it has to be read inside the
        // step.
        odstranit = Prvek<QWidget>(b.okno, "BOdstranit")->isVisible();
        detaily = Prvek<QWidget>(b.okno, "BDetaily")->isVisible();
      },
      &znacene);
  EXPECT_EQ(titulek, QString::fromUtf16(u"Značené trasy mapy Jizerské podhůří"));
  EXPECT_FALSE(odstranit);
  EXPECT_FALSE(detaily);
  // The same dialog is used again with the area's own list, so the buttons hidden before have to
  // come back.
  b.Otevri([&] {
    odstranit = Prvek<QWidget>(b.okno, "BOdstranit")->isVisible();
    detaily = Prvek<QWidget>(b.okno, "BDetaily")->isVisible();
  });
  EXPECT_TRUE(odstranit);
  EXPECT_TRUE(detaily);
}

TEST(TFTrasa, ViewAndSortOrderGoToTheRegistryAndBack) {
  struct Case {
    bool detaily;
    qint32 sloupec;
    bool vzestupne;
    qint32 nactenySloupec;
  };
  // The list has columns 0 to 3. A stored 7 is out of range and is read as 0, the name column; the
  // direction is kept.
  const Case cases[] = {{false, 2, false, 2}, {true, 3, true, 3}, {true, 7, true, 0}};
  for (const auto& c : cases) {
    QTemporaryDir slozka;
    TRegistr registr(QStringLiteral("Software\\Test"), slozka.filePath("r.ini"));
    registr.ZapisBool("FTrasa", "Detaily", c.detaily);
    registr.ZapisCele("FTrasa", "TrasyRaditSloupec", c.sloupec);
    registr.ZapisBool("FTrasa", "TrasyRaditVzestupne", c.vzestupne);
    TFTrasa okno;
    okno.NactiStav(registr);
    EXPECT_EQ(Prvek<QCheckBox>(okno, "CBDetaily")->isChecked(), c.detaily);
    EXPECT_EQ(Prvek<QTreeWidget>(okno, "LVTrasy")->isHeaderHidden(), !c.detaily);
    EXPECT_EQ(okno.SloupecRazeni, c.nactenySloupec);
    EXPECT_EQ(okno.Vzestupne, c.vzestupne);

    // A second file, so the values read back can only come from UlozStav.
    TRegistr zpet(QStringLiteral("Software\\Test"), slozka.filePath("z.ini"));
    okno.UlozStav(zpet);
    // The defaults differ from the expected values, so a key that was not written fails the check.
    EXPECT_EQ(zpet.CtiBool("FTrasa", "Detaily", !c.detaily), c.detaily);
    EXPECT_EQ(zpet.CtiCele("FTrasa", "TrasyRaditSloupec", -1), c.nactenySloupec);
    EXPECT_EQ(zpet.CtiBool("FTrasa", "TrasyRaditVzestupne", !c.vzestupne), c.vzestupne);
  }
}

TEST(TFTrasa, RunLetsGoOfTheRoutesSoTheCallerMayDeleteThem) {
  TBeh b;
  b.Otevri([&] {
    b.Vyber(Druha);
    Prvek<QPushButton>(b.okno, "BOK")->click();
  });
  EXPECT_EQ(b.okno.VybranaTrasa, b.s.Trasa(2));
  // From here on VybranaTrasa points to a deleted route and must not be dereferenced.
  b.s.oblast.Trasy.reset();
  QTemporaryDir slozka;
  TRegistr registr(QStringLiteral("Software\\Test"), slozka.filePath("r.ini"));
  // Length is a value read from the routes, so sorting by it would touch them if the dialog still
  // held any.
  registr.ZapisCele("FTrasa", "TrasyRaditSloupec", 1);
  // Sorting again reads no route that is gone.
  b.okno.NactiStav(registr);
  EXPECT_EQ(b.Seznam()->topLevelItemCount(), 0);
  EXPECT_EQ(Prvek<QComboBox>(b.okno, "CUzel")->count(), 0);
}
