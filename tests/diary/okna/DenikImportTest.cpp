/*
 * Checks the import of an old diary from an INI file into the diary that is open in the window.
 * The fixture picks the file through a replaced file dialog, triggers the import command inside
 * the shown window and returns the messages it raised. The tests then look at the trips added
 * after the existing ones, at their binding to maps and routes, and at the progress bar and the
 * Save command. An open diary with a name starts with the five trips of the base fixture, one
 * without a name starts empty.
 */
#include <QAction>
#include <QProgressBar>
#include <QTreeWidget>

#include "model/ScenarZprav.h"
#include "tests/diary/okna/DenikOkno.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

QString Fixture(const char* jmeno) {
  return QStringLiteral(TEST_DATA_DIR "/diary/") + QString::fromLatin1(jmeno);
}

class ImportDeniku : public OknoDeniku {
 protected:
  // The old diary imported into the open diary, named or not; the messages shown.
  QList<TDotaz> Importuj(
      const QString& soubor, bool pojmenovany, std::function<void()> potom = [] {}) {
    // UlozDenik only writes the file and sets the name. The five trips get into the window when
    // Zobraz opens it, so this choice has to come before Zobraz.
    if (pojmenovany)
      UlozDenik();
    else
      okno->NazevDeniku.clear();
    okno->DialogSouboru = [&](bool) { return soubor; };
    // The scenario has to exist before the window opens, so that a message raised by the import is
    // recorded in it.
    TScenarZprav zpravy(FZprava);
    Zobraz([&] {
      okno->MImport->trigger();
      // Runs right after the import while the window is still open, which lets a test read the
      // state of a command before closing can change it.
      potom();
    });
    return zpravy.Dotazy();
  }
  const TVylet* Najdi(const char* jmeno) const {
    // Goes through the trips in the diary's order, returns the first with exactly this name and
    // gives null when there is none.
    for (qsizetype i = 0; i < okno->Denik().Pocet(); ++i)
      if (okno->Denik().Dej(i)->Jmeno == U(jmeno)) return okno->Denik().Dej(i);
    return nullptr;
  }
};

}  // namespace

TEST_F(ImportDeniku, TripsAreBoundToTheMapAndRouteOfTheirExactNames) {
  bool ulozit = false;
  const QList<TDotaz> dotazy =
      Importuj(Fixture("stary_denik.ini"), true, [&] { ulozit = okno->MUlozit->isEnabled(); });
  EXPECT_TRUE(dotazy.isEmpty());
  EXPECT_TRUE(ulozit);
  EXPECT_EQ(okno->Denik().Pocet(), 5 + 4) << "section 5 is absent and 6 beyond the count";
  struct Case {
    const char* jmeno;
    QDate datum;
    double avs, delka;
    qint32 oblast, trasa;
    const char* popis;
  } cases[] = {
      {"Jizerské podhůří: U Hory – Na Balvanu", QDate(2008, 5, 17), 12.5, 16.2, 110, 3,
       "Sníh a slunce"},
      {"Neznámá: U Hory – Na Balvanu", QDate(2008, 5, 18), 0, 7, -1, -1, ""},
      {": Horní Bor – Hospoda U Kaple", QDate(2008, 5, 19), 0, 0, -1, -1, ""},
      {"Podkrkonoší: Žádná taková", QDate(2008, 5, 20), 0, 0, 111, -1, ""},
  };
  // A map and a route are bound separately. An unknown map leaves both ids at -1, while a known
  // map with an unknown route keeps 111 and only the route is -1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jmeno);
    const TVylet* v = Najdi(c.jmeno);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Datum, c.datum);
    EXPECT_DOUBLE_EQ(v->PrumernaRychlost, c.avs);
    EXPECT_DOUBLE_EQ(v->Delka, c.delka);
    EXPECT_EQ(v->IdOblasti, c.oblast);
    EXPECT_EQ(v->IdTrasy, c.trasa);
    EXPECT_EQ(v->Text, U(c.popis));
    EXPECT_TRUE(v->SouborTrasy.isEmpty());
    EXPECT_EQ(v->Pocasi, 0);
  }
  // The name ends in a colon and a space because the map and the route are joined by ": " even
  // when the route's part is empty.
  EXPECT_EQ(Najdi("Mimo počet: "), nullptr);
}

TEST_F(ImportDeniku, ABadDayStopsTheImportKeepsTheTripsBeforeAndNamesTheSection) {
  bool ulozit = false;
  const QList<TDotaz> dotazy = Importuj(Fixture("stary_denik_datum.ini"), true,
                                        [&] { ulozit = okno->MUlozit->isEnabled(); });
  ASSERT_EQ(dotazy.size(), 1);
  EXPECT_TRUE(dotazy[0].Text.contains(QStringLiteral("[2]")));
  EXPECT_TRUE(dotazy[0].Text.contains(QStringLiteral("32.13.2007")));
  // Five trips were there before and one came from the section ahead of the bad one. The import
  // does not take back what it has already added.
  EXPECT_EQ(okno->Denik().Pocet(), 5 + 1);
  EXPECT_TRUE(ulozit) << "the trip added is a change to save";
  EXPECT_EQ(okno->LVVylety->topLevelItemCount(), 6);
}

TEST_F(ImportDeniku, ProgressGoesByTenthsAndBackToZero) {
  QList<int> hodnoty;
  QObject::connect(okno->Progress, &QProgressBar::valueChanged,
                   [&](int hodnota) { hodnoty += hodnota; });
  Importuj(Fixture("stary_denik_deset.ini"), true);
  // QProgressBar emits valueChanged only when the value differs from the last one, so the starting
  // 0 is not in the list and the closing 0 is.
  EXPECT_EQ(hodnoty, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0}));
}

TEST_F(ImportDeniku, SaveFollowsTheDiarysFileName) {
  struct Case {
    const char* nazev;
    const char* soubor;
    bool pojmenovany;
    qsizetype pridano;
    bool ulozit;
  } cases[] = {
      {"a diary without a file name", "stary_denik_bez_dne.ini", false, 1, false},
      {"a missing old diary into a named diary", "neni.ini", true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nazev);
    // A new window for each case, so the trips imported in the previous case are not counted in
    // this one.
    okno = std::make_unique<TFDenik>();
    const qsizetype pred = c.pojmenovany ? 5 : 0;
    // Starts as true so that the expected false of the unnamed diary can only come from the
    // callback.
    bool ulozit = true;
    Importuj(Fixture(c.soubor), c.pojmenovany, [&] { ulozit = okno->MUlozit->isEnabled(); });
    EXPECT_EQ(okno->Denik().Pocet(), pred + c.pridano);
    EXPECT_EQ(ulozit, c.ulozit);
    // The missing file adds no trip, so Najdi gives null and the other branch confirms that the
    // case expected none.
    if (const TVylet* v = Najdi("Podkrkonoší: "))
      EXPECT_EQ(v->Datum, QDate(1900, 1, 1)) << "a missing day reads as its default";
    else
      EXPECT_EQ(c.pridano, 0);
  }
}
