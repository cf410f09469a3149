// The main window's route planner as a user meets it: the profile kept live and up to date, the
// legend's pictograms, where the map's pop-up puts a key place, "Hledat" after the key places
// went, the ruler during a split, the join that stops early, and the map after "Nová trasa".

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "app/hlavni/PodnabidkyPopUpMapy.h"
#include "mapview/okna/Pravitko.h"
#include "mapview/okna/Vysvetlivky.h"
#include "model/Hrana.h"
#include "model/ScenarZprav.h"
#include "model/VektorHran.h"
#include "model/VektorUzlu.h"
#include "model/Zprava.h"
#include "route/okna/Otevritrasu.h"
#include "route/profil/Profil.h"
#include "tests/app/OblastVOkne.h"

namespace {

using Planovac = OblastVOkne;

// These names have to match places in the test area. They are UTF-8 text, which is why the
// comparisons further down convert them with QString::fromUtf8.
const char* const BoudaNaLomu = "Bouda na Lomu";
const char* const DolniJez = "Dolní jez";
const char* const ChataPodSmrkem = "Chata pod Smrkem";

// Adds the three key places in this order and searches for the route, which also makes the profile
// available. A failed assertion returns from this helper alone, so the calling test goes on.
void NajdiTri() {
  for (const char* m : {BoudaNaLomu, DolniJez, ChataPodSmrkem}) OblastVOkne::Pridej(m);
  Form1->BNajdiTrasu->click();
  ASSERT_NE(Form1->Trasa, nullptr);
}

// Takes a copy of the pixels, so a picture kept from before a step is not changed when the profile
// is drawn again.
QImage Profil() { return Form1->IProfil->Bitmapa().copy(); }

// The map's pop-up menu filled at the place's pixel, not shown.
void PopUpNadMistem(const TUzel* uzel) {
  // Replaces the step that shows the menu with one that does nothing, so the menu is filled
  // without appearing or waiting for a choice. The replacement stays in Form1 after this helper
  // returns.
  Form1->UkazPopUpMapu = [](QMenu*, const QPoint&) {};
  for (const TUzelMapy& m : Form1->Mapa->Mista)
    if (m.Uzel == uzel) {
      Form1->Image3MouseDown(Qt::RightButton, {}, m.X, m.Y);
      return;
    }
  // Reached when the place is missing from the drawn ones. The failure does not stop the caller,
  // which then finds the menu without the expected entries.
  ADD_FAILURE() << "the place is not drawn";
}

// value(0) gives null for an empty submenu instead of reading past its end. The failure is
// recorded here, but the caller still has to check the pointer before using it.
QAction* PrvniPolozka(int podnabidka) {
  QAction* a = Form1->PodnabidkyPopUpMapy()[podnabidka]->actions().value(0);
  EXPECT_NE(a, nullptr) << podnabidka;
  return a;
}

TEST_F(Planovac, AdministrationModeDrawsTheProfileAgainWithItsDetail) {
  // Set before the first picture is taken, so the two pictures differ by the administration mode
  // and not by this setting.
  FNast->ProfilTypMista = true;
  NajdiTri();
  const QImage pred = Profil();
  Form1->MRezimAdmin->trigger();
  ASSERT_TRUE(Form1->MRezimAdmin->isChecked());
  const QImage admin = Profil();
  // Drawn anew, as "Obnovit" draws it in this mode: crossings with their pictograms.
  EXPECT_NE(admin, pred);
  Form1->BObnovitTrasu->click();
  EXPECT_EQ(Profil(), admin);

  // Leaving the mode must bring back the first picture pixel for pixel, without pressing the
  // refresh button.
  Form1->MRezimAdmin->trigger();
  EXPECT_EQ(Profil(), pred);
}

TEST_F(Planovac, ProfileStaysLiveAfterTheRouteIsStoredUnderANewName) {
  NajdiTri();
  const QImage pred = Profil();
  // Has to be queued before UlozTrasuJako, which does not return while its window waits for an
  // answer. The timer fires inside that wait, fills in the name and confirms; queued afterwards,
  // it would come too late.
  QTimer::singleShot(0, FTrasa, [] {
    FTrasa->findChild<QLineEdit*>(QStringLiteral("ENazev"))->setText(QStringLiteral("Moje"));
    FTrasa->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
  });
  ASSERT_TRUE(Form1->UlozTrasuJako());
  ASSERT_NE(Form1->Profil, nullptr);
  EXPECT_EQ(Profil(), pred);

  // A right click on the profile still lists the places near it.
  qint32 sloupec = -1;
  // Walks the columns from the left until a place is found within 10 of them. The starting value
  // of -1 means none yet and also ends the loop once a column is set.
  for (qint32 x = 0; x < Form1->IProfil->width() && sloupec < 0; ++x)
    if (Form1->Profil->NajdiMisto(x, 10, true)) sloupec = x;
  ASSERT_GE(sloupec, 0);
  Form1->UkazPopUpMapu = [](QMenu*, const QPoint&) {};
  Form1->IProfilMouseDown(Qt::RightButton, sloupec, 5);
  EXPECT_NE(Form1->VybraneUzly->Uzel(0), nullptr);
  EXPECT_TRUE(Form1->MenuOtevreno);
}

TEST_F(Planovac, RouteStoredOverDamagedStoredRoutesKeepsTheDamagedFileAndSaysSoOnce) {
  const QString soubor = SlozkaOblasti() + QStringLiteral("110.lzk");
  QByteArray poskozeny;
  {
    // The inner block closes the file before the route is stored, so the damaged bytes are on disk
    // by then. ReadWrite creates the file if it is missing, and the content is then just the three
    // added bytes.
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The length 3 is needed because the text starts with a zero byte; without it the array would
    // end there and add nothing.
    poskozeny = f.readAll() + QByteArray("\x00x\x02", 3);
    // Reading has moved to the end of the file, so it goes back to write the whole content again.
    // The new content is three bytes longer than the old and leaves no remainder behind it.
    f.seek(0);
    f.write(poskozeny);
  }
  NajdiTri();
  QTimer::singleShot(0, FTrasa, [] {
    FTrasa->findChild<QLineEdit*>(QStringLiteral("ENazev"))->setText(QStringLiteral("Moje"));
    FTrasa->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
  });
  TScenarZprav scenar(FZprava, {TFZprava::OK, TFZprava::OK});
  ASSERT_TRUE(Form1->UlozTrasuJako());
  const QString kopie = SlozkaOblasti() + QStringLiteral("110.lzk.poskozeny");
  QFile f(kopie);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The copy must match the damaged file byte for byte, including the three bytes added above.
  EXPECT_EQ(f.readAll(), poskozeny);
  // The broken read, then the kept copy.
  ASSERT_EQ(scenar.Dotazy().size(), 2);
  EXPECT_TRUE(scenar.Dotazy()[1].Text.contains(QStringLiteral("110.lzk.poskozeny")));
  EXPECT_FALSE(Form1->TrasaZmenena);

  // Turning the route round changes it, so the next command has something to store. This second
  // save must bring no new message and no second copy with a 2 at the end of its name.
  Form1->MOtocitTrasu->trigger();
  Form1->MUlozitTrasu->trigger();
  EXPECT_FALSE(Form1->TrasaZmenena);
  EXPECT_EQ(scenar.Dotazy().size(), 2);
  EXPECT_FALSE(QFile::exists(kopie + u'2'));
}

// Also leaves the legend's place and object tabs under /tmp to look at.
TEST_F(Planovac, LegendShowsThePictogramsOfTheMainWindow) {
  const auto mista = [](const std::function<void()>& zobraz) {
    QImage obrazek;
    // Queued before the window opens, to run while it waits. Capturing obrazek by reference works
    // because zobraz() returns only after reject() has closed the window.
    QTimer::singleShot(0, FVysvetlivky, [&] {
      obrazek = FVysvetlivky->findChild<QLabel*>(QStringLiteral("IMista"))->pixmap().toImage();
      auto* zalozky = FVysvetlivky->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
      // The tabs are visited in this order so that the window is left on the first one. The index
      // goes into the file name, and later calls overwrite the pictures of earlier ones.
      for (int i : {2, 0}) {
        zalozky->setCurrentIndex(i);
        FVysvetlivky->grab().save(
            QDir::temp().filePath(QStringLiteral("vysvetlivky_%1.png").arg(i)));
      }
      FVysvetlivky->reject();
    });
    zobraz();
    return obrazek;
  };
  const QImage bezIkon = mista([] { FVysvetlivky->Zobraz(nullptr, Form1->NazvyKonstant); });
  const QImage sIkonami =
      mista([] { FVysvetlivky->Zobraz(&Form1->ILItinerar, Form1->NazvyKonstant); });
  // Last, so that its picture is the one left to look at.
  const QImage zPrikazu = mista([] { Form1->MVysvtlivky->trigger(); });
  ASSERT_FALSE(zPrikazu.isNull());
  // Without this difference the next check would prove little: it shows that the icons really
  // change the picture before the menu command is compared with it.
  EXPECT_NE(sIkonami, bezIkon);
  EXPECT_EQ(zPrikazu, sIkonami);
}

TEST_F(Planovac, MapPopUpAddsAfterTheFirstSelectedKeyPlaceInListOrder) {
  for (const char* m : {BoudaNaLomu, DolniJez, ChataPodSmrkem}) Pridej(m);
  // Takes the first drawn place that has paths and a name, is not yet a key place and lies more
  // than 30 pixels inside the edges, so the pop-up can offer it for the route.
  TUzel* novy = nullptr;
  for (const TUzelMapy& m : Form1->Mapa->Mista)
    if (m.Uzel->PocetHran() > 0 && !m.Uzel->Jmeno.isEmpty() &&
        !KlicovaMista().contains(m.Uzel->Nazev()) && m.X > 30 && m.Y > 30 &&
        m.X < Form1->Mapa->SirkaKresby - 30 && m.Y < Form1->Mapa->VyskaKresby - 30) {
      novy = m.Uzel;
      break;
    }
  ASSERT_NE(novy, nullptr);
  PopUpNadMistem(novy);
  QAction* pridat = nullptr;
  for (QAction* a : Form1->PodnabidkyPopUpMapy()[PridejDoTrasy]->actions())
    if (a->text() == novy->Nazev()) pridat = a;
  ASSERT_NE(pridat, nullptr);

  // Selected the third, then the first.
  QTreeWidget* klicova = Form1->LVPruchoziMista;
  klicova->clearSelection();
  // Selected in reverse on purpose. Going by the order of selection, the new place would follow
  // the third and end up last; going by the list, it follows the first and becomes the second of
  // four.
  klicova->topLevelItem(2)->setSelected(true);
  klicova->topLevelItem(0)->setSelected(true);
  pridat->trigger();
  EXPECT_EQ(KlicovaMista(),
            (QStringList{QString::fromUtf8(BoudaNaLomu), novy->Nazev(), QString::fromUtf8(DolniJez),
                         QString::fromUtf8(ChataPodSmrkem)}));
}

TEST_F(Planovac, SearchIsDisabledOnceTheKeyPlacesAreEmptied) {
  struct Case {
    const char* nazev;
    std::function<void()> vyprazdni;
  } const cases[] = {
      {"Nová trasa", [] { Form1->MNovaTrasa->trigger(); }},
      {"the area closed", [] { Form1->ZavriOblast(); }},
  };
  for (const Case& c : cases) {
    // Opens the area again if an earlier case closed it, so the cases can stand in either order.
    if (!Form1->Oblast) {
      Form1->OtevriOblast(QStringLiteral("110"));
      ASSERT_NE(Form1->Mapa, nullptr);
    }
    NajdiTri();
    // Makes sure that the search was enabled before, so the later check shows a real change.
    ASSERT_TRUE(Form1->BNajdiTrasu->isEnabled()) << c.nazev;
    // Keeps one answer of No ready for the question that giving up the route can raise, so that no
    // message waits for a user.
    TScenarZprav scenar(FZprava, {TFZprava::Ne});
    c.vyprazdni();
    EXPECT_EQ(Form1->LVPruchoziMista->topLevelItemCount(), 0) << c.nazev;
    EXPECT_FALSE(Form1->BNajdiTrasu->isEnabled()) << c.nazev;
    EXPECT_FALSE(Form1->BPruchoziSmaz->isEnabled()) << c.nazev;
  }
}

TEST_F(Planovac, RulerDuringASplitPickSwitchesToMeasuring) {
  Form1->MRezimAdmin->trigger();
  // The administration mode is switched on first because the splitting entry belongs to that mode.
  // The menu is then filled at the place that is to split a path.
  PopUpNadMistem(Misto(DolniJez));
  QAction* rozdelit = PrvniPolozka(RozdelitCestuMistem);
  ASSERT_NE(rozdelit, nullptr);
  rozdelit->trigger();
  ASSERT_TRUE(FPravitko->isVisible());
  EXPECT_EQ(FPravitko->Rezim(), RezimDeliciMisto);
  // The split pick uses the same window as the ruler but leaves the command unchecked. Triggering
  // the command therefore has to start measuring instead of closing the window.
  EXPECT_FALSE(Form1->MPravitko->isChecked());
  EXPECT_TRUE(Form1->BPravitko->isEnabled());

  Form1->MPravitko->trigger();
  EXPECT_TRUE(FPravitko->isVisible());
  EXPECT_EQ(FPravitko->Rezim(), RezimMereni);
  EXPECT_TRUE(Form1->MPravitko->isChecked());
  EXPECT_FALSE(Form1->BPravitko->isEnabled());
  FPravitko->close();
}

TEST_F(Planovac, JoinThatStopsEarlyKeepsTheAreaChangedAndSavable) {
  struct Case {
    const char* nazev;
    QList<int> odpovedi;  // the area question, then the route question
    bool odstranitSouseda;
    bool spojeno;
  } const cases[] = {
      {"route question cancelled", {TFZprava::Ne, TFZprava::Storno}, false, false},
      {"the neighbour unreadable", {TFZprava::Ne, TFZprava::Ne, TFZprava::OK}, true, false},
      {"joined", {TFZprava::Ne, TFZprava::Ne}, false, true},
  };
  for (const Case& c : cases) {
    // Each case starts from a freshly opened area, since a successful join in one case would
    // otherwise carry over into the next.
    Form1->ZavriOblast();
    Form1->OtevriOblast(QStringLiteral("110"));
    // Removes the neighbour's files first, whatever an earlier case left, and installs them again
    // unless the case needs them missing.
    for (const char* pripona : {".obl", ".dat", ".lzk"})
      QFile::remove(SlozkaOblasti() + QStringLiteral("111") + QLatin1String(pripona));
    if (!c.odstranitSouseda) Nainstaluj(QStringLiteral("111"));
    NajdiTri();
    // Marks the area as changed, so that a join that stops early has something to keep.
    Form1->NastavZmenuOblasti(true);
    TScenarZprav scenar(FZprava, c.odpovedi);
    Form1->PripojOblast(QStringLiteral("111"));
    EXPECT_EQ(Form1->SpojeneOblasti, c.spojeno) << c.nazev;
    // Answering No to the area question must not count as done until the join succeeds. After a
    // cancelled or failed join the area still has to be marked as changed.
    EXPECT_EQ(Form1->OblastZmenena(), !c.spojeno) << c.nazev;
    if (c.spojeno) continue;
    // Closing the program asks about the edits again.
    TScenarZprav dotaz(FZprava, {TFZprava::Storno});
    // The cancelled question gives false, and the count of one on the next line proves that the
    // question was really asked.
    EXPECT_FALSE(Form1->DotazUlozitOblast()) << c.nazev;
    EXPECT_EQ(dotaz.Dotazy().size(), 1) << c.nazev;
  }
}

TEST_F(Planovac, NewRouteFitsTheAreaToTheMapWithoutTheRoutePanel) {
  Form1->resize(1000, 700);
  QCoreApplication::processEvents();
  Form1->BCelaMapa->click();
  // Size and scale of the whole area while no route panel takes up space; both must come back at
  // the end.
  const QSize mapa = Form1->PBMapa->size();
  const double meritko = Form1->Mapa->MeritkoX;
  NajdiTri();
  // Confirms that the route panel takes height from the map. If it did not, the equal sizes at the
  // end would prove nothing.
  ASSERT_LT(Form1->PBMapa->height(), mapa.height());

  TScenarZprav scenar(FZprava, {TFZprava::Ne});
  Form1->MNovaTrasa->trigger();
  EXPECT_EQ(Form1->PBMapa->size(), mapa);
  EXPECT_EQ(Form1->Mapa->VyskaKresby, mapa.height());
  // The area must be fitted after the panel has gone. Fitted to the lower map first, it could keep
  // a smaller scale.
  EXPECT_DOUBLE_EQ(Form1->Mapa->MeritkoX, meritko);
}

}  // namespace
