// GPX files as they come damaged from devices and tools, cut from the reference files: a logger's
// file that ended early, a bad value in what the import does not read, a byte that is no UTF-8,
// broken XML, and tracks where waypoints were looked for.

#include <gtest/gtest.h>

#include <QFile>

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "nazvy/NazvyKonstant.h"
#include "tests/model/SouboryGps.h"

namespace {

QByteArray Vzor(const char* soubor) {
  QFile f(QStringLiteral(TEST_DATA_DIR "/gps/") + soubor);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << soubor;
  return f.readAll();
}

// The file up to the n-th occurrence of the text, that text included, and then as many bytes
// more.
QByteArray Az(const QByteArray& soubor, const char* text, int n, qsizetype dal = 0) {
  qsizetype i = -1;
  for (int k = 0; k < n; ++k) i = soubor.indexOf(text, i + 1);
  EXPECT_GE(i, 0) << text;
  return soubor.left(i + qsizetype(qstrlen(text)) + dal);
}

// The first occurrence of co replaced by cim.
QByteArray Nahrad(QByteArray soubor, const char* co, const QByteArray& cim) {
  const qsizetype i = soubor.indexOf(co);
  EXPECT_GE(i, 0) << co;
  return soubor.replace(i, qsizetype(qstrlen(co)), cim);
}

qsizetype RadekTextu(const QByteArray& soubor, const char* text) {
  return soubor.left(soubor.indexOf(text)).count('\n') + 1;
}

struct TVysledek {
  bool ok = false;
  qsizetype pocet = 0;
  QString zprava;
};

TVysledek Mista(const QByteArray& obsah) {
  TSouboryGps soubory;
  TVlastniUzly seznam;
  QList<TRadekUzlu> radky;
  TVysledek v;
  v.ok = seznam.ImportGpx(soubory.Zapis("body.gpx", obsah), TNazvyKonstant::Vestavene(), radky,
                          v.zprava);
  v.pocet = seznam.Pocet();
  EXPECT_EQ(radky.size(), v.pocet);
  return v;
}

TVysledek Cesty(const QByteArray& obsah) {
  TSouboryGps soubory;
  TVlastniHrany seznam;
  TVysledek v;
  v.ok = seznam.ImportGpx(soubory.Zapis("stopy.gpx", obsah), 1, 0, v.zprava);
  v.pocet = seznam.Pocet();
  return v;
}

}  // namespace

TEST(ImportGpxPoskozenych, WhatCanBeReadIsImportedAndTheMessageSaysWhereAndWhyInCzech) {
  const QByteArray pruchozi = Vzor("gpxpassthrough11.gpx");
  const QByteArray tpo = Vzor("tpo-sample3.gpx");
  // A byte that is no UTF-8 on the line of the track's first point.
  const QByteArray spatnyZnak = Nahrad(pruchozi, "<trkseg>", "<trkseg>\xFF");
  const qsizetype radekZnaku = RadekTextu(pruchozi, "<trkseg>");
  struct Case {
    const char* nazev;
    QByteArray obsah;
    bool mista;  // imported as places, else as paths
    bool ok;
    qsizetype pocet;
    std::vector<QString> zprava;  // parts of the message; none: no message
    std::vector<QString> neni = {};
  } const cases[] = {
      {"cut inside the second waypoint: the first one",
       Az(pruchozi, "<wpt", 2, 20),
       true,
       true,
       1,
       {"končí předčasně",
        QStringLiteral("na řádku %1").arg(RadekTextu(pruchozi, "<wpt lat=\"36.46085"))}},
      {"cut inside the track: every waypoint",
       Az(pruchozi, "<trkpt", 2),
       true,
       true,
       3,
       {"končí předčasně"}},
      {"cut inside the track: the closed route",
       Az(pruchozi, "<trkpt", 2),
       false,
       true,
       1,
       {"končí předčasně"}},
      {"cut after the track: the route and the track",
       Az(pruchozi, "</trk>", 1),
       false,
       true,
       2,
       {"končí předčasně"}},
      {"cut inside a multibyte character",
       Az(tpo, "</wpt>", 3) + "<wpt lat='1' lon='2'><name>\xC5",
       true,
       true,
       3,
       {"končí předčasně"},
       {"UTF-8"}},
      {"cut before any track: nothing, and why",
       Az(pruchozi, "</wpt>", 1),
       false,
       false,
       0,
       {"končí předčasně", "neobsahuje žádnou stopu", "Nic nebylo přidáno"}},
      {"a bad track point while importing waypoints",
       Nahrad(pruchozi, "lat=\"30.062183333\"", "lat=\"x\""),
       true,
       true,
       3,
       {}},
      {"a bad waypoint while importing paths",
       Nahrad(pruchozi, "lat=\"36.339560000\"", "lat=\"x\""),
       false,
       true,
       2,
       {}},
      {"a bad track point while importing paths",
       Nahrad(pruchozi, "lat=\"30.062183333\"", "lat=\"x\""),
       false,
       false,
       0,
       {QStringLiteral("řádek %1").arg(RadekTextu(pruchozi, "lat=\"30.062183333\"")),
        "zeměpisná šířka"}},
      {"a byte that is no UTF-8: its line",
       spatnyZnak,
       true,
       false,
       0,
       {QStringLiteral("řádek %1:").arg(radekZnaku), "UTF-8", "Nic nebylo přidáno"},
       {"sloupec"}},
      {"broken XML: the place in Czech, the parser's text a detail",
       Nahrad(pruchozi, "<?xml version=", "<?xml versio="),
       true,
       false,
       0,
       {"řádek 1, sloupec", "chybný zápis XML (podrobnosti: "}},
      {"tracks and routes but no waypoints",
       QByteArray(pruchozi).replace("<wpt", "<cizi").replace("</wpt>", "</cizi>"),
       true,
       false,
       0,
       {"neobsahuje žádné waypointy, jen stopy nebo trasy"}},
  };
  for (const Case& c : cases) {
    const TVysledek v = c.mista ? Mista(c.obsah) : Cesty(c.obsah);
    EXPECT_EQ(v.ok, c.ok) << c.nazev << ": " << v.zprava.toStdString();
    EXPECT_EQ(v.pocet, c.pocet) << c.nazev;
    EXPECT_EQ(v.zprava.isEmpty(), c.zprava.empty()) << c.nazev << ": " << v.zprava.toStdString();
    for (const QString& cast : c.zprava)
      EXPECT_TRUE(v.zprava.contains(cast)) << c.nazev << ": " << v.zprava.toStdString();
    for (const QString& cast : c.neni)
      EXPECT_FALSE(v.zprava.contains(cast)) << c.nazev << ": " << v.zprava.toStdString();
  }
}
