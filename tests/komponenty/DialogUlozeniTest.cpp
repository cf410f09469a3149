/*
 * Runs the save dialog over a temporary folder and checks which path it returns and which
 * overwrite questions it asks. Each case creates its files, prepares the answers, types a name
 * under a filter and compares the outcome. A refused overwrite leaves the dialog open;
 * VDialoguSouboru then cancels it and the path comes back empty.
 */
#include "komponenty/DialogUlozeni.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/ScenarZprav.h"
#include "tests/komponenty/DialogSouboru.h"

namespace {

const QString Jpeg = QString::fromUtf16(u"Obrázek JPEG (*.jpg)");
const QString Bmp = QString::fromUtf16(u"Obrázek BMP (*.bmp)");
const QString Filtr = Jpeg + QStringLiteral(";;") + Bmp;

struct Case {
  const char* popis;
  const char* pripona;
  QString filtr;
  const char* napsano;
  QStringList existuji;
  QList<int> odpovedi;
  const char* ulozeno;  // empty: the dialog stays open
  QStringList otazky;   // the files the overwrite question names
};

}  // namespace

TEST(TDialogUlozeni, NameWithoutExtensionGetsTheChosenFiltersAndOnlyTheFinalNameIsAskedAbout) {
  const Case cases[] = {
      {"JPEG filter", "jpg", Jpeg, "prof", {}, {}, "prof.jpg", {}},
      {"BMP filter", "jpg", Bmp, "prof", {}, {}, "prof.bmp", {}},
      {"typed extension kept", "jpg", Jpeg, "prof.bmp", {}, {}, "prof.bmp", {}},
      {"no default extension", "", Jpeg, "prof", {}, {}, "prof", {}},
      {"other type's file", "jpg", Jpeg, "prof", {"prof.bmp"}, {}, "prof.jpg", {}},
      {"replaced", "jpg", Jpeg, "prof", {"prof.jpg"}, {TFZprava::Ano}, "prof.jpg", {"prof.jpg"}},
      {"kept", "jpg", Jpeg, "prof", {"prof.jpg"}, {TFZprava::Ne}, "", {"prof.jpg"}},
  };
  for (const Case& c : cases) {
    QTemporaryDir slozka;
    // Empty files are enough, since only their existence matters.
    for (const QString& s : c.existuji) {
      QFile soubor(slozka.filePath(s));
      ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    }
    // Set up before the dialog runs, as it supplies the answers and records the questions.
    TScenarZprav zpravy(FZprava, c.odpovedi);
    TDialogUlozeni dialog(nullptr, QStringLiteral("Export"), Filtr, QString::fromLatin1(c.pripona));
    dialog.setDirectory(slozka.path());
    QString ulozeno;
    VDialoguSouboru([&] { ulozeno = dialog.Proved(); },
                    [&](QFileDialog& d) { Zadej(d, c.filtr, QString::fromLatin1(c.napsano)); });
    const QString ocekavano =
        *c.ulozeno ? slozka.filePath(QString::fromLatin1(c.ulozeno)) : QString();
    EXPECT_EQ(ulozeno.toStdString(), ocekavano.toStdString()) << c.popis;
    QStringList otazky;
    for (const TDotaz& d : zpravy.Dotazy()) otazky += d.Text;
    // Stops on unequal counts, so the loop below cannot index past the expected list.
    ASSERT_EQ(otazky.size(), c.otazky.size()) << c.popis;
    for (int i = 0; i < otazky.size(); ++i)
      EXPECT_EQ(otazky[i], OtazkaNahrazeni(c.otazky[i])) << c.popis;
  }
}
