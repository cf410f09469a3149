/*
 * Checks the about box and the function that hands web addresses to the browser. The credits are
 * tested twice, with headers made up by Hlavicka and with areas installed into a test program
 * folder. For the links, a TProhlizec takes the browser's place through QDesktopServices and
 * records the addresses it is given. Those handlers are global, so a test that sets them must
 * unset them before its recorder is destroyed.
 */
#include "app/okna/About.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "komponenty/WebovaStranka.h"
#include "model/HlavickaOblasti.h"
#include "model/oblast/Hlavicky.h"
#include "model/oblast/Stat.h"
#include "nazvy/Konstanty.h"
#include "tests/app/SpustenyProgram.h"

namespace {

// Text3 and Text4 become the second and third line of the area's credits, the latter in brackets.
THlavickaOblasti* Hlavicka(qint32 id, const QString& nazev) {
  auto* h = new THlavickaOblasti;
  h->Id = id;
  h->Jmeno = nazev;
  h->Text3 = QStringLiteral("Správce ") + nazev;
  h->Text4 = nazev + QStringLiteral("@example.org");
  return h;
}

// The separator follows a listed area whenever another header comes after it, even one that is
// skipped: 110 then 0 ends with "---", while 0 then 111 has no extra separator at the start.
TEST(About, CreditsListTheAuthorThenEveryAreaWithAnIdOtherThanZero) {
  struct Case {
    const char* nazev;
    QList<std::pair<qint32, QString>> oblasti;
    QStringList konec;  // the lines after the author's four
  } const cases[] = {
      {"no areas", {}, {}},
      {"two areas",
       {{110, "Krkonoše"}, {111, "Jizerky"}},
       {"Krkonoše", "Správce Krkonoše", "(Krkonoše@example.org)", "---", "Jizerky",
        "Správce Jizerky", "(Jizerky@example.org)"}},
      {"an area with id 0 is left out",
       {{0, "Test"}, {111, "Jizerky"}},
       {"Jizerky", "Správce Jizerky", "(Jizerky@example.org)"}},
      {"a last header with id 0 leaves the separator",
       {{110, "Krkonoše"}, {0, "Test"}},
       {"Krkonoše", "Správce Krkonoše", "(Krkonoše@example.org)", "---"}},
  };
  // The same dialog is filled again for each case, so NaplnTym must replace the old lines, not add
  // to them.
  TFAbout okno;
  for (const auto& c : cases) {
    THlavicky hlavicky(true);
    for (const auto& [id, nazev] : c.oblasti) hlavicky.Pridej(Hlavicka(id, nazev));
    okno.NaplnTym(&hlavicky);
    const QStringList radky = okno.MVyplatniListina->toPlainText().split(u'\n');
    // Stops the test before the indexing below could run past the end of a shorter list.
    ASSERT_GE(radky.size(), 4) << c.nazev;
    EXPECT_EQ(radky[0], QStringLiteral("Program")) << c.nazev;
    EXPECT_EQ(radky[3], QStringLiteral("---")) << c.nazev;
    EXPECT_EQ(radky.mid(4), c.konec) << c.nazev;
  }
}

class AboutSOblastmi : public SpustenyProgram {};

TEST_F(AboutSOblastmi, CreditsListTheAdministratorsOfTheInstalledAreas) {
  Nainstaluj(QStringLiteral("110"));
  Nainstaluj(QStringLiteral("111"));
  TStat stat;
  // The returned value describes what went wrong, so empty means the headers were loaded.
  ASSERT_TRUE(stat.NactiHlavickyOblasti().isEmpty());
  TFAbout okno;
  // Kept for a look at the about box.
  QTimer::singleShot(0, [&okno] {
    okno.grab().save(QDir::tempPath() + QStringLiteral("/lyzotrak-about.png"));
    okno.BZavrit->click();
  });
  // Blocks until the box is closed. The timer set above fires once its event loop runs, takes the
  // picture and presses the button; set any later, it would never get the chance.
  okno.Zobraz(true, &stat.Hlavicky);
  EXPECT_EQ(okno.MVyplatniListina->toPlainText().split(u'\n'),
            (QStringList{"Program", "TORVE Software", "(info@lyzotrak.example)", "---",
                         "Jizerské podhůří", "vzorová oblast", "(smyšlená krajina)", "---",
                         "Podkrkonoší", "vzorová oblast", "(smyšlená krajina)"}));
  // isHidden is asked instead of isVisible because the box is already closed: it reports only
  // widgets hidden on their own account.
  for (QWidget* w : std::initializer_list<QWidget*>{okno.BZavrit, okno.MVyplatniListina, okno.LTym,
                                                    okno.LAdresaWebu})
    EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
  EXPECT_EQ(okno.LVer->text(), Verze);
  EXPECT_FALSE(okno.LDatum->text().isEmpty());
}

// Takes the pages the program would hand to the browser.
class TProhlizec : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> Adresy;

 public slots:
  // Called by its name, given as text to setUrlHandler, so renaming it breaks the tests without a
  // compile error.
  void Otevri(const QUrl& adresa) { Adresy.append(adresa); }
};

TEST(About, SiteLinkOpensTheHomePageAndTurnsPurple) {
  TProhlizec prohlizec;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &prohlizec, "Otevri");
  TFAbout okno;
  // The link reacts to the release of the button, so no press is sent first.
  QMouseEvent klik(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(okno.LAdresaWebu, &klik);
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  EXPECT_EQ(prohlizec.Adresy, QList<QUrl>{QUrl(DomovskaStranka)});
  EXPECT_TRUE(okno.LAdresaWebu->styleSheet().contains(QStringLiteral("rgb(128, 0, 128)")));
}

TEST(About, OnlyWebAddressesReachTheBrowser) {
  struct Case {
    const char* adresa;
    bool otevrena;
  } const cases[] = {
      {"https://lyzotrak.example/", true},
      {"http://lyzotrak.example/index.php?stranka=faq", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:info@lyzotrak.example", false},
      {"https://", false},
      {"lyzotrak.example", false},
  };
  TProhlizec prohlizec;
  // The refused schemes get a handler too, so an address wrongly let through is recorded here and
  // not opened on the desktop.
  for (const char* schema : {"http", "https", "file", "javascript", "mailto"})
    QDesktopServices::setUrlHandler(QLatin1String(schema), &prohlizec, "Otevri");
  for (const auto& c : cases) {
    prohlizec.Adresy.clear();
    EXPECT_EQ(OtevriWebovouStranku(QUrl(QString::fromLatin1(c.adresa))), c.otevrena) << c.adresa;
    EXPECT_EQ(prohlizec.Adresy.size(), c.otevrena ? 1 : 0) << c.adresa;
  }
  for (const char* schema : {"http", "https", "file", "javascript", "mailto"})
    QDesktopServices::unsetUrlHandler(QLatin1String(schema));
}

}  // namespace

#include "AboutTest.moc"
