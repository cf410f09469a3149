/*
 * Drives the dialog that sets the properties of a route's paths by working its controls while it
 * is open. A step is queued first, the dialog is then run, and the step picks entries, types texts
 * and presses buttons found by their object names. The tests check when OK is enabled, that each
 * run starts from an empty form, and that ZmenCesty alters the paths only after a confirmed
 * choice. The last one draws the dialog into a picture.
 */
#include "route/okna/Cesty.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "model/Prvky.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "route/IkonyMist.h"
#include "route/Itinerar.h"
#include "tests/model/OblastPomucky.h"
#include "tests/route/SitHledani.h"

namespace {

// Looks a control up by its object name, so renaming one in the dialog breaks the tests here. A
// missing control is recorded as a failure, but the test itself goes on.
template <typename T>
T* Prvek(TFCesty& okno, const char* jmeno) {
  T* prvek = okno.findChild<T*>(QString::fromLatin1(jmeno));
  EXPECT_TRUE(prvek) << jmeno;
  return prvek;
}

// Runs the step once the dialog shows; a step that leaves it open cancels it afterwards.
void PriZobrazeni(TFCesty& okno, std::function<void()> krok) {
  // The timer fires only when an event loop runs, so this has to be called before the dialog is
  // run. The step is copied because this function has returned by then; variables the step
  // captures by reference must live until the run ends.
  QTimer::singleShot(0, &okno, [&okno, krok] {
    krok();
    if (okno.isVisible()) okno.reject();
  });
}

// Sends one key press per character, carrying the text and no key code, so the control sees typing
// and not a value set from code.
void Pis(QWidget* w, const QString& text) {
  for (const QChar z : text) {
    QKeyEvent stisk(QEvent::KeyPress, 0, Qt::NoModifier, QString(z));
    QApplication::sendEvent(w, &stisk);
  }
}

void Stiskni(QWidget* w, int klavesa) {
  QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier);
  QApplication::sendEvent(w, &stisk);
}

// The user picks an entry from the open list.
void Vyber(TFCesty& okno, int polozka) {
  auto* seznam = Prvek<QComboBox>(okno, "CVlastnosti");
  seznam->setCurrentIndex(polozka);
  // Qt emits this signal only for a choice made by the user, not for setCurrentIndex, so it is
  // sent by hand.
  emit seznam->activated(polozka);
}

void Potvrd(TFCesty& okno) { Prvek<QPushButton>(okno, "BOK")->click(); }

// A coloured square for every image the property list uses.
TIkonyMist Ikony() {
  TIkonyMist ikony{QSize(16, 16), {}};
  for (int i = 0; i <= ObrazekTypuCesty + 10; ++i) {
    QPixmap obrazek(ikony.Velikost);
    obrazek.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
    // Empty pictures fill the numbers below the hiking markings, so that the position in the list
    // stays equal to the image number.
    ikony.Ikony.append(i >= ObrazekZnaceniPesi ? obrazek : QPixmap());
  }
  return ikony;
}

// Places 1 to 3 joined by paths 10 and 11, both of class 10, walked as one route.
struct TRadaCest {
  TRadaCest() : oblast(Postav({{{1}, {2}, {3}}, {{10, 1, 2}, {11, 2, 3}}})) {
    trasa.Zacni(oblast->Uzly.Najdi(1));
    trasa.PridejHranu(oblast->Hrany.Najdi(10), oblast->Uzly.Najdi(2));
    trasa.PridejHranu(oblast->Hrany.Najdi(11), oblast->Uzly.Najdi(3));
  }
  // Declared before the route because members are destroyed in reverse order, and the route refers
  // to places and paths of this area.
  std::unique_ptr<TOblast> oblast;
  TTrasa trasa;
};

}  // namespace

TEST(TFCesty, OkStaysDisabledUntilAnEntryIsPickedOrATextTyped) {
  struct Case {
    const char* nazev;
    std::function<void(TFCesty&)> krok;
    bool povoleno;
  };
  const Case cases[] = {
      {"nothing done", [](TFCesty&) {}, false},
      {"an entry picked", [](TFCesty& o) { Vyber(o, 5); }, true},
      {"an entry picked with the arrow key",
       [](TFCesty& o) { Stiskni(Prvek<QComboBox>(o, "CVlastnosti"), Qt::Key_Down); }, true},
      {"a designation typed", [](TFCesty& o) { Pis(Prvek<QLineEdit>(o, "ECislaTras"), "7"); },
       true},
      {"a note typed", [](TFCesty& o) { Pis(Prvek<QLineEdit>(o, "EPoznamka"), "x"); }, true},
  };
  for (const auto& c : cases) {
    TFCesty okno;
    // Starts as the opposite of what is expected, so a step that never ran fails the case.
    bool povoleno = !c.povoleno;
    bool fokus = false;
    PriZobrazeni(okno, [&] {
      // Read before the case's step runs, so it shows where the dialog itself puts the focus.
      fokus = okno.focusWidget() == Prvek<QComboBox>(okno, "CVlastnosti");
      c.krok(okno);
      povoleno = Prvek<QPushButton>(okno, "BOK")->isEnabled();
      // An enabled OK ends the run as confirmed; otherwise PriZobrazeni cancels it. That is why
      // the result of Proved has to match c.povoleno too.
      if (povoleno) Potvrd(okno);
    });
    EXPECT_EQ(okno.Proved(TNazvyKonstant::Vestavene()), c.povoleno) << c.nazev;
    EXPECT_EQ(povoleno, c.povoleno) << c.nazev;
    EXPECT_TRUE(fokus) << c.nazev;
  }
}

// Runs one dialog object twice. The first run leaves an entry and both texts behind, and the
// second must show none of them and take its names from the changed table.
TEST(TFCesty, FormStartsEmptyOnEveryRunWithTheNamesItIsGiven) {
  TFCesty okno;
  const TIkonyMist ikony = Ikony();
  okno.Ikony = &ikony;
  PriZobrazeni(okno, [&] {
    Vyber(okno, 3);
    Pis(Prvek<QLineEdit>(okno, "ECislaTras"), "12");
    Pis(Prvek<QLineEdit>(okno, "EPoznamka"), "most");
    Potvrd(okno);
  });
  ASSERT_TRUE(okno.Proved(TNazvyKonstant::Vestavene()));
  const TVlastnostiCest zvolene = okno.Vlastnosti();
  EXPECT_EQ(zvolene.Vlastnost, 3);
  EXPECT_EQ(zvolene.Oznaceni, "12");
  EXPECT_EQ(zvolene.Poznamka, "most");

  TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
  nazvy.NastavNazev(TTabulkaNazvu::NazevZnaceniLyze, 1, "Red ski trail");
  struct Case {
    int polozka;
    QString titulek;
    bool obrazek;
  };
  // Entry 0 has no image, and entry 23 is ski marking 1, the one renamed above.
  const Case cases[] = {
      {0, QString::fromUtf8("(Neznámá)"), false},
      {10, QString::fromUtf8("Lanovka"), true},
      {11, QString::fromUtf8("Červená pěší"), true},
      {23, "Red ski trail", true},
  };
  PriZobrazeni(okno, [&] {
    auto* seznam = Prvek<QComboBox>(okno, "CVlastnosti");
    EXPECT_EQ(seznam->count(), PocetVlastnosti);
    // An index of -1 means that no entry is selected, which differs from entry 0, the unknown
    // class.
    EXPECT_EQ(seznam->currentIndex(), -1);
    for (const auto& c : cases) {
      EXPECT_EQ(seznam->itemText(c.polozka), c.titulek) << c.polozka;
      EXPECT_EQ(!seznam->itemIcon(c.polozka).isNull(), c.obrazek) << c.polozka;
    }
    EXPECT_EQ(Prvek<QLineEdit>(okno, "ECislaTras")->text(), QString());
    EXPECT_EQ(Prvek<QLineEdit>(okno, "EPoznamka")->text(), QString());
    EXPECT_FALSE(Prvek<QPushButton>(okno, "BOK")->isEnabled());
  });
  // The step only looks and leaves the dialog open, so it is cancelled and the run reports false.
  EXPECT_FALSE(okno.Proved(nazvy));
}

TEST(TFCesty, CommandChangesTheRoutesPathsOnlyWhenConfirmed) {
  struct Case {
    const char* nazev;
    std::function<void(TFCesty&)> krok;
    bool zmena;
    qint32 typ;
    QString poznamka;
  };
  // The paths start with class 10. Confirming entry 10 therefore counts as no change, just like a
  // cancelled choice of class 4.
  const Case cases[] = {
      {"a class confirmed",
       [](TFCesty& o) {
         Vyber(o, 4);
         Potvrd(o);
       },
       true, 4, ""},
      {"a note confirmed",
       [](TFCesty& o) {
         Pis(Prvek<QLineEdit>(o, "EPoznamka"), "les");
         Potvrd(o);
       },
       true, 10, "les"},
      {"cancelled after a choice",
       [](TFCesty& o) {
         Vyber(o, 4);
         Prvek<QPushButton>(o, "BStorno")->click();
       },
       false, 10, ""},
      {"the class the paths have confirmed",
       [](TFCesty& o) {
         Vyber(o, 10);
         Potvrd(o);
       },
       false, 10, ""},
  };
  for (const auto& c : cases) {
    TRadaCest rada;
    TFCesty okno;
    PriZobrazeni(okno, [&] { c.krok(okno); });
    TZaznamPrubehu prubeh(5);
    EXPECT_EQ(okno.ZmenCesty(*rada.oblast, rada.trasa, &prubeh, TNazvyKonstant::Vestavene()),
              c.zmena)
        << c.nazev;
    EXPECT_EQ(rada.oblast->Zmenena, c.zmena) << c.nazev;
    // One leg is cached for each of the two paths after a change, and none otherwise.
    EXPECT_EQ(rada.oblast->Useky->Pocet(), c.zmena ? 2 : 0) << c.nazev;
    for (const THrana* h : Prvky(rada.oblast->Hrany)) {
      EXPECT_EQ(h->TypCesty, c.typ) << c.nazev;
      EXPECT_EQ(h->Poznamka, c.poznamka) << c.nazev;
    }
    if (c.zmena) {
      // After a change the bar must be back at 0, although it started at 5 and the edit moved it.
      EXPECT_EQ(prubeh.Pozice(), 0) << c.nazev;
    }
  }
}

// For a look: the dialog with an entry chosen and both texts typed.
TEST(TFCesty, DialogDrawsItsControls) {
  TFCesty okno;
  const TIkonyMist ikony = Ikony();
  okno.Ikony = &ikony;
  QImage obraz;
  PriZobrazeni(okno, [&] {
    Vyber(okno, 14);
    Pis(Prvek<QLineEdit>(okno, "ECislaTras"), "4012");
    Pis(Prvek<QLineEdit>(okno, "EPoznamka"), QString::fromUtf8("přes louku"));
    // Has to be taken inside the step, while the dialog is open with its entry and texts filled
    // in.
    obraz = okno.grab().toImage();
  });
  okno.Proved(TNazvyKonstant::Vestavene());
  ASSERT_FALSE(obraz.isNull());
  EXPECT_GT(obraz.width(), 300);
  EXPECT_EQ(okno.windowTitle(), QString::fromUtf8("Vlastnosti cest v trase"));
  EXPECT_EQ(Prvek<QLabel>(okno, "Label1")->text(),
            QString::fromUtf8("Všem cestám v trase nastavit"));
  // Left in the temporary folder to be looked at; the test does not depend on whether it could be
  // written.
  obraz.save(QDir::tempPath() + "/cesty.png");
}
