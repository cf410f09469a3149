/*
 * Opens the real message window for each set of buttons and each kind of message, and checks its
 * answers, layout and looks. Zobraz joins the parts: it queues a look at the open window, shows
 * the message, and returns the number the window answered with. While the window waits, the queued
 * step finds it among the application's windows, lets the test inspect it, and then has Proved
 * click, press a key or close it. Without that answer the call would not return.
 */
#include "app/okna/ZpravaOkno.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// The three clicks have to stay next to each other and in this order, because Proved works out the
// button's number from them.
enum TAkce { KlikB1, KlikB2, KlikB3, Esc, Enter, Zavri };

// Hidden windows are passed over, so a message window left from before is not mistaken for the
// open one. Null when none is visible.
TZpravaOkno* OtevreneOkno() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* okno = qobject_cast<TZpravaOkno*>(w); okno && okno->isVisible()) return okno;
  return nullptr;
}

// The buttons are found by their object names B1 to B3; a name that does not exist gives null.
QPushButton* Tlacitko(TZpravaOkno* okno, int i) {
  return okno->findChild<QPushButton*>(QStringLiteral("B%1").arg(i));
}

void Proved(TZpravaOkno* okno, TAkce akce) {
  switch (akce) {
    case KlikB1:
    case KlikB2:
    case KlikB3:
      // KlikB1 gives 1 and KlikB3 gives 3.
      Tlacitko(okno, akce - KlikB1 + 1)->click();
      break;
    case Esc:
    case Enter: {
      // Sent straight to the window and not to the button with the focus, so it is the window's
      // own handling of the key that answers.
      QKeyEvent klavesa(QEvent::KeyPress, akce == Esc ? Qt::Key_Escape : Qt::Key_Return,
                        Qt::NoModifier);
      QApplication::sendEvent(okno, &klavesa);
      break;
    }
    case Zavri:
      okno->close();
      break;
  }
}

// Shows the message through the real window; prohlidni looks at the open window before akce
// answers it.
int Zobraz(const QString& text, int ikona, int sada, TAkce akce,
           const std::function<void(TZpravaOkno*)>& prohlidni = {}) {
  TFZprava zprava;
  // This object of its own gets the function that opens the real window as its answerer, so the
  // shared message object stays untouched.
  zprava.NastavOdpovidace(ZobrazOknoZpravy);
  // Queued before the message is shown, because the call below waits in the window until it is
  // answered. The locals captured by reference are still alive then.
  QTimer::singleShot(0, [&] {
    TZpravaOkno* okno = OtevreneOkno();
    if (!okno) {
      ADD_FAILURE() << "no message window open";
      return;
    }
    if (prohlidni) prohlidni(okno);
    Proved(okno, akce);
  });
  return zprava.Zobraz(text, ikona, sada);
}

}  // namespace

TEST(ZpravaOkno, ButtonsAnswerWithTheirResults) {
  struct Case {
    int sada;
    TAkce akce;
    int vysledek;
  };
  // The third button answers 2 as Storno but 3 as Vse. Esc and closing give Storno where there is
  // one, otherwise Ne, and with OK alone the same 0 as the button.
  const Case cases[] = {
      {TFZprava::TlacitkaOK, KlikB1, 0},
      {TFZprava::TlacitkaOK, Enter, 0},
      {TFZprava::TlacitkaOK, Esc, 0},
      {TFZprava::TlacitkaOK, Zavri, 0},
      {TFZprava::TlacitkaAnoNeStorno, KlikB1, 0},
      {TFZprava::TlacitkaAnoNeStorno, KlikB2, 1},
      {TFZprava::TlacitkaAnoNeStorno, KlikB3, 2},
      {TFZprava::TlacitkaAnoNeStorno, Esc, 2},
      {TFZprava::TlacitkaAnoNeStorno, Zavri, 2},
      {TFZprava::TlacitkaAnoNeStorno, Enter, 0},
      {TFZprava::TlacitkaAnoNe, KlikB1, 0},
      {TFZprava::TlacitkaAnoNe, KlikB2, 1},
      {TFZprava::TlacitkaAnoNe, Esc, 1},
      {TFZprava::TlacitkaAnoNe, Zavri, 1},
      {TFZprava::TlacitkaAnoNeVse, KlikB1, 0},
      {TFZprava::TlacitkaAnoNeVse, KlikB2, 1},
      {TFZprava::TlacitkaAnoNeVse, KlikB3, 3},
      {TFZprava::TlacitkaAnoNeVse, Esc, 1},
      {TFZprava::TlacitkaAnoNeVse, Zavri, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Zobraz("text", TFZprava::IkonaDotaz, c.sada, c.akce), c.vysledek)
        << c.sada << " " << c.akce;
}

TEST(ZpravaOkno, ShowsTheButtonsOfTheSetCentred) {
  struct Case {
    int sada;
    QStringList popisy;
    QList<int> vlevo;
  };
  // The positions fit buttons of 75 pixels with gaps of 10 in a width of 280. One leaves (280 -
  // 75) / 2 = 102, two leave (280 - 160) / 2 = 60, three leave (280 - 245) / 2 = 17, with halves
  // dropped.
  const Case cases[] = {
      {TFZprava::TlacitkaOK, {"&OK"}, {102}},
      {TFZprava::TlacitkaAnoNeStorno, {"&Ano", "&Ne", "&Storno"}, {17, 102, 187}},
      {TFZprava::TlacitkaAnoNe, {"&Ano", "&Ne"}, {60, 145}},
      {TFZprava::TlacitkaAnoNeVse, {"&Ano", "&Ne", "&Vse"}, {17, 102, 187}},
  };
  for (const auto& c : cases) {
    Zobraz("text", TFZprava::IkonaInfo, c.sada, Zavri, [&](TZpravaOkno* okno) {
      EXPECT_EQ(okno->width(), 280);
      QStringList popisy;
      QList<int> vlevo;
      for (int i = 1; i <= 3; ++i) {
        QPushButton* b = Tlacitko(okno, i);
        // Buttons outside the set are hidden, not removed, so they are skipped before texts and
        // positions are collected.
        if (!b->isVisible()) continue;
        popisy.append(b->text());
        vlevo.append(b->x());
        // The first button is the default one, which is why Enter answers 0.
        EXPECT_EQ(b->isDefault(), i == 1);
      }
      EXPECT_EQ(popisy, c.popisy);
      EXPECT_EQ(vlevo, c.vlevo);
    });
  }
}

TEST(ZpravaOkno, CaptionIconAndTextByKind) {
  struct Case {
    int ikona;
    const char* titulek;
    const char* znak;
    QColor pozadi;
  };
  const Case cases[] = {
      {TFZprava::IkonaDotaz, "Dotaz", "?", Qt::white},
      {TFZprava::IkonaVarovani, "Varování", "!", Qt::yellow},
      {TFZprava::IkonaChyba, "Chyba", "X", QColor(0x80, 0, 0)},
      {TFZprava::IkonaInfo, "Informace", "i", Qt::blue},
  };
  // Tags, a hash and an ampersand all have to reach the label unchanged.
  const QString text = QStringLiteral("<b>Soubor # & spol.</b>");
  for (const auto& c : cases) {
    Zobraz(text, c.ikona, TFZprava::TlacitkaOK, Zavri, [&](TZpravaOkno* okno) {
      EXPECT_EQ(okno->windowTitle(), QString::fromUtf8(c.titulek));
      auto* panel = okno->findChild<QLabel*>(QStringLiteral("Panel"));
      EXPECT_EQ(panel->text(), c.znak);
      EXPECT_EQ(panel->palette().color(QPalette::Window), c.pozadi) << c.ikona;
      EXPECT_EQ(okno->findChild<QLabel*>(QStringLiteral("LText"))->text(), text);
    });
  }
}

TEST(ZpravaOkno, HeightFollowsTheWrappedText) {
  struct Case {
    QString text;
    bool vysoky;
  };
  // The long sentence is repeated eight times to make sure that it wraps past the smallest height.
  const Case cases[] = {
      {"Jeden řádek.", false},
      {QString("Dlouhá zpráva, která se zalomí do mnoha řádků. ").repeated(8), true},
  };
  for (const auto& c : cases) {
    Zobraz(c.text, TFZprava::IkonaChyba, TFZprava::TlacitkaAnoNe, KlikB1, [&](TZpravaOkno* okno) {
      const int vyskaTextu = okno->findChild<QLabel*>(QStringLiteral("LText"))->height();
      const int horni = Tlacitko(okno, 1)->y();
      EXPECT_EQ(Tlacitko(okno, 2)->y(), horni);
      if (c.vysoky) {
        EXPECT_GT(vyskaTextu, 50);
        EXPECT_EQ(horni, vyskaTextu + 20);
        // A text 130 pixels high puts the buttons at 150 and makes the window 185 high.
        EXPECT_EQ(okno->height(), vyskaTextu + 25 + 30);
      } else {
        // A short text does not pull the buttons up: they stay at 70, where a text of 50 pixels
        // would put them.
        EXPECT_EQ(horni, 70);
        EXPECT_EQ(okno->height(), 103);
      }
    });
  }
}
