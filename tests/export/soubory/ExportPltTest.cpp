/*
 * Saves small routes with ExportujPlt and checks the resulting track file byte by byte, line by
 * line and through gpsbabel as an independent reader. Tests of the content go through Plt, which
 * saves a route and hands back the bytes; Body then cuts off the header so that point lines are
 * indexed from 0. The routes come from the shared fixture types, and a test adds edges or swaps
 * the lists before it exports. Tests of the file name and of the failure message call ExportujPlt
 * directly.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "export/soubory/ExportPlt.h"
#include "tests/export/Nastroje.h"
#include "tests/export/TrasaExportu.h"

namespace {

// The directory is static so that the file still exists after the return, when a caller passes the
// path from cesta to another program. Every call writes the same name, so an earlier path shows
// the content of the latest call. EXPECT is used because the fatal ASSERT macros cannot stand in a
// function that returns a value.
QByteArray Plt(const TTrasa& trasa, QString* cesta = nullptr) {
  static QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("trasa.plt"));
  QString chyba;
  EXPECT_TRUE(ExportujPlt(trasa, soubor, chyba)) << chyba.toStdString();
  if (cesta) *cesta = soubor;
  return Obsah(soubor);
}

// The point lines after the six header lines, without their line ends.
QList<QByteArray> Body(const QByteArray& plt) {
  // The text ends in CR LF, so splitting at LF leaves an empty last piece, which removeLast drops.
  // The chop takes off the CR and does nothing to that empty piece.
  QList<QByteArray> radky = plt.split('\n');
  for (QByteArray& r : radky) r.chop(1);
  radky.removeLast();
  return radky.mid(6);
}

}  // namespace

TEST(ExportPlt, TheThreePlaceRouteMatchesItsFixture) {
  TTriMista t;
  EXPECT_EQ(Plt(t.Trasa), Fixture("tri_mista.plt"));
}

TEST(ExportPlt, TwoPlacesWithFiveShapePointsGiveSevenPointLines) {
  TTriMista t;
  TTrasa trasa;
  trasa.Zacni(t.rozcesti);
  trasa.PridejHranu(t.strma, t.chata);
  const QByteArray plt = Plt(trasa);
  EXPECT_TRUE(
      plt.startsWith("OziExplorer Track Point File Version 2.1\r\nWGS 84\r\n"
                     "Altitude is in Feet\r\nReserved 3\r\n"
                     "0,2,255,Lyzotrak lyzotrak.example ,0,0,2,8421376\r\n7\r\n"));
  const QList<QByteArray> body = Body(plt);
  ASSERT_EQ(body.size(), 7);
  // The junction at 0 m gets 0.0, not the no-altitude value.
  EXPECT_EQ(body[0], "  49.510000,  15.520000,1,    0.0, 0.0000000,,");
  // The path is stored from the chalet: its shape comes out from the junction's end.
  EXPECT_EQ(body[1], "  49.513000,  15.525000,0, -777.0, 0.0000000,,");
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(body[i].contains(",0, -777.0,")) << i;
  EXPECT_EQ(body[5], "  49.528000,  15.545000,0, -777.0, 0.0000000,,");
  EXPECT_EQ(body[6], "  49.530000,  15.550000,0, 2559.0, 0.0000000,,");
}

TEST(ExportPlt, CoordinatesArePaddedToElevenCharacters) {
  TTrasaExportu t;
  // With six decimals 8.25 takes eight characters and gets three blanks, 49.5 takes nine and gets
  // two. The altitude of 100 m is about 328.08 feet, written as 328.1.
  t.Trasa.Zacni(t.Misto(1, "A", 8.25, 49.5, 100));
  const QList<QByteArray> body = Body(Plt(t.Trasa));
  ASSERT_EQ(body.size(), 1);
  EXPECT_TRUE(body[0].startsWith("  49.500000,   8.250000,1,  328.1,")) << body[0].toStdString();
}

TEST(ExportPlt, TheCountOfAnIncompleteRouteIsThatOfTheLinesWritten) {
  TTriMista t;
  t.Trasa.Uzly = std::make_unique<TUkazateleNaUzly>();
  t.Trasa.Hrany = std::make_unique<TUkazateleNaHrany>();
  // Two places and the one shape point of the first edge make three lines; the null place and the
  // null edge add none.
  for (TUzel* u : {t.lhota, t.rozcesti, static_cast<TUzel*>(nullptr)}) t.Trasa.Uzly->Pridej(u);
  t.Trasa.Hrany->Pridej(t.lesni);
  t.Trasa.Hrany->Pridej(nullptr);
  t.Trasa.Kompletni = false;
  const QByteArray plt = Plt(t.Trasa);
  EXPECT_EQ(plt.split('\n')[5], "3\r");
  EXPECT_EQ(Body(plt).size(), 3);
}

TEST(ExportPlt, TheExtensionIsAddedUnlessTheNameEndsWithIt) {
  // Case does not matter, so a.PLT keeps its name. Only the end counts, so a.plt.x still gets .plt
  // appended.
  for (const auto& [zadano, zapsano] :
       {std::pair{"a", "a.plt"}, {"a.PLT", "a.PLT"}, {"a.plt.x", "a.plt.x.plt"}}) {
    QTemporaryDir slozka;
    TTriMista t;
    QString chyba;
    ASSERT_TRUE(ExportujPlt(t.Trasa, slozka.filePath(zadano), chyba));
    EXPECT_TRUE(QFile::exists(slozka.filePath(zapsano))) << zadano;
  }
}

TEST(ExportPlt, AFileThatCannotBeWrittenIsReported) {
  QTemporaryDir slozka;
  TTriMista t;
  QString chyba;
  EXPECT_FALSE(ExportujPlt(t.Trasa, slozka.filePath("chybi/trasa.plt"), chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("trasa.plt"))) << chyba.toStdString();
}

// gpsbabel reads the track and the route's waypoint file with the same points and altitudes.
TEST(ExportPlt, GpsbabelReadsTheTrackAndTheRouteWaypointsBack) {
  TTriMista t;
  t.Trasa.PridejHranu(t.strma, t.rozcesti);  // the junction twice in the waypoints
  QString plt;
  Plt(t.Trasa, &plt);
  QByteArray vystup;
  ASSERT_TRUE(Spust(QStringLiteral("gpsbabel"),
                    {"-t", "-i", "ozi", "-f", plt, "-o", "unicsv", "-F", "-"}, &vystup));
  const auto stopa = TabulkaGpsbabel(vystup);
  struct Ocekavany {
    double sirka, delka;
    QString vyska;  // metres, empty for a shape point
  };
  // Nine points lead out and six come back, 15 in all: the chalet, where the two passes of the
  // edge meet, appears once.
  const QList<Ocekavany> ocekavane = {
      {49.5, 15.5, "512.5"},   {49.505, 15.51, ""},  {49.51, 15.52, "0.0"}, {49.513, 15.525, ""},
      {49.517, 15.53, ""},     {49.52, 15.535, ""},  {49.525, 15.54, ""},   {49.528, 15.545, ""},
      {49.53, 15.55, "780.0"}, {49.528, 15.545, ""}, {49.525, 15.54, ""},   {49.52, 15.535, ""},
      {49.517, 15.53, ""},     {49.513, 15.525, ""}, {49.51, 15.52, "0.0"}};
  ASSERT_EQ(stopa.size(), ocekavane.size()) << vystup.toStdString();
  for (qsizetype i = 0; i < stopa.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(stopa[i].value("Latitude").toDouble(), ocekavane[i].sirka, 1e-6);
    EXPECT_NEAR(stopa[i].value("Longitude").toDouble(), ocekavane[i].delka, 1e-6);
    // The tolerance covers the trip through feet with one decimal: 780 m is stored as 2559.0 feet,
    // which reads back as about 779.98 m.
    if (ocekavane[i].vyska.isEmpty())
      EXPECT_TRUE(stopa[i].value("Altitude").isEmpty());
    else
      EXPECT_NEAR(stopa[i].value("Altitude").toDouble(), ocekavane[i].vyska.toDouble(), 0.05);
  }

  QTemporaryDir slozka;
  const QString wpt = slozka.filePath(QStringLiteral("trasa.wpt"));
  QString chyba;
  ASSERT_TRUE(t.Trasa.Uzly->ExportWpt(wpt, chyba)) << chyba.toStdString();
  ASSERT_TRUE(Spust(QStringLiteral("gpsbabel"),
                    {"-w", "-i", "ozi", "-f", wpt, "-o", "unicsv", "-F", "-"}, &vystup));
  const auto body = TabulkaGpsbabel(vystup);
  const QList<const TUzel*> mista = {t.lhota, t.rozcesti, t.chata, t.rozcesti};
  ASSERT_EQ(body.size(), mista.size()) << vystup.toStdString();
  for (qsizetype i = 0; i < body.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(body[i].value("Latitude").toDouble(), mista[i]->Sirka, 1e-6);
    EXPECT_NEAR(body[i].value("Longitude").toDouble(), mista[i]->Delka, 1e-6);
    EXPECT_NEAR(body[i].value("Altitude").toDouble(), mista[i]->Vyska, 0.05);
    EXPECT_EQ(body[i].value("Name"), QStringLiteral("ID") + QString::number(mista[i]->Id));
  }
}
