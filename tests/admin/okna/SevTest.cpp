/*
 * Checks the dialogs that edit a seam and a link to a neighbouring area, along with the area
 * chooser both can open. The Katalog fixture supplies two sample areas and the global chooser
 * FOblast. The table tests open a dialog over a local record, note what it shows, change the
 * fields, press OK or Storno and compare the record afterwards. The chooser test runs one dialog
 * inside another, and the last test only saves pictures.
 */
#include "admin/okna/Sev.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "admin/okna/Spojenaoblast.h"
#include "komponenty/Otevrioblast.h"
#include "model/ScenarZprav.h"
#include "model/SpojOblasti.h"
#include "model/Svy.h"
#include "model/oblast/Stat.h"
#include "tests/model/OblastPomucky.h"
#include "tests/route/OknaPomucky.h"

namespace {

// The catalogue of the two sample areas, and the area chooser over it.
class Katalog : public ::testing::Test {
 protected:
  // The order matters: the area files are copied first, the headers are then read from that
  // folder, and the chooser is created last, over the loaded catalogue.
  void SetUp() override {
    for (const char* oblast : {"110", "111"})
      QFile::copy(QStringLiteral(VZOROVE_OBLASTI "/") + oblast + ".obl",
                  SlozkaOblasti() + oblast + ".obl");
    stat.NactiHlavickyOblasti();
    FOblast = new TFOblast;
  }
  void TearDown() override {
    // Runs before the members are destroyed, so the chooser goes while the catalogue still exists.
    // The global is cleared so that no later test meets a dangling pointer.
    delete FOblast;
    FOblast = nullptr;
  }

  // Chooses the first area of the first tab, or cancels the chooser.
  static void VyberPrvni(QPushButton* oblasti, bool potvrdit) {
    // Called from within another dialog's step, so two dialogs are open at once. The click on the
    // area button is what opens the chooser, and it does not return until the chooser closes. The
    // row is selected in both cases, so a cancelled run shows that selecting alone changes
    // nothing.
    Spust(
        *FOblast,
        [potvrdit] {
          auto* seznam = Prvek<QListWidget>(*FOblast, "LVOblasti1");
          seznam->setCurrentRow(0);
          if (potvrdit) Prvek<QPushButton>(*FOblast, "BOtevrit")->click();
        },
        [oblasti] { return oblasti->click(), 0; });
  }

  TSlozkaTestu slozka;
  TStat stat;
};

// Texts rather than numbers, so that a case can hold an empty field or a non-number.
struct TSevPole {
  const char* oblast;
  const char* uzel;
};

}  // namespace

// An id of 0 is shown as an empty field, and a field left empty keeps the old id: {110, 7} with ""
// and "8" becomes {110, 8}. With "111" and "7a" the seam stays {110, 7}, so both texts must be
// checked before either is stored.
TEST_F(Katalog, SeamDialogTakesWholeNumbersOnlyAndKeepsEmptyFields) {
  struct Case {
    const char* nazev;
    TSev pred;
    TSevPole zobrazeno;
    TSevPole zadano;
    bool ok;  // OK is pressed; else Storno
    bool vysledek;
    int zprav;
    qint32 idOblasti, idUzlu;
  };
  const Case cases[] = {
      {"a new seam shows empty fields and keeps its zeros",
       {0, 0},
       {"", ""},
       {"", ""},
       true,
       true,
       0,
       0,
       0},
      {"both ids typed", {0, 0}, {"", ""}, {"111", "42"}, true, true, 0, 111, 42},
      {"an empty field keeps its id", {110, 7}, {"110", "7"}, {"", "8"}, true, true, 0, 110, 8},
      {"a non-number in the place id is refused and changes nothing",
       {110, 7},
       {"110", "7"},
       {"111", "7a"},
       true,
       false,
       1,
       110,
       7},
      {"a non-number in the area id is refused too",
       {110, 7},
       {"110", "7"},
       {"x", "9"},
       true,
       false,
       1,
       110,
       7},
      {"Storno keeps the seam", {110, 7}, {"110", "7"}, {"111", "9"}, false, false, 0, 110, 7},
  };
  for (const auto& c : cases) {
    TFSev okno;
    TSev sev = c.pred;
    // Answers the message about a non-number, which would otherwise wait for a user.
    TScenarZprav zpravy(FZprava, {TFZprava::OK});
    QString s1, s2;
    bool otevreno = false;
    const bool vysledek = Spust(
        okno,
        [&] {
          s1 = okno.EIDOblasti->text();
          s2 = okno.EIDUzlu->text();
          okno.EIDOblasti->setText(QString::fromLatin1(c.zadano.oblast));
          okno.EIDUzlu->setText(QString::fromLatin1(c.zadano.uzel));
          (c.ok ? okno.BOK : okno.BStorno)->click();
          // Has to be read inside the step, as the dialog is closed by the time Spust returns.
          otevreno = okno.isVisible();
        },
        [&] { return okno.Uprav(&sev, &stat); });
    EXPECT_EQ(s1, QString::fromLatin1(c.zobrazeno.oblast)) << c.nazev;
    EXPECT_EQ(s2, QString::fromLatin1(c.zobrazeno.uzel)) << c.nazev;
    EXPECT_EQ(vysledek, c.vysledek) << c.nazev;
    EXPECT_EQ(zpravy.Dotazy().size(), c.zprav) << c.nazev;
    EXPECT_EQ(otevreno, c.zprav > 0) << c.nazev;  // a refused OK leaves the dialog open
    EXPECT_EQ(sev.IdOblasti, c.idOblasti) << c.nazev;
    EXPECT_EQ(sev.IdUzlu, c.idUzlu) << c.nazev;
  }
}

// Unlike a seam, a link uses -1 for no neighbour: that shows as an empty field and stays -1 after
// OK, while 0 is a real id and shows as "0".
TEST_F(Katalog, LinkDialogShowsTheSideIdAndClipFlag) {
  struct Case {
    const char* nazev;
    TSpojOblast pred;
    const char16_t* strana;
    const char* id;
    // A function, because the cases touch different widgets, and some none at all.
    std::function<void(TFSpojenaOblast&)> upravy;
    bool ok;
    bool vysledek;
    int zprav;
    // The values expected in the link afterwards; the underscore only keeps the name apart from
    // the shown text above.
    qint32 strana_, soused;
    bool orezat;
  };
  const Case cases[] = {
      {"a new link", {}, u"Sever", "", [](TFSpojenaOblast&) {}, true, true, 0, 0, -1, true},
      {"id 0 shows as 0",
       {StranaZapad, 0, false},
       u"Západ",
       "0",
       [](TFSpojenaOblast&) {},
       true,
       true,
       0,
       StranaZapad,
       0,
       false},
      {"all three changed",
       {StranaJih, 111, true},
       u"Jih",
       "111",
       [](TFSpojenaOblast& o) {
         // The position in the list is itself the side's value, so a reordered list would store
         // the wrong side.
         o.CPoloha->setCurrentIndex(StranaVychod);
         o.EIDOblasti->setText("109");
         o.CBOdstranitHranicniObj->setChecked(false);
       },
       true,
       true,
       0,
       StranaVychod,
       109,
       false},
      {"a non-number is refused and changes nothing, the side neither",
       {StranaJih, 111, true},
       u"Jih",
       "111",
       [](TFSpojenaOblast& o) {
         o.CPoloha->setCurrentIndex(StranaVychod);
         // The middle character is the letter O, not a zero. The side was changed just before, so
         // the test also shows that a refused id keeps the side from being stored.
         o.EIDOblasti->setText("1O9");
       },
       true,
       false,
       1,
       StranaJih,
       111,
       true},
      {"Storno keeps the link",
       {StranaJih, 111, true},
       u"Jih",
       "111",
       [](TFSpojenaOblast& o) {
         o.CPoloha->setCurrentIndex(StranaVychod);
         o.CBOdstranitHranicniObj->setChecked(false);
       },
       false,
       false,
       0,
       StranaJih,
       111,
       true},
  };
  for (const auto& c : cases) {
    TFSpojenaOblast okno;
    TSpojOblast spoj = c.pred;
    TScenarZprav zpravy(FZprava, {TFZprava::OK});
    QString strana, id;
    bool orezat = false;
    const bool vysledek = Spust(
        okno,
        [&] {
          strana = okno.CPoloha->currentText();
          id = okno.EIDOblasti->text();
          orezat = okno.CBOdstranitHranicniObj->isChecked();
          c.upravy(okno);
          (c.ok ? okno.BOK : okno.BStorno)->click();
        },
        [&] { return okno.Uprav(&spoj, &stat, TNazvyKonstant::Vestavene()); });
    EXPECT_EQ(strana, QString::fromUtf16(c.strana)) << c.nazev;
    EXPECT_EQ(id, QString::fromLatin1(c.id)) << c.nazev;
    // Compared with the starting link, since the box was read before the case made its changes.
    EXPECT_EQ(orezat, c.pred.Orezat) << c.nazev;
    EXPECT_EQ(vysledek, c.vysledek) << c.nazev;
    EXPECT_EQ(zpravy.Dotazy().size(), c.zprav) << c.nazev;
    EXPECT_EQ(spoj.Strana, c.strana_) << c.nazev;
    EXPECT_EQ(spoj.Soused, c.soused) << c.nazev;
    EXPECT_EQ(spoj.Orezat, c.orezat) << c.nazev;
  }
}

TEST_F(Katalog, TheChooserFillsTheAreaIdOrLeavesIt) {
  for (bool potvrdit : {false, true}) {
    TFSev sev;
    // The ids 5 and 6 show whether the field was filled: a cancelled chooser must leave "5", and
    // OK then stores 5 again.
    TSev zaznam{5, 6};
    QString poVyberu;
    Spust(
        sev,
        [&] {
          VyberPrvni(sev.BOblasti, potvrdit);
          poVyberu = sev.EIDOblasti->text();
          sev.BOK->click();
        },
        [&] { return sev.Uprav(&zaznam, &stat); });
    EXPECT_EQ(poVyberu, potvrdit ? FOblast->KodOblasti : QStringLiteral("5"));
    EXPECT_EQ(zaznam.IdOblasti, potvrdit ? FOblast->KodOblasti.toInt() : 5);

    TFSpojenaOblast spojena;
    TSpojOblast spoj;
    // This step presses no button, so the dialog is left for Spust to close; only the field
    // matters here. The link is new, so a cancelled chooser leaves it empty.
    Spust(
        spojena,
        [&] {
          VyberPrvni(spojena.BOblasti, potvrdit);
          poVyberu = spojena.EIDOblasti->text();
        },
        [&] { return spojena.Uprav(&spoj, &stat, TNazvyKonstant::Vestavene()); });
    EXPECT_EQ(poVyberu, potvrdit ? FOblast->KodOblasti : QString());
  }
  // Without this, an empty code would match an empty field and the link check above would pass
  // with nothing chosen.
  EXPECT_FALSE(FOblast->KodOblasti.isEmpty());
}

// Only the saving is checked; the look of the dialogs is left to whoever opens the pictures, which
// stay in the temporary folder.
TEST_F(Katalog, SeamAndLinkDialogsLookRight) {
  const QString slozka = QDir::temp().filePath("lyzotrak-okna");
  QDir().mkpath(slozka);
  TFSev sev;
  TSev zaznam{111, 42};
  Spust(
      sev, [&] { EXPECT_TRUE(sev.grab().save(slozka + "/FSev.png")); },
      [&] { return sev.Uprav(&zaznam, &stat); });
  TFSpojenaOblast spojena;
  TSpojOblast spoj{StranaVychod, 111, true};
  Spust(
      spojena, [&] { EXPECT_TRUE(spojena.grab().save(slozka + "/FSpojenaOblast.png")); },
      [&] { return spojena.Uprav(&spoj, &stat, TNazvyKonstant::Vestavene()); });
}
