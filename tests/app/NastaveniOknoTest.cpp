/*
 * Drives the settings dialog through its own controls and checks what reaches the options object
 * and the store. The fixture builds on first use a TFNast read from an ini file in a temporary
 * program folder, and a dialog bound to it. Steps are queued on a zero timer, so that they run
 * inside the modal loop while Proved is still waiting for the dialog to close. The table Zmeny
 * pairs a change of the controls with the same change of the options; the OK, cancel and reset
 * tests go through all of it. Before each such case ZacniZnovu drops the dialog and moves on to a
 * new store.
 */
#include "app/okna/NastaveniOkno.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/jazyk/NactiJazyk.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/nastaveni/RegistrProgramu.h"
#include "komponenty/BarevnyPanel.h"
#include "komponenty/SloupceItinerare.h"
#include "model/ScenarZprav.h"
#include "model/Slozky.h"
#include "nazvy/Konstanty.h"

namespace {

// Reads a u"" literal up to its terminating zero, so Czech letters do not depend on the narrow
// character set.
QString T(const char16_t* text) { return QString::fromUtf16(text); }

void PridejRadky(QListWidget* seznam, int pocet) {
  for (int i = 0; i < pocet; ++i) {
    // Giving the list as parent appends the item and hands over its ownership, so nothing is
    // deleted here.
    auto* polozka = new QListWidgetItem(QString::number(i), seznam);
    polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
    // A row shows a check box only once it has a check state; the flag alone gives none.
    polozka->setCheckState(Qt::Unchecked);
  }
}

// The row must exist, as item() returns null outside the list.
bool Zaskrtnuta(const QListWidget* seznam, int radek) {
  return seznam->item(radek)->checkState() == Qt::Checked;
}

// Works on a disabled row too. A changed state makes the list emit itemChanged, just as a user's
// click does.
void Zaskrtni(QListWidget* seznam, int radek, bool ano) {
  seznam->item(radek)->setCheckState(ano ? Qt::Checked : Qt::Unchecked);
}

// Runs the step as soon as the next modal dialog's loop starts.
void PoOtevreni(std::function<void()> krok) { QTimer::singleShot(0, std::move(krok)); }

// Accepts the colour dialog with the colour when it opens.
void VyberBarvu(TFNastOkno& okno, QColor barva) {
  // Has to be called before the colour dialog is opened, because opening blocks; the timer then
  // fires in that dialog's loop. The colour is copied into the step, the form is held by reference
  // and must outlive it.
  PoOtevreni([&okno, barva] {
    okno.CD->setCurrentColor(barva);
    okno.CD->accept();
  });
}

// The dialog over a settings object read from a store and a program folder of its own, its
// check lists filled as the main window fills them at its first activation.
class NastaveniOkno : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(slozka_.isValid());
    NastavSlozkuProgramu(slozka_.path());
    // QFile creates a file but not the folder above it, so this comes before ZalozJazyk.
    QDir(slozka_.path()).mkpath(QStringLiteral("Jazyky"));
    // Two files, so that the language box has a second choice for the case that switches to
    // English.
    for (const char* jazyk : {"Česky", "English"}) ZalozJazyk(QString::fromUtf8(jazyk));
    ZacniZnovu();
  }

  // The dialog works on the options by reference and goes first. The store path and the program
  // folder outlive the fixture, so they are reset before slozka_ deletes the folder they point to.
  void TearDown() override {
    okno_.reset();
    nastaveni_.reset();
    NastavSouborRegistru({});
    NastavSlozkuProgramu({});
  }

  // A new dialog over an empty store of its own, for the next case of a table.
  void ZacniZnovu() {
    // Only dropped here; the next call of Okno() builds both again from the new store.
    okno_.reset();
    nastaveni_.reset();
    // Counted up before use: SetUp gets registr1.ini, the next call registr2.ini. A name not used
    // before means that there is no file yet, which the cancel test relies on.
    NastavSouborRegistru(slozka_.filePath(QStringLiteral("registr%1.ini").arg(++pocetRegistru_)));
  }

  void ZalozJazyk(const QString& soubor) {
    // Opening for writing is enough to create the file; it stays empty and is closed when f goes
    // out of scope.
    QFile f(SlozkaJazyku() + soubor + QStringLiteral(".ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  // As at start-up: read, and no marking never allowed.
  static void Nacti(TFNast& n) {
    n.Nacti(TRegistrProgramu());
    // Done for the dialog's options and for those of Ulozene() alike, so that the two stay
    // comparable.
    n.TrasaZnaceni[0] = false;
  }

  // The options are read just once, at the first call. A test that needs stored values must
  // therefore write them before it calls this, Nastaveni() or Proved().
  TFNastOkno& Okno() {
    if (!okno_) {
      nastaveni_ = std::make_unique<TFNast>();
      Nacti(*nastaveni_);
      okno_ = std::make_unique<TFNastOkno>(*nastaveni_);
      // The rows start unticked and must be there before the controls are filled, since filling
      // ticks them from the options.
      PridejRadky(okno_->CLBItinerar, PocetSloupcuItinerare);
      PridejRadky(okno_->CLBTrasaTyp, 11);
      // Markings are shifted by one against the options: row 0 is TrasaZnaceni[1], because index
      // 0, no marking, has no row.
      PridejRadky(okno_->CLBTrasaZnaceniSport, 9);
    }
    return *okno_;
  }
  // Okno() is called for its side effect, so the options exist even if a test asks for them first.
  // The reference is dead after ZacniZnovu.
  TFNast& Nastaveni() {
    Okno();
    return *nastaveni_;
  }

  // Runs the dialog, doing the steps once it is shown.
  bool Proved(std::function<void(TFNastOkno&)> kroky) {
    TFNastOkno& okno = Okno();
    // Queued first, because okno.Proved() returns only when the dialog closes. The steps must
    // close it themselves, or the test never ends.
    PoOtevreni([&okno, kroky] { kroky(okno); });
    return okno.Proved();
  }

  // The options as the store holds them now.
  static std::unique_ptr<TFNast> Ulozene() {
    // A fresh object shows what was really written, not what the dialog's options hold. While the
    // store has no file it gives the defaults.
    auto n = std::make_unique<TFNast>();
    Nacti(*n);
    return n;
  }

  // The flags the dialog sets are not options; compared apart.
  static bool StejneVolby(const TFNast& a, TFNast& b) {
    // b is overwritten with the three flags of a, so that == sees a difference in the options
    // alone. The dialog's options are passed as a, because the tests still read their flags
    // afterwards.
    b.Potvrzeno = a.Potvrzeno;
    b.ZmenaHledani = a.ZmenaHledani;
    b.ZmenaJazyka = a.ZmenaJazyka;
    return a == b;
  }

 private:
  // Declared before the options and the dialog, so the folder is removed after both are gone.
  QTemporaryDir slozka_;
  int pocetRegistru_ = 0;
  std::unique_ptr<TFNast> nastaveni_;
  std::unique_ptr<TFNastOkno> okno_;
};

// A change made in the dialog and the same change made to the options directly.
struct Zmena {
  // Printed with a failed check, to tell which row it was.
  const char* nazev;
  // Runs in the open dialog and leaves it open; the test then closes it with OK or by cancelling.
  std::function<void(TFNastOkno&)> vOkne;
  // Gives the options expected after OK. The reset test uses it to store values that the reset
  // must throw away.
  std::function<void(TFNast&)> vNastaveni;
  // Expected ZmenaHledani after OK. TrasaOkamzite leaves it false although it is a route option
  // too.
  bool zmenaHledani;
};

// Each row starts from the defaults, so it has to move its control away from the default to test
// anything. CLBTrasaTyp row 3, for one, is unticked because it is ticked by default.
const Zmena Zmeny[] = {
    {"nothing touched", [](TFNastOkno&) {}, [](TFNast&) {}, false},
    {"a path class left out of the search",
     [](TFNastOkno& o) { Zaskrtni(o.CLBTrasaTyp, 3, false); },
     [](TFNast& n) { n.TrasaTyp[3] = false; }, true},
    {"a ski marking left out of the search",
     [](TFNastOkno& o) { Zaskrtni(o.CLBTrasaZnaceniSport, 0, false); },
     [](TFNast& n) { n.TrasaZnaceni[1] = false; }, true},
    {"the least climbing", [](TFNastOkno& o) { o.RBTNastoupani->setChecked(true); },
     [](TFNast& n) { n.TrasaPreference = 1; }, true},
    {"unmarked paths too", [](TFNastOkno& o) { o.CBTZimniZnaceniCest->setChecked(false); },
     [](TFNast& n) { n.TrasaPouzeZnaceneCesty = false; }, true},
    {"no search on each key place", [](TFNastOkno& o) { o.CBTrasaOkamzite->setChecked(false); },
     [](TFNast& n) { n.TrasaOkamzite = false; }, false},
    {"a fixed horizontal scale of 3 pixels per km",
     [](TFNastOkno& o) {
       o.RBPNeAutoX->setChecked(true);
       o.SEPX->setValue(3);
     },
     [](TFNast& n) {
       n.ProfilAutoX = false;
       // The box counts pixels per km and the option holds the inverse, so 3 in the box is 1/3
       // here.
       n.ProfilX = 1.0 / 3;
     },
     false},
    {"an automatic vertical scale off and the maximum fixed",
     [](TFNastOkno& o) {
       o.RBPNeAutoY->setChecked(true);
       o.CBPMaxY->setChecked(true);
       o.CSPHodnotaMaxY->setValue(2500);
     },
     [](TFNast& n) {
       n.ProfilAutoY = false;
       n.ProfilMaxY = true;
       n.ProfilHodnotaMaxY = 2500;
     },
     false},
    {"the grid colour from the colour dialog",
     [](TFNastOkno& o) {
       // Queued before the signal, which opens the colour dialog and comes back only when that is
       // closed.
       VyberBarvu(o, QColor(1, 2, 3));
       emit o.PPBarvaMrizek->Klik();
     },
     [](TFNast& n) { n.ProfilBarvaMrizek = BarvaRGB(1, 2, 3); }, false},
    {"a single sky colour", [](TFNastOkno& o) { o.RBPJednaBarvaNebe->setChecked(true); },
     [](TFNast& n) { n.ProfilBarevnyPrechodNebe = false; }, false},
    {"the profile's font from the font dialog",
     [](TFNastOkno& o) {
       PoOtevreni([&o] {
         o.FD->setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 14));
         o.FD->accept();
       });
       // Blocks in the font dialog until the step queued above accepts it.
       o.BPFont->click();
     },
     [](TFNast& n) {
       n.ProfilFont = {QStringLiteral("Liberation Serif"), 14, 0};
     },
     false},
    {"the map's font colour from a click on its sample",
     [](TFNastOkno& o) {
       VyberBarvu(o, QColor(200, 0, 0));
       // A release without a press before it is enough for the sample to open the colour dialog.
       QMouseEvent klik(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
       QCoreApplication::sendEvent(o.EMUkazkovyText, &klik);
     },
     [](TFNast& n) { n.MapaFont.Barva = BarvaRGB(200, 0, 0); }, false},
    {"no scale bar and a narrow route",
     [](TFNastOkno& o) {
       o.CBMMeritko->setChecked(false);
       o.SEMSirkaTrasy->setValue(7);
     },
     [](TFNast& n) {
       n.MapaMeritko = false;
       n.MapaSirkaTrasy = 7;
     },
     false},
    {"the route colour from the colour dialog",
     [](TFNastOkno& o) {
       VyberBarvu(o, QColor(10, 20, 30));
       emit o.PMBarvaTrasy->Klik();
     },
     [](TFNast& n) { n.MapaBarvaTrasy = BarvaRGB(10, 20, 30); }, false},
    {"the latitude column shown", [](TFNastOkno& o) { Zaskrtni(o.CLBItinerar, 3, true); },
     [](TFNast& n) { n.ItinerarSloupec[3] = true; }, false},
    {"no unnamed junctions, and so none of their columns",
     [](TFNastOkno& o) { o.CBINepojmenovane->setChecked(false); },
     [](TFNast& n) {
       n.ItinerarNepojmenovane = false;
       // The dialog clears these six columns itself when the box goes off, so the expected options
       // must lose them too.
       for (int i = 8; i <= 13; ++i) n.ItinerarSloupec[std::size_t(i)] = false;
     },
     false},
    {"no backup of the area", [](TFNastOkno& o) { o.CBCZalohovatOblast->setChecked(false); },
     [](TFNast& n) { n.ProstrediZalohovatOblast = false; }, false},
    {"another language",
     [](TFNastOkno& o) { o.CCJazyk->setCurrentIndex(o.CCJazyk->findText("English")); },
     [](TFNast& n) { n.ProstrediJazyk = QStringLiteral("English"); }, false},
};

TEST_F(NastaveniOkno, OkTakesTheControlsIntoTheOptionsAndStoresThem) {
  for (const Zmena& c : Zmeny) {
    ZacniZnovu();
    // Taken before the dialog runs, while the store is still empty; OK writes to it.
    auto ocekavane = Ulozene();
    c.vNastaveni(*ocekavane);
    const bool potvrzeno = Proved([&c](TFNastOkno& o) {
      c.vOkne(o);
      o.BOK->click();
    });
    EXPECT_TRUE(potvrzeno) << c.nazev;
    EXPECT_TRUE(StejneVolby(Nastaveni(), *ocekavane)) << c.nazev;
    EXPECT_EQ(Nastaveni().ZmenaHledani, c.zmenaHledani) << c.nazev;
    // Each case starts in the default language, so the flag has to be up just when the row leaves
    // another one.
    EXPECT_EQ(Nastaveni().ZmenaJazyka, ocekavane->ProstrediJazyk != VychoziJazyk) << c.nazev;
    // Read back from the store, to catch a value that was taken into the options but not written.
    EXPECT_TRUE(StejneVolby(Nastaveni(), *Ulozene())) << c.nazev;
  }
}

TEST_F(NastaveniOkno, StornoEscAndTheCloseBoxLeaveOptionsAndStoreAsTheyWere) {
  const std::pair<const char*, std::function<void(TFNastOkno&)>> zavreni[] = {
      {"Storno", [](TFNastOkno& o) { o.BStorno->click(); }},
      {"Esc",
       [](TFNastOkno& o) {
         // Sent straight to the dialog, so the result does not depend on which window has the
         // focus.
         QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QCoreApplication::sendEvent(&o, &esc);
       }},
      {"close box", [](TFNastOkno& o) { o.close(); }},
  };
  // Each way of closing meets each row, every time with a store of its own.
  for (const auto& [jak, zavri] : zavreni)
    for (const Zmena& c : Zmeny) {
      ZacniZnovu();
      const auto puvodni = Ulozene();
      const bool potvrzeno = Proved([&c, &zavri](TFNastOkno& o) {
        // The change comes first, so that closing has something to throw away.
        c.vOkne(o);
        zavri(o);
      });
      EXPECT_FALSE(potvrzeno) << jak << ": " << c.nazev;
      EXPECT_TRUE(StejneVolby(Nastaveni(), *puvodni)) << jak << ": " << c.nazev;
      // Not even unchanged values may be written: the file name is new, so a file found here would
      // come from the cancelled dialog.
      EXPECT_FALSE(QFile::exists(TRegistrProgramu().Soubor())) << jak << ": " << c.nazev;
    }
}

TEST_F(NastaveniOkno, ResetAfterYesBringsBackEveryDefaultAndCannotBeCancelled) {
  // Read from the empty store of SetUp, so these are the defaults; the stores in the loop hold a
  // changed option.
  const auto vychozi = Ulozene();
  for (const Zmena& c : Zmeny) {
    ZacniZnovu();
    {
      // An earlier run stored the changed option.
      TFNast ulozene;
      Nacti(ulozene);
      c.vNastaveni(ulozene);
      // Stored before Proved builds the dialog, so that its options are read with the change in
      // them.
      TRegistrProgramu registr;
      ulozene.Uloz(registr);
    }
    TScenarZprav zpravy(FZprava, {TFZprava::Ano});
    // Starts at the value the test does not expect, so steps that never ran would show.
    bool stornoPovoleno = true;
    const bool potvrzeno = Proved([&](TFNastOkno& o) {
      o.BitBtn1->click();
      stornoPovoleno = o.BStorno->isEnabled();
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(&o, &esc);
      EXPECT_TRUE(o.isVisible()) << "Esc closes nothing after a reset";
      // Esc has been refused and BStorno is off, so the close box has to end the modal loop.
      o.close();
    });
    // The result is false although the reset has changed options and store, so false does not mean
    // that nothing changed.
    EXPECT_FALSE(potvrzeno) << c.nazev;
    EXPECT_FALSE(stornoPovoleno) << c.nazev;
    ASSERT_EQ(zpravy.Dotazy().size(), 1) << c.nazev;
    EXPECT_EQ(zpravy.Dotazy()[0].Text,
              T(u"Veškeré Vaše nastavení bude zapomenuto. Přejete si skutečně nastavit "
                u"implicitní hodnoty?"));
    EXPECT_TRUE(StejneVolby(Nastaveni(), *vychozi)) << c.nazev;
    EXPECT_FALSE(Nastaveni().TrasaZnaceni[0]) << c.nazev;
    EXPECT_TRUE(StejneVolby(Nastaveni(), *Ulozene())) << c.nazev;
  }
}

TEST_F(NastaveniOkno, ResetAnsweredNoChangesNothing) {
  {
    TRegistrProgramu registr;
    // Stored before the dialog is built, so that both the options and the store can be checked for
    // the 9 after the refused reset.
    registr.ZapisCele(QStringLiteral("Mapa"), QStringLiteral("SirkaTrasy"), 9);
  }
  const auto puvodni = Ulozene();
  TScenarZprav zpravy(FZprava, {TFZprava::Ne});
  bool stornoPovoleno = false;
  Proved([&](TFNastOkno& o) {
    o.BitBtn1->click();
    stornoPovoleno = o.BStorno->isEnabled();
    // Answering no must leave BStorno working, so the dialog is left through it.
    o.BStorno->click();
  });
  EXPECT_TRUE(stornoPovoleno);
  EXPECT_TRUE(StejneVolby(Nastaveni(), *puvodni));
  EXPECT_EQ(Ulozene()->MapaSirkaTrasy, 9);
}

TEST_F(NastaveniOkno, StoreThatCannotBeWrittenIsReportedAndTheOptionsStayTaken) {
  // A folder where the settings file should be.
  const QString soubor = SlozkaProgramu() + QStringLiteral("registr-slozka.ini");
  // A folder cannot be opened as a file, so the write fails without any change of permissions.
  ASSERT_TRUE(QDir().mkpath(soubor));
  // Comes after SetUp has chosen its store and before the dialog is first built, so reading and
  // writing both meet the folder.
  NastavSouborRegistru(soubor);
  TScenarZprav zpravy(FZprava);
  const bool potvrzeno = Proved([](TFNastOkno& o) {
    o.CBMMeritko->setChecked(false);
    o.BOK->click();
  });
  EXPECT_TRUE(potvrzeno);
  // The failed write does not take the change back: it stays in the options and Proved returns
  // true.
  EXPECT_FALSE(Nastaveni().MapaMeritko);
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.startsWith(soubor));
}

TEST_F(NastaveniOkno, StoredScalesShowAsTheSameWholeNumbers) {
  {
    TRegistrProgramu registr;
    // The store holds whole pixels per km, the options the inverse. 50 is read as 0.02 and has to
    // come out as 50 again in the box and in the store, not as 49 through lost precision.
    registr.ZapisCele(QStringLiteral("Profil"), QStringLiteral("X"), 50);
    registr.ZapisCele(QStringLiteral("Profil"), QStringLiteral("Y"), 3);
  }
  Proved([](TFNastOkno& o) {
    EXPECT_EQ(o.SEPX->value(), 50);
    EXPECT_EQ(o.SEPY->value(), 3);
    o.BOK->click();
  });
  TRegistrProgramu registr;
  // The fallback 0 differs from both expected values, so a missing entry cannot pass.
  EXPECT_EQ(registr.CtiCele(QStringLiteral("Profil"), QStringLiteral("X"), 0), 50);
  EXPECT_EQ(registr.CtiCele(QStringLiteral("Profil"), QStringLiteral("Y"), 0), 3);
}

TEST_F(NastaveniOkno, DialogAlwaysOpensOnTheRouteSearchTab) {
  Proved([](TFNastOkno& o) {
    o.PC->setCurrentWidget(o.TSMapa);
    o.BStorno->click();
  });
  // The same dialog object runs again, with the map tab still in front from the first run.
  Proved([](TFNastOkno& o) {
    EXPECT_EQ(o.PC->currentWidget(), o.TSTrasa);
    o.BStorno->click();
  });
}

TEST_F(NastaveniOkno, LanguageListOffersOnlyBareNamesOfLanguageFiles) {
  // A colon and a backslash are ordinary characters in a Linux file name, so all three files can
  // be created there.
  for (const char* soubor : {"a..b", "dvoj:tecka", "zpetne\\lomitko"})
    ZalozJazyk(QString::fromUtf8(soubor));
  // A folder with the right ending must not be taken for a language file.
  QDir(SlozkaJazyku()).mkpath(QStringLiteral("Slozka.ini"));
  QFile jiny(SlozkaJazyku() + QStringLiteral("Poznamky.txt"));
  ASSERT_TRUE(jiny.open(QIODevice::WriteOnly));
  jiny.close();

  // Called again by hand, because the list has to be built after the extra files were made.
  Okno().NaplnJazyky();
  QStringList jazyky;
  for (int i = 0; i < Okno().CCJazyk->count(); ++i) jazyky << Okno().CCJazyk->itemText(i);
  // The order of the list is not tested. The plain sort compares character codes, so English (E is
  // U+0045) comes before Česky (Č is U+010C).
  jazyky.sort();
  EXPECT_EQ(jazyky, (QStringList{QStringLiteral("English"), T(u"Česky")}));
}

TEST_F(NastaveniOkno, StoredLanguageWithoutItsFileLeavesTheLanguageAlone) {
  {
    TRegistrProgramu registr;
    registr.ZapisText(QStringLiteral("Prostredi"), QStringLiteral("Jazyk"),
                      QStringLiteral("Deutsch"));
  }
  Proved([](TFNastOkno& o) {
    // -1 is an empty choice: Deutsch is stored but has no file in the folder.
    EXPECT_EQ(o.CCJazyk->currentIndex(), -1);
    o.BOK->click();
  });
  // With nothing chosen, OK must keep the stored name and not put an empty text in its place.
  EXPECT_EQ(Nastaveni().ProstrediJazyk, QStringLiteral("Deutsch"));
  EXPECT_FALSE(Nastaveni().ZmenaJazyka);
}

TEST_F(NastaveniOkno, UnnamedJunctionsSwitchThePathColumns) {
  TFNastOkno& o = Okno();
  // Fills the controls without the modal loop, so nothing has to be closed afterwards.
  o.NaplnOvladace();
  for (int i = 8; i <= 13; ++i) Zaskrtni(o.CLBItinerar, i, true);
  o.CBINepojmenovane->setChecked(false);
  // Goes through all columns and not just 8 to 13, to catch a range that reaches too far.
  for (int i = 0; i < PocetSloupcuItinerare; ++i) {
    const bool sloupecCesty = i >= 8 && i <= 13;
    EXPECT_EQ(bool(o.CLBItinerar->item(i)->flags() & Qt::ItemIsEnabled), !sloupecCesty) << i;
    if (sloupecCesty) {
      EXPECT_FALSE(Zaskrtnuta(o.CLBItinerar, i)) << i;
    }
  }
  o.CBINepojmenovane->setChecked(true);
  for (int i = 8; i <= 13; ++i) {
    EXPECT_TRUE(o.CLBItinerar->item(i)->flags() & Qt::ItemIsEnabled) << i;
    // Switching back on enables the columns but does not bring their earlier ticks back.
    EXPECT_FALSE(Zaskrtnuta(o.CLBItinerar, i)) << i;
  }
}

TEST_F(NastaveniOkno, ProfileKeepsOneFillAndNeverTheBandWithTheCurve) {
  struct Case {
    const char* nazev;
    bool zeme, typCesty, krivka;  // before the click
    // A pointer to member lets the table name the box without a dialog at hand. In the third row
    // ground and band are on; clicking CBPKrivka turns the curve on, drops the band and keeps the
    // ground.
    QCheckBox* TFNastOkno::*klik;
    bool ocekavanaZeme, ocekavanyTyp, ocekavanaKrivka;
  } const cases[] = {
      {"ground off with nothing else checks the curve", true, false, false, &TFNastOkno::CBPZeme,
       false, false, true},
      {"curve off with nothing else checks the ground", false, false, true, &TFNastOkno::CBPKrivka,
       true, false, false},
      {"curve on unchecks the band", true, true, false, &TFNastOkno::CBPKrivka, true, false, true},
      {"band on unchecks the curve", true, false, true, &TFNastOkno::CBPTypCesty, true, true,
       false},
      {"band off with nothing else checks the curve", false, true, false, &TFNastOkno::CBPTypCesty,
       false, false, true},
      {"ground on changes nothing else", false, false, true, &TFNastOkno::CBPZeme, true, false,
       true},
  };
  TFNastOkno& o = Okno();
  for (const auto& c : cases) {
    {
      // Without the blockers the dialog would react to each setChecked and alter the state being
      // set up. They end with the block, so the click is heard again.
      const QSignalBlocker z(o.CBPZeme), t(o.CBPTypCesty), k(o.CBPKrivka);
      o.CBPZeme->setChecked(c.zeme);
      o.CBPTypCesty->setChecked(c.typCesty);
      o.CBPKrivka->setChecked(c.krivka);
    }
    (o.*c.klik)->click();
    EXPECT_EQ(o.CBPZeme->isChecked(), c.ocekavanaZeme) << c.nazev;
    EXPECT_EQ(o.CBPTypCesty->isChecked(), c.ocekavanyTyp) << c.nazev;
    EXPECT_EQ(o.CBPKrivka->isChecked(), c.ocekavanaKrivka) << c.nazev;
  }
}

TEST_F(NastaveniOkno, SecondColourShowsOnlyWithAGradient) {
  TFNastOkno& o = Okno();
  o.NaplnOvladace();
  o.PC->setCurrentWidget(o.TSProfil);
  o.show();
  // Positions are real only once the page is in front, shown and laid out.
  QCoreApplication::processEvents();
  // The second ground colour lies above the first; when it is hidden, the first has to move up to
  // this place.
  const int mistoDruhe = o.PPBarvaZeme2->geometry().top();
  EXPECT_FALSE(o.PPBarvaNebe2->isHidden());
  EXPECT_FALSE(o.PPBarvaZeme2->isHidden());
  EXPECT_GT(o.PPBarvaZeme1->geometry().top(), mistoDruhe);

  o.RBPJednaBarvaNebe->click();
  o.RBPJednaBarvaZeme->click();
  // The layout is redone by a posted event, so the new position can be read only after this.
  QCoreApplication::processEvents();
  EXPECT_TRUE(o.PPBarvaNebe2->isHidden());
  EXPECT_TRUE(o.PPBarvaZeme2->isHidden());
  EXPECT_EQ(o.PPBarvaZeme1->geometry().top(), mistoDruhe);

  o.RBPBarevnyPrechodZeme->click();
  EXPECT_FALSE(o.PPBarvaZeme2->isHidden());
  EXPECT_TRUE(o.PPBarvaNebe2->isHidden());
  o.hide();
}

TEST_F(NastaveniOkno, SampleTextIsDarkOnWhiteOrLightOnBlack) {
  struct Case {
    // The middle rows sit on either side of the limit: 127, 127, 129 averages 127.67 and gets
    // white, although its blue is above 128; three times 128 gets black.
    TColor barva;
    QColor pozadi;
  } const cases[] = {
      {BarvaRGB(0, 0, 0), Qt::white},
      {BarvaRGB(127, 127, 129), Qt::white},
      {BarvaRGB(128, 128, 128), Qt::black},
      {BarvaRGB(255, 255, 0), Qt::black},
  };
  for (const auto& c : cases) {
    Nastaveni().ProfilFont.Barva = c.barva;
    Nastaveni().MapaFont.Barva = c.barva;
    Okno().NaplnOvladace();
    for (const QLineEdit* ukazka : {Okno().EPUkazkovyText, Okno().EMUkazkovyText})
      EXPECT_EQ(ukazka->palette().color(QPalette::Base), c.pozadi) << c.barva;
  }
}

TEST_F(NastaveniOkno, FontChosenThenStornoKeepsBothFonts) {
  // Both fonts are copied; references would follow the options and compare them with themselves.
  const TPismo profil = Nastaveni().ProfilFont;
  const TPismo mapa = Nastaveni().MapaFont;
  Proved([](TFNastOkno& o) {
    for (QPushButton* tlacitko : {o.BPFont, o.BMFont}) {
      // Each step serves one opening of the font dialog, so it is queued again for the second
      // button.
      PoOtevreni([&o] {
        o.FD->setCurrentFont(QFont(QStringLiteral("Liberation Mono"), 20));
        o.FD->accept();
      });
      tlacitko->click();
    }
    // Proves that the font had reached the sample, so that Storno has something to undo.
    EXPECT_EQ(o.EMUkazkovyText->font().pointSize(), 20);
    o.BStorno->click();
  });
  EXPECT_EQ(Nastaveni().ProfilFont, profil);
  EXPECT_EQ(Nastaveni().MapaFont, mapa);
}

TEST_F(NastaveniOkno, CyclingControlsStayHiddenOnEveryTab) {
  TFNastOkno& o = Okno();
  o.NaplnOvladace();
  o.show();
  const QList<QWidget*> skryte = {o.CBPTypCesty,       o.RBTSilnice,  o.RBTMTB,
                                  o.CBTZakaz,          o.CBPPohostin, o.CBMPohostin,
                                  o.LTLetniZnaceniCest};
  // Indexed by tab, so it needs a name for each tab of PC, in the same order.
  const QStringList zalozky = {"trasa", "profil", "mapa", "itinerar", "prostredi"};
  for (int i = 0; i < o.PC->count(); ++i) {
    o.PC->setCurrentIndex(i);
    QCoreApplication::processEvents();
    // Kept for a look at the layout.
    o.grab().save(QDir::tempPath() + QStringLiteral("/lyzotrak-nastaveni-") + zalozky[i] +
                  QStringLiteral(".png"));
    // isHidden tells the widget's own state; isVisible would be false for anything on a tab that
    // is not in front.
    for (QWidget* w : skryte) EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  }
  EXPECT_FALSE(o.CBTZimniZnaceniCest->isHidden());
  o.hide();
}

}  // namespace
