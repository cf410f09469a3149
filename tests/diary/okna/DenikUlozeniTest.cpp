// Saving the diary and its table over files that are there: one question about the file that
// is written, and never the diary's own file when it was not read whole.

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>

#include "model/ScenarZprav.h"
#include "tests/diary/okna/DenikOkno.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The content put into files beforehand; a file that still holds it afterwards was not written
// over.
const QByteArray Puvodni("puvodni obsah");

// Only schedules the answer to the trip dialog, so it has to come before PridejVylet, which opens
// that dialog. The trip gives the diary an unsaved change.
void PotvrdVylet() {
  AzSeUkaze(*FVylet, [] {
    FVylet->RBTrasaNe->setChecked(true);
    FVylet->ENazev->setText(QStringLiteral("Novy"));
    FVylet->BOK->click();
  });
}

// Answers the file dialog open now with the file, and notes the text of any message box that
// then comes up on top of it, closing the box with No.
void ZvolVDialogu(const QString& soubor, QString& otazka, int pokusu = 400) {
  // Has to be called before the dialog opens, as the dialog then blocks the caller. It looks again
  // every 5 ms, up to 400 times, so about two seconds. Both arguments are held by reference and
  // must live until the dialog has returned.
  QTimer::singleShot(5, [&soubor, &otazka, pokusu] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (pokusu > 0) ZvolVDialogu(soubor, otazka, pokusu - 1);
      return;
    }
    // Both go with the dialog, which the call deletes as it returns.
    QTimer::singleShot(5, dialog, [&otazka] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        otazka = box->text();
        box->done(QMessageBox::No);
      }
    });
    // The timer for the message box is set before this point, since a question raised by accept
    // would block in its own event loop, and only a timer already running could answer it.
    dialog->selectFile(soubor);
    // accept is protected in QFileDialog but public in QDialog; the call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
    // A declined question leaves the dialog open.
    QTimer::singleShot(20, dialog, &QFileDialog::reject);
  });
}

}  // namespace

// Each case plays one way to a file that already exists: the table, closing with a save, or Save
// as. The replies are listed in the order the messages come. Closing takes Ano to the question
// about saving and then the reply about replacing; a table that is written needs a last 0 for its
// success message.
TEST_F(OknoDeniku, SaveAsAndTheTableAskOnceBeforeReplacingTheFileWhoseNameIsWritten) {
  struct Case {
    const char* nazev;
    bool tabulka;
    bool zavrenim;  // Save as from the close question's Ano
    const char* zvoleny;
    const char* zapsany;
    QList<int> odpovedi;
    bool nahrazen;
  } cases[] = {
      {"typed without the extension, Ne", false, false, "foo", "foo.dnk", {TFZprava::Ne}, false},
      {"typed without the extension, Ano", false, false, "foo", "foo.dnk", {TFZprava::Ano}, true},
      {"typed with it, Ano", false, false, "foo.dnk", "foo.dnk", {TFZprava::Ano}, true},
      {"closing, Ne", false, true, "foo", "foo.dnk", {TFZprava::Ano, TFZprava::Ne}, false},
      {"closing, Ano", false, true, "foo", "foo.dnk", {TFZprava::Ano, TFZprava::Ano}, true},
      {"the table, Ne", true, false, "foo", "foo.csv", {TFZprava::Ne}, false},
      {"the table, Ano", true, false, "foo", "foo.csv", {TFZprava::Ano, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nazev);
    // A new window has no diary name yet, which is why a refused save must leave NazevDeniku
    // empty.
    okno = std::make_unique<TFDenik>();
    // A file of the name as typed is not the one written: it is left alone and asked about by no one.
    TSlozkaDeniku::Zapis(QStringLiteral("foo"), Puvodni);
    TSlozkaDeniku::Zapis(U(c.zapsany), Puvodni);
    const QString zvoleny = SlozkaDeniku() + U(c.zvoleny);
    okno->DialogSouboru = [&](bool) { return zvoleny; };
    okno->DialogTabulky = [&] { return zvoleny; };
    TScenarZprav zpravy(FZprava, c.odpovedi);
    bool zavreno = false;
    Zobraz([&] {
      PotvrdVylet();
      okno->PridejVylet();
      if (c.tabulka) okno->MExportCSV->trigger();
      else if (c.zavrenim) okno->MZavrit->trigger();
      else EXPECT_EQ(okno->UlozJako(), c.nahrazen);
      // Read inside the step, before Zobraz returns, so it tells whether the menu action itself
      // closed the window.
      zavreno = !okno->isVisible();
    });
    // The file was replaced exactly when it no longer holds the old content.
    EXPECT_EQ(TSlozkaDeniku::Obsah(U(c.zapsany)) != Puvodni, c.nahrazen);
    EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("foo")), Puvodni);
    if (c.zavrenim) EXPECT_EQ(zavreno, c.nahrazen);
    if (!c.tabulka)
      EXPECT_EQ(okno->NazevDeniku, c.nahrazen ? SlozkaDeniku() + U(c.zapsany) : QString());
    const QList<TDotaz>& dotazy = zpravy.Dotazy();
    // As many messages as replies: a second question about the same file, or a success message
    // after Ne, would break the count.
    ASSERT_EQ(dotazy.size(), c.odpovedi.size());
    // When closing, message 0 is the question about saving, so the one about replacing is message
    // 1.
    const TDotaz& otazka = dotazy[c.zavrenim ? 1 : 0];
    // The question names the file with its extension, so for "foo" typed it asks about "foo.dnk"
    // or "foo.csv".
    EXPECT_EQ(otazka.Text, U("Soubor %1 již existuje.\nChcete jej nahradit?").arg(U(c.zapsany)));
    EXPECT_EQ(otazka.Tlacitka.size(), 2);
  }
}

TEST_F(OknoDeniku, NothingIsAskedWhenNoFileOfTheWrittenNameIsThere) {
  TSlozkaDeniku::Zapis(QStringLiteral("jen"), Puvodni);
  // The single reply is for the table's success message. The file "jen" exists, but the one
  // written is "jen.dnk", so a question about it would raise the count to two.
  TScenarZprav zpravy(FZprava, {0});
  okno->DialogSouboru = [](bool) { return SlozkaDeniku() + QStringLiteral("jen"); };
  okno->DialogTabulky = [] { return SlozkaDeniku() + QStringLiteral("nova"); };
  Zobraz([&] {
    PotvrdVylet();
    okno->PridejVylet();
    EXPECT_TRUE(okno->UlozJako());
    okno->MExportCSV->trigger();
  });
  EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("jen")), Puvodni);
  EXPECT_TRUE(QFile::exists(SlozkaDeniku() + QStringLiteral("jen.dnk")));
  EXPECT_TRUE(QFile::exists(SlozkaDeniku() + QStringLiteral("nova.csv")));
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_EQ(zpravy.Dotazy()[0].Text, okno->Texty.ExportUspesny);
}

// Here the window's own dialog functions run, not replacements. The chosen file exists, so a file
// dialog that confirms overwriting would ask, and the user would be asked a second time by the
// window.
TEST_F(OknoDeniku, TheSaveDialogsLeaveTheQuestionToTheWindow) {
  struct Case {
    const char* nazev;
    const char* soubor;
    bool tabulka;
  } cases[] = {
      {"Save as", "foo.dnk", false},
      {"the table", "foo.csv", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nazev);
    TSlozkaDeniku::Zapis(U(c.soubor), Puvodni);
    const QString soubor = SlozkaDeniku() + U(c.soubor);
    QString otazka;
    ZvolVDialogu(soubor, otazka);
    const QString zvoleny = c.tabulka ? okno->DialogTabulky() : okno->DialogSouboru(true);
    EXPECT_TRUE(otazka.isEmpty()) << otazka.toStdString();
    // Canonical paths are compared, as the dialog may spell the same file differently.
    EXPECT_EQ(QFileInfo(zvoleny).canonicalFilePath(), QFileInfo(soubor).canonicalFilePath());
  }
}

TEST_F(OknoDeniku, ADiaryNotReadWholeIsNotSavedOverItsOwnFileUnderAnyOfItsNames) {
  // The length is given because the added record starts with a zero byte, where a plain C string
  // would end. The record breaks off inside a field, so the file cannot be read whole.
  const QByteArray castecny = Denik() + QByteArray("\x00" "5.3.2008\x02\x01Use", 15);
  TSlozkaDeniku::Zapis(QStringLiteral("castecny.dnk"), castecny);
  const QString vlastni = SlozkaDeniku() + QStringLiteral("castecny.dnk");
  ASSERT_TRUE(QFile::link(vlastni, SlozkaDeniku() + QStringLiteral("odkaz.dnk")));
  // A hard link has a path of its own that resolves to nothing else, so comparing paths, even
  // canonical ones, does not show that it is the same file.
  std::filesystem::create_hard_link(
      QFile::encodeName(vlastni).toStdString(),
      QFile::encodeName(SlozkaDeniku() + QStringLiteral("pevny.dnk")).toStdString());
  // The folder's own name is needed to build a path that goes up to the parent and back down.
  const QString deniky = QDir(SlozkaDeniku()).dirName();
  struct Case {
    const char* nazev;
    QString zvoleny;
  } cases[] = {
      {"its name", SlozkaDeniku() + QStringLiteral("castecny")},
      {"through the folder's parent", SlozkaDeniku() + QStringLiteral("../") + deniky +
                                          QStringLiteral("/./castecny.dnk")},
      {"a symbolic link", SlozkaDeniku() + QStringLiteral("odkaz")},
      {"a hard link", SlozkaDeniku() + QStringLiteral("pevny.dnk")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nazev);
    okno = std::make_unique<TFDenik>();
    okno->NazevDeniku = vlastni;
    okno->DialogSouboru = [&](bool) { return c.zvoleny; };
    // The 0 closes the message about the incomplete reading. The Ano replies would agree to a
    // replacement if one were offered, so the file stays whole only because the window refuses by
    // itself.
    TScenarZprav zpravy(FZprava, {0, TFZprava::Ano, TFZprava::Ano});
    Zobraz([&] {
      PotvrdVylet();
      okno->PridejVylet();
      EXPECT_FALSE(okno->UlozJako());
      EXPECT_EQ(okno->NazevDeniku, vlastni);
      // The added trip is still unsaved, so saving has to stay available.
      EXPECT_TRUE(okno->MUlozit->isEnabled());
    });
    EXPECT_EQ(TSlozkaDeniku::Obsah(QStringLiteral("castecny.dnk")), castecny);
    // One message on opening and one refusal; no question about replacing comes before it.
    ASSERT_EQ(zpravy.Dotazy().size(), 2);
    EXPECT_TRUE(zpravy.Dotazy()[1].Text.contains(U("nepřepíše")));
  }
}
