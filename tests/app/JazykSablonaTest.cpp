/*
 * Has the program write its language template and checks the file's keys, its reading back and its
 * merging with an older translation. Most tests replace the file choice with a fixed path and run
 * the menu action; the last two go through the real save dialog. Two snapshots, one of window
 * texts and one of messages and names, are taken before and after to show that a round trip loses
 * nothing. The program must be started first, since both snapshots read the live windows.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "admin/okna/Cesta.h"
#include "admin/okna/Detailprofilutvaru.h"
#include "admin/okna/Media.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/Rozdeleni.h"
#include "app/jazyk/NactiJazyk.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/okna/NastaveniOkno.h"
#include "diary/okna/Denik.h"
#include "diary/okna/Servis.h"
#include "diary/okna/Vylet.h"
#include "export/okna/Export.h"
#include "export/okna/ExportHtml.h"
#include "export/okna/Exportobr.h"
#include "komponenty/DialogUlozeni.h"
#include "komponenty/Komponenty.h"
#include "komponenty/OknaProgramu.h"
#include "model/ScenarZprav.h"
#include "model/Zprava.h"
#include "route/okna/Otevritrasu.h"
#include "tests/app/SouborJazyka.h"
#include "tests/app/SpustenyProgram.h"
#include "tests/komponenty/DialogSouboru.h"

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

// Every text a window shows: its caption, and each named component's texts, columns and tabs.
QStringList TextyOken() {
  // Compared as a whole before and after a reading, so it relies on the windows and their children
  // coming in the same order both times.
  QStringList texty;
  for (const QWidget* okno : Okna()) {
    const QString o = okno->objectName();
    texty << o + QStringLiteral("|") + okno->windowTitle();
    int k = 0;
    for (QObject* c : okno->findChildren<QObject*>()) {
      // The running number tells apart children that have no name or share one.
      const QString jmeno = o + u'|' + QString::number(k++) + u'|' + c->objectName();
      for (const char* vlastnost : {"text", "title", "toolTip", "windowTitle"})
        if (const QVariant v = c->property(vlastnost); v.isValid())
          texty << jmeno + u'.' + QLatin1String(vlastnost) + u'=' + v.toString();
      if (auto* seznam = qobject_cast<QTreeWidget*>(c))
        for (int i = 0; i < seznam->columnCount(); ++i)
          texty << jmeno + u'#' + QString::number(i) + u'=' + seznam->headerItem()->text(i);
      if (auto* zalozky = qobject_cast<QTabBar*>(c))
        for (int i = 0; i < zalozky->count(); ++i)
          texty << jmeno + u'#' + QString::number(i) + u'=' + zalozky->tabText(i);
    }
  }
  return texty;
}

// The message texts and names, as the program holds them, listed by section and key.
QStringList TextyZpravANazvu() {
  // Used as a store in memory only; nothing here saves it to that path.
  TIniSoubor soubor(QStringLiteral("/nikde/zpravy.ini"));
  ZapisZpravy(soubor,
              {&Form1->Texty, &FMisto->Texty, &Form1->TextyAdmin, &FCesta->Texty, &FObjekt->Texty,
               &FTrasa->Texty, &FMedia->Texty, &FDenik->Texty, &FServis->Texty, &FVylet->Texty,
               &FExportObr->Texty, &FExportHtml->Texty, &FExport->Texty, &FNastOkno->Texty,
               &FProfilTvar->Texty, &FZprava, &FRozdeleni->Texty});
  ZapisNazvy(soubor, Form1->NazvyKonstant);
  QStringList texty;
  for (const QString& sekce : soubor.Sekce())
    for (const QString& klic : soubor.Klice(sekce))
      texty << sekce + u'/' + klic + u'=' + soubor.CtiText(sekce, klic, {});
  return texty;
}

// One key of the written file and the value it must hold.
struct Klic {
  const char* sekce;
  const char* klic;
  QString hodnota;
};

// A missing key reads as a marker text, so it cannot pass for a key with an empty value.
template <std::size_t N>
void OverKlice(const QString& soubor, const Klic (&klice)[N]) {
  const TIniSoubor jazyk(soubor);
  for (const auto& k : klice)
    EXPECT_EQ(jazyk.CtiText(k.sekce, k.klic, QStringLiteral("<chybí>")), k.hodnota)
        << k.sekce << "/" << k.klic;
}

class JazykSablona : public SpustenyProgram {
 protected:
  void TearDown() override {
    // The message box is not one of the windows destroyed with the program, so its texts are put
    // back here.
    FZprava = TFZprava();
    SpustenyProgram::TearDown();
  }

  QString Sablona() const { return SlozkaJazyku() + QStringLiteral("Sablona.ini"); }

  // Replaces the file dialog by a fixed answer and runs the menu action. An empty path acts as a
  // cancelled dialog.
  void Zapis(const QString& soubor) {
    Form1->VyberSouborJazyka = [soubor] { return soubor; };
    Form1->MJazykClick();
  }
};

TEST_F(JazykSablona, TemplateReadBackLeavesEveryTextAsItWas) {
  SpustAAktivuj();
  const QStringList okna = TextyOken();
  const QString chybaTrasy = Form1->Texty.ChybaTrasy;
  // Makes sure the text still has a line break; without one the check of the shortened text below
  // would prove nothing.
  ASSERT_TRUE(chybaTrasy.contains(u'\n'));
  const QString titulekDeniku = FDenik->windowTitle();
  const QStringList zpravy = TextyZpravANazvu();

  TScenarZprav scenar(FZprava);
  Zapis(Sablona());
  EXPECT_TRUE(scenar.Dotazy().isEmpty());
  ASSERT_TRUE(QFile::exists(Sablona()));

  // Makes the template just written the current language and reads it into the running windows.
  FNast->ProstrediJazyk = QStringLiteral("Sablona");
  Form1->NactiJazyk();
  EXPECT_EQ(TextyOken(), okna);
  // One line per key: the text ends at its break.
  EXPECT_EQ(Form1->Texty.ChybaTrasy, chybaTrasy.section(u'\n', 0, 0));
  // Two messages are known to change on the way, this one and the diary's. Both are checked on
  // their own and then put back, so that all the others can be compared exactly.
  Form1->Texty.ChybaTrasy = chybaTrasy;
  // The diary's message is filled from its caption.
  EXPECT_EQ(FDenik->Texty.FDenik, titulekDeniku);
  FDenik->Texty.FDenik = TTextyDenik().FDenik;
  EXPECT_EQ(TextyZpravANazvu(), zpravy);
}

TEST_F(JazykSablona, TemplateHoldsEveryKindOfKeyAndNoneWithTagMinusOne) {
  SpustAAktivuj();
  Zapis(Sablona());
  const Klic klice[] = {
      {"FMisto", "FMisto", FMisto->windowTitle()},
      {"Form1", "MKonec", Form1->MKonec->text()},
      {"Form1", "TSTrasa0", QStringLiteral(" Profil ")},
      {"Form1", "LVItinerar0", Form1->LVItinerar->headerItem()->text(0)},
      {"FNast", "UkazkovyText", FNastOkno->EMUkazkovyText->text()},
      {"NazevPocasi", "0", TNazvyKonstant::VestavenyNazev(TTabulkaNazvu::NazevPocasi, 0)},
      {"Form1", "UlozitTrasu", TTextyForm1().UlozitTrasu},
      {"FZprava", "Info", QStringLiteral("Informace")},
      {"FRozdeleni", "NezadanaDelka", TTextyRozdeleni().NezadanaDelka},
      {"FDenik", "FDenik", FDenik->windowTitle()},
  };
  OverKlice(Sablona(), klice);
  const TIniSoubor soubor(Sablona());
  // The main window's caption is set by the program, so a key for it would have no effect.
  EXPECT_FALSE(soubor.ObsahujeKlic(QStringLiteral("Form1"), QStringLiteral("Form1")));
  EXPECT_FALSE(soubor.ObsahujeKlic(QStringLiteral("Form1"), QStringLiteral("MJazyk")));
  // Left out are trees and tab bars, whose keys carry an index as in LVItinerar0, components
  // without a name, and names that occur more than once in a window, where a key could come from
  // the other component.
  for (const QWidget* okno : Okna())
    for (const QObject* c : okno->findChildren<QObject*>())
      if (Tag(c) == TagBezPrekladu && !qobject_cast<const QTreeWidget*>(c) &&
          !qobject_cast<const QTabBar*>(c) && !c->objectName().isEmpty() &&
          okno->findChildren<QObject*>(c->objectName()).size() == 1) {
        EXPECT_FALSE(soubor.ObsahujeKlic(okno->objectName(), c->objectName()))
            << okno->objectName().toStdString() << "/" << c->objectName().toStdString();
      }
  // The names of all 15 tables, the spare entry not among them.
  int nazvu = 0;
  // Counts the keys of every table in the file, so both a missing name and a surplus one change
  // the sum.
  for (const TTabulkaNazvu t : TabulkyNazvu) nazvu += soubor.Klice(TNazvyKonstant::Sekce(t)).size();
  EXPECT_EQ(nazvu, TNazvyKonstant::PocetTextu - 1);
}

// The old file holds one key of each kind. The menu caption, the sample text, the name and the
// unknown section must survive, while the message, column, tab and window caption are written anew
// from the running program.
TEST_F(JazykSablona, AnOldTranslationKeepsCaptionsSampleAndNamesAndTakesTheRest) {
  ASSERT_TRUE(ZapisSouborJazyka(
      Sablona(),
      {"; stará verze", "[Form1]", T(u"MKonec=Stará položka"), T(u"UlozitTrasu=Stará zpráva"),
       T(u"LVItinerar0=Starý sloupec"), T(u"TSTrasa0=Stará záložka"), "[FMisto]",
       T(u"FMisto=Starý titulek"), "[FNast]", T(u"UkazkovyText=Starý vzorek"), "[NazevPocasi]",
       T(u"0=Staré"), "[Jine]", "klic=hodnota"}));
  SpustAAktivuj();
  Zapis(Sablona());
  const Klic klice[] = {
      {"Form1", "MKonec", T(u"Stará položka")},
      {"FNast", "UkazkovyText", T(u"Starý vzorek")},
      {"NazevPocasi", "0", T(u"Staré")},
      {"Jine", "klic", QStringLiteral("hodnota")},
      {"Form1", "UlozitTrasu", TTextyForm1().UlozitTrasu},
      {"Form1", "LVItinerar0", Form1->LVItinerar->headerItem()->text(0)},
      {"Form1", "TSTrasa0", QStringLiteral(" Profil ")},
      {"FMisto", "FMisto", FMisto->windowTitle()},
  };
  OverKlice(Sablona(), klice);
  QFile f(Sablona());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The comment line at the top must stay first. The compared start ends before the accented
  // letter, so the check does not depend on the encoding of the file.
  EXPECT_TRUE(f.readAll().startsWith("; star"));
}

TEST_F(JazykSablona, AFileThatCannotBeWrittenIsReportedWithWhy) {
  SpustAAktivuj();
  // A folder with the name of the file makes it impossible to open for writing.
  ASSERT_TRUE(QDir().mkpath(Sablona()));
  TScenarZprav scenar(FZprava);
  Zapis(Sablona());
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_EQ(scenar.Dotazy()[0].Titulek, FZprava.TitulekChyby);
  EXPECT_TRUE(scenar.Dotazy()[0].Text.contains(Sablona())) << scenar.Dotazy()[0].Text.toStdString();
  // The failed write must not have removed or replaced what stood at the path.
  EXPECT_TRUE(QFileInfo(Sablona()).isDir());
}

TEST_F(JazykSablona, CancelledDialogWritesAndShowsNothing) {
  SpustAAktivuj();
  TScenarZprav scenar(FZprava);
  Zapis(QString());
  EXPECT_TRUE(scenar.Dotazy().isEmpty());
  EXPECT_TRUE(QDir(SlozkaJazyku()).isEmpty());
}

TEST_F(JazykSablona, SaveDialogOffersANewFileInTheLanguageFolder) {
  SpustAAktivuj();
  QString slozka, soubor;
  QStringList filtry;
  // Runs inside the dialog's own event loop, reads what it offers and rejects it. Without the
  // rejection the menu action below would not return.
  QTimer::singleShot(0, [&] {
    slozka = Form1->SDJazyk->directory().absolutePath() + u'/';
    soubor = Form1->SDJazyk->selectedFiles().value(0);
    filtry = Form1->SDJazyk->nameFilters();
    Form1->SDJazyk->reject();
  });
  Form1->MJazykClick();
  EXPECT_EQ(slozka, QDir(SlozkaJazyku()).absolutePath() + u'/');
  EXPECT_EQ(QFileInfo(soubor).fileName(), T(u"(Nový).ini"));
  EXPECT_EQ(filtry, QStringList{T(u"Jazykové soubory (*.ini)")});
  EXPECT_EQ(Form1->SDJazyk->acceptMode(), QFileDialog::AcceptSave);
  // With no default suffix the dialog does not complete a typed name, which the next test relies
  // on.
  EXPECT_TRUE(Form1->SDJazyk->defaultSuffix().isEmpty());
  EXPECT_TRUE(QDir(SlozkaJazyku()).isEmpty());
}

TEST_F(JazykSablona, AnExistingFileIsReplacedOnlyAfterOneQuestionAndANameIsTakenAsTyped) {
  SpustAAktivuj();
  // Nine bytes, fewer than any written template, so a greater size shows that the file was
  // rewritten.
  const QByteArray puvodni("[Form1]\r\n");
  struct Case {
    const char16_t* napsano;
    int odpoved;
    // The name that must end up rewritten; empty when neither file may be.
    const char16_t* zapisovany;
    bool otazka;
  } const cases[] = {
      {u"cs.ini", TFZprava::Ne, u"", true},
      {u"cs.ini", TFZprava::Ano, u"cs.ini", true},
      {u"cs", TFZprava::Ano, u"cs", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(T(c.napsano).toStdString());
    // Both names are removed, because a file cs left from one case would bring up a question in
    // another.
    for (const char16_t* jmeno : {u"cs.ini", u"cs"}) QFile::remove(SlozkaJazyku() + T(jmeno));
    QFile soubor(SlozkaJazyku() + QStringLiteral("cs.ini"));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly) && soubor.write(puvodni) == puvodni.size());
    soubor.close();
    const QStringList zpravy =
        UlozDialogem([] { Form1->MJazykClick(); }, T(u"Jazykové soubory (*.ini)"),
                     SlozkaJazyku() + T(c.napsano), {c.odpoved});
    EXPECT_EQ(zpravy, c.otazka ? QStringList{OtazkaNahrazeni(T(c.napsano))} : QStringList{});
    const QString zapisovany = T(c.zapisovany);
    for (const char16_t* jmeno : {u"cs.ini", u"cs"}) {
      QFile f(SlozkaJazyku() + T(jmeno));
      // A file that does not exist cannot be opened and counts as not rewritten.
      const bool prepsan = f.open(QIODevice::ReadOnly) && f.readAll().size() > puvodni.size();
      EXPECT_EQ(prepsan, zapisovany == T(jmeno)) << T(jmeno).toStdString();
    }
  }
}

}  // namespace
