/*
 * Drives the place editor through its real widgets and handlers, then compares the place, the area
 * and the dialog with what is expected. The fixture hands the editor a place of a sample area, and
 * a callback acts as the user while the window is open. Widget state is copied to locals inside
 * the callback and mostly checked after it, when the dialog has closed. Edits reach the place
 * while the window is still open, so cancelling has real changes to take back, while seams wait in
 * a working copy until OK. One window object serves several openings within a test, so what an
 * accepted edit leaves behind carries into the next round.
 */
#include "admin/okna/Misto.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/SpravaMedii.h"
#include "admin/ZapisSouradnic.h"
#include "admin/okna/ZapisPolohy.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/PosuvnikMapy.h"
#include "mapview/Mapa.h"
#include "model/Cisla.h"
#include "model/Hrana.h"
#include "model/ScenarZprav.h"
#include "model/UkazateleNaHrany.h"
#include "tests/admin/okna/MistoPomucky.h"

// Opens the editor once per mode and records which controls are editable, enabled or shown. The
// state is read inside the callback because isVisible and the focus widget have meaning only while
// the window is up.
TEST_F(EditorMista, ControlsFollowTheMode) {
  struct Case {
    char rezim;
    bool idUpravy, minMax, upravy, storno;
    const char* fokus;
    // A pointer to member names the page without needing a window instance. Null means that the
    // test does not check the page for that mode.
    QWidget* TFMisto::*stranka;
  };
  const Case cases[] = {
      {EditorNovy, true, true, true, true, "ENazev", &TFMisto::TSMapa},
      {EditorUprava, false, false, true, true, "ENazev", &TFMisto::TSMapa},
      {EditorProhlizeni, false, false, false, false, "BOK", nullptr},
  };
  for (const auto& c : cases) {
    TUzel* uzel = Misto();
    ASSERT_NE(uzel, nullptr);
    // The snapshot is taken before opening, so a change made by opening alone would also show in
    // the comparison at the end.
    const TObrazMista pred = TObrazMista::Z(*uzel);
    bool idUpravy = false, minMax = false, upravy = false, storno = false, hemisfera = false;
    bool media = false, svy = false, importy = false;
    QString fokus;
    QWidget* stranka = nullptr;
    Otevri(c.rezim, uzel, [&] {
      idUpravy = !okno.EID->isReadOnly();
      minMax = okno.BMinID->isVisible() && okno.BMaxID->isVisible();
      upravy = !okno.ENazev->isReadOnly() && !okno.ESirka->isReadOnly() &&
               !okno.MPoznamka->isReadOnly() && !okno.SEDulezitost->isReadOnly() &&
               okno.CTyp->isEnabled() && okno.CBZobrazovatVysku->isEnabled() &&
               !okno.Zapis->ESirka3->isReadOnly();
      hemisfera = okno.Zapis->CSirka4->isEnabled();
      storno = okno.BStorno->isVisible();
      importy = okno.BImportujPrvni->isVisible() && okno.BImportujPosledni->isVisible();
      media = !okno.BPridejFotku->isHidden() && !okno.BSmazText->isHidden();
      svy = okno.BPridejSev->isEnabled() && okno.LVSvy->isEnabled();
      fokus = okno.focusWidget() ? okno.focusWidget()->objectName() : QString();
      stranka = okno.PCData->currentWidget();
      // View-only mode gets extra wheel steps with the importance box focused. The snapshot
      // comparison after closing proves that they left the place alone.
      if (c.rezim == EditorProhlizeni) {
        // Nothing there changes the place: the wheel over the importance neither.
        okno.SEDulezitost->setFocus();
        okno.FormMouseWheelUp();
        okno.FormMouseWheelDown();
      }
    });
    EXPECT_EQ(idUpravy, c.idUpravy) << int(c.rezim);
    EXPECT_EQ(minMax, c.minMax) << int(c.rezim);
    EXPECT_EQ(upravy, c.upravy) << int(c.rezim);
    EXPECT_EQ(hemisfera, c.upravy) << int(c.rezim);
    EXPECT_EQ(storno, c.storno) << int(c.rezim);
    EXPECT_EQ(importy, c.storno) << int(c.rezim);
    EXPECT_EQ(media, c.upravy) << int(c.rezim);
    EXPECT_EQ(svy, c.upravy) << int(c.rezim);
    EXPECT_EQ(fokus, c.fokus) << int(c.rezim);
    if (c.stranka) {
      EXPECT_EQ(stranka, okno.*c.stranka) << int(c.rezim);
    }
    if (c.rezim != EditorNovy) {
      EXPECT_EQ(TObrazMista::Z(*uzel), pred) << int(c.rezim);
    }
  }
}

// In view-only mode Escape ends as OK and gives true; in edit mode the same key cancels and gives
// false.
TEST_F(EditorMista, ViewOnlyOkReturnsTrueWithoutChecksAndEscPressesOk) {
  TUzel* uzel = Misto();
  const TObrazMista pred = TObrazMista::Z(*uzel);
  uzel->Druh = DruhTuristickaZnamka;  // refused by the checks, which view-only mode skips
  EXPECT_TRUE(Otevri(EditorProhlizeni, uzel, [&] { Klavesa(&okno, Qt::Key_Escape); }));
  // The kind must be put back before comparing, because the snapshot was taken before the test
  // changed it.
  uzel->Druh = pred.Druh;
  EXPECT_EQ(TObrazMista::Z(*uzel), pred);
  EXPECT_FALSE(Otevri(EditorUprava, uzel, [&] { Klavesa(&okno, Qt::Key_Escape); }));
}

// Each row makes one change and presses OK. A refused row leaves the window open with one message,
// and the call finally returns false; an accepted row closes the window without a message and
// returns true.
TEST_F(EditorMista, ChecksOnOkInOrderAtAndPastEachBound) {
  struct Case {
    const char* nazev;
    std::function<void(TFMisto&)> upravy;
    QString TTextyMisto::*zprava;  // null: accepted
  };
  // Builds an edit that types a text into one field. It keeps only the char pointer, which is fine
  // for the string literals used here but would dangle for a temporary buffer.
  const auto pole = [](QLineEdit* TFMisto::*p, const char* text) {
    return [p, text](TFMisto& o) { (o.*p)->setText(QString::fromUtf8(text)); };
  };
  // Rows sit in pairs around a limit: elevation 10000 passes and 10000.5 fails, latitude 90 passes
  // and 90.000001 fails. Zero is refused for latitude and longitude although it lies inside the
  // range. A row with a null edit gets its id at run time, since another place's id is not known
  // when the table is written.
  const Case cases[] = {
      {"unchanged", [](TFMisto&) {}, nullptr},
      {"empty id", pole(&TFMisto::EID, ""), &TTextyMisto::IDNevyplneno},
      {"an id another place has", nullptr, &TTextyMisto::IDExistuje},
      {"a leading space", pole(&TFMisto::ENazev, " Brod"), &TTextyMisto::ChybnyNazev},
      {"a trailing space", pole(&TFMisto::ENazev, "Brod "), &TTextyMisto::ChybnyNazev},
      {"an empty name", pole(&TFMisto::ENazev, ""), nullptr},
      {"elevation 10000", pole(&TFMisto::EVyska, "10000"), nullptr},
      {"elevation 10000.5", pole(&TFMisto::EVyska, "10000.5"), &TTextyMisto::ChybnaVyska},
      {"empty elevation", pole(&TFMisto::EVyska, ""), &TTextyMisto::ChybnaVyska},
      {"latitude 90", pole(&TFMisto::ESirka, "90"), nullptr},
      {"latitude 90.000001", pole(&TFMisto::ESirka, "90.000001"), &TTextyMisto::ChybnaSirka},
      {"latitude 0", pole(&TFMisto::ESirka, "0"), &TTextyMisto::ChybnaSirka},
      {"kind 81", [](TFMisto& o) { o.CTyp->setCurrentIndex(81); }, &TTextyMisto::ChybnyDruh},
      {"kind 83", [](TFMisto& o) { o.CTyp->setCurrentIndex(83); }, &TTextyMisto::ChybnyDruh},
      {"longitude 180", pole(&TFMisto::EDelka, "180"), nullptr},
      {"longitude 180.5", pole(&TFMisto::EDelka, "180.5"), &TTextyMisto::ChybnaDelka},
      {"longitude 0", pole(&TFMisto::EDelka, "0"), &TTextyMisto::ChybnaDelka},
      // The first failing check is the one shown.
      {"latitude before kind",
       [](TFMisto& o) {
         // Both values are bad, 95 for the latitude and 81 for the kind, so the message shown
         // tells which check ran first.
         o.ESirka->setText("95");
         o.CTyp->setCurrentIndex(81);
       },
       &TTextyMisto::ChybnaSirka},
  };
  for (const auto& c : cases) {
    TUzel* uzel = Misto();
    const TObrazMista pred = TObrazMista::Z(*uzel);
    // Ends up as the last place in the area other than the edited one; its id is the duplicate for
    // the row without an edit.
    TUzel* jiny = nullptr;
    for (TUzel* u : Prvky(m.oblast.Uzly))
      if (u != uzel) jiny = u;
    TScenarZprav zpravy(FZprava, {TFZprava::OK, TFZprava::OK});
    bool otevreno = false;
    const bool vysledek = Otevri(EditorUprava, uzel, [&] {
      if (c.upravy)
        c.upravy(okno);
      else
        okno.EID->setText(QString::number(jiny->Id));
      okno.BOK->click();
      // Read straight after the click, while the callback still runs, to tell a refusal from a
      // window that closed.
      otevreno = okno.isVisible();
    });
    EXPECT_EQ(vysledek, c.zprava == nullptr) << c.nazev;
    EXPECT_EQ(otevreno, c.zprava != nullptr) << c.nazev;
    // This has to be an ASSERT, because the first message is indexed just below.
    ASSERT_EQ(zpravy.Dotazy().size(), c.zprava ? 1 : 0) << c.nazev;
    if (c.zprava) {
      EXPECT_EQ(zpravy.Dotazy()[0].Text, okno.Texty.*c.zprava) << c.nazev;
      // A refused edit is then cancelled: the place is as it was.
      EXPECT_EQ(TObrazMista::Z(*uzel), pred) << c.nazev;
    }
    // Accepted rows have written to the place, and the next round picks a place anew. Without the
    // old name, the row with an empty name would make Misto() skip this place, as it wants a named
    // one. The kind needs no restoring, since the rows that change it are refused.
    uzel->Jmeno = pred.Jmeno;
    uzel->Vyska = pred.Vyska;
    uzel->Sirka = pred.Sirka;
    uzel->Delka = pred.Delka;
  }
}

// Walks one place through several kinds and checks the widgets and the place after each. The steps
// share one opening, so every kind starts from what the previous one left.
TEST_F(EditorMista, KindRules) {
  TUzel* uzel = Misto();
  uzel->ZobrazitVysku = false;
  uzel->NazevNadPiktogramem = false;
  uzel->Vyznam = 4;
  struct Krok {
    int druh;
    int vyznam, maximum;
    bool cislo, vyska, nazev, nazevPovolen;
  };
  // The order matters. Importance starts at 4, becomes 6 with kind 81, then 5 when kind 3 has a
  // maximum of 5. Kind 39 switches on the elevation and the name above the icon and locks the name
  // box, kind 30 keeps that, and kind 1 switches both off and unlocks the box.
  const Krok kroky[] = {
      {81, 6, 6, true, false, false, true}, {3, 5, 5, false, false, false, true},
      {39, 5, 5, false, true, true, false}, {30, 5, 5, false, true, true, false},
      {1, 5, 5, false, false, false, true},
  };
  Otevri(EditorUprava, uzel, [&] {
    for (const Krok& k : kroky) {
      okno.CTyp->setCurrentIndex(k.druh);
      // Called directly so that the rules for the new kind have run before the checks below.
      okno.CTypChange();
      EXPECT_EQ(okno.SEDulezitost->value(), k.vyznam) << k.druh;
      EXPECT_EQ(okno.SEDulezitost->maximum(), k.maximum) << k.druh;
      EXPECT_EQ(okno.LCislo->isVisible(), k.cislo) << k.druh;
      // The two labels take turns: when the number label is shown the elevation label is hidden,
      // and the other way round.
      EXPECT_EQ(okno.LVyska->isVisible(), !k.cislo) << k.druh;
      EXPECT_EQ(okno.CBZobrazovatVysku->isChecked(), k.vyska) << k.druh;
      EXPECT_EQ(okno.CBNazevNadPiktogramem->isChecked(), k.nazev) << k.druh;
      EXPECT_EQ(okno.CBNazevNadPiktogramem->isEnabled(), k.nazevPovolen) << k.druh;
      // The place already has the new kind here, before OK is pressed.
      EXPECT_EQ(uzel->Druh, k.druh);
      EXPECT_EQ(uzel->ZobrazitVysku, k.vyska) << k.druh;
      EXPECT_EQ(uzel->NazevNadPiktogramem, k.nazev) << k.druh;
      EXPECT_EQ(uzel->Vyznam, k.vyznam) << k.druh;
    }
    // The user's own click on the name box sets its flag alone.
    okno.CBNazevNadPiktogramem->click();
    // The last step left both flags off, so a name flag that is now on can only come from the
    // click, and the elevation flag must still be off.
    EXPECT_TRUE(uzel->NazevNadPiktogramem);
    EXPECT_FALSE(uzel->ZobrazitVysku);
  });
}

TEST_F(EditorMista, TypeAheadPicksTheFirstKindByItsBeginning) {
  TUzel* uzel = Misto();
  const TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
  Otevri(EditorUprava, uzel, [&] {
    // The keys arrive one at a time and add up to a prefix, so the three letters together lead to
    // "Vrchol". Case does not matter: the typed letters are lower case and the name starts with a
    // capital.
    for (const QChar z : QStringLiteral("vrc")) okno.CTypKeyPress(QString(z));
    EXPECT_EQ(nazvy.Nazev(TTabulkaNazvu::NazevTypuMista, okno.CTyp->currentIndex()),
              QStringLiteral("Vrchol"));
    EXPECT_EQ(uzel->Druh, 39);
    EXPECT_TRUE(uzel->ZobrazitVysku);
    // Calling the timer handler by hand ends the running search without waiting. The next "v" then
    // begins a new prefix instead of making "vrcv".
    okno.THledaniTimer();
    okno.CTypKeyPress(QStringLiteral("v"));
    EXPECT_TRUE(nazvy.Nazev(TTabulkaNazvu::NazevTypuMista, okno.CTyp->currentIndex())
                    .toLower()
                    .startsWith(u'v'));
  });
}

// The minimum button offers the lowest id from 0 upwards that no place has, the maximum button the
// highest id plus one. Ids 0, 1, 3 give 2 and 4; with no gap, as in 0, 1, 2, both give 3; for 5
// and 7 the free id is 0 and the next one 8.
TEST_F(EditorMista, LowestFreeIdAndNextId) {
  struct Case {
    QList<qint32> id;
    qint32 min, max;
  };
  const Case cases[] = {{{0, 1, 3}, 2, 4}, {{0, 1, 2}, 3, 3}, {{5, 7}, 0, 8}};
  for (const auto& c : cases) {
    TOblast oblast;
    oblast.Data = std::make_unique<QByteArray>();
    for (qint32 id : c.id) {
      auto* u = new TUzel;
      u->Id = id;
      oblast.Uzly.Pridej(u);
    }
    auto* novy = new TUzel;
    novy->Sirka = 49.5;
    novy->Delka = 16.2;
    QString min, max;
    // Goes to Spust directly, because the fixture's Otevri passes its own area and this test needs
    // one with exactly the ids of the row.
    Spust(
        okno,
        [&] {
          okno.BMinID->click();
          min = okno.EID->text();
          okno.BMaxID->click();
          max = okno.EID->text();
        },
        [&] { return okno.Otevri(EditorNovy, &oblast, novy, &stat, TNazvyKonstant::Vestavene()); });
    EXPECT_EQ(min, QString::number(c.min));
    EXPECT_EQ(max, QString::number(c.max));
    // This place was never added to the area's list, so the test has to delete it itself.
    delete novy;
    oblast.Uzly.SmazVse();
  }
}

TEST_F(EditorMista, ANewIdReachesTheEndsOfThePlacesPaths) {
  // A new place that already ends a path, as splitting a path by a new place leaves it.
  THrana* hrana = m.oblast.Hrany.Prvni();
  auto* novy = new TUzel;
  novy->Sirka = 50.65;
  novy->Delka = 15.5;
  m.oblast.Uzly.Pridej(novy);
  // The path must leave its old end before NastavUzel runs, because afterwards Uzel(2) returns the
  // new place and the old one would keep a path that no longer ends there.
  hrana->Uzel(2)->OdeberHranu(hrana);
  hrana->NastavUzel(2, novy);
  // Marks the stored end id as not yet known, which lets the check after OK see that the editor
  // filled it in.
  hrana->IdUzluB = -1;
  novy->PridejHranu(hrana);
  ASSERT_TRUE(Otevri(EditorNovy, novy, [&] {
    okno.BMaxIDClick();
    okno.ENazev->setText("Nové");
    okno.BOK->click();
  }));
  EXPECT_EQ(hrana->IdUzluB, novy->Id);
  // Rules out a false match in the line above, where both ids could still be -1.
  EXPECT_GE(novy->Id, 0);
}

TEST_F(EditorMista, CancellingAnEditRestoresTheWholePlace) {
  // The place must have media, so that the removals below have something to take away and
  // cancelling something to bring back.
  TUzel* uzel = m.MistoSMedii();
  ASSERT_NE(uzel, nullptr);
  const TObrazMista pred = TObrazMista::Z(*uzel);
  // The network revision is noted to show that edits raise it while the window is still open.
  const quint64 revize = m.oblast.RevizeSite();
  EXPECT_FALSE(Otevri(EditorUprava, uzel, [&] {
    okno.ENazev->setText("Jinde");
    okno.CTyp->setCurrentIndex(39);
    okno.CTypChange();
    okno.ESirka->setText("49.1");
    okno.EDelka->setText("16.1");
    okno.EVyska->setText("777");
    okno.SEDulezitost->setValue(2);
    okno.MPoznamka->setPlainText("jiná poznámka");
    okno.EID->setText("99999");
    okno.BSmazFotkuClick();
    okno.BSmazTextClick();
    // Proves that the edits had reached the place before the cancel; otherwise the final
    // comparison would pass without anything being restored.
    EXPECT_NE(TObrazMista::Z(*uzel), pred);
    EXPECT_GT(m.oblast.RevizeSite(), revize);
    okno.BStorno->click();
  }));
  EXPECT_EQ(TObrazMista::Z(*uzel), pred);
}

// A note that differs from the place's base text is stored as the short note, while one equal to
// the base text leaves the short note empty.
TEST_F(EditorMista, OkWritesIdNoteAndSeamsAndTheMediaIds) {
  TUzel* uzel = Misto();
  uzel->Text = QStringLiteral("Základní text");
  uzel->KratkaPoznamka.clear();
  struct Case {
    const char* poznamka;
    const char* kratka;
  };
  // The second case relies on the first: the short note is then "Krátká", so finding it empty
  // afterwards shows that OK cleared it.
  for (const Case& c : {Case{"Krátká", "Krátká"}, Case{"Základní text", ""}}) {
    EXPECT_TRUE(Otevri(EditorUprava, uzel, [&] {
      EXPECT_EQ(okno.MPoznamka->toPlainText(), uzel->Poznamka());
      okno.MPoznamka->setPlainText(QString::fromUtf8(c.poznamka));
      okno.BOK->click();
    }));
    EXPECT_EQ(uzel->KratkaPoznamka, QString::fromUtf8(c.kratka));
  }
}

TEST_F(EditorMista, SeamsAreEditedOnAWorkingCopyUntilOk) {
  TUzel* uzel = Misto();
  uzel->Svy.SmazVse();
  // The text form is the area id, a dash, the place id and a semicolon, so this is one seam to
  // place 5 of area 111.
  uzel->Svy.ZTextu(QStringLiteral("111-5;"));
  const QString pred = uzel->Svy.NaText();
  // The cancelled round comes first and leaves the single seam in place. The other way round, the
  // second opening would find two rows and fail the row count.
  for (bool potvrdit : {false, true}) {
    QStringList radky;
    Otevri(EditorUprava, uzel, [&] {
      ASSERT_EQ(okno.LVSvy->topLevelItemCount(), 1);
      radky << okno.LVSvy->topLevelItem(0)->text(1);
      // A seam to an area that is not installed shows the area's id.
      Spust(
          *FSev,
          [&] {
            // These steps run inside the seam dialog, which the add button's handler opens on top
            // of the still open place editor.
            FSev->EIDOblasti->setText("987");
            FSev->EIDUzlu->setText("12");
            FSev->BOK->click();
          },
          [&] { return okno.BPridejSevClick(), 0; });
      radky << okno.LVSvy->topLevelItem(1)->text(1) + "/" + okno.LVSvy->topLevelItem(1)->text(2);
      // Editing and cancelling keeps the row and the seam.
      okno.LVSvy->topLevelItem(0)->setSelected(true);
      Spust(
          *FSev,
          [&] {
            FSev->EIDUzlu->setText("77");
            FSev->BStorno->click();
          },
          [&] { return okno.BUpravSevClick(), 0; });
      radky << okno.LVSvy->topLevelItem(0)->text(2);
      // The list already shows two rows here, yet the place still has its one seam, as OK has not
      // been pressed.
      EXPECT_EQ(uzel->Svy.NaText(), pred);
      (potvrdit ? okno.BOK : okno.BStorno)->click();
    });
    // The second entry is the added row, with the bare area id in column 1 and the place id in
    // column 2. The third is still 5 because the 77 typed into the seam dialog was cancelled.
    EXPECT_EQ(radky, QStringList({m.oblast.Id == 111 ? "" : radky[0], "987/12", "5"}));
    EXPECT_FALSE(radky[0].isEmpty());
    EXPECT_EQ(uzel->Svy.NaText(), potvrdit ? QStringLiteral("111-5;987-12;") : pred);
  }
  // Removing a seam, then OK.
  Otevri(EditorUprava, uzel, [&] {
    // The confirmed round left two seams. Row 0 is 111-5, so removing it must leave just 987-12.
    okno.LVSvy->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(okno.BOdstranSev->isEnabled());
    okno.BOdstranSevClick();
    okno.BOK->click();
  });
  EXPECT_EQ(uzel->Svy.NaText(), QStringLiteral("987-12;"));
}

// Follows the picture shown in the window while pictures are attached, stepped through and
// detached, and checks the buttons at both ends and when none is left.
TEST_F(EditorMista, StepsAttachesAndDetachesPictures) {
  TUzel* uzel = Misto();
  // Starts the place without media, so that the counts and the order below depend only on this
  // test.
  uzel->Media.reset();
  QString chyba;
  QList<TData*> fotky;
  for (const char* n : {"f1.jpg", "f2.jpg", "f3.jpg"})
    fotky << PridejMedium(m.oblast, m.Jpeg(QString::fromLatin1(n), Qt::darkGreen), chyba);
  TData* text = PridejMedium(m.oblast, m.Text("t.txt", "text"), chyba);
  Otevri(EditorUprava, uzel, [&] {
    EXPECT_FALSE(okno.PFotka->isVisibleTo(&okno));
    EXPECT_FALSE(okno.BSmazFotku->isEnabled());
    // Two pictures and a text chosen on the pictures tab attach the pictures only.
    Spust(
        *FMedia,
        [&] {
          for (int i = 0; i < FMedia->LVObrazky->topLevelItemCount(); ++i) {
            const QString n = FMedia->LVObrazky->topLevelItem(i)->text(0);
            FMedia->LVObrazky->topLevelItem(i)->setSelected(n == "f1.jpg" || n == "f2.jpg");
          }
          FMedia->BOKClick();
        },
        [&] { return okno.BPridejFotkuClick(), 0; });
    EXPECT_EQ(uzel->Media->PocetFotek(), 2);
    // After attaching, the last picture added is the one shown.
    EXPECT_EQ(okno.ENazevFotky->text(), "f2.jpg");
    // The third picture and the text go straight into the place's media, behind the editor's back.
    // Stepping still reaches f3.jpg, and the text is never shown as a picture.
    uzel->Media.Zmen().Pridej(fotky[2]);
    uzel->Media.Zmen().Pridej(text);
    okno.BFotkaPredClick();
    EXPECT_EQ(okno.ENazevFotky->text(), "f1.jpg");
    EXPECT_FALSE(okno.BFotkaPred->isEnabled());
    okno.BFotkaZaClick();
    okno.BFotkaZaClick();
    EXPECT_EQ(okno.ENazevFotky->text(), "f3.jpg");
    EXPECT_FALSE(okno.BFotkaZa->isEnabled());
    // Removing the last picture falls back to the one before it, so f2.jpg is shown and there is
    // still nothing to step forward to.
    okno.BSmazFotkuClick();
    EXPECT_EQ(okno.ENazevFotky->text(), "f2.jpg");
    EXPECT_FALSE(okno.BFotkaZa->isEnabled());
    // Two removals, f2.jpg and then f1.jpg, empty the list of pictures; the panel hides and its
    // texts are cleared.
    okno.BSmazFotkuClick();
    okno.BSmazFotkuClick();
    EXPECT_FALSE(okno.PFotka->isVisibleTo(&okno));
    EXPECT_TRUE(okno.ENazevFotky->text().isEmpty());
    EXPECT_TRUE(okno.LPoznFotky->text().isEmpty());
    EXPECT_FALSE(okno.BFotkaPred->isEnabled() || okno.BFotkaZa->isEnabled() ||
                 okno.BSmazFotku->isEnabled());
    EXPECT_EQ(uzel->Media->PocetTextu(), 1);
    okno.BOK->click();
  });
  // OK brings the list of media ids in line with the attached media: the three pictures are gone
  // and only the text's id remains.
  ASSERT_EQ(uzel->IdMedii.size(), 1);
  EXPECT_EQ(uzel->IdMedii[0], text->Id);
}

// For each sample file, imports its first and then its last point and compares the place with what
// the model's readers return for that end.
TEST_F(EditorMista, ImportsTheFirstOrLastPointOfAGpsFile) {
  struct Case {
    const char* soubor;
    bool vyska;
  };
  const Case cases[] = {
      {TEST_DATA_DIR "/gps/20070813_short.plt", false},
      {TEST_DATA_DIR "/gps/souradnice.txt", true},
      {TEST_DATA_DIR "/gps/trasa.gps", false},
      {TEST_DATA_DIR "/gps/tpo-sample3.gpx", true},
      {SHARED_TESTDATA_DIR "/gps/GPXv1.1-sample.gpx", true},
      {SHARED_TESTDATA_DIR "/gps/20070813_short.plt", false},
  };
  for (const auto& c : cases) {
    // A sample file that is not present is skipped, so the test does not fail for lack of it.
    if (!QFile::exists(QString::fromUtf8(c.soubor))) continue;
    const QString soubor = QString::fromUtf8(c.soubor);
    // What the model's readers give for the file, each end.
    TUkazateleNaHrany cesty;
    QString chyba;
    const QString pripona = QFileInfo(soubor).suffix();
    TBody body;
    const TBody* tvar = &body;
    const TBody* profil = nullptr;
    // GPX and coordinate files are read as paths, which can bring an elevation profile. The other
    // two formats fill a plain list of points, and profil stays null.
    if (pripona == "gpx" || pripona == "txt") {
      ASSERT_TRUE(pripona == "gpx" ? cesty.ImportGpx(soubor, 0, 0, chyba)
                                   : cesty.ImportSouradnic(soubor, 0, 0, chyba));
      tvar = cesty.Prvni()->Tvar.get();
      profil = cesty.Prvni()->Profil.get();
    } else {
      ASSERT_TRUE(pripona == "gps" ? body.NactiBodyZeSouboru2(soubor, true, chyba)
                                   : body.NactiBodyZeSouboru(soubor, true, chyba));
    }
    for (bool posledni : {false, true}) {
      TUzel* uzel = Misto();
      // A recognisable elevation, set again in each round because the previous import may have
      // replaced it. Files without elevation must leave it at 321.
      uzel->Vyska = 321;
      okno.OD = [&] { return soubor; };
      okno.CZapis->setCurrentIndex(2);
      QString vteriny;
      Otevri(EditorUprava, uzel, [&] {
        okno.BImportujPrvniClick(posledni);
        // Has to be read before OK closes the window. In this notation the field shows the whole
        // degrees, so a latitude of 49.546012 appears as 49.
        vteriny = okno.Zapis->ESirka1->text();
        okno.BOK->click();
      });
      // The last point has index Pocet() - 1, the first has 0.
      const TBod* b = tvar->BodNa(posledni ? tvar->Pocet() - 1 : 0);
      EXPECT_DOUBLE_EQ(uzel->Delka, b->x) << c.soubor << posledni;
      EXPECT_DOUBLE_EQ(uzel->Sirka, b->y) << c.soubor << posledni;
      EXPECT_EQ(vteriny, QString::number(int(b->y))) << c.soubor;
      // An elevation is expected only if the row says so and the profile has points; it is the y
      // value of the profile point at the same end.
      const bool maVysku = c.vyska && profil && profil->Pocet() > 0;
      EXPECT_DOUBLE_EQ(uzel->Vyska,
                       maVysku ? profil->BodNa(posledni ? profil->Pocet() - 1 : 0)->y : 321)
          << c.soubor << posledni;
    }
    // Comes after both rounds because tvar and profil may point into the paths held here.
    cesty.SmazVse();
  }
  // A known end of the coordinate track: 49.546012 N, 18.447201 E at 1323 m.
  TUzel* uzel = Misto();
  // The loop took its expected values from the readers; the fixed numbers below check position and
  // elevation without them.
  okno.OD = [] { return QStringLiteral(TEST_DATA_DIR "/gps/souradnice.txt"); };
  Otevri(EditorUprava, uzel, [&] {
    okno.BImportujPrvniClick(false);
    okno.BOK->click();
  });
  EXPECT_DOUBLE_EQ(uzel->Sirka, 49.546012);
  EXPECT_DOUBLE_EQ(uzel->Delka, 18.447201);
  EXPECT_DOUBLE_EQ(uzel->Vyska, 1323);
  // A file without a point changes nothing and says why.
  const TObrazMista pred = TObrazMista::Z(*uzel);
  okno.OD = [&] { return m.Text("prazdny.plt", "nic"); };
  TScenarZprav zpravy(FZprava, {TFZprava::OK});
  Otevri(EditorUprava, uzel, [&] {
    okno.BImportujPrvniClick(true);
    okno.BOK->click();
  });
  // OK is pressed after the failed import, so a count of one also shows that the untouched place
  // passed the checks without a further message.
  EXPECT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_EQ(TObrazMista::Z(*uzel), pred);
}

TEST_F(EditorMista, DraggingThePlaceOnThePreviewRoundsItsPosition) {
  TUzel* uzel = Misto();
  okno.CZapis->setCurrentIndex(1);
  QString minuty;
  QPoint kde;
  Otevri(EditorUprava, uzel, [&] {
    TMapa& nahled = *okno.Nahled;
    qint32 x = 0, y = 0;
    nahled.SouradniceNaPixel(uzel->Delka, uzel->Sirka, x, y);
    // Kept outside the callback because the expected position is worked out from this pixel once
    // the window has closed.
    kde = {x + 30, y + 20};
    // A press one pixel away in each direction still takes hold of the place.
    QTest::mousePress(okno.PBMapa, Qt::LeftButton, {}, {x + 1, y + 1});
    QTest::mouseMove(okno.PBMapa, kde);
    QTest::mouseRelease(okno.PBMapa, Qt::LeftButton, {}, kde);
    minuty = okno.Zapis->ESirka6->text();
    okno.BOK->click();
  });
  double delka = 0, sirka = 0;
  // The place lands exactly where the button was released, without keeping the one pixel offset of
  // the press. Its coordinates are that pixel's, rounded to 6 decimals.
  okno.Nahled->PixelNaSouradnice(kde.x(), kde.y(), delka, sirka);
  EXPECT_DOUBLE_EQ(uzel->Delka, Zaokrouhli(delka, 6));
  EXPECT_DOUBLE_EQ(uzel->Sirka, Zaokrouhli(sirka, 6));
  EXPECT_EQ(minuty, MinutyZeStupnu(uzel->Sirka, DesetinMinutSirky).Minuty);
}

TEST_F(EditorMista, APressAwayFromThePlacePansAndAClickFocusesOk) {
  TUzel* uzel = Misto();
  const TObrazMista pred = TObrazMista::Z(*uzel);
  Otevri(EditorUprava, uzel, [&] {
    TMapa& nahled = *okno.Nahled;
    qint32 x = 0, y = 0;
    nahled.SouradniceNaPixel(uzel->Delka, uzel->Sirka, x, y);
    // 5 pixels away is away already.
    const QPoint od(x + 5, y);
    const double pocatek = nahled.PocatekDelky;
    QTest::mousePress(okno.PBMapa, Qt::LeftButton, {}, od);
    QTest::mouseMove(okno.PBMapa, od + QPoint(40, 0));
    QTest::mouseRelease(okno.PBMapa, Qt::LeftButton, {}, od + QPoint(40, 0));
    // Without an enabled horizontal scroll bar the check is left out. Otherwise dragging 40 pixels
    // to the right moves the left edge to a smaller longitude.
    if (okno.SBHoriz->isEnabled()) {
      EXPECT_LT(nahled.PocatekDelky, pocatek);
    }
    // Focus is first put elsewhere, so finding it on OK shows that the click moved it.
    okno.ENazev->setFocus();
    QTest::mouseClick(okno.PBMapa, Qt::LeftButton, {}, {3, 3});
    EXPECT_EQ(okno.focusWidget(), okno.BOK);
    okno.BStorno->click();
  });
  EXPECT_EQ(TObrazMista::Z(*uzel), pred);
}

TEST_F(EditorMista, TheWheelZoomsOverThePreviewAndElseStepsTheImportance) {
  TUzel* uzel = Misto();
  uzel->Vyznam = 3;
  Otevri(EditorUprava, uzel, [&] {
    const double meritko = okno.Nahled->MeritkoX;
    // Moving over the preview decides what the wheel does: it zooms even though the importance box
    // then gets the focus.
    okno.PBMapaMouseMove({10, 10});
    okno.SEDulezitost->setFocus();
    EXPECT_TRUE(okno.FormMouseWheel(120));
    EXPECT_GT(okno.Nahled->MeritkoX, meritko);
    // Moving over the kind box ends the preview's hold on the wheel. FormMouseWheel then returns
    // false, and the up and down handlers step the importance.
    okno.CTypMouseMove();
    EXPECT_FALSE(okno.FormMouseWheel(120));
    okno.FormMouseWheelUp();
    okno.FormMouseWheelUp();
    okno.FormMouseWheelUp();
    // Three steps up from 3 would give 6 but stop at 5. The six steps down that follow stop at 1.
    EXPECT_EQ(okno.SEDulezitost->value(), 5);
    for (int i = 0; i < 6; ++i) okno.FormMouseWheelDown();
    EXPECT_EQ(okno.SEDulezitost->value(), 1);
    okno.BOK->click();
  });
  EXPECT_EQ(uzel->Vyznam, 1);
}

// Saves a picture of every tab in both modes for a person to look at. The test itself checks only
// that the files could be written.
TEST_F(EditorMista, LooksRightInEditAndViewMode) {
  const QString slozka = QDir::temp().filePath("lyzotrak-okna");
  QDir().mkpath(slozka);
  TUzel* uzel = m.MistoSMedii();
  ASSERT_NE(uzel, nullptr);
  for (char rezim : {EditorUprava, EditorProhlizeni}) {
    okno.CZapis->setCurrentIndex(rezim == EditorUprava ? 2 : 0);
    Otevri(rezim, uzel, [&] {
      for (int i = 0; i < okno.PCData->count(); ++i) {
        okno.PCData->setCurrentIndex(i);
        // The mode is a char, so the cast puts its numeric code into the file name instead of the
        // character.
        EXPECT_TRUE(
            okno.grab().save(slozka + QStringLiteral("/FMisto%1-%2.png").arg(int(rezim)).arg(i)));
      }
    });
  }
}

TEST_F(EditorMista, FilesAddedToTheLibraryAreReportedEvenWhenTheEditIsCancelled) {
  TUzel* uzel = Misto();
  const QString jpg = m.Jpeg(QStringLiteral("novy.jpg"), Qt::yellow);
  // Stands in for the file picker. It refers to the local jpg, so it may be called only while this
  // test body runs.
  FMedia->OPD = [&] { return QStringList{jpg}; };
  for (bool pridat : {false, true}) {
    EXPECT_FALSE(Otevri(EditorUprava, uzel, [&] {
      Spust(
          *FMedia,
          [&] {
            // In the first round the library is opened and nothing is added, which shows that
            // opening it does not count as a change.
            if (pridat) FMedia->BPripojitSouborClick();
          },
          [&] { return okno.BPridejFotkuClick(), 0; });
      okno.BStorno->click();
    }));
    // The flag is read after the edit was cancelled: cancelling undoes changes to the place, while
    // a file added to the area stays and must still be reported.
    EXPECT_EQ(okno.ZmenenaMedia, pridat);
  }
  EXPECT_NE(m.oblast.Media.NajdiPodleNazvu(QStringLiteral("novy.jpg")), nullptr);
}
