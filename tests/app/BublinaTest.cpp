/*
 * Checks the two hover bubbles first on their own and then as the main window drives them. The
 * early tests hand a TFBublina or TFBublinaOblasti made-up data through Zobraz and read its
 * labels, size and pixels back. The CasovacBubliny tests open a real area, put the pointer on a
 * chosen pixel and call the timer's handler directly, so nothing waits for a timeout. There the
 * bubbles are the global FBublina and FBublinaOblasti, which keep their state between cases, so
 * the loops hide them before going on.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTimer>

#include <functional>

#include "app/hlavni/Bublina.h"
#include "app/hlavni/Bublinaoblasti.h"
#include "app/nastaveni/Nastaveni.h"
#include "komponenty/PlochaObrazu.h"
#include "mapview/Mapa.h"
#include "model/Data.h"
#include "model/Datum.h"
#include "model/HlavickaOblasti.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"
#include "tests/app/SpustenyProgram.h"

namespace {

// A place with the media given, which it borrows for the length of the test.
struct TMisto {
  explicit TMisto(QList<TData*> media = {}) {
    uzel.Jmeno = QStringLiteral("Rozcestí pod Ještědem");
    uzel.Druh = 1;
    // The fraction tells cutting from rounding: the height line has to read 512, where rounding
    // would give 513.
    uzel.Vyska = 512.7;
    uzel.Sirka = 50.7;
    uzel.Delka = 15.0;
    for (TData* d : media) uzel.Media.Zmen().Pridej(d);
  }
  // The list holds addresses of the tests' own TData, so it is let go here. A test has to declare
  // its TData before the TMisto, so that they outlive it.
  ~TMisto() { uzel.Media.reset(); }
  TUzel uzel;
};

// Velikost matters only where the bytes are really read, as in the photo test; elsewhere the type
// alone decides what the bubble shows.
TData Medium(quint8 typ, qint32 velikost = 0) {
  TData d;
  d.Typ = typ;
  d.Velikost = velikost;
  return d;
}

TEST(Bublina, SizeFollowsWhatThePlaceBubbleShows) {
  struct Case {
    const char* nazev;
    QString poznamka;
    bool foto;
    // A note alone adds 44 pixels of height (61 to 105). With a photo the size is 300 by 102
    // whether or not there is a note.
    QSize velikost;
  } const cases[] = {
      {"neither photo nor note", {}, false, QSize(192, 61)},
      {"a note", QStringLiteral("Studánka"), false, QSize(192, 105)},
      {"a photo", {}, true, QSize(300, 102)},
      {"a photo and a note", QStringLiteral("Studánka"), true, QSize(300, 102)},
  };
  // One bubble serves all the cases, so each also proves that what the previous one showed is
  // taken back: the photo case follows the note case and must hide the note again.
  TFBublina bublina;
  for (const auto& c : cases) {
    TData foto = Medium(TypZimniFoto);
    TMisto misto(c.foto ? QList<TData*>{&foto} : QList<TData*>{});
    misto.uzel.KratkaPoznamka = c.poznamka;
    // With no area there are no photo bytes to read, yet the photo's box still has to appear,
    // because the place lists a photo.
    bublina.Zobraz(nullptr, &misto.uzel, TNazvyKonstant::Vestavene());
    EXPECT_EQ(bublina.size(), c.velikost) << c.nazev;
    EXPECT_EQ(bublina.IFoto->isVisibleTo(&bublina), c.foto) << c.nazev;
    EXPECT_EQ(bublina.LPoznamka->isVisibleTo(&bublina), !c.poznamka.isEmpty()) << c.nazev;
    EXPECT_TRUE(bublina.isVisible()) << c.nazev;
    // Kept for a look at the layout.
    bublina.grab().save(QDir::tempPath() + QStringLiteral("/lyzotrak-bublina-%1x%2.png")
                                               .arg(c.velikost.width())
                                               .arg(c.velikost.height()));
    // Hidden again so that the next isVisible() check proves Zobraz itself shows the bubble.
    bublina.hide();
  }
}

TEST(Bublina, HeightLineShowsMetresAStampNumberOrNothingForAGeocache) {
  struct Case {
    qint32 druh;
    QString vyska;
  } const cases[] = {
      {1, QStringLiteral("512m n.m.")},
      {DruhTuristickaZnamka, QStringLiteral("No. 512")},
      {DruhKes, {}},
  };
  TFBublina bublina;
  for (const auto& c : cases) {
    TMisto misto;
    misto.uzel.Druh = c.druh;
    const TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
    bublina.Zobraz(nullptr, &misto.uzel, nazvy);
    // The same 512.7 is read by kind: a height for kind 1, a number for the stamp, and nothing at
    // all for the geocache.
    EXPECT_EQ(bublina.LVyska->text(), c.vyska) << c.druh;
    EXPECT_EQ(bublina.LTyp->text(), nazvy.Nazev(TTabulkaNazvu::NazevTypuMista, c.druh));
    EXPECT_EQ(bublina.LNazev->text(), misto.uzel.Nazev());
    EXPECT_EQ(bublina.LSirka->text(), misto.uzel.SouradniceText(true));
    EXPECT_EQ(bublina.LDelka->text(), misto.uzel.SouradniceText(false));
    bublina.hide();
  }
}

TEST(Bublina, TextsIconStandsJustAfterTheName) {
  TFBublina bublina;
  for (const bool text : {false, true}) {
    TData medium = Medium(TypText);
    TMisto misto(text ? QList<TData*>{&medium} : QList<TData*>{});
    bublina.Zobraz(nullptr, &misto.uzel, TNazvyKonstant::Vestavene());
    EXPECT_EQ(bublina.IText->isVisibleTo(&bublina), text);
    // Measured with the label's own font, so the expected position holds whatever font the
    // platform picks.
    const int sirkaNazvu =
        QFontMetrics(bublina.LNazev->font()).horizontalAdvance(misto.uzel.Nazev());
    // Checked in both passes: the icon is placed 12 pixels past the name's width even while it is
    // hidden.
    EXPECT_EQ(bublina.IText->x(), sirkaNazvu + 8 + 4);
    bublina.hide();
  }
}

TEST(Bublina, FirstPhotoIsDrawnFromTheAreasMedia) {
  // Twice as wide as high, so that fitting it into the square box must leave bands above and
  // below.
  QImage cervena(200, 100, QImage::Format_RGB32);
  cervena.fill(Qt::red);
  QByteArray jpeg;
  QBuffer proud(&jpeg);
  ASSERT_TRUE(proud.open(QIODevice::WriteOnly));
  ASSERT_TRUE(cervena.save(&proud, "JPEG"));
  TOblast oblast;
  oblast.Data = std::make_unique<QByteArray>(jpeg);
  // The JPEG is the whole of the area's data, so the medium's size is the length of that array.
  TData foto = Medium(TypZimniFoto, qint32(jpeg.size()));
  TMisto misto({&foto});
  TFBublina bublina;
  bublina.Zobraz(&oblast, &misto.uzel, TNazvyKonstant::Vestavene());
  const QImage obraz = bublina.IFoto->pixmap().toImage();
  ASSERT_EQ(obraz.size(), QSize(100, 100));
  // The landscape picture is fitted to the box's width and centred, the rest in the bubble's
  // colour.
  const QColor stred = obraz.pixelColor(50, 50);
  // JPEG is lossy, so the red is checked against bounds and not for equality. Scaled by half, the
  // 200 by 100 picture becomes 100 by 50 and covers rows 25 to 74: row 50 lies in it, row 5 in the
  // band above.
  EXPECT_GT(stred.red(), 200);
  EXPECT_LT(stred.green(), 60);
  EXPECT_EQ(obraz.pixelColor(50, 5), bublina.palette().color(QPalette::ToolTipBase));
  bublina.grab().save(QDir::tempPath() + QStringLiteral("/lyzotrak-bublina-foto.png"));
}

class BublinaOblasti : public SpustenyProgram {};

TEST_F(BublinaOblasti, ShowsTheHeaderAndTheDateOfTheAreaFile) {
  Nainstaluj(QStringLiteral("110"));
  THlavickaOblasti h;
  h.Jmeno = QStringLiteral("Jizerské hory");
  h.Soubor = QStringLiteral("110");
  h.Text3 = QStringLiteral("Jan Správce");
  h.Text4 = QStringLiteral("jan@example.org");
  h.PocetMist = 120;
  h.PocetCest = 140;
  h.PocetEntit = 33;
  h.PocetTextu = 4;
  h.PocetZimnichFotek = 7;
  // Differs from the winter count on purpose: the photo label must read 7, so neither 99 nor the
  // sum of 106 would pass.
  h.PocetLetnichFotek = 99;
  struct Case {
    const char* nazev;
    bool soubor;
  } const cases[] = {{"the area file is there", true}, {"the area file is gone", false}};
  TFBublinaOblasti bublina;
  // The order matters, as the second case deletes the area file for good. The header stays the
  // same, so only the date may go blank.
  for (const auto& c : cases) {
    if (!c.soubor) {
      ASSERT_TRUE(QFile::remove(SlozkaOblasti() + QStringLiteral("110.obl")));
    }
    bublina.Zobraz(h);
    EXPECT_EQ(bublina.LNazev->text(), QStringLiteral("Jizerské hory (ID 110)")) << c.nazev;
    EXPECT_EQ(bublina.LJmenoSpravce->text(), h.Text3);
    EXPECT_EQ(bublina.LEmailSpravce->text(), h.Text4);
    const QString datum =
        c.soubor ? DatumNaText(
                       QFileInfo(SlozkaOblasti() + QStringLiteral("110.obl")).lastModified().date())
                 : QString();
    EXPECT_EQ(bublina.LAktualizace->text(), datum) << c.nazev;
    const QStringList pocty = {bublina.LPocetMist->text(), bublina.LPocetCest->text(),
                               bublina.LPocetObjektu->text(), bublina.LPocetFotek->text(),
                               bublina.LPocetTextu->text()};
    EXPECT_EQ(pocty, (QStringList{"120", "140", "33", "7", "4"}));
    EXPECT_TRUE(bublina.LMapa->isHidden());
    EXPECT_TRUE(bublina.LMapa2->isHidden());
    EXPECT_EQ(bublina.size(), QSize(350, 110));
    bublina.grab().save(QDir::tempPath() + QStringLiteral("/lyzotrak-bublina-oblasti.png"));
    bublina.hide();
  }
}

// The program with the sample area open in a map view drawn into the map control, the main
// window shown and active.
class CasovacBubliny : public SpustenyProgram {
 protected:
  // Both areas are installed before the program starts; 111 is the neighbour that the area
  // bubble's test looks for. The window gets its size before the area is opened, so the map is
  // laid out for it. The ASSERT leaves only this helper and not the test that called it, so a test
  // goes on even after it fails.
  void Priprav() {
    Nainstaluj(QStringLiteral("110"));
    Nainstaluj(QStringLiteral("111"));
    SpustAAktivuj();
    Form1->resize(900, 700);
    Form1->show();
    QApplication::setActiveWindow(Form1);
    QCoreApplication::processEvents();
    Form1->PrizpusobRozmery();
    Form1->OtevriOblast(QStringLiteral("110"));
    ASSERT_NE(Form1->Mapa, nullptr);
  }

  // A place the map's search finds at its own pixel, of no special kind.
  static TUzel* MistoNaMape() {
    // The search at the place's own pixel must give the same place back, since another one drawn
    // close by could win. Special kinds are skipped because the timer test sets such a kind
    // itself. The result is null when no place qualifies.
    for (const TUzelMapy& m : Form1->Mapa->Mista)
      if (m.Uzel && !m.Uzel->JeZvlastniDruh() &&
          Form1->Mapa->NajdiUzel(m.X, m.Y, 20, false, true, false) == m.Uzel)
        return m.Uzel;
    return nullptr;
  }

  static QPoint PixelMista(const TUzel* uzel) {
    // A place that is not drawn gives the point (0, 0), so callers pass one that MistoNaMape has
    // found.
    for (const TUzelMapy& m : Form1->Mapa->Mista)
      if (m.Uzel == uzel) return {m.X, m.Y};
    return {};
  }

  // Sets both the position Form1 remembers and the real cursor. The two can then be moved apart,
  // as in the case where the cursor leaves the map while MysX and MysY still point at the place.
  static void UkazNa(qint32 x, qint32 y) {
    Form1->MysNad = 0;
    Form1->MysX = x;
    Form1->MysY = y;
    QCursor::setPos(Form1->PBMapa->mapToGlobal(QPoint(x, y)));
  }
};

TEST_F(CasovacBubliny, TimerShowsThePlaceUnderTheRestingPointerOnly) {
  Priprav();
  ASSERT_EQ(QApplication::activeWindow(), Form1);
  TUzel* misto = MistoNaMape();
  ASSERT_NE(misto, nullptr);
  const QPoint bod = PixelMista(misto);
  struct Case {
    const char* nazev;
    std::function<void()> priprav;
    bool ukazana;
  } const cases[] = {
      {"the pointer rests on a place", [] {}, true},
      {"a pop-up menu is open", [] { Form1->MenuOtevreno = true; }, false},
      {"the pointer left the map",
       [] { QCursor::setPos(Form1->PBMapa->mapToGlobal(QPoint(-5, 5))); }, false},
      {"the pointer is over a list", [] { Form1->MysNad = 2; }, false},
      {"a place of a special kind outside the administration mode", [misto] { misto->Druh = 25; },
       false},
      {"a place of a special kind in the administration mode",
       [misto] {
         misto->Druh = 25;
         Form1->MRezimAdmin->setChecked(true);
       },
       true},
  };
  // Two cases overwrite the kind of a place that belongs to the open area, so it is put back
  // before each case and once more after the loop.
  const qint32 druh = misto->Druh;
  for (const auto& c : cases) {
    UkazNa(bod.x(), bod.y());
    Form1->MenuOtevreno = false;
    Form1->MRezimAdmin->setChecked(false);
    misto->Druh = druh;
    // Runs after the reset above, so a case changes just the one condition it names.
    c.priprav();
    // Started so that the check below means something: the handler must stop the timer in every
    // case, including those that show no bubble.
    Form1->TBublina->start();
    Form1->TBublinaTimer();
    EXPECT_FALSE(Form1->TBublina->isActive()) << c.nazev;
    EXPECT_EQ(FBublina->isVisible(), c.ukazana) << c.nazev;
    if (c.ukazana) {
      EXPECT_EQ(FBublina->LNazev->text(), misto->Nazev()) << c.nazev;
      // One pixel right of and below the cursor, so the bubble does not lie under the pointer's
      // own pixel.
      EXPECT_EQ(FBublina->pos(), QCursor::pos() + QPoint(1, 1)) << c.nazev;
    }
    Form1->SkryjBubliny(true);
  }
  misto->Druh = druh;
}

TEST_F(CasovacBubliny, VisiblePlaceBubbleBlocksTheNextOne) {
  Priprav();
  TUzel* misto = MistoNaMape();
  ASSERT_NE(misto, nullptr);
  FBublina->show();
  // The emptied name is the marker: had the handler filled the bubble again, the place's name
  // would be back.
  FBublina->LNazev->clear();
  const QPoint bod = PixelMista(misto);
  UkazNa(bod.x(), bod.y());
  Form1->TBublinaTimer();
  EXPECT_TRUE(FBublina->LNazev->text().isEmpty());
}

TEST_F(CasovacBubliny, PointerOverANeighbouringAreaShowsItsBubble) {
  Priprav();
  TMapa& mapa = *Form1->Mapa;
  QPoint soused(-1, -1);
  // Looks for a pixel outside the open area, over some other area and with no place found near it.
  // The scan starts at 1, so the -1 in soused can mean that nothing was found; the break leaves
  // the inner loop only and the outer condition ends the search.
  for (qint32 y = 1; y < Form1->PBMapa->height() - 1 && soused.x() < 0; ++y)
    for (qint32 x = 1; x < Form1->PBMapa->width() - 1; ++x)
      if (!mapa.JeVOblasti(x, y) && mapa.OblastiNaPozici(x, y)->Pocet() > 0 &&
          !mapa.NajdiUzel(x, y, 20, false, true, false)) {
        soused = {x, y};
        break;
      }
  ASSERT_GE(soused.x(), 0) << "the neighbour is drawn beside the open area";
  UkazNa(soused.x(), soused.y());
  Form1->TBublinaTimer();
  // The place bubble must stay hidden, so the pointer brings up one bubble and not both.
  EXPECT_FALSE(FBublina->isVisible());
  ASSERT_TRUE(FBublinaOblasti->isVisible());
  EXPECT_TRUE(FBublinaOblasti->LNazev->text().endsWith(QStringLiteral("(ID 111)")));

  Form1->SkryjBubliny(true);
  EXPECT_FALSE(FBublinaOblasti->isVisible());
}

TEST_F(CasovacBubliny, ArmingFollowsTheSettingAndTheOpenMenu) {
  SpustAAktivuj();
  struct Case {
    bool povoleno, menu, bezi;
  } const cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
  // The case that leaves the timer running comes first, so the second also proves that a timer
  // already armed is stopped when bubbles are switched off.
  for (const auto& c : cases) {
    Form1->MenuOtevreno = c.menu;
    Form1->SkryjBubliny(true);
    Form1->NatahniBublinu(c.povoleno);
    EXPECT_EQ(Form1->TBublina->isActive(), c.bezi) << c.povoleno << c.menu;
  }
}

}  // namespace
