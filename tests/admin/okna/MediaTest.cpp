/*
 * Exercises the dialog that manages an area's media, in its two uses: editing the stock of
 * pictures and texts, and choosing items for a caller. The fixture runs it with Vyber, where a
 * step works on the lists while the dialog is shown, and the results are read from the area's
 * Media and Data or, when choosing, from Vybrane. Replies to questions come from a TScenarZprav
 * that must exist before the step asks. Editing an item opens a second dialog, FDetailMedia, from
 * inside the first, so those tests nest one Spust in another.
 */
#include "admin/okna/Media.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "admin/SpravaMedii.h"
#include "admin/okna/Detailmedia.h"
#include "model/ScenarZprav.h"
#include "tests/admin/MediaOblasti.h"
#include "tests/route/OknaPomucky.h"

namespace {

class Media : public ::testing::Test {
 protected:
  void SetUp() override { FDetailMedia = new TFDetailMedia; }
  void TearDown() override {
    delete FDetailMedia;
    FDetailMedia = nullptr;
  }

  // The first flag picks the tab, pictures or texts; the second switches from managing to
  // choosing, where OK returns true and fills Vybrane.
  bool Vyber(bool obrazky, bool vybrat, std::function<void()> krok) {
    return Spust(okno, krok, [&] { return okno.Vyber(&m.oblast, obrazky, vybrat); });
  }

  QStringList Sloupec(const QTreeWidget* seznam, int sloupec) const {
    QStringList texty;
    for (int i = 0; i < seznam->topLevelItemCount(); ++i)
      texty << seznam->topLevelItem(i)->text(sloupec);
    return texty;
  }

  // Replaces the selection with these rows, each of which must exist in the list. It shares its
  // name with the method that runs the dialog, and the arguments tell them apart.
  static void Vyber(QTreeWidget* seznam, QList<int> radky) {
    seznam->clearSelection();
    for (int r : radky) seznam->topLevelItem(r)->setSelected(true);
  }

  TMediaOblasti m;
  TFMedia okno;
};

}  // namespace

TEST_F(Media, AddingFilesPutsEachOnItsTabWithTheNextId) {
  // Both are taken before anything is added: the new picture must start where the data ended until
  // now, and the two files get this id and the next one.
  const qint32 velikost = qint32(m.oblast.Data->size());
  const qint32 id = NoveIdMedia(m.oblast.Media);
  const QString jpg = m.Jpeg(QStringLiteral("a.jpg"), Qt::red);
  const QString txt = m.Text(QStringLiteral("b.txt"), "text");
  okno.OPD = [&] { return QStringList{jpg, txt}; };
  QStringList obrazky, texty;
  Vyber(true, false, [&] {
    okno.BPripojitSouborClick();
    obrazky = Sloupec(okno.LVObrazky, 0);
    texty = Sloupec(okno.LVTexty, 0);
  });
  EXPECT_TRUE(obrazky.contains(QStringLiteral("a.jpg")));
  EXPECT_TRUE(texty.contains(QStringLiteral("b.txt")));
  const TData* a = m.oblast.Media.NajdiPodleNazvu(QStringLiteral("a.jpg"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Id, id);
  EXPECT_EQ(a->Offset, velikost);
  EXPECT_EQ(a->NazevTypu(), QStringLiteral("jpg zimní"));
  EXPECT_EQ(m.oblast.Media.NajdiPodleNazvu(QStringLiteral("b.txt"))->Id, id + 1);
  EXPECT_TRUE(okno.Zmeneno);
}

TEST_F(Media, ReplacingAsksPerFileUntilAllIsAnswered) {
  struct Case {
    QList<int> odpovedi;
    int otazek;
    QList<bool> nahrazeno;
  };
  // In the first row Ne keeps x1, then Vse replaces x2 and x3 without a third question. Vse at
  // once costs one question. With no scripted replies the question comes for each of the three
  // files and nothing is replaced.
  const Case cases[] = {
      {{TFZprava::Ne, TFZprava::Vse}, 2, {false, true, true}},
      {{TFZprava::Ano, TFZprava::Ne, TFZprava::Ano}, 3, {true, false, true}},
      {{TFZprava::Vse}, 1, {true, true, true}},
      // Closing the box answers "&Ne".
      {{}, 3, {false, false, false}},
  };
  QString chyba;
  for (const char* n : {"x1.jpg", "x2.txt", "x3.rtf"})
    PridejMedium(m.oblast, m.Text(QString::fromLatin1(n), "puvodni"), chyba);
  for (const auto& c : cases) {
    QStringList soubory;
    for (const char* n : {"x1.jpg", "x2.txt", "x3.rtf"}) soubory << m.Cesta(QString::fromLatin1(n));
    // The items are shared by the cases, so each case first puts the old content back. This also
    // writes the old text into the files, so the new text has to follow it.
    for (const char* n : {"x1.jpg", "x2.txt", "x3.rtf"}) {
      TData* d = m.oblast.Media.NajdiPodleNazvu(QString::fromLatin1(n));
      ASSERT_TRUE(NahradMedium(m.oblast, *d, m.Text(QString::fromLatin1(n), "puvodni"), chyba));
    }
    for (const QString& s : soubory) m.Text(QFileInfo(s).fileName(), "nove");
    okno.OPD = [&] { return soubory; };
    // Made anew per case, so the count of questions starts from zero.
    TScenarZprav zpravy(FZprava, c.odpovedi);
    Vyber(true, false, [&] { okno.BPripojitSouborClick(); });
    EXPECT_EQ(zpravy.Dotazy().size(), c.otazek);
    for (int i = 0; i < 3; ++i) {
      const TData* d = m.oblast.Media.NajdiPodleNazvu(QFileInfo(soubory[i]).fileName());
      // Read from the area's data through the item, which shows that the stored bytes changed and
      // not just the row.
      EXPECT_EQ(d->Bajty(*m.oblast.Data), c.nahrazeno[i] ? "nove" : "puvodni") << i;
    }
    if (!zpravy.Dotazy().isEmpty()) {
      EXPECT_EQ(zpravy.Dotazy()[0].Text, QString::fromUtf16(u"Přejete si nahradit médium x1.jpg?"));
    }
  }
}

TEST_F(Media, SortingByAColumnAndReversingIt) {
  QString chyba;
  for (const char* n : {"c.jpg", "a.jpg", "b.jpg"})
    PridejMedium(m.oblast, m.Jpeg(QString::fromLatin1(n), Qt::red), chyba);
  QStringList poPozici, obracene, podleNazvu;
  Vyber(true, false, [&] {
    okno.LVObrazkyColumnClick(2);
    poPozici = Sloupec(okno.LVObrazky, 2);
    okno.LVObrazkyColumnClick(2);
    obracene = Sloupec(okno.LVObrazky, 2);
    // A click on another column starts upwards again, even though column 2 was left in descending
    // order.
    okno.LVObrazkyColumnClick(0);
    podleNazvu = Sloupec(okno.LVObrazky, 0);
  });
  // Column 2 must sort by value, not as text: 9 comes before 10, while their texts would stand the
  // other way round.
  QList<int> cisla;
  for (const QString& t : poPozici) cisla << t.toInt();
  EXPECT_TRUE(std::is_sorted(cisla.begin(), cisla.end()));
  std::reverse(obracene.begin(), obracene.end());
  EXPECT_EQ(obracene, poPozici);
  EXPECT_TRUE(std::is_sorted(
      podleNazvu.begin(), podleNazvu.end(),
      [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; }));
  EXPECT_EQ(okno.RazeniObrazku.Sloupec, 0);
  EXPECT_TRUE(okno.RazeniObrazku.Vzestupne);
}

TEST_F(Media, ButtonsFollowTheSelectionAndChoosingReturnsTheRowsInOrder) {
  QString chyba;
  for (const char* n : {"a.jpg", "b.jpg"})
    PridejMedium(m.oblast, m.Jpeg(QString::fromLatin1(n), Qt::red), chyba);
  // The flags start opposite to what is expected, so a step that didn't run can't pass.
  bool ok = false, odstranit = true, upravit = true, odstranitJeden = true;
  QList<TData*> ocekavane;
  EXPECT_TRUE(Vyber(true, true, [&] {
    // A failed ASSERT leaves just this lambda; OK then isn't clicked and the outer EXPECT_TRUE
    // fails too.
    ASSERT_GE(okno.LVObrazky->topLevelItemCount(), 2);
    Vyber(okno.LVObrazky, {0});
    odstranitJeden = okno.BOdstranit->isVisible();
    // Two rows may be chosen together, but editing needs a single one, so BUpravit goes off while
    // OK stays on.
    Vyber(okno.LVObrazky, {0, 1});
    ok = okno.BOK->isEnabled();
    odstranit = okno.BOdstranit->isEnabled();
    upravit = okno.BUpravit->isEnabled();
    // The expected items are looked up by the names in the rows, since the choice has to follow
    // the order shown.
    for (int r : {0, 1})
      ocekavane << m.oblast.Media.NajdiPodleNazvu(okno.LVObrazky->topLevelItem(r)->text(0));
    okno.BOK->click();
  }));
  EXPECT_TRUE(ok);
  EXPECT_FALSE(odstranit);
  EXPECT_FALSE(upravit);
  EXPECT_FALSE(odstranitJeden);  // nothing is removed while choosing
  ASSERT_EQ(okno.Vybrane->Pocet(), 2);
  EXPECT_EQ(okno.Vybrane->Dej(0), ocekavane[0]);
  EXPECT_EQ(okno.Vybrane->Dej(1), ocekavane[1]);
}

TEST_F(Media, ChoosingNothingClosesWithAnEmptyChoice) {
  // OK with no selection is still a yes, so a caller has to cope with an empty Vybrane.
  EXPECT_TRUE(Vyber(false, true, [&] { okno.BOKClick(); }));
  EXPECT_EQ(okno.Vybrane->Pocet(), 0);
}

TEST_F(Media, DoubleClicksEditAPictureAndChooseAText) {
  QString chyba;
  PridejMedium(m.oblast, m.Text(QStringLiteral("t.txt"), "text"), chyba);
  QString nazev;
  EXPECT_FALSE(Vyber(true, false, [&] {
    Vyber(okno.LVObrazky, {0});
    // The handler opens the detail dialog and waits for it, so a second Spust runs inside the
    // step. The comma gives its lambda a value to return after the handler.
    Spust(
        *FDetailMedia, [&] { nazev = FDetailMedia->ENazev->text(); },
        [&] { return okno.LVObrazkyDblClick(), 0; });
  }));
  EXPECT_EQ(nazev, okno.LVObrazky->topLevelItem(0)->text(0));
  EXPECT_TRUE(Vyber(false, false, [&] {
    Vyber(okno.LVTexty, {0});
    // Sent as the list's signal, so the connection to the handler is tested too; while choosing,
    // it closes the dialog with that one item.
    emit okno.LVTexty->itemDoubleClicked(okno.LVTexty->topLevelItem(0), 0);
  }));
  EXPECT_EQ(okno.Vybrane->Pocet(), 1);
}

TEST_F(Media, EditingANameAndNoteOrCancellingIt) {
  TData* d = nullptr;
  QString radek;
  // The first pass types the same text but leaves without OK and must change nothing; the second
  // confirms it.
  for (bool potvrdit : {false, true}) {
    Vyber(true, false, [&] {
      Vyber(okno.LVObrazky, {0});
      d = m.oblast.Media.NajdiPodleNazvu(okno.LVObrazky->topLevelItem(0)->text(0));
      Spust(
          *FDetailMedia,
          [&] {
            // The hex escape ends at the point; a following letter from a to f or a digit would be
            // read as part of it.
            FDetailMedia->ENazev->setText(QStringLiteral("nové\x01.jpg"));
            FDetailMedia->EPoznamka->setText(QStringLiteral("Most přes řeku €"));
            if (potvrdit) FDetailMedia->BOK->click();
          },
          [&] { return okno.BUpravitClick(), 0; });
      // Taken while the dialog is still open: the row itself must show the new name and note right
      // after the edit.
      radek =
          okno.LVObrazky->topLevelItem(0)->text(0) + "|" + okno.LVObrazky->topLevelItem(0)->text(5);
    });
    if (!potvrdit) {
      EXPECT_NE(d->Soubor, QStringLiteral("nové.jpg"));
    }
  }
  // Control bytes dropped; every character here has a Windows-1250 form.
  EXPECT_EQ(d->Soubor, QStringLiteral("nové.jpg"));
  EXPECT_EQ(d->Poznamka, QStringLiteral("Most přes řeku €"));
  EXPECT_EQ(radek, QStringLiteral("nové.jpg|Most přes řeku €"));
}

TEST_F(Media, RemovingAsksAndTakesTheItemFromEveryPlace) {
  TUzel* misto = m.MistoSMedii();
  ASSERT_NE(misto, nullptr);
  const TData* d = misto->Media->Dej(0);
  // The id and kind are copied now, because the item is gone after the second pass and must not be
  // read again.
  const qint32 id = d->Id;
  const bool obrazek = d->Typ == TypZimniFoto;
  // Ne comes first and must leave the item in place, so that the second pass can find its row and
  // remove it.
  for (int odpoved : {TFZprava::Ne, TFZprava::Ano}) {
    TScenarZprav zpravy(FZprava, {odpoved});
    Vyber(obrazek, false, [&] {
      QTreeWidget* seznam = obrazek ? okno.LVObrazky : okno.LVTexty;
      for (int i = 0; i < seznam->topLevelItemCount(); ++i)
        if (seznam->topLevelItem(i)->text(1).toInt() == id) Vyber(seznam, {i});
      // Removal is asked for with the key on the list, not with the button.
      Klavesa(seznam, Qt::Key_Delete);
    });
    EXPECT_EQ(zpravy.Dotazy().size(), 1);
  }
  // The item must be gone from the area's own list and its id from the lists of the places, or a
  // place would refer to a medium that no longer exists.
  for (qint32 i = 0; i < m.oblast.Media.Pocet(); ++i) EXPECT_NE(m.oblast.Media.Dej(i)->Id, id);
  for (const QList<qint32>& media : m.MediaMist()) EXPECT_FALSE(media.contains(id));
}

TEST_F(Media, AnAreaWithoutMediaFileOffersNoAddingOrRemoving) {
  // Without data there is nowhere to store content, so the buttons are hidden and a label says the
  // media are unavailable.
  m.oblast.Data.reset();
  bool pripojit = true, odstranit = true, nedostupna = false;
  Vyber(true, false, [&] {
    pripojit = okno.BPripojitSoubor->isVisible();
    odstranit = okno.BOdstranit->isVisible();
    nedostupna = okno.LMediaNedostupna->isVisible();
    // Insert is pressed as well, so that the key is also tried with no data and not just the
    // hidden button.
    Klavesa(okno.LVObrazky, Qt::Key_Insert);
  });
  EXPECT_FALSE(pripojit);
  EXPECT_FALSE(odstranit);
  EXPECT_TRUE(nedostupna);
}

TEST_F(Media, LooksRight) {
  const QString slozka = QDir::temp().filePath("lyzotrak-okna");
  QDir().mkpath(slozka);
  QString chyba;
  PridejMedium(m.oblast, m.Jpeg(QStringLiteral("brod.jpg"), QColor(40, 120, 200), {400, 260}),
               chyba);
  // A small RTF text with two paragraphs and escaped accented letters, to have formatted text to
  // draw.
  PridejMedium(m.oblast, m.Text(QStringLiteral("popis.rtf"), "{\\rtf1 Prvn\\'ed \\par druh\\'fd}"),
               chyba);
  Vyber(true, true, [&] {
    Vyber(okno.LVObrazky, {okno.LVObrazky->topLevelItemCount() - 1});
    EXPECT_TRUE(okno.grab().save(slozka + "/FMedia0.png"));
    okno.PCData->setCurrentIndex(1);
    Vyber(okno.LVTexty, {okno.LVTexty->topLevelItemCount() - 1});
    EXPECT_TRUE(okno.grab().save(slozka + "/FMedia1.png"));
    Vyber(okno.LVTexty, {0});
    // The detail dialog is opened over the running one and pictured inside its own step, while it
    // is visible.
    Spust(
        *FDetailMedia,
        [&] { EXPECT_TRUE(FDetailMedia->grab().save(slozka + "/FDetailMedia.png")); },
        [&] { return okno.BUpravitClick(), 0; });
  });
}
