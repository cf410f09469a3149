/*
 * The tests drive the main window's route commands and check what they leave behind: the route,
 * the key places, the button states, the window title and the files on disk. A PrikazyTras test
 * first searches a route in the open area, then scripts the file dialog and the message answers,
 * and then triggers the command, because a command asks its questions while it runs. The
 * StartSTrasou tests instead prepare files and settings first and start the program afterwards,
 * since these are read during the start. Routes are compared by the ids of their places and paths,
 * so a route that was closed and read again can be matched with the earlier one.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "komponenty/PolozkyMist.h"
#include "model/ScenarZprav.h"
#include "model/Zprava.h"
#include "route/okna/Otevritrasu.h"
#include "tests/app/OblastVOkne.h"
#include "tests/komponenty/DialogSouboru.h"

namespace {

using PrikazyTras = OblastVOkne;

// The names are UTF-8 and one has an accented letter, so the expected values are built with
// QString::fromUtf8.
const char* const BoudaNaLomu = "Bouda na Lomu";
const char* const DolniJez = "Dolní jez";
const char* const ChataPodSmrkem = "Chata pod Smrkem";

// A searched route through the places, not saved yet.
void Vyhledej(const QList<const char*>& mista) {
  // The route of the previous case is closed first. Several tests call this in a loop and expect
  // exactly the places listed for the current case.
  Form1->ZavriTrasu(true);
  for (const char* m : mista) OblastVOkne::Pridej(m);
  Form1->BNajdiTrasu->click();
  // A fatal assertion returns without a value, so the helper has to be void. It leaves the helper,
  // and the calling test continues.
  ASSERT_NE(Form1->Trasa, nullptr);
}

// Every save and open dialog answers with the name given.
void OdpovidejSouborem(const QString& soubor) {
  // The name is captured by value because the function stays in Form1 after this helper returns.
  // The flag is ignored, so one answer serves both saving and opening, and an empty name stands
  // for a cancelled dialog.
  Form1->VyberSouborTrasy = [soubor](bool) { return soubor; };
}

// The stored routes of the area file written on disk.
QStringList UlozeneTrasy() {
  // A second area object reads the routes from disk, so a route held only in the memory of
  // Form1->Oblast would not appear in the list.
  TOblast oblast;
  oblast.NastavSoubor(QStringLiteral("110"));
  EXPECT_TRUE(oblast.NactiTrasy({}, nullptr, nullptr, 0).Precteno);
  QStringList nazvy;
  // Prvni and Dalsi move a position kept in the list itself, and a null pointer ends the walk.
  for (TTrasa* t = oblast.Trasy->Prvni(); t; t = oblast.Trasy->Dalsi()) nazvy << t->Jmeno;
  return nazvy;
}

// The route is freshly searched and unsaved, so a new route may not discard it without a question.
// With Ano and the name "nova" the file "nova.t" appears and the route closes. With Ano and a
// cancelled dialog nothing was saved, so the new route is given up and the old one stays.
TEST_F(PrikazyTras, NewRouteAsksFirstAndSavesDropsOrKeepsTheChangedRoute) {
  struct Case {
    const char* nazev;
    int odpoved;
    QString soubor;  // the save dialog's answer; empty cancels it
    bool zavrena;
    bool ulozena;
  } const cases[] = {
      {"Storno keeps route and key places", TFZprava::Storno, {}, false, false},
      {"Ne drops both unsaved", TFZprava::Ne, {}, true, false},
      {"Ano saves through the dialog first", TFZprava::Ano, QStringLiteral("nova"), true, true},
      {"Ano with the dialog cancelled keeps everything", TFZprava::Ano, {}, false, false},
  };
  for (const Case& c : cases) {
    Vyhledej({BoudaNaLomu, DolniJez});
    // A cancelled dialog has to stay an empty string. With the folder put in front it would become
    // a path and count as an answer.
    const QString soubor = c.soubor.isEmpty() ? QString() : Slozka() + c.soubor;
    OdpovidejSouborem(soubor);
    // The scenario is created anew for each case, so the count of questions below starts from
    // zero.
    TScenarZprav scenar(FZprava, {c.odpoved});
    Form1->MNovaTrasa->trigger();
    ASSERT_EQ(scenar.Dotazy().size(), 1) << c.nazev;
    EXPECT_EQ(scenar.Dotazy()[0].Text, Form1->Texty.UlozitTrasu) << c.nazev;
    EXPECT_EQ(Form1->Trasa == nullptr, c.zavrena) << c.nazev;
    // The key places share the fate of the route: both are kept or both are dropped.
    EXPECT_EQ(KlicovaMista().isEmpty(), c.zavrena) << c.nazev;
    EXPECT_EQ(QFileInfo::exists(soubor + QStringLiteral(".t")), c.ulozena) << c.nazev;
  }
}

// A first save through the dialog gives the route its file. After a later change, a Yes to the
// question writes to that same file without asking for a name.
TEST_F(PrikazyTras, SavedChangedRouteGoesBackWhereItCameFromWithoutTheDialog) {
  Vyhledej({BoudaNaLomu, DolniJez});
  const QString soubor = Slozka() + QStringLiteral("zpet.t");
  OdpovidejSouborem(soubor);
  Form1->MUlozitTrasuClick();
  ASSERT_EQ(Form1->SouborTrasy, soubor);
  // The file is removed so that its existence at the end can come only from the second save.
  QFile::remove(soubor);
  // Reversing is a change that needs no new search, and it marks the saved route as changed again.
  Form1->MOtocitTrasuClick();
  ASSERT_TRUE(Form1->TrasaZmenena);
  // From here on a call of the file dialog fails the test. The return type is spelled out because
  // the empty braces give the compiler nothing to deduce it from.
  Form1->VyberSouborTrasy = [](bool) -> QString {
    ADD_FAILURE() << "no dialog expected";
    return {};
  };
  TScenarZprav scenar(FZprava, {TFZprava::Ano});
  EXPECT_TRUE(Form1->DotazUlozitTrasu());
  EXPECT_TRUE(QFileInfo::exists(soubor));
  EXPECT_FALSE(Form1->TrasaZmenena);
  EXPECT_FALSE(Form1->BUlozitTrasu->isEnabled());
}

// The extension is recognised in either case, so "velka.T" stays as it is. It has to be the whole
// extension: "vylet.trip" merely begins with a t after the dot and becomes "vylet.trip.t".
TEST_F(PrikazyTras, SavingToAFileAddsTheExtensionOnlyWhenItIsMissing) {
  struct Case {
    const char* zvoleny;
    const char* zapsany;
  } const cases[] = {
      {"trasa", "trasa.t"},
      {"velka.T", "velka.T"},
      {"vylet.trip", "vylet.trip.t"},
  };
  for (const Case& c : cases) {
    Vyhledej({BoudaNaLomu, DolniJez});
    OdpovidejSouborem(Slozka() + QLatin1String(c.zvoleny));
    Form1->MUlozitSoub->trigger();
    const QString zapsany = Slozka() + QLatin1String(c.zapsany);
    EXPECT_TRUE(QFileInfo::exists(zapsany)) << c.zvoleny;
    EXPECT_EQ(Form1->SouborTrasy, zapsany) << c.zvoleny;
    EXPECT_FALSE(Form1->TrasaZmenena) << c.zvoleny;
    EXPECT_FALSE(Form1->BUlozitTrasu->isEnabled()) << c.zvoleny;
    // The title carries the name of the file written, without its folder, for example " : trasa.t"
    // after "trasa" was chosen.
    EXPECT_TRUE(Form1->windowTitle().endsWith(QStringLiteral(" : ") + QLatin1String(c.zapsany)))
        << Form1->windowTitle().toStdString();
  }
}

// A failed write must not look like a save: DotazUlozitTrasu returns false, so the caller knows
// not to discard the route, and the route can still be saved.
TEST_F(PrikazyTras, FailedSaveIsReportedAndTheRouteStaysChanged) {
  Vyhledej({BoudaNaLomu, DolniJez});
  // The folders "chybi/slozka" do not exist below the temporary folder, so the file cannot be
  // created.
  OdpovidejSouborem(Slozka() + QStringLiteral("chybi/slozka/trasa"));
  // Two answers are needed in this order: Yes to the question about saving, then OK to the report
  // of the failure.
  TScenarZprav scenar(FZprava, {TFZprava::Ano, TFZprava::OK});
  EXPECT_FALSE(Form1->DotazUlozitTrasu());
  ASSERT_EQ(scenar.Dotazy().size(), 2);
  EXPECT_EQ(scenar.Dotazy()[1].Tlacitka.size(), 1) << "the reason, with OK only";
  EXPECT_TRUE(Form1->TrasaZmenena);
  // The file name is remembered after a successful write, not when it is chosen. Otherwise the
  // next save would go to the unusable path without a dialog.
  EXPECT_TRUE(Form1->SouborTrasy.isEmpty());
  EXPECT_TRUE(Form1->BUlozitTrasu->isEnabled());
  EXPECT_NE(Form1->Trasa, nullptr);
}

TEST_F(PrikazyTras, RouteFileOpensAgainWithItsPlacesInTheSameOpenArea) {
  Vyhledej({BoudaNaLomu, DolniJez, ChataPodSmrkem});
  // The ids are copied now because the route they come from is closed before the comparison.
  const QList<qint32> mista = IdMist(*Form1->Trasa);
  const QList<qint32> cesty = IdCest(*Form1->Trasa);
  const QString soubor = Slozka() + QStringLiteral("okruh.t");
  OdpovidejSouborem(soubor);
  Form1->MUlozitSoub->trigger();
  // The route has just been saved, so it closes without a question and no scenario of answers is
  // prepared.
  Form1->MNovaTrasa->trigger();
  ASSERT_EQ(Form1->Trasa, nullptr);
  // The address is kept to show that opening the route does not load the area again. Comparing the
  // pointers would notice a reload even if the area had the same name.
  const TOblast* oblast = Form1->Oblast;

  Form1->MOtevritSoub->trigger();
  ASSERT_NE(Form1->Trasa, nullptr);
  EXPECT_EQ(Form1->Oblast, oblast) << "the open area is the one the route needs";
  EXPECT_EQ(IdMist(*Form1->Trasa), mista);
  EXPECT_EQ(IdCest(*Form1->Trasa), cesty);
  // Every place of the route becomes a key place.
  ASSERT_EQ(KlicovaMista().size(), mista.size());
  EXPECT_EQ(KlicovaMista().first(), QString::fromUtf8(BoudaNaLomu));
  EXPECT_EQ(KlicovaMista().last(), QString::fromUtf8(ChataPodSmrkem));
  EXPECT_EQ(Form1->SouborTrasy, soubor);
  EXPECT_FALSE(Form1->TrasaZmenena);
  EXPECT_FALSE(Form1->TrasaOblasti);
  EXPECT_FALSE(Form1->BUlozitTrasu->isEnabled());
  EXPECT_TRUE(Form1->BOtocitTrasu->isEnabled());
  EXPECT_TRUE(Form1->MVlastnostiTrasy->isEnabled());
  EXPECT_TRUE(Form1->windowTitle().endsWith(QStringLiteral(" : okruh.t")));
}

TEST_F(PrikazyTras, RouteStoredAmongTheAreaRoutesIsWrittenAndOpensFromThem) {
  Vyhledej({BoudaNaLomu, DolniJez});
  const QList<qint32> mista = IdMist(*Form1->Trasa);
  // The routes already stored are noted first, so the test depends on the one added entry and not
  // on how many the sample area has.
  const QStringList pred = UlozeneTrasy();

  // The timer is set before the call because UlozTrasuJako returns only after the FTrasa window
  // has been answered. The lambda runs in the event loop of that window, fills in the name and
  // confirms it.
  QTimer::singleShot(0, FTrasa, [] {
    FTrasa->findChild<QLineEdit*>(QStringLiteral("ENazev"))->setText(QStringLiteral("Moje"));
    FTrasa->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
  });
  EXPECT_TRUE(Form1->UlozTrasuJako());
  EXPECT_EQ(UlozeneTrasy(), pred + QStringList{QStringLiteral("Moje")});
  EXPECT_TRUE(Form1->TrasaOblasti);
  EXPECT_FALSE(Form1->TrasaZmenena);
  EXPECT_EQ(Form1->Trasa->Jmeno, QStringLiteral("Moje"));
  EXPECT_TRUE(Form1->windowTitle().endsWith(QStringLiteral(" : Moje")));

  // Changed again, it replaces its own entry without a dialog.
  Form1->MOtocitTrasu->trigger();
  Form1->VyberSouborTrasy = [](bool) -> QString {
    ADD_FAILURE() << "no dialog expected";
    return {};
  };
  {
    // The scenario lives just for this question, in a block of its own. The commands after it
    // should not ask anything.
    TScenarZprav scenar(FZprava, {TFZprava::Ano});
    EXPECT_TRUE(Form1->DotazUlozitTrasu());
  }
  // The same list as before means that the entry was replaced. Had the save added a route, "Moje"
  // would be there twice.
  EXPECT_EQ(UlozeneTrasy(), pred + QStringList{QStringLiteral("Moje")});
  EXPECT_FALSE(Form1->TrasaZmenena);
  // The second reversal goes through the save command instead of the question, and it too has to
  // finish without the dialog.
  Form1->MOtocitTrasu->trigger();
  Form1->MUlozitTrasu->trigger();
  EXPECT_FALSE(Form1->TrasaZmenena);

  Form1->MNovaTrasa->trigger();
  // The window is answered by a queued timer again. The route is picked by its exact name, and
  // value(0) gives a null item if the name is not in the list.
  QTimer::singleShot(0, FTrasa, [] {
    auto* seznam = FTrasa->findChild<QTreeWidget*>(QStringLiteral("LVTrasy"));
    seznam->setCurrentItem(seznam->findItems(QStringLiteral("Moje"), Qt::MatchExactly).value(0));
    FTrasa->findChild<QPushButton*>(QStringLiteral("BOK"))->click();
  });
  Form1->MOtevritReg->trigger();
  ASSERT_NE(Form1->Trasa, nullptr);
  // The route was reversed and saved twice, so the stored order is that of the first search again.
  EXPECT_EQ(IdMist(*Form1->Trasa), mista);
  EXPECT_TRUE(Form1->TrasaOblasti);
  // A route belongs either to the area or to a file. One opened from the area leaves the file name
  // empty.
  EXPECT_TRUE(Form1->SouborTrasy.isEmpty());
  EXPECT_EQ(KlicovaMista().size(), mista.size());
}

TEST_F(PrikazyTras, ReverseTurnsKeyPlacesAndRouteAroundWithoutSearching) {
  Vyhledej({BoudaNaLomu, DolniJez, ChataPodSmrkem});
  QList<qint32> mista = IdMist(*Form1->Trasa);
  std::reverse(mista.begin(), mista.end());
  // Useky is emptied to serve as a trace of the search: if the command searched, it would no
  // longer be empty at the end.
  Form1->Oblast->Useky->SmazVse();
  Form1->MOtocitTrasu->trigger();
  EXPECT_EQ(KlicovaMista(),
            (QStringList{QString::fromUtf8(ChataPodSmrkem), QString::fromUtf8(DolniJez),
                         QString::fromUtf8(BoudaNaLomu)}));
  EXPECT_EQ(IdMist(*Form1->Trasa), mista);
  EXPECT_EQ(Form1->Oblast->Useky->Pocet(), 0) << "no search was made";
  EXPECT_TRUE(Form1->TrasaZmenena);
  EXPECT_TRUE(Form1->BUlozitTrasu->isEnabled());
}

// Closing the loop appends the first key place. Bouda na Lomu, Dolní jez becomes three places with
// Bouda na Lomu at both ends. A list that already ends where it starts gets no fourth entry.
TEST_F(PrikazyTras, LoopAddsTheFirstKeyPlaceAgainUnlessItIsAlreadyLast) {
  struct Case {
    const char* nazev;
    QList<const char*> mista;
    bool okamzite;
    QStringList poUzavreni;
    bool trasaKonciNaZacatku;
  } const cases[] = {
      {"searched at once",
       {BoudaNaLomu, DolniJez},
       true,
       {QString::fromUtf8(BoudaNaLomu), QString::fromUtf8(DolniJez),
        QString::fromUtf8(BoudaNaLomu)},
       true},
      {"added without a search",
       {BoudaNaLomu, DolniJez},
       false,
       {QString::fromUtf8(BoudaNaLomu), QString::fromUtf8(DolniJez),
        QString::fromUtf8(BoudaNaLomu)},
       false},
      {"already a loop",
       {BoudaNaLomu, DolniJez, BoudaNaLomu},
       true,
       {QString::fromUtf8(BoudaNaLomu), QString::fromUtf8(DolniJez),
        QString::fromUtf8(BoudaNaLomu)},
       true},
  };
  for (const Case& c : cases) {
    Vyhledej(c.mista);
    // The setting is on just for the command under test. It is switched off again so that the next
    // case adds its places without an immediate search.
    FNast->TrasaOkamzite = c.okamzite;
    Form1->MUzavritTrasu->trigger();
    FNast->TrasaOkamzite = false;
    EXPECT_EQ(KlicovaMista(), c.poUzavreni) << c.nazev;
    const QList<TUzel*> uzly = Form1->Trasa->VsechnyUzly();
    // The route follows the key places only after a search. Without one there are three key
    // places, but the route still ends at Dolní jez, so its first and last nodes differ.
    EXPECT_EQ(uzly.first() == uzly.last(), c.trasaKonciNaZacatku) << c.nazev;
  }
}

// A bare file holds only the record of the route. The area comes from the extension: ".t110" leads
// to area 110.
TEST_F(PrikazyTras, BareRouteFileOpensItsAreaAndReadsTheRouteByIds) {
  Vyhledej({BoudaNaLomu, DolniJez});
  const QList<qint32> mista = IdMist(*Form1->Trasa);
  QByteArray zaznam;
  Form1->Trasa->UlozDoSouboru(zaznam);
  const QString soubor = Slozka() + QStringLiteral("stara.t110");
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(zaznam);
  f.close();
  // The area is closed so that OtevriTrasu has to open it before it can find the places by their
  // ids.
  Form1->ZavriOblast();

  Form1->OtevriTrasu(soubor);
  ASSERT_NE(Form1->Oblast, nullptr);
  EXPECT_EQ(Form1->Oblast->Soubor, QStringLiteral("110"));
  ASSERT_NE(Form1->Trasa, nullptr);
  EXPECT_EQ(IdMist(*Form1->Trasa), mista);
  EXPECT_TRUE(Form1->SouborTrasy.isEmpty()) << "a bare route file is saved through the dialog";
}

TEST_F(PrikazyTras, RouteOfAnAreaNotInstalledOpensNothing) {
  Vyhledej({BoudaNaLomu, DolniJez});
  // The extension asks for area 999, which is not in the area folder. The file can stay empty
  // because the missing area is reported before a route could be read.
  const QString soubor = Slozka() + QStringLiteral("cizi.t999");
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  TScenarZprav scenar(FZprava, {TFZprava::OK});
  Form1->OtevriTrasu(soubor);
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_TRUE(scenar.Dotazy()[0].Text.endsWith(Form1->Texty.OblastNenainstalovana));
  // The route searched at the beginning is gone as well, although no other route took its place.
  EXPECT_EQ(Form1->Trasa, nullptr);
  EXPECT_TRUE(KlicovaMista().isEmpty());
}

using StartSTrasou = SpustenyProgram;

TEST_F(StartSTrasou, RouteFileOfTheCommandLineOpensWithItsAreaAtTheFirstActivation) {
  Nainstaluj(QStringLiteral("110"));
  TOblast oblast;
  // No window exists yet, so the route is built from an area loaded directly from the installed
  // files.
  oblast.NastavSoubor(QStringLiteral("110"));
  ASSERT_TRUE(oblast.Nacti(true, true, {}, nullptr, 0).Precteno);
  TUzel* a = nullptr;
  // The first node with at least one edge is taken, since a route of one edge needs a node to
  // leave from.
  for (TUzel* u : Prvky(oblast.Uzly))
    if (!a && u->PocetHran() > 0) a = u;
  ASSERT_NE(a, nullptr);
  THrana* h = a->Hrana(1);
  TTrasa trasa;
  trasa.Zacni(a);
  // Edges and their ends are numbered from 1. The route goes to the end that is not its start: if
  // end 1 is the start, it continues to end 2, otherwise to end 1.
  trasa.PridejHranu(h, h->Uzel(h->Uzel(1) == a ? 2 : 1));
  const QString soubor = Slozka() + QStringLiteral("prikaz.t");
  QString chyba;
  ASSERT_TRUE(TOblast::UlozTrasu(soubor, trasa, QStringLiteral("110"), &chyba))
      << chyba.toStdString();

  SpustAAktivuj({soubor});
  ASSERT_NE(Form1->Oblast, nullptr);
  ASSERT_NE(Form1->Trasa, nullptr);
  EXPECT_EQ(OblastVOkne::IdMist(*Form1->Trasa), OblastVOkne::IdMist(trasa));
  EXPECT_EQ(Form1->SouborTrasy, soubor);
}

TEST_F(StartSTrasou, StoredRoutesWindowKeepsItsSortOrderFromRunToRun) {
  // The value has to be stored before the start, which is when the window takes it over. A
  // different value, 3, is then saved, so the last check cannot be met by the old one.
  ZapisRegistr(QStringLiteral("FTrasa"), QStringLiteral("TrasyRaditSloupec"), QStringLiteral("2"));
  SpustAAktivuj();
  EXPECT_EQ(FTrasa->SloupecRazeni, 2);
  FTrasa->SloupecRazeni = 3;
  Form1->UlozNastaveni();
  EXPECT_EQ(CtiRegistr(QStringLiteral("FTrasa"), QStringLiteral("TrasyRaditSloupec")),
            QStringLiteral("3"));
}

}  // namespace

TEST_F(PrikazyTras, ARouteFileNameTypedWithoutItsExtensionIsAskedAboutOnceAsTheFileWritten) {
  Vyhledej({BoudaNaLomu, DolniJez});
  // Without a replacement function the command uses the real file dialog, whose question about
  // overwriting is what this test examines.
  Form1->VyberSouborTrasy = nullptr;
  const QByteArray puvodni("puvodni");
  for (const TPripadNahrazeni& c :
       PripadyNahrazeni(QStringLiteral("trasa"), QStringLiteral(".t"))) {
    SCOPED_TRACE(c.zapisovany.toStdString());
    // Each case gets its own folder, so a file written in one case cannot be the existing file of
    // the next.
    QTemporaryDir slozka;
    const QString zapisovany = slozka.filePath(c.zapisovany);
    QFile soubor(zapisovany);
    // The file that would be overwritten exists beforehand under its full name, with known
    // contents that show later whether it was replaced.
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly) && soubor.write(puvodni) == puvodni.size());
    soubor.close();
    const QStringList otazky = UlozDialogem([] { Form1->MExportTrasyClick(); },
                                            QString::fromUtf8("Samostatné trasy (*.t)"),
                                            slozka.filePath(c.napsano), {c.odpoved});
    // The question names the file with its extension, even if the user typed it without one, and
    // it comes exactly once.
    EXPECT_EQ(otazky, QStringList{OtazkaNahrazeni(c.zapisovany)});
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    EXPECT_EQ(soubor.readAll() != puvodni, c.nahrazen);
    EXPECT_EQ(Form1->SouborTrasy, c.nahrazen ? zapisovany : QString());
  }
}
