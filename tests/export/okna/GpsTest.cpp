/*
 * Tests the window that loads GPX files and lists their tracks, routes and waypoints on three
 * pages. The fixture TOknoGps supplies the window, an area with a drawn map, and helpers that
 * build GPX text and pick files. Loaded records go into the catalogue, stat.Stopy for tracks and
 * routes together and stat.Waypointy for points, and the rows refer to them, so the tests compare
 * lists and catalogue side by side. Selecting a row moves the map and highlights its record for
 * one drawing, which the tests follow through the MapaPrekreslena signal.
 */
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTest>
#include <cmath>

#include "mapview/Mapa.h"
#include "tests/export/okna/OknoGps.h"

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// One message was shown, with this title and these texts in it.
testing::AssertionResult JednaZprava(const TScenarZprav& zpravy, const char* titulek,
                                     std::initializer_list<const char*> casti) {
  // Returning an AssertionResult lets a failed check say what was wrong: the number of messages,
  // the title, or the first text not found.
  if (zpravy.Dotazy().size() != 1)
    return testing::AssertionFailure() << zpravy.Dotazy().size() << " messages";
  const TDotaz& d = zpravy.Dotazy()[0];
  // A differing title is reported as it was shown, before the texts are looked at.
  if (d.Titulek != T(titulek)) return testing::AssertionFailure() << d.Titulek.toStdString();
  for (const char* cast : casti)
    if (!d.Text.contains(T(cast)))
      return testing::AssertionFailure() << d.Text.toStdString() << " lacks " << cast;
  return testing::AssertionSuccess();
}

}  // namespace

TEST_F(TOknoGps, StartsOnTheTracksPageWithOnlyTheOpenButtonEnabled) {
  EXPECT_EQ(okno.objectName(), "FGps");
  EXPECT_EQ(okno.windowTitle(), T("GPS záznamy"));
  EXPECT_EQ(okno.size(), QSize(392, 187));
  EXPECT_EQ(okno.minimumSize(), QSize(320, 150));
  EXPECT_EQ(okno.PCGpx->currentWidget(), okno.TSTracks);
  EXPECT_TRUE(okno.BNacist->isEnabled());
  // Nothing is loaded or selected yet, so these three have nothing to act on.
  for (QPushButton* b : {okno.BNovy, okno.BOdstranit, okno.BDetail}) EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(okno.BNacist->toolTip(), T("Načíst cache do oblasti..."));
  const QStringList stranky = {okno.PCGpx->tabText(0), okno.PCGpx->tabText(1),
                               okno.PCGpx->tabText(2)};
  EXPECT_EQ(stranky, QStringList({"Stopy", "Trasy", "Body"}));
  EXPECT_EQ(okno.LVWpts->headerItem()->text(2), T("Šírka"));
  EXPECT_EQ(okno.LVTracks->columnWidth(0), 100);
  EXPECT_EQ(okno.LVWpts->columnWidth(1), 40);
  EXPECT_EQ(okno.LVTracks->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(TOknoGps, LoadsSeveralFilesIntoTheCatalogueWithARowEachNamingItsFile) {
  Zobraz();
  QSignalSpy kresby(&okno, &TFGps::MapaPrekreslena);
  TScenarZprav zpravy(FZprava);
  ASSERT_TRUE(Nacti({
      {"a.gpx",
       Gpx(Bod(stred.first, stred.second, "Vrch") +
           Stopa("trk", "Okruh", {Uvnitr(0), Uvnitr(0.1)}) + Stopa("trk", "", {Uvnitr(0.2)}))},
      {"b.gpx", Gpx(Stopa("rte", "", {Uvnitr(0), Uvnitr(0.1), Uvnitr(0.2)}))},
      {"c.gpx", Gpx(Bod(stred.first, stred.second))},
  }));
  EXPECT_EQ(Radek(okno.LVTracks, 0), QStringList({"Okruh", "2", "a.gpx"}));
  EXPECT_EQ(Radek(okno.LVTracks, 1), QStringList({"(stopa)", "1", "a.gpx"}));
  EXPECT_EQ(Radek(okno.LVRoutes, 0), QStringList({"(trasa)", "3", "b.gpx"}));
  EXPECT_EQ(Radky(okno.LVWpts), QStringList({"Vrch", "(bod)"}));
  EXPECT_EQ(Radky(okno.LVWpts, 4), QStringList({"a.gpx", "c.gpx"}));
  // Two tracks and one route: both kinds are kept in Stopy and differ only in the page that lists
  // them.
  EXPECT_EQ(stat.Stopy.size(), 3u);
  EXPECT_EQ(stat.Waypointy.size(), 2u);
  // A row carries the address of its catalogue record, which ties the two together whatever order
  // the rows are sorted into.
  EXPECT_EQ(okno.LVTracks->topLevelItem(0)->data(0, Qt::UserRole).value<void*>(),
            stat.Stopy.front());
  EXPECT_TRUE(okno.BNovy->isEnabled());
  // Three files picked in one dialog are drawn once, after the loading, and the progress ends back
  // at 0.
  EXPECT_EQ(kresby.count(), 1);
  EXPECT_EQ(m.prubeh.Hodnoty.last(), 0);
  EXPECT_TRUE(zpravy.Dotazy().isEmpty());
  EXPECT_EQ(okno.PCGpx->currentWidget(), okno.TSTracks);
  EXPECT_EQ(dialogu, 1);
}

TEST_F(TOknoGps, APageWithoutNewRowsGivesWayToOneThatGotSome) {
  const QByteArray bod = Bod(stred.first, stred.second);
  const QByteArray trasa = Stopa("rte", "", {Uvnitr(0)});
  const QByteArray stopa = Stopa("trk", "", {Uvnitr(0)});
  struct Stranka {
    const char* nazev;
    // A pointer to member names the page without needing a window, so the table can be written
    // once and applied to okno in the loop.
    QWidget* TFGps::*pred;
    QByteArray obsah;
    // The page expected after the load. The current page stays if it got a row; otherwise the
    // first of tracks, routes and waypoints that did takes over, and with nothing new the page
    // does not change.
    QWidget* TFGps::*po;
  } cases[] = {
      {"tracks, routes and waypoints", &TFGps::TSTracks, bod + trasa, &TFGps::TSRoutes},
      {"tracks, waypoints", &TFGps::TSTracks, bod, &TFGps::TSWpts},
      {"tracks, nothing new", &TFGps::TSTracks, {}, &TFGps::TSTracks},
      {"routes, tracks first", &TFGps::TSRoutes, bod + stopa, &TFGps::TSTracks},
      {"routes, waypoints", &TFGps::TSRoutes, bod, &TFGps::TSWpts},
      {"routes kept", &TFGps::TSRoutes, trasa + stopa, &TFGps::TSRoutes},
      {"waypoints, tracks first", &TFGps::TSWpts, trasa + stopa, &TFGps::TSTracks},
      {"waypoints, routes", &TFGps::TSWpts, trasa, &TFGps::TSRoutes},
  };
  Zobraz();
  TScenarZprav zpravy(FZprava);
  // Rows from earlier cases stay, so only new rows may count: in the second case the routes page
  // still holds a row from the first, yet the waypoints page is chosen.
  for (const Stranka& c : cases) {
    okno.PCGpx->setCurrentWidget(okno.*c.pred);
    ASSERT_TRUE(Nacti({{"s.gpx", Gpx(c.obsah)}})) << c.nazev;
    EXPECT_EQ(okno.PCGpx->currentWidget(), okno.*c.po) << c.nazev;
  }
}

TEST_F(TOknoGps, PointsOutsideTheMapNameTheInstalledAreasHoldingThemOnce) {
  struct Case {
    const char* nazev;
    // Ten points in the same area must name it once. In the second case the waypoint lies in Dál
    // and the route point in Vedle, which gives the order of the names.
    QByteArray obsah;
    QString zprava;
  } cases[] = {
      {"ten track points in one area",
       Gpx(Stopa("trk", "", std::vector<std::pair<double, double>>(10, VOblasti(1)))),
       T("Některé body se nachází mimo otevřenou mapu.\n\nNajdete je v oblasti Vedle.")},
      {"a waypoint and a route point in two areas",
       Gpx(Bod(VOblasti(2).first, VOblasti(2).second) + Stopa("rte", "", {VOblasti(1)})),
       T("Některé body se nachází mimo otevřenou mapu.\n\nNajdete je v oblastech Dál, Vedle.")},
      {"outside every installed area", Gpx(Bod(m.oblast.Zapad - sirka, stred.second)), {}},
      {"on the open map's edge", Gpx(Bod(m.oblast.Vychod, m.oblast.Sever)), {}},
  };
  Zobraz();
  for (const Case& c : cases) {
    TScenarZprav zpravy(FZprava);
    ASSERT_TRUE(Nacti({{"mimo.gpx", c.obsah}})) << c.nazev;
    // Points that no installed area holds bring no message here, and neither does a point on the
    // corner of the open map.
    if (c.zprava.isEmpty()) {
      EXPECT_TRUE(zpravy.Dotazy().isEmpty()) << c.nazev;
      continue;
    }
    ASSERT_EQ(zpravy.Dotazy().size(), 1) << c.nazev;
    EXPECT_EQ(zpravy.Dotazy()[0].Text, c.zprava) << c.nazev;
    EXPECT_EQ(zpravy.Dotazy()[0].Titulek, "Informace") << c.nazev;
  }
  // Records outside the map stay in the lists.
  EXPECT_EQ(stat.Waypointy.size(), 3u);
}

TEST_F(TOknoGps, FilesThatCannotBeReadAreNamedInOneMessageAndAddNothing) {
  Zobraz();
  {
    TScenarZprav zpravy(FZprava);
    // One readable file among the three is enough for the load to return true.
    EXPECT_TRUE(Nacti({
        {"spatne.gpx", Gpx(Bod(stred.first, stred.second) + "<wpt lat='1,5' lon='2'/>\n")},
        {"dobre.gpx", Gpx(Bod(stred.first, stred.second, "A"))},
        {"useknute.gpx", Gpx(Bod(stred.first, stred.second)).left(150)},
    }));
    // "spatne.gpx" has a good waypoint ahead of the bad one, yet neither is added: a file with a
    // bad value is refused as a whole.
    EXPECT_EQ(Radky(okno.LVWpts), QStringList({"A"}));
    EXPECT_EQ(stat.Waypointy.size(), 1u);
    // Both failed files share one message, which quotes the value with its decimal comma and the
    // line it is on.
    ASSERT_TRUE(JednaZprava(zpravy, "Chyba", {"spatne.gpx", "řádek 4", "1,5", "useknute.gpx"}));
    EXPECT_FALSE(zpravy.Dotazy()[0].Text.contains(T("dobre.gpx")));
  }
  TScenarZprav zpravy(FZprava);
  // Text that is not GPX at all leaves no file read, so the load returns false.
  EXPECT_FALSE(Nacti({{"neni.gpx", "OziExplorer Waypoint File Version 1.1\r\n"}}));
  EXPECT_EQ(zpravy.Dotazy().size(), 1);
  // No file was written under this name, so this covers a path that does not exist.
  vybrane = {adresar.Cesta("chybi.gpx")};
  EXPECT_FALSE(okno.NactiGpx());
  EXPECT_EQ(stat.Waypointy.size(), 1u);
}

TEST_F(TOknoGps, AFileCutShortAddsTheRecordsItClosedAndSaysWhereItEnded) {
  QFile f(QStringLiteral(TEST_DATA_DIR "/gps/tpo-sample3.gpx"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Cutting the sample in half leaves some records closed, one cut through and the later ones
  // missing.
  const QByteArray cely = f.readAll();
  // Its 23 waypoints and first route stand whole before the cut, on its line 214.
  const QByteArray useknuty = cely.left(cely.size() / 2);
  Zobraz();
  {
    TScenarZprav zpravy(FZprava);
    EXPECT_TRUE(Nacti({
        {"dobre.gpx", Gpx(Bod(stred.first, stred.second, "A"))},
        {"tpo-sample3.gpx", useknuty},
    }));
    // One point from "dobre.gpx" and 23 from the cut file.
    EXPECT_EQ(okno.LVWpts->topLevelItemCount(), 24);
    EXPECT_EQ(Radek(okno.LVWpts, 23).value(4), "tpo-sample3.gpx");
    EXPECT_EQ(okno.LVRoutes->topLevelItemCount(), 1);
    EXPECT_EQ(okno.LVTracks->topLevelItemCount(), 0);
    EXPECT_EQ(stat.Waypointy.size(), 24u);
    EXPECT_EQ(stat.Stopy.size(), 1u);
    // With only a cut file to report, the message is a warning, and it must not claim that nothing
    // was added or mention the good file.
    ASSERT_TRUE(
        JednaZprava(zpravy, "Varování", {"tpo-sample3.gpx", "končí předčasně", "na řádku 214"}));
    for (const char* cast : {"Nic nebylo přidáno", "dobre.gpx"})
      EXPECT_FALSE(zpravy.Dotazy()[0].Text.contains(T(cast))) << cast;
  }
  // Beside a file that cannot be read, both are told of in one message.
  TScenarZprav zpravy(FZprava);
  EXPECT_TRUE(Nacti({
      {"spatne.gpx", Gpx("<wpt lat='1,5' lon='2'/>\n")},
      {"tpo-sample3.gpx", useknuty},
  }));
  // The 24 points from before plus the same 23 again: loading a file twice does not merge its
  // records.
  EXPECT_EQ(stat.Waypointy.size(), 47u);
  // A file that could not be read raises the title from a warning to an error, while the cut file
  // is still named with its line.
  EXPECT_TRUE(
      JednaZprava(zpravy, "Chyba", {"spatne.gpx", "1,5", "tpo-sample3.gpx", "na řádku 214"}));
}

TEST_F(TOknoGps, ACancelledDialogOrAClosedAreaReadsNothing) {
  Zobraz();
  QSignalSpy kresby(&okno, &TFGps::MapaPrekreslena);
  vybrane.clear();
  EXPECT_FALSE(okno.NactiGpx());
  // The dialog was opened once and gave back an empty list, which counts as a cancel.
  EXPECT_EQ(dialogu, 1);
  okno.NastavOblast(nullptr, nullptr, &stat);
  Vyber({{"a.gpx", Gpx(Bod(stred.first, stred.second))}});
  EXPECT_FALSE(okno.NactiGpx());
  // With the area closed the command stops before the dialog, so the count does not move even
  // though a file is ready to be picked.
  EXPECT_EQ(dialogu, 1);
  EXPECT_EQ(kresby.count(), 0);
  EXPECT_TRUE(stat.Waypointy.empty());
}

TEST_F(TOknoGps, ASelectedRecordIsFittedAndHighlightedForOneDrawing) {
  Zobraz();
  TScenarZprav zpravy(FZprava);
  // The waypoint lies 0.3 of the area's width from the centre and the track lies on the other
  // side, so each selection has to move the map.
  ASSERT_TRUE(Nacti({{"a.gpx", Gpx(Bod(stred.first + 0.3 * sirka, stred.second, "B") +
                                   Stopa("trk", "T", {Uvnitr(-0.2), Uvnitr(-0.1, 0.05)}))}}));
  TTrack* stopa = stat.Stopy.front();
  TWpt* bod = stat.Waypointy.front();
  QList<std::pair<TTrack*, TWpt*>> zvyrazneni;
  // The highlight is set only while the map is being drawn. Reading it from the signal catches it
  // at that moment; after the selection it is null again.
  QObject::connect(&okno, &TFGps::MapaPrekreslena, &okno, [&] {
    zvyrazneni.append({m.mapa.VybranaStopa, m.mapa.VybranyBod});
  });
  const double meritko = m.mapa.MeritkoX;
  Vyber(okno.LVTracks, {0});
  // The track covers a small part of the area, so fitting it to the view must enlarge the scale.
  EXPECT_GT(m.mapa.MeritkoX, meritko);
  ASSERT_EQ(zvyrazneni.size(), 1);
  EXPECT_EQ(zvyrazneni[0], std::make_pair(stopa, static_cast<TWpt*>(nullptr)));
  EXPECT_EQ(m.mapa.VybranaStopa, nullptr);
  EXPECT_TRUE(okno.BDetail->isEnabled());
  EXPECT_TRUE(okno.BOdstranit->isEnabled());

  okno.PCGpx->setCurrentWidget(okno.TSWpts);
  // The buttons follow the page on display: the track is still selected, but the waypoints page
  // has no selection of its own.
  EXPECT_FALSE(okno.BOdstranit->isEnabled());
  Vyber(okno.LVWpts, {0});
  ASSERT_EQ(zvyrazneni.size(), 2);
  EXPECT_EQ(zvyrazneni[1], std::make_pair(static_cast<TTrack*>(nullptr), bod));
  // A single point has no extent to fit, so the scale goes to its upper limit and the point to the
  // middle of the view.
  EXPECT_EQ(m.mapa.MeritkoX, TMapa::MaxMeritko);
  qint32 x, y;
  m.mapa.SouradniceNaPixel(bod->lon, bod->lat, x, y);
  EXPECT_NEAR(x, TVzorovaMapa::Sirka / 2, 2);
  EXPECT_FALSE(okno.BDetail->isEnabled());
  EXPECT_EQ(m.mapa.VybranyBod, nullptr);

  // Back on the tracks page the track is still selected, so the detail may open.
  okno.PCGpx->setCurrentWidget(okno.TSTracks);
  EXPECT_TRUE(okno.BOdstranit->isEnabled());
  EXPECT_TRUE(okno.BDetail->isEnabled());
}

TEST_F(TOknoGps, SeveralSelectedRowsLeaveTheMapAndDisableTheDetail) {
  Zobraz();
  TScenarZprav zpravy(FZprava);
  ASSERT_TRUE(Nacti({{"a.gpx", Gpx(Stopa("trk", "A", {Uvnitr(0), Uvnitr(0.1)}) +
                                   Stopa("trk", "B", {Uvnitr(0.2), Uvnitr(0.3)}))}}));
  // The first selection fits the map to track A; the scale and origin noted next must survive the
  // second.
  Vyber(okno.LVTracks, {0});
  const double meritko = m.mapa.MeritkoX;
  const double pocatek = m.mapa.PocatekDelky;
  QSignalSpy kresby(&okno, &TFGps::MapaPrekreslena);
  // The row is added to the selection directly, because Vyber is meant to set the whole selection.
  okno.LVTracks->topLevelItem(1)->setSelected(true);
  EXPECT_EQ(kresby.count(), 0);
  EXPECT_EQ(m.mapa.MeritkoX, meritko);
  EXPECT_EQ(m.mapa.PocatekDelky, pocatek);
  EXPECT_FALSE(okno.BDetail->isEnabled());
  EXPECT_TRUE(okno.BOdstranit->isEnabled());
  // A page change with two rows selected enables the detail of the first.
  okno.PCGpx->setCurrentWidget(okno.TSRoutes);
  okno.PCGpx->setCurrentWidget(okno.TSTracks);
  EXPECT_TRUE(okno.BDetail->isEnabled());
}

TEST_F(TOknoGps, RemovingSelectedRowsDeletesTheirRecordsAndSelectsTheRowAfterTheLast) {
  Zobraz();
  TScenarZprav zpravy(FZprava);
  QByteArray body;
  // The five points run along one parallel at steps of 0.05 of the width, so the map centred on
  // one of them can be told from the others.
  for (int i = 1; i <= 5; ++i)
    body += Bod(Uvnitr(0.05 * i).first, stred.second, QByteArray::number(i));
  ASSERT_TRUE(Nacti({{"a.gpx", Gpx(body + Stopa("trk", "T", {Uvnitr(0), Uvnitr(0.1)}))}}));
  okno.PCGpx->setCurrentWidget(okno.TSWpts);
  // Rows 1 and 3 hold "2" and "4". Removing rows with a gap between them shows that the right
  // records go, even though the positions shift.
  Vyber(okno.LVWpts, {1, 3});
  QSignalSpy kresby(&okno, &TFGps::MapaPrekreslena);
  okno.BOdstranit->click();
  EXPECT_EQ(Radky(okno.LVWpts), QStringList({"1", "3", "5"}));
  std::vector<QString> jmena;
  for (const TWpt* w : stat.Waypointy) jmena.push_back(w->name);
  EXPECT_EQ(jmena, std::vector<QString>({"1", "3", "5"}));
  ASSERT_EQ(okno.LVWpts->selectedItems().size(), 1);
  // The row after the last removed one, "4", is "5".
  EXPECT_EQ(okno.LVWpts->selectedItems()[0]->text(0), "5");
  // Two removed rows and the new selection together cost a single drawing.
  EXPECT_EQ(kresby.count(), 1);
  qint32 x, y;
  m.mapa.SouradniceNaPixel(stat.Waypointy.back()->lon, stat.Waypointy.back()->lat, x, y);
  // Selecting the next row also centres the map on it, as a selection by hand would.
  EXPECT_NEAR(x, TVzorovaMapa::Sirka / 2, 2);

  // Every waypoint gone while a track remains: drawn once more, "Nový" still enabled.
  okno.LVWpts->selectAll();
  okno.BOdstranit->click();
  EXPECT_EQ(okno.LVWpts->topLevelItemCount(), 0);
  EXPECT_TRUE(stat.Waypointy.empty());
  // The count covers both removals, so emptying the list adds exactly one drawing.
  EXPECT_EQ(kresby.count(), 2);
  EXPECT_TRUE(okno.BNovy->isEnabled());
  EXPECT_FALSE(okno.BOdstranit->isEnabled());

  // The last row of all three lists disables "Nový".
  okno.PCGpx->setCurrentWidget(okno.TSTracks);
  Vyber(okno.LVTracks, {0});
  okno.BOdstranit->click();
  EXPECT_TRUE(stat.Stopy.empty());
  EXPECT_FALSE(okno.BNovy->isEnabled());
}

TEST_F(TOknoGps, NewEmptiesTheListsAndTheCatalogueAndDrawsTheMap) {
  Zobraz();
  TScenarZprav zpravy(FZprava);
  // One record for each page, among them a track without points, so emptying is checked on all
  // three lists.
  ASSERT_TRUE(Nacti({{"a.gpx", Gpx(Bod(stred.first, stred.second) + Stopa("rte", "R", {Uvnitr(0)}) +
                                   Stopa("trk", "", {}))}}));
  QSignalSpy kresby(&okno, &TFGps::MapaPrekreslena);
  okno.BNovy->click();
  for (QTreeWidget* s : {okno.LVTracks, okno.LVRoutes, okno.LVWpts})
    EXPECT_EQ(s->topLevelItemCount(), 0);
  EXPECT_TRUE(stat.Stopy.empty());
  EXPECT_TRUE(stat.Waypointy.empty());
  // Three lists are emptied with one drawing.
  EXPECT_EQ(kresby.count(), 1);
  EXPECT_FALSE(okno.BNovy->isEnabled());
  // A load that reads a file without records enables it again.
  ASSERT_TRUE(Nacti({{"prazdny.gpx", Gpx({})}}));
  EXPECT_TRUE(okno.BNovy->isEnabled());
}

TEST_F(TOknoGps, AColumnClickTogglesTheSortColumnOrSortsAnotherAscending) {
  Zobraz();
  TScenarZprav zpravy(FZprava);
  // The names mix letter cases and the point counts are 3, 1 and 12, so the order shows how each
  // column is compared.
  ASSERT_TRUE(Nacti(
      {{"b.gpx",
        Gpx(Stopa("trk", "b", {Uvnitr(0), Uvnitr(0), Uvnitr(0)}) + Stopa("trk", "C", {Uvnitr(0)}) +
            Stopa("trk", "a", std::vector<std::pair<double, double>>(12, Uvnitr(0))))},
       {"a.gpx", Gpx(Bod(stred.first, stred.second + 0.001, "y") +
                     Bod(stred.first, stred.second - 0.001, "x"))}}));
  auto klik = [](QTreeWidget* s, int sloupec) { emit s->header()->sectionClicked(sloupec); };
  klik(okno.LVTracks, 0);
  // The first click turns the preset ascending order by name around. Letter case is ignored: by
  // character codes "C" would come last.
  EXPECT_EQ(Radky(okno.LVTracks), QStringList({"C", "b", "a"}));
  EXPECT_FALSE(okno.RazeniTracks.Vzestupne);
  klik(okno.LVTracks, 1);
  // The counts are compared as numbers, 1, 3, 12; as text "12" would come before "3".
  EXPECT_EQ(Radky(okno.LVTracks), QStringList({"C", "b", "a"}));
  EXPECT_EQ(okno.RazeniTracks.Sloupec, 1);
  EXPECT_TRUE(okno.RazeniTracks.Vzestupne);
  klik(okno.LVTracks, 1);
  EXPECT_EQ(Radky(okno.LVTracks), QStringList({"a", "b", "C"}));
  klik(okno.LVWpts, 2);
  // Point x lies 0.002 degrees south of y, so it comes first by latitude.
  EXPECT_EQ(Radky(okno.LVWpts), QStringList({"x", "y"}));
  // Rows added later are appended unsorted.
  ASSERT_TRUE(Nacti({{"c.gpx", Gpx(Stopa("trk", "0", {Uvnitr(0)}))}}));
  EXPECT_EQ(Radky(okno.LVTracks).last(), "0");
}

TEST_F(TOknoGps, KeysCloseLoadAndRemoveAndTheWindowKeepsItsStateWhenShownAgain) {
  Zobraz();
  TScenarZprav zpravy(FZprava);
  Vyber({{"a.gpx", Gpx(Bod(stred.first, stred.second, "A") + Bod(stred.first, stred.second))}});
  // Insert opens the file dialog from the list, although the tracks page is the one showing at
  // this moment.
  QTest::keyClick(okno.LVWpts, Qt::Key_Insert);
  EXPECT_EQ(dialogu, 1);
  EXPECT_EQ(okno.LVWpts->topLevelItemCount(), 2);
  // The file holds waypoints only, so the page changes by the same rule as for a load from the
  // button.
  EXPECT_EQ(okno.PCGpx->currentWidget(), okno.TSWpts);
  // Nothing is selected yet, so the key must not remove a row.
  QTest::keyClick(okno.LVWpts, Qt::Key_Delete);
  EXPECT_EQ(okno.LVWpts->topLevelItemCount(), 2);
  Vyber(okno.LVWpts, {0});
  QTest::keyClick(okno.LVWpts, Qt::Key_Delete);
  EXPECT_EQ(Radky(okno.LVWpts), QStringList({"(bod)"}));
  // The sort setting is changed directly, to a value that differs from the initial one and so
  // shows whether it survives closing.
  okno.RazeniWpts = {3, false};

  QTest::keyClick(okno.BNacist, Qt::Key_Escape);
  EXPECT_FALSE(okno.isVisible());
  EXPECT_FALSE(menu.isChecked());
  EXPECT_TRUE(tlacitko.isEnabled());
  // Closing only hides the window; the loaded records stay in the catalogue.
  EXPECT_EQ(stat.Waypointy.size(), 1u);
  Zobraz();
  EXPECT_EQ(okno.PCGpx->currentWidget(), okno.TSWpts);
  EXPECT_EQ(Radky(okno.LVWpts), QStringList({"(bod)"}));
  EXPECT_EQ(okno.RazeniWpts.Sloupec, 3);
  EXPECT_FALSE(okno.RazeniWpts.Vzestupne);
}

TEST_F(TOknoGps, OnTheWaypointsPageNoSelectionEnablesTheDetail) {
  Zobraz();
  TScenarZprav zpravy(FZprava);
  ASSERT_TRUE(Nacti({{"a.gpx", Gpx(Bod(stred.first, stred.second))}}));
  Vyber(okno.LVWpts, {0});
  EXPECT_FALSE(okno.BDetail->isEnabled());
  // A double click on a waypoint must leave the detail button disabled too.
  emit okno.LVWpts->itemDoubleClicked(okno.LVWpts->topLevelItem(0), 0);
  EXPECT_FALSE(okno.BDetail->isEnabled());
}

TEST_F(TOknoGps, WithTheAreaClosedSelectionsAndRemovalsDrawNothing) {
  Zobraz();
  TScenarZprav zpravy(FZprava);
  ASSERT_TRUE(Nacti({{"a.gpx", Gpx(Stopa("trk", "A", {Uvnitr(0), Uvnitr(0.1)}))}}));
  // The area and the map are taken away while the catalogue stays, so the rows and their records
  // remain usable.
  okno.NastavOblast(nullptr, nullptr, &stat);
  QSignalSpy kresby(&okno, &TFGps::MapaPrekreslena);
  Vyber(okno.LVTracks, {0});
  okno.BOdstranit->click();
  EXPECT_EQ(kresby.count(), 0);
  // The removal still deletes the record; only the drawing is left out, since there is no map to
  // draw.
  EXPECT_TRUE(stat.Stopy.empty());
}

TEST_F(TOknoGps, ScreenshotOfTheWindowAndOfTheMapWithASelectedTrack) {
  Zobraz();
  TScenarZprav zpravy(FZprava);
  std::vector<std::pair<double, double>> body;
  // The 31 points run from -0.3 to 0.3 of the area's width and follow a sine wave with a height of
  // 0.1. Dividing by 4.0 keeps the fraction that a whole-number division would drop.
  for (int i = 0; i <= 30; ++i) body.push_back(Uvnitr(-0.3 + i * 0.02, 0.1 * std::sin(i / 4.0)));
  ASSERT_TRUE(Nacti(
      {{"vylet.gpx",
        Gpx(Bod(stred.first, stred.second, "Chata") + Stopa("trk", "Hřebenovka", body) +
            Stopa("trk", "", {Uvnitr(0.1), Uvnitr(0.2, 0.1)}))},
       {"druhy.gpx", Gpx(Stopa("trk", "Údolím", {Uvnitr(-0.2, -0.2), Uvnitr(0.2, -0.25)}))}}));
  // The selection draws the map with the track highlighted. The highlight is cleared afterwards
  // without another drawing, so the saved image still shows it.
  Vyber(okno.LVTracks, {0});
  const QString slozka = QDir::tempPath();
  EXPECT_TRUE(okno.grab().save(slozka + "/lyzotrak_gps.png"));
  EXPECT_TRUE(m.obraz.save(slozka + "/lyzotrak_gps_mapa.png"));
}
