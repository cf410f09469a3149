/*
 * Opens the area chooser on a made-up list of areas and checks its tabs, details, confirmation and
 * layout. Each test that shows the dialog goes through Vyber, which runs a step inside the open
 * dialog; the step presses keys or copies widget states into local variables, and the expectations
 * are checked after the dialog has closed. Widgets are found by object name, so renaming one in
 * the dialog breaks these tests.
 */
#include "komponenty/Otevrioblast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>

#include "komponenty/PrehledOblasti.h"
#include "model/HlavickaOblasti.h"
#include "model/oblast/Hlavicky.h"

namespace {

struct TOblastZadani {
  qint32 Id;
  QString Jmeno;
  qint32 Zeme;
  QString Spoje;
};

// Boxes inside the Czech Republic, one degree wide, shifted by the id.
void Napln(THlavicky& hlavicky, std::initializer_list<TOblastZadani> oblasti) {
  for (const auto& o : oblasti) {
    auto* h = new THlavickaOblasti;
    h->Id = o.Id;
    h->Jmeno = o.Jmeno;
    h->Zeme = o.Zeme;
    // The file is named by the id, which is why the tests expect codes such as "111" and "201"
    // back from the chooser.
    h->Soubor = QString::number(o.Id);
    h->Zapad = 13 + o.Id % 5;
    h->Vychod = h->Zapad + 1;
    h->Sever = 50.5;
    h->Jih = 49.5;
    // Gives each area its own count to recognise in the details: 1100 for id 110 and 1110 for id
    // 111.
    h->PocetMist = o.Id * 10;
    if (!o.Spoje.isEmpty()) {
      EXPECT_TRUE(h->Spoje.ZTextu(o.Spoje));
    }
    hlavicky.Pridej(h);
  }
}

template <typename T>
T* Prvek(TFOblast& okno, const char* jmeno) {
  // Both the type and the object name must match. Otherwise the result is null, and the callers
  // use it without a check.
  return okno.findChild<T*>(QString::fromLatin1(jmeno));
}

QStringList Radky(TFOblast& okno, int tab) {
  // Tabs are counted from 0 but the lists are named from 1, so tab 0 reads LVOblasti1. The
  // temporary byte array lives until the call has ended, which is long enough for the lookup.
  auto* seznam = Prvek<QListWidget>(okno, QStringLiteral("LVOblasti%1").arg(tab + 1).toLatin1());
  QStringList radky;
  for (int i = 0; i < seznam->count(); ++i) radky << seznam->item(i)->text();
  return radky;
}

// Runs the chooser and, once it is shown, the step, which must end the dialog.
bool Vyber(TFOblast& okno, THlavicky& hlavicky, std::function<void()> krok) {
  // Queued before the chooser opens, because VyberMapu returns only once the dialog has ended; the
  // timer fires in the dialog's own event loop. The reject closes the dialog after a step that
  // only reads, so the test does not hang.
  QTimer::singleShot(0, &okno, [&] {
    krok();
    if (okno.isVisible()) okno.reject();
  });
  return okno.VyberMapu(hlavicky);
}

// Delivered straight to the widget and handled before the call returns, so neither keyboard focus
// nor an active window is needed.
void Stiskni(QWidget* w, int klavesa) {
  QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier);
  QApplication::sendEvent(w, &stisk);
}

// Šumava is added before Brdy so that sorting shows. Its links name area 111 twice and 999, which
// is not in the list. Countries 1 and 2 have a tab each, while 3 and 0 share the third.
void NaplnVzor(THlavicky& h) {
  Napln(h, {{110, "Šumava", 1, "111V1;111V1;999S0;"},
            {111, "Brdy", 1, ""},
            {201, "Tatry", 2, ""},
            {300, "Alpy", 3, ""},
            {0, "Bez země", 0, ""}});
}

}  // namespace

TEST(OtevrioblastTest, ListsAreasByCountryOnTheirTabsSortedByName) {
  THlavicky hlavicky(true);
  NaplnVzor(hlavicky);
  TFOblast okno;
  QStringList tabs[3];
  Vyber(okno, hlavicky, [&] {
    for (int i = 0; i < 3; ++i) tabs[i] = Radky(okno, i);
  });
  const QStringList ocekavane[3] = {{"Brdy", "Šumava"}, {"Tatry"}, {"Alpy", "Bez země"}};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs[i], ocekavane[i]) << i;
}

// Selecting Šumava gives frame 0 for itself and frames 1 and 2 for the two links to 111; 999
// appears only in the text. Brdy has no links, so a sentence replaces the list and only frame 0
// remains.
TEST(OtevrioblastTest, SelectedAreaShowsItsDetailsAndNeighbourFrames) {
  struct Case {
    QString Jmeno;
    QString Spojeni;
    QString Pocet;
    bool Mapa;
    std::vector<int> Ramecky;  // shown frame numbers, 0 the area's own
  };
  const Case cases[] = {
      // The repeated neighbour takes two frames, the unknown one is listed without a frame.
      {"Šumava", "111, 111, 999", "1100", true, {0, 1, 2}},
      {"Brdy", "Nejde aktuálně spojit s žádnou mapou", "1110", true, {0}},
  };
  THlavicky hlavicky(true);
  NaplnVzor(hlavicky);
  for (const auto& c : cases) {
    TFOblast okno;
    QString spojeni, pocet, id;
    bool mapa = false, detail = false, otevrit = false;
    std::vector<int> ramecky;
    Vyber(okno, hlavicky, [&] {
      auto* seznam = Prvek<QListWidget>(okno, "LVOblasti1");
      seznam->setCurrentItem(seznam->findItems(c.Jmeno, Qt::MatchExactly).first());
      spojeni = Prvek<QLabel>(okno, "LSpojeni")->text();
      pocet = Prvek<QLabel>(okno, "LPocetMist")->text();
      // isHidden looks at the label's own state, whereas isVisible would also depend on its
      // parents being shown.
      mapa = !Prvek<QLabel>(okno, "LMapa")->isHidden();
      detail = !Prvek<QGroupBox>(okno, "GBOblast")->isHidden();
      otevrit = Prvek<QPushButton>(okno, "BOtevrit")->isEnabled();
      auto* prehled = okno.findChild<TPrehledOblasti*>();
      // The upper bound is included because frame 0 belongs to the area itself and the neighbours
      // are numbered from 1.
      for (int i = 0; i <= TPrehledOblasti::PocetSousedu; ++i)
        if (prehled->Ramecek(i)) ramecky.push_back(i);
    });
    EXPECT_EQ(spojeni, c.Spojeni) << c.Jmeno.toStdString();
    EXPECT_EQ(pocet, c.Pocet);
    EXPECT_EQ(mapa, c.Mapa);
    EXPECT_TRUE(detail);
    EXPECT_TRUE(otevrit);
    EXPECT_EQ(ramecky, c.Ramecky);
  }
}

// The code starts as "111" in every case. Cancelling, or confirming on a tab without areas, must
// leave it alone and return false; Enter on the second tab must change it to "201".
TEST(OtevrioblastTest, ConfirmingReturnsTheFileOfTheSelectedRowOnTheActiveTab) {
  enum TAkce { DvojklikBrdy, EnterNaSlovensku, TlacitkoOtevrit, Storno, Esc, PrazdnaZalozka };
  struct Case {
    TAkce Akce;
    bool Potvrzeno;
    QString Kod;
  };
  const Case cases[] = {
      {DvojklikBrdy, true, "111"},
      {EnterNaSlovensku, true, "201"},
      {TlacitkoOtevrit, true, "111"},
      {Storno, false, "111"},
      {Esc, false, "111"},
      {PrazdnaZalozka, false, "111"},
  };
  for (const auto& c : cases) {
    THlavicky hlavicky(true);
    // With a single area of country 1 the second tab stays empty, which the last action needs.
    if (c.Akce == PrazdnaZalozka)
      Napln(hlavicky, {{111, "Brdy", 1, ""}});
    else
      NaplnVzor(hlavicky);
    TFOblast okno;
    okno.KodOblasti = QStringLiteral("111");
    const bool potvrzeno = Vyber(okno, hlavicky, [&] {
      auto* cz = Prvek<QListWidget>(okno, "LVOblasti1");
      auto* tabs = Prvek<QTabWidget>(okno, "PCOblasti");
      switch (c.Akce) {
        case DvojklikBrdy:
          // Row 0 is Brdy thanks to the sorting by name. The signal is emitted directly, so no
          // mouse position has to be worked out.
          emit cz->itemDoubleClicked(cz->item(0));
          break;
        case EnterNaSlovensku:
          // The tab is switched first, since confirming takes the row of the active tab.
          tabs->setCurrentIndex(1);
          Stiskni(Prvek<QListWidget>(okno, "LVOblasti2"), Qt::Key_Return);
          break;
        case TlacitkoOtevrit:
          Prvek<QPushButton>(okno, "BOtevrit")->click();
          break;
        case Storno:
          Prvek<QPushButton>(okno, "BStorno")->click();
          break;
        case Esc:
          Stiskni(&okno, Qt::Key_Escape);
          break;
        case PrazdnaZalozka:
          // Neither Enter nor the Open button may confirm here. The dialog therefore stays open
          // until Vyber rejects it.
          tabs->setCurrentIndex(1);
          Stiskni(Prvek<QListWidget>(okno, "LVOblasti2"), Qt::Key_Return);
          Prvek<QPushButton>(okno, "BOtevrit")->click();
          break;
      }
    });
    EXPECT_EQ(potvrzeno, c.Potvrzeno) << int(c.Akce);
    EXPECT_EQ(okno.KodOblasti, c.Kod) << int(c.Akce);
  }
}

TEST(OtevrioblastTest, EmptyListHidesDetailsAndDisablesOpen) {
  THlavicky hlavicky(true);
  TFOblast okno;
  // Both start as the opposite of what is expected, so the test fails if the step never runs.
  bool detail = true, otevrit = true;
  const bool potvrzeno = Vyber(okno, hlavicky, [&] {
    detail = !Prvek<QGroupBox>(okno, "GBOblast")->isHidden();
    otevrit = Prvek<QPushButton>(okno, "BOtevrit")->isEnabled();
    // Clicking a disabled button does nothing in Qt, so the dialog is ended by the reject in Vyber
    // and the result is false.
    Prvek<QPushButton>(okno, "BOtevrit")->click();
  });
  EXPECT_FALSE(potvrzeno);
  EXPECT_FALSE(detail);
  EXPECT_FALSE(otevrit);
}

// The name goes into the link as it is, with its space and accents unescaped.
TEST(OtevrioblastTest, MailLinkPutsTheAddressInBracketsAfterTheName) {
  EXPECT_EQ(TFOblast::OdkazEmailu("Jan Novák", "jan@example.cz"),
            QStringLiteral("mailto:Jan Novák<jan@example.cz>"));
}

TEST(OtevrioblastTest, DialogRendersIntoPicture) {
  THlavicky hlavicky(true);
  NaplnVzor(hlavicky);
  TFOblast okno;
  bool ulozeno = false;
  Vyber(okno, hlavicky, [&] {
    // The folder has to exist first, as saving a picture does not create it.
    QDir().mkpath(QStringLiteral(LYZOTRAK_BUILD_DIR "/snimky"));
    auto* seznam = Prvek<QListWidget>(okno, "LVOblasti1");
    // Row 1 is Šumava after sorting, the area that has links and neighbour frames to draw.
    seznam->setCurrentRow(1);
    ulozeno = okno.grab().save(QStringLiteral(LYZOTRAK_BUILD_DIR "/snimky/FOblast.png"));
  });
  EXPECT_TRUE(ulozeno);
}

// Also leaves the chooser over an area without links under the build folder to look at.
TEST(OtevrioblastTest, AreaWithoutLinksKeepsItsRowsApartAndTheListFillsItsTab) {
  THlavicky hlavicky(true);
  NaplnVzor(hlavicky);
  TFOblast okno;
  QRect spojeni, nad, pod;
  QString text;
  int seznam = 0, strana = 0, potreba = 0;
  Vyber(okno, hlavicky, [&] {
    auto* brdy = Prvek<QListWidget>(okno, "LVOblasti1");
    brdy->setCurrentItem(brdy->findItems(QStringLiteral("Brdy"), Qt::MatchExactly).value(0));
    // Lets the layout settle after the selection changed the label texts; the positions read below
    // could otherwise be the old ones.
    QApplication::processEvents();
    const auto misto = [&](const char* jmeno) { return Prvek<QLabel>(okno, jmeno)->geometry(); };
    spojeni = misto("LSpojeni");
    nad = misto("LPocetObjektu");
    pod = misto("LID");
    text = Prvek<QLabel>(okno, "LSpojeni")->text();
    // The height the wrapped text needs at the width the label really got, to be compared with its
    // actual height.
    potreba = Prvek<QLabel>(okno, "LSpojeni")->heightForWidth(spojeni.width());
    seznam = brdy->width();
    strana = Prvek<QTabWidget>(okno, "PCOblasti")->contentsRect().width();
    QDir().mkpath(QStringLiteral(LYZOTRAK_BUILD_DIR "/snimky"));
    okno.grab().save(QStringLiteral(LYZOTRAK_BUILD_DIR "/snimky/FOblast_bez_spojeni.png"));
  });
  EXPECT_EQ(text, QStringLiteral("Nejde aktuálně spojit s žádnou mapou"));
  // QRect's bottom is its last row of pixels, so labels stacked without a gap still pass and only
  // overlapping ones fail.
  EXPECT_GE(spojeni.top(), nad.bottom()) << spojeni.top() << " " << nad.bottom();
  EXPECT_LE(spojeni.bottom(), pod.top()) << spojeni.bottom() << " " << pod.top();
  // The label has the height its wrapped text needs.
  EXPECT_GE(spojeni.height(), potreba);
  // Up to 12 pixels may be lost to frames and margins around the list.
  EXPECT_GE(seznam, strana - 12) << seznam << " of " << strana;
}
