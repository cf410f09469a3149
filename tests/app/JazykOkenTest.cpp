/*
 * Writes small language files, starts the program and reads the texts back from the live windows.
 * It covers which texts a key may change, what an empty or missing value does, which stored
 * language names are accepted and what a switch at run time keeps. The fixture starts and destroys
 * the windows, but the message box FZprava is one object that outlives them, so its texts are
 * reset separately.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

#include "admin/okna/Misto.h"
#include "admin/okna/Cesta.h"
#include "admin/okna/Objekt.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/okna/About.h"
#include "app/okna/NastaveniOkno.h"
#include "admin/okna/Kontrolor.h"
#include "admin/okna/Admin.h"
#include "diary/okna/Denik.h"
#include "model/Zprava.h"
#include "nazvy/Konstanty.h"
#include "route/okna/Otevritrasu.h"
#include "tests/app/SouborJazyka.h"
#include "tests/app/SpustenyProgram.h"

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

class JazykOken : public SpustenyProgram {
 protected:
  void TearDown() override {
    // Captions read from a language file would otherwise stay in the message box and reach the
    // next test.
    FZprava = TFZprava();
    SpustenyProgram::TearDown();
  }

  // Must come before the program starts or reloads its language. A failed write ends only this
  // helper, so the calling test goes on with the failure recorded.
  void ZapisJazyk(const QString& jazyk, const QStringList& radky) {
    ASSERT_TRUE(ZapisSouborJazyka(SlozkaJazyku() + jazyk + QStringLiteral(".ini"), radky));
  }
};

struct Case {
  const char* nazev;
  QStringList radky;
  // A function and not a value, because the table is built before the windows exist; it is called
  // only once the program runs.
  std::function<QString()> text;
  QString ocekavany;
};

// The kinds of text differ in how they take an empty value: an ordinary caption such as a menu
// item keeps its text, while route tabs, the sample text, names and messages become empty. A
// missing key leaves the built-in text everywhere. The windows read a case's file only at start,
// so the program is started anew for each case.
TEST_F(JazykOken, LanguageFileRetextsTheWindowsByTheirRules) {
  const Case cases[] = {
      {"a window's caption",
       {"[FMisto]", "FMisto=Místo"},
       [] { return FMisto->windowTitle(); },
       T(u"Místo")},
      {"the main window's caption is the program's own",
       {"[Form1]", "Form1=Jiný"},
       [] { return Form1->windowTitle(); },
       QStringLiteral("Lyzotrak 2.14")},
      {"a menu item",
       {"[Form1]", "MKonec=Exit"},
       [] { return Form1->MKonec->text(); },
       QStringLiteral("Exit")},
      {"a submenu",
       {"[Form1]", "MSoubor=File"},
       [] { return Form1->MSoubor->title(); },
       QStringLiteral("File")},
      {"a tool button's hint",
       {"[Form1]", "BNovaTrasa=New route"},
       [] { return Form1->BNovaTrasa->toolTip(); },
       QStringLiteral("New route")},
      {"a push button",
       {"[Form1]", "BNajdiTrasu=Find"},
       [] { return Form1->BNajdiTrasu->text(); },
       QStringLiteral("Find")},
      {"a group box",
       {"[Form1]", "GBMista=Places"},
       [] { return Form1->GBMista->title(); },
       QStringLiteral("Places")},
      {"a check box",
       {"[FTrasa]", "CBDetaily=Details"},
       [] { return FTrasa->findChild<QCheckBox*>(QStringLiteral("CBDetaily"))->text(); },
       QStringLiteral("Details")},
      {"a label",
       {"[FAbout]", "LVerze=Version"},
       [] { return FAbout->LVerze->text(); },
       QStringLiteral("Version")},
      {"a label with Tag -1 keeps its text",
       {"[FAbout]", "LVer=9.99"},
       [] { return FAbout->LVer->text(); },
       QStringLiteral("2.14")},
      {"an empty value leaves the caption",
       {"[Form1]", "MKonec="},
       [] { return Form1->MKonec->text(); },
       QStringLiteral("Konec")},
      {"quotes around a value are dropped",
       {"[Form1]", "MKonec=\" Quit \""},
       [] { return Form1->MKonec->text(); },
       QStringLiteral(" Quit ")},
      {"of repeated keys the first counts",
       {"[Form1]", "MKonec=First", "MKonec=Second"},
       [] { return Form1->MKonec->text(); },
       QStringLiteral("First")},
      {"sections and keys ignore case",
       {"[form1]", "mkonec=Exit"},
       [] { return Form1->MKonec->text(); },
       QStringLiteral("Exit")},
      {"a list column",
       {"[Form1]", "LVItinerar0=Name"},
       [] { return Form1->LVItinerar->headerItem()->text(0); },
       QStringLiteral("Name")},
      {"the settings' column list takes the translated caption",
       {"[Form1]", "LVItinerar0=Name"},
       [] { return FNastOkno->CLBItinerar->item(0)->text(); },
       QStringLiteral("Name")},
      {"a column without a key keeps its caption",
       {"[Form1]", "LVItinerar0=Name", "LVItinerar99=Nothing"},
       [] { return Form1->LVItinerar->headerItem()->text(1); },
       T(u"Vzdálenost")},
      {"a route tab",
       {"[Form1]", "TSTrasa1=Itinerary"},
       [] { return Form1->TSTrasa->tabText(1); },
       QStringLiteral("Itinerary")},
      {"a route tab with an empty value is emptied",
       {"[Form1]", "TSTrasa2="},
       [] { return Form1->TSTrasa->tabText(2); },
       QString()},
      {"the settings' sample text",
       {"[FNast]", "UkazkovyText=Sample"},
       [] { return FNastOkno->EMUkazkovyText->text(); },
       QStringLiteral("Sample")},
      {"the sample text with an empty value is emptied",
       {"[FNast]", "UkazkovyText="},
       [] { return FNastOkno->EMUkazkovyText->text(); },
       QString()},
      {"a names-table entry",
       {"[NazevTypuCesty]", "1=Foot"},
       [] { return Form1->NazvyKonstant.Nazev(TTabulkaNazvu::NazevTypuCesty, 1); },
       QStringLiteral("Foot")},
      {"a names-table entry with an empty value is emptied",
       {"[NazevTypuCesty]", "1="},
       [] { return Form1->NazvyKonstant.Nazev(TTabulkaNazvu::NazevTypuCesty, 1); },
       QString()},
      {"a missing names-table entry is the built-in one",
       {"[NazevTypuCesty]", "1=Foot"},
       [] { return Form1->NazvyKonstant.Nazev(TTabulkaNazvu::NazevTypuCesty, 2); },
       T(u"Lesní/polní")},
      {"a message text keeps its #",
       {"[Form1]", "UlozitOblast=Save #?"},
       [] { return Form1->Texty.UlozitOblast; },
       QStringLiteral("Save #?")},
      {"a missing message text is the built-in one",
       {"[Form1]", "UlozitOblast=Save #?"},
       [] { return Form1->Texty.PrepsatOblast; },
       T(u"Opravdu chcete přepsat stávající mapu?")},
      {"a message text with an empty value is emptied",
       {"[FMisto]", "ChybnyDruh="},
       [] { return FMisto->Texty.ChybnyDruh; },
       QString()},
      {"a message of the stored-routes window",
       {"[FTrasa]", "FiltrNeniAktivni=(no filter)"},
       [] { return FTrasa->Texty.FiltrNeniAktivni; },
       QStringLiteral("(no filter)")},
      {"the message box's captions",
       {"[FZprava]", "Chyba=Error"},
       [] { return FZprava.TitulekChyby; },
       QStringLiteral("Error")},
      {"the diary's key is its caption",
       {"[FDenik]", "FDenik=Diary"},
       [] { return FDenik->windowTitle(); },
       QStringLiteral("Diary")},
      {"and its new-diary caption",
       {"[FDenik]", "FDenik=Diary"},
       [] { return FDenik->Texty.FDenik; },
       QStringLiteral("Diary")},
      {"a spin edit is no caption",
       {"[FKontrolor]", "SEMaxSklon=5"},
       [] { return QString::number(FKontrolor->SEMaxSklon->value()); },
       QStringLiteral("30")},
  };
  for (const auto& c : cases) {
    // No language is stored in the settings, so the program reads this one. Each case overwrites
    // the same file, and no key of an earlier case remains.
    ZapisJazyk(T(u"Česky"), c.radky);
    SpustAAktivuj();
    EXPECT_EQ(c.text(), c.ocekavany) << c.nazev;
    ZrusOkna();
    // Destroying the windows does not touch the message box, so it is reset between cases too.
    FZprava = TFZprava();
  }
}

// Compares whole text structures and every entry of every names table with the built-in values, so
// a text added later is covered without a change here.
TEST_F(JazykOken, MissingLanguageFileKeepsEveryBuiltInText) {
  SpustAAktivuj();
  EXPECT_EQ(Form1->MKonec->text(), QStringLiteral("Konec"));
  EXPECT_EQ(Form1->TSTrasa->tabText(0), QStringLiteral(" Profil "));
  EXPECT_EQ(FMisto->windowTitle(), T(u"Informace o místě"));
  EXPECT_EQ(Form1->Texty, TTextyForm1());
  EXPECT_EQ(FCesta->Texty, TTextyCesta());
  for (const TTabulkaNazvu t : TabulkyNazvu)
    for (int v = 0; v < TNazvyKonstant::Pocet(t); ++v)
      EXPECT_EQ(Form1->NazvyKonstant.Nazev(t, v), TNazvyKonstant::VestavenyNazev(t, v));
}

TEST_F(JazykOken, TheChosenLanguageIsReadOnlyAsABareFileNameInItsFolder) {
  ZapisJazyk(QStringLiteral("English"), {"[Form1]", "MKonec=Exit"});
  // Lies one folder above the language files. If a stored path were followed, the menu item would
  // read Out instead of Konec.
  ASSERT_TRUE(ZapisSouborJazyka(Slozka() + QStringLiteral("Venku.ini"), {"[Form1]", "MKonec=Out"}));
  struct Jazyk {
    const char* nazev;
    // What the settings hold as the language; the program adds the folder and the extension
    // itself.
    QString ulozeny;
    QString konec;
  } const cases[] = {
      {"a bare name", QStringLiteral("English"), QStringLiteral("Exit")},
      {"a parent path", QStringLiteral("../Venku"), QStringLiteral("Konec")},
      {"an absolute path", Slozka() + QStringLiteral("Venku"), QStringLiteral("Konec")},
      {"a backslash path", QStringLiteral("..\\Venku"), QStringLiteral("Konec")},
  };
  for (const auto& c : cases) {
    // Stored before the start, because the language is read while the program starts.
    ZapisRegistr(QStringLiteral("Prostredi"), QStringLiteral("Jazyk"), c.ulozeny);
    SpustAAktivuj();
    EXPECT_EQ(Form1->MKonec->text(), c.konec) << c.nazev;
    ZrusOkna();
  }
}

// Captions live in the components and are overwritten only by keys that are present, so the
// English Exit outlasts the switch to German. Message texts start from the built-in ones at each
// reading, so the English question and message box title do not.
TEST_F(JazykOken, SwitchingToALanguageWithoutAKeyKeepsCaptionsButNotMessages) {
  ZapisJazyk(QStringLiteral("English"),
             {"[Form1]", "MKonec=Exit", "UlozitTrasu=Save the route?", "[FZprava]", "Info=Note"});
  ZapisJazyk(QStringLiteral("Deutsch"), {"[Form1]", "BMapa=Karte"});
  ZapisRegistr(QStringLiteral("Prostredi"), QStringLiteral("Jazyk"), QStringLiteral("English"));
  SpustAAktivuj();
  ASSERT_EQ(Form1->MKonec->text(), QStringLiteral("Exit"));
  // Changed in memory and reloaded in the running program, because a restart would build the
  // windows afresh and hide what is kept.
  FNast->ProstrediJazyk = QStringLiteral("Deutsch");
  Form1->NactiJazyk();
  EXPECT_EQ(Form1->MKonec->text(), QStringLiteral("Exit"));
  EXPECT_EQ(Form1->BMapa->text(), QStringLiteral("Karte"));
  EXPECT_EQ(Form1->Texty.UlozitTrasu, TTextyForm1().UlozitTrasu);
  EXPECT_EQ(FZprava.TitulekInformace, QStringLiteral("Informace"));
}

}  // namespace
