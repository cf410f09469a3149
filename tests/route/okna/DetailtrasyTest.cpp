/*
 * Tests the dialog for the header of a route: its number, name, difficulty, type and note. Each
 * test fills a route, runs the dialog in edit or view mode with a step that works its controls,
 * and then compares the route with the values expected. Reads made inside the step show what the
 * dialog displayed, while the comparison after the run shows what it wrote back. The type is
 * hidden from the user but has to survive a confirmed edit.
 */
#include "route/okna/Detailtrasy.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "model/trasa/Trasa.h"
#include "tests/route/OknaPomucky.h"

namespace {

struct THlavicka {
  qint32 id;
  QString jmeno;
  qint32 narocnost;
  qint32 typ;
  QString poznamka;
  bool operator==(const THlavicka&) const = default;
};

// Gathers the header fields into one value, so a single comparison also catches a field that
// should have stayed as it was.
THlavicka Hlavicka(const TTrasa& t) { return {t.Id, t.Jmeno, t.Narocnost, t.TypTrasy, t.Text}; }

void Nastav(TTrasa& t, const THlavicka& h) {
  t.Id = h.id;
  t.Jmeno = h.jmeno;
  t.Narocnost = h.narocnost;
  t.TypTrasy = h.typ;
  t.Text = h.poznamka;
}

// The note has two lines parted by \r\n, as the route stores them; the text box shows them parted
// by \n alone.
const THlavicka Puvodni = {7, "Okruh", 1, 2, "první\r\ndruhá"};

// Runs with the built-in names. A test that needs other names calls Spust itself.
bool Proved(TFDetailTrasy& okno, TTrasa& trasa, char rezim, std::function<void()> krok) {
  return Spust(okno, krok, [&] { return okno.Proved(&trasa, rezim, TNazvyKonstant::Vestavene()); });
}

}  // namespace

TEST(TFDetailTrasy, EditRoundTripsTheHeaderFields) {
  struct Case {
    const char* nazev;
    std::function<void(TFDetailTrasy&)> upravy;
    const char* tlacitko;  // null: the close box
    bool vysledek;
    THlavicka po;
  };
  // A changed note comes back with the stored line ends: "jedna\ndvě\ntři" is saved as
  // "jedna\r\ndvě\r\ntři". The first case shows that an untouched note makes the way there and
  // back without change, and that type 2 is kept.
  const Case cases[] = {
      {"OK without changes rewrites the same values, the hidden type too", [](TFDetailTrasy&) {},
       "BOK", true, Puvodni},
      {"OK writes the name, difficulty and note",
       [](TFDetailTrasy& o) {
         Prvek<QLineEdit>(o, "ENazev")->setText("Velký okruh");
         Prvek<QComboBox>(o, "CNarocnost")->setCurrentIndex(3);
         Prvek<QPlainTextEdit>(o, "MPoznamka")->setPlainText("jedna\ndvě\ntři");
       },
       "BOK",
       true,
       {7, "Velký okruh", 3, 2, "jedna\r\ndvě\r\ntři"}},
      {"Storno keeps the route",
       [](TFDetailTrasy& o) { Prvek<QLineEdit>(o, "ENazev")->setText("jiná"); }, "BStorno", false,
       Puvodni},
      {"the close box keeps the route",
       [](TFDetailTrasy& o) { Prvek<QComboBox>(o, "CNarocnost")->setCurrentIndex(0); }, nullptr,
       false, Puvodni},
  };
  for (const auto& c : cases) {
    TFDetailTrasy okno;
    TTrasa trasa;
    Nastav(trasa, Puvodni);
    THlavicka zobrazeno;
    const bool vysledek = Proved(okno, trasa, TFDetailTrasy::RezimUpravy, [&] {
      // Read before the case's changes, so it holds what the dialog loaded from the route.
      zobrazeno = {Prvek<QLineEdit>(okno, "EID")->text().toInt(),
                   Prvek<QLineEdit>(okno, "ENazev")->text(),
                   Prvek<QComboBox>(okno, "CNarocnost")->currentIndex(),
                   Prvek<QComboBox>(okno, "CTyp")->currentIndex(),
                   Prvek<QPlainTextEdit>(okno, "MPoznamka")->toPlainText()};
      c.upravy(okno);
      // Without a button the step ends with the dialog still open, and the run has to count as not
      // confirmed.
      if (c.tlacitko) Prvek<QPushButton>(okno, c.tlacitko)->click();
    });
    EXPECT_EQ(zobrazeno, (THlavicka{7, "Okruh", 1, 2, "první\ndruhá"})) << c.nazev;
    EXPECT_EQ(vysledek, c.vysledek) << c.nazev;
    EXPECT_EQ(Hlavicka(trasa), c.po) << c.nazev;
  }
}

TEST(TFDetailTrasy, ViewOnlyShowsWithoutChangingAndConfirmsWithOk) {
  TFDetailTrasy okno;
  TTrasa trasa;
  Nastav(trasa, Puvodni);
  // Each flag starts as the opposite of the expected value, so a step that never ran cannot pass.
  bool cteniNazvu = false, cteniPoznamky = false, narocnost = true, storno = true;
  QWidget* fokus = nullptr;
  const bool vysledek = Proved(okno, trasa, TFDetailTrasy::RezimProhlizeni, [&] {
    cteniNazvu = Prvek<QLineEdit>(okno, "ENazev")->isReadOnly();
    cteniPoznamky = Prvek<QPlainTextEdit>(okno, "MPoznamka")->isReadOnly();
    narocnost = Prvek<QComboBox>(okno, "CNarocnost")->isEnabled();
    storno = Prvek<QPushButton>(okno, "BStorno")->isVisible();
    fokus = okno.focusWidget();
    // Read-only stops typing but not setText, so the box now differs from the route, and OK must
    // still leave the route alone.
    Prvek<QLineEdit>(okno, "ENazev")->setText("jiná");
    Prvek<QPushButton>(okno, "BOK")->click();
  });
  EXPECT_TRUE(vysledek);
  EXPECT_TRUE(cteniNazvu);
  EXPECT_TRUE(cteniPoznamky);
  EXPECT_FALSE(narocnost);
  EXPECT_FALSE(storno);
  EXPECT_EQ(fokus, Prvek<QPushButton>(okno, "BOK"));
  EXPECT_EQ(Hlavicka(trasa), Puvodni);

  // The next edit gets its Storno button and editable fields back.
  Proved(okno, trasa, TFDetailTrasy::RezimUpravy, [&] {
    storno = Prvek<QPushButton>(okno, "BStorno")->isVisible();
    cteniNazvu = Prvek<QLineEdit>(okno, "ENazev")->isReadOnly();
    fokus = okno.focusWidget();
  });
  EXPECT_TRUE(storno);
  EXPECT_FALSE(cteniNazvu);
  EXPECT_EQ(fokus, Prvek<QLineEdit>(okno, "ENazev"));
}

TEST(TFDetailTrasy, ListsTheNamesTableWithTypeHidden) {
  TFDetailTrasy okno;
  TTrasa trasa;
  TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
  // Renames difficulty 1 only; the other entries must keep their built-in names.
  nazvy.NastavNazev(TTabulkaNazvu::NazevNarocnostiTrasy, 1, "Easy");
  QStringList polozky;
  QList<bool> ikony;
  bool typ = true, popisekTypu = true;
  Spust(
      okno,
      [&] {
        auto* seznam = Prvek<QComboBox>(okno, "CNarocnost");
        for (int i = 0; i < seznam->count(); ++i) {
          polozky << seznam->itemText(i);
          // Records whether an icon is present; the unknown difficulty at entry 0 is the one
          // expected to have none.
          ikony << !seznam->itemIcon(i).isNull();
        }
        typ = Prvek<QComboBox>(okno, "CTyp")->isVisible();
        popisekTypu = Prvek<QLabel>(okno, "LTypKola")->isVisible();
      },
      [&] { return okno.Proved(&trasa, TFDetailTrasy::RezimUpravy, nazvy); });
  EXPECT_EQ(polozky, (QStringList{"(Neznámá)", "Easy", "Střední", "Obtížná"}));
  EXPECT_EQ(ikony, (QList<bool>{false, true, true, true}));
  EXPECT_FALSE(typ);
  EXPECT_FALSE(popisekTypu);
}

TEST(TFDetailTrasy, TypedLetterSelectsTheFirstDifficultyBeginningWithIt) {
  struct Case {
    const char* znak;
    int od;
    int vybrana;
  };
  // The list reads "(Neznámá)" at 0, "Střední" at 2 and "Obtížná" at 3. So "s" goes from 0 to 2
  // whatever the case of the letter, "(" goes from 3 back to 0, and "x" fits nothing and leaves 1
  // selected.
  const Case cases[] = {{"s", 0, 2}, {"o", 0, 3}, {"(", 3, 0}, {"x", 1, 1}};
  for (const auto& c : cases) {
    TFDetailTrasy okno;
    TTrasa trasa;
    trasa.Narocnost = c.od;
    int vybrana = -1;
    Proved(okno, trasa, TFDetailTrasy::RezimUpravy, [&] {
      auto* seznam = Prvek<QComboBox>(okno, "CNarocnost");
      seznam->setFocus();
      // Sends the character as text without a key code, since the choice depends on the letter
      // typed.
      Klavesa(seznam, 0, QString::fromLatin1(c.znak));
      vybrana = seznam->currentIndex();
    });
    EXPECT_EQ(vybrana, c.vybrana) << c.znak;
  }
}

// The difficulty list ends at 3, so 9 has no entry to select, and neither has type -2. OK must
// leave both numbers as they are and not replace them with the index of an empty selection.
TEST(TFDetailTrasy, DifficultyOutsideTheListIsKeptOnOk) {
  TFDetailTrasy okno;
  TTrasa trasa;
  trasa.Narocnost = 9;
  trasa.TypTrasy = -2;
  const bool vysledek = Proved(okno, trasa, TFDetailTrasy::RezimUpravy,
                               [&] { Prvek<QPushButton>(okno, "BOK")->click(); });
  EXPECT_TRUE(vysledek);
  EXPECT_EQ(trasa.Narocnost, 9);
  EXPECT_EQ(trasa.TypTrasy, -2);
}
