// The administration panel's imports on a copy of the sample area 110: places from waypoint
// files, tourist stamps from their table and the seams of 111, each refreshing the place list
// and marking the change; a failing import says why and changes nothing.

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "admin/okna/Admin.h"
#include "admin/okna/ImportCest.h"
#include "admin/okna/ImportObj.h"
#include "admin/okna/SouboryImportu.h"
#include "komponenty/Otevrioblast.h"
#include "model/Prvky.h"
#include "model/ScenarZprav.h"
#include "model/Uzel.h"
#include "model/oblast/Hlavicky.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"
#include "nazvy/NazvyKonstant.h"
#include "platform/Cp1250.h"
#include "tests/model/OblastPomucky.h"
#include "tests/model/VzoroveOblasti.h"
#include "tests/route/OknaPomucky.h"

namespace {

// TEST_DATA_DIR has to be a string literal, because it is joined to the rest of the path at
// compile time.
const QString Kopie = QStringLiteral(TEST_DATA_DIR "/gps/");

QString T(const char16_t* text) { return QString::fromUtf16(text); }

// Joins the area's three files in a fixed order, so that one comparison of bytes shows whether any
// of them was rewritten.
QByteArray Soubory() {
  return CtiSoubor(SouborOblasti(".obl")) + CtiSoubor(SouborOblasti(".dat")) +
         CtiSoubor(SouborOblasti(".lzk"));
}

// Keyed by place id, so two snapshots compare equal whatever order the places stand in.
QMap<qint32, QString> Svy(TOblast& o) {
  QMap<qint32, QString> svy;
  for (TUzel* u : Prvky(o.Uzly)) svy[u->Id] = u->Svy.NaText();
  return svy;
}

class AdminImporty : public ::testing::Test {
 protected:
  // Both samples are copied before the headers are read, since the seam import picks 111 from the
  // chooser by its header. The panel borrows the area and the headers, which the fixture keeps.
  void SetUp() override {
    ZkopirujVzor("110");
    ZkopirujVzor("111");
    stat.NactiHlavickyOblasti();
    oblast = CtiVzor("110", true);
    oblast->ZalohovatOblast = false;
    FOblast = new TFOblast;
    panel.Oblast = oblast.get();
    panel.Stat = &stat;
    panel.Nazvy = TNazvyKonstant::Vestavene();
    // Takes the place of the file dialog: it notes the filter offered and returns whatever soubor
    // holds at the moment of the click. An empty string plays a cancelled choice.
    panel.VyberSoubor = [this](const QString& filtr) {
      filtry << filtr;
      return soubor;
    };
    panel.NaplnMista(QString(), nullptr, 0);
  }
  void TearDown() override {
    // The chooser is a global that outlives the fixture, so it is cleared as well as deleted, or
    // the next test would start with a dangling pointer.
    delete FOblast;
    FOblast = nullptr;
  }

  // Chooses the area of that file base name in the area chooser.
  void ImportujSvy(const char* kod) {
    // The click on BImportSvu does not return until the chooser is closed, so the choice is made
    // by the first function while the dialog is up. The comma expression gives the void click a
    // result to return.
    Spust(
        *FOblast,
        [kod] {
          for (auto* seznam : FOblast->findChildren<QListWidget*>())
            for (int i = 0; i < seznam->count(); ++i) {
              // The row keeps its header as an untyped pointer, so the type named here must be the
              // one the chooser stored.
              const auto* h = static_cast<const THlavickaOblasti*>(
                  seznam->item(i)->data(Qt::UserRole).value<void*>());
              if (h && h->Soubor == QLatin1String(kod)) {
                // The list sits on a tab page of its own; that page is brought forward before the
                // row is chosen and the button pressed.
                Prvek<QTabWidget>(*FOblast, "PCOblasti")->setCurrentWidget(seznam->parentWidget());
                seznam->setCurrentRow(i);
                Prvek<QPushButton>(*FOblast, "BOtevrit")->click();
                // Leaves both loops at once, so no further row can press the button a second time.
                return;
              }
            }
          ADD_FAILURE() << kod;
        },
        [this] { return panel.BImportSvu->click(), 0; });
  }

  // Two stamps inside the area's box.
  QString TabulkaZnamek() {
    // The middle of the box is worked out from the area, so the stamps stay inside it even if the
    // sample's bounds change.
    const QString sirka = QString::number((oblast->Jih + oblast->Sever) / 2, 'f', 6);
    const QString delka = QString::number((oblast->Zapad + oblast->Vychod) / 2, 'f', 6);
    QByteArray t = "a\nb\nc\nd\n";
    // Four lines precede the data. Counting fields from 0, the number is field 0, the name 1 and
    // Pokladna 5; the 24 semicolons then put the latitude in field 29 and the longitude in 30. The
    // Czech letters are written in code page 1250.
    for (const char* radek : {"901;Bouda pod Sněžkou", "902;Chata"})
      t += DoCp1250(QString::fromUtf8(radek) + QStringLiteral(";;;;Pokladna") + QString(24, u';') +
                    sirka + u';' + delka + u'\n');
    ZapisSoubor(SlozkaOblasti() + "znamky.csv", t);
    return SlozkaOblasti() + "znamky.csv";
  }

  // Members are destroyed from the last to the first: the panel goes before the area and headers
  // it points to, and the test folder goes after them.
  TSlozkaTestu slozka;
  TStat stat;
  std::unique_ptr<TOblast> oblast;
  TFAdmin panel;
  QString soubor;
  QStringList filtry;
};

}  // namespace

TEST_F(AdminImporty, TheStampImportIsShownWithItsCaption) {
  // Asked with isHidden because the panel is not shown here, and isVisible would be false for
  // every child of it.
  EXPECT_FALSE(panel.BCVTZ->isHidden());
  EXPECT_EQ(panel.BCVTZ->text(), QStringLiteral("Import TZ"));
}

TEST_F(AdminImporty, ImportsAddTheirPlacesToTheListAndMarkTheChange) {
  struct Case {
    const char* popis;
    QString soubor;
    // The handler is called directly on the panel, without going through its button.
    void (TFAdmin::*obsluha)();
    QString filtr;
    qint32 novych;
  };
  const QString filtrMist =
      T(u"OziExplorer Waypoint File (*.wpt)|*.wpt|GPS eXchange (*.gpx)|*.gpx|Všechny soubory "
        u"(*.*)|*.*");
  // TabulkaZnamek writes its file while this table is built, so the coordinates come from the box
  // as it was before any import could widen it.
  const Case cases[] = {
      {"waypoints", Kopie + "ozi.wpt", &TFAdmin::BImportUzluClick, filtrMist, 9},
      {"GPX waypoints", Kopie + "tpo-sample3.gpx", &TFAdmin::BImportUzluClick, filtrMist, 23},
      {"stamps", TabulkaZnamek(), &TFAdmin::BCVTZClick,
       T(u"Soubor CSV (*.csv)|*.csv|Všechny soubory (*.*)|*.*"), 2},
  };
  // One script without answers spans all three imports, so a question from any of them shows up in
  // the check after the loop.
  TScenarZprav zpravy(FZprava);
  for (const auto& c : cases) {
    // The counts are taken anew each round because the imports pile up in one area: 9, 23 and 2
    // places, 34 in the end.
    const int radku = panel.LVUzly->topLevelItemCount();
    const qint32 mist = oblast->Uzly.Pocet();
    // Both flags are cleared so that each import has to set them itself and cannot pass on the
    // mark of the one before.
    panel.Zmeneno = false;
    oblast->Zmenena = false;
    soubor = c.soubor;
    filtry.clear();
    (panel.*c.obsluha)();
    EXPECT_EQ(filtry, QStringList{c.filtr}) << c.popis;
    EXPECT_EQ(oblast->Uzly.Pocet(), mist + c.novych) << c.popis;
    EXPECT_EQ(panel.LVUzly->topLevelItemCount(), radku + c.novych) << c.popis;
    EXPECT_TRUE(panel.Zmeneno) << c.popis;
    EXPECT_TRUE(oblast->Zmenena) << c.popis;
  }
  EXPECT_TRUE(zpravy.Dotazy().isEmpty());
  // What the imports added saves, reads back and saves again to the same bytes.
  ASSERT_TRUE(oblast->Uloz());
  const QByteArray ulozeno = Soubory();
  auto znovu = CtiVzor("110", true);
  znovu->ZalohovatOblast = false;
  ASSERT_TRUE(znovu->Uloz());
  EXPECT_EQ(Soubory(), ulozeno);
}

TEST_F(AdminImporty, AFailingImportSaysWhyAndChangesNothing) {
  // A folder bearing a file's name exists but cannot be read as a file, which gives a failure that
  // does not depend on access rights.
  QDir().mkdir(SlozkaOblasti() + "slozka.wpt");
  QDir().mkdir(SlozkaOblasti() + "slozka.csv");
  struct Case {
    const char* popis;
    QString soubor;
    void (TFAdmin::*obsluha)();
    bool zprava;
  };
  // A cancelled choice and an extension that is not imported pass in silence; a path that cannot
  // be read must produce one message.
  const Case cases[] = {
      {"cancelled", QString(), &TFAdmin::BImportUzluClick, false},
      {"another extension", Kopie + "20070813_short.plt", &TFAdmin::BImportUzluClick, false},
      {"a folder in the file's place", SlozkaOblasti() + "slozka.wpt", &TFAdmin::BImportUzluClick,
       true},
      {"a missing folder", SlozkaOblasti() + "chybi/body.gpx", &TFAdmin::BImportUzluClick, true},
      {"a cancelled stamp table", QString(), &TFAdmin::BCVTZClick, false},
      {"a folder for the stamp table", SlozkaOblasti() + "slozka.csv", &TFAdmin::BCVTZClick, true},
      {"a stamp table in a missing folder", SlozkaOblasti() + "chybi/z.csv", &TFAdmin::BCVTZClick,
       true},
  };
  const QByteArray soubory = Soubory();
  const qint32 mist = oblast->Uzly.Pocet();
  const int radku = panel.LVUzly->topLevelItemCount();
  for (const auto& c : cases) {
    // A new script for each case starts the count of messages from zero.
    TScenarZprav zpravy(FZprava);
    soubor = c.soubor;
    (panel.*c.obsluha)();
    // Has to stop the test on a mismatch, since the next check reads the first message.
    ASSERT_EQ(zpravy.Dotazy().size(), c.zprava ? 1 : 0) << c.popis;
    if (c.zprava) {
      // The message shows the path with the platform's separators, so the expected path is
      // converted before the search.
      EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(QDir::toNativeSeparators(c.soubor)))
          << c.popis << zpravy.Dotazy()[0].Text.toStdString();
    }
    EXPECT_EQ(oblast->Uzly.Pocet(), mist) << c.popis;
    EXPECT_EQ(panel.LVUzly->topLevelItemCount(), radku) << c.popis;
    EXPECT_FALSE(panel.Zmeneno) << c.popis;
    EXPECT_FALSE(oblast->Zmenena) << c.popis;
  }
  EXPECT_EQ(Soubory(), soubory);
}

// The bulk imports of paths and objects run their dialog to the end, yet files that all fail
// add nothing, so nothing is marked for saving.
TEST_F(AdminImporty, BulkImportsWhoseFilesAllFailMarkNothing) {
  // Only this test needs these two dialogs, so they are created here, reached by the handlers
  // through their globals, and deleted and cleared at the end.
  FImportCest = new TFImportCest;
  FImportObj = new TFImportObj;
  QDir().mkdir(SlozkaOblasti() + "slozka.plt");
  const QStringList vadne{SlozkaOblasti() + "slozka.plt"};
  // Replaces the choice of several files; the list is captured by value, so the function does not
  // depend on the local variable.
  FImportCest->Soubory->OD = [vadne] { return vadne; };
  FImportObj->Soubory->OD = [vadne] { return vadne; };
  const QByteArray soubory = Soubory();
  // Runs one bulk import and returns how many messages it raised. The browse button must come
  // before the start button, because it puts the files into the list that the start works through.
  auto spust = [this](QDialog& okno, TSouboryImportu* seznam, QPushButton* start,
                      void (TFAdmin::*obsluha)()) {
    TScenarZprav zpravy(FZprava);
    Spust(
        okno,
        [seznam, start] {
          seznam->BProchazet1->click();
          start->click();
        },
        [this, obsluha] { return (panel.*obsluha)(), 0; });
    return zpravy.Dotazy().size();
  };
  // At least one message is demanded; the exact number is left open.
  EXPECT_GE(spust(*FImportCest, FImportCest->Soubory, FImportCest->BOK, &TFAdmin::BImportHranClick),
            1);
  EXPECT_FALSE(panel.Zmeneno);
  EXPECT_FALSE(oblast->Zmenena);
  EXPECT_GE(spust(*FImportObj, FImportObj->Soubory, FImportObj->BOK, &TFAdmin::BImportEntitClick),
            1);
  EXPECT_FALSE(panel.Zmeneno);
  EXPECT_FALSE(oblast->Zmenena);
  EXPECT_EQ(Soubory(), soubory);
  delete FImportCest;
  FImportCest = nullptr;
  delete FImportObj;
  FImportObj = nullptr;
}

TEST_F(AdminImporty, TheSeamsOf111ComeTheSameOnEveryRunAndAreCounted) {
  QMap<qint32, QString> poPrvnim;
  // The second run imports over the seams of the first, so an import that appended to them instead
  // of replacing them would differ from the snapshot.
  for (int beh = 1; beh <= 2; ++beh) {
    TScenarZprav zpravy(FZprava);
    panel.Zmeneno = false;
    ImportujSvy("111");
    ASSERT_EQ(zpravy.Dotazy().size(), 1) << beh;
    const QString text = zpravy.Dotazy()[0].Text;
    // Only the start and the end of the sentence are fixed; the count between them is not
    // compared.
    EXPECT_TRUE(text.startsWith(T(u"Z oblasti 111 zkopírováno do oblasti 110 celkem ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(T(u" švů."))) << text.toStdString();
    EXPECT_TRUE(panel.Zmeneno);
    if (beh == 1)
      poPrvnim = Svy(*oblast);
    else
      EXPECT_EQ(Svy(*oblast), poPrvnim);
  }
}

TEST_F(AdminImporty, ATruncatedNeighbourStopsTheSeamImportWithAMessage) {
  // The copy of 111 is overwritten with the sample less its last seven bytes. This happens after
  // SetUp has read the headers, so the chooser can still offer the area.
  ZapisSoubor(SouborOblasti(".obl", "111"), CtiSoubor(Vzor("111", ".obl")).chopped(7));
  // Taken after the truncation and before the import, so that both the seams in memory and the
  // files of 110 can be shown untouched.
  const QMap<qint32, QString> pred = Svy(*oblast);
  const QByteArray soubory = Soubory();
  TScenarZprav zpravy(FZprava);
  ImportujSvy("111");
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(QStringLiteral("111.obl")))
      << zpravy.Dotazy()[0].Text.toStdString();
  EXPECT_EQ(Svy(*oblast), pred);
  EXPECT_FALSE(panel.Zmeneno);
  EXPECT_FALSE(oblast->Zmenena);
  EXPECT_EQ(Soubory(), soubory);
}
