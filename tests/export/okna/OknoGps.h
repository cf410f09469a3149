/*
 * Turns coordinates into GPX text, stores it as files and hands their paths to the window in place
 * of a file dialog. Gpx wraps the elements that Bod and Stopa produce. Vyber keeps the paths in
 * vybrane, and the VyberSoubory callback returns that list and counts its calls in dialogu. SetUp
 * has to load the map first, since every test coordinate is derived from its borders.
 */
#pragma once
// The GPS records window over the sample map with a catalogue of its own: GPX files written for
// a test, the main window's command as menu item and tool button, and the lists' rows as text.

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "export/okna/Gps.h"
#include "model/ScenarZprav.h"
#include "model/oblast/Stat.h"
#include "tests/export/HlavickaOblasti.h"
#include "tests/mapview/VzorovaMapa.h"
#include "tests/model/SouboryGps.h"

// The body goes in verbatim, so it must be well-formed XML, already escaped and in UTF-8 as the
// header declares.
inline QByteArray Gpx(const QByteArray& telo) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"test\" "
         "xmlns=\"http://www.topografix.com/GPX/1/1\">\n" +
         telo + "</gpx>\n";
}

// Longitude comes first here although the element writes latitude first: Bod(15, 50) gives
// lat='50.0000000' lon='15.0000000'. An empty name leaves the whole name element out.
inline QByteArray Bod(double delka, double sirka, const QByteArray& jmeno = {}) {
  return "<wpt lat='" + QByteArray::number(sirka, 'f', 7) + "' lon='" +
         QByteArray::number(delka, 'f', 7) + "'>" +
         (jmeno.isEmpty() ? QByteArray() : "<name>" + jmeno + "</name>") + "</wpt>\n";
}

// The element is expected to be "trk" or "rte". Only "trk" gets a trkseg around its points;
// anything else is written with rtept points directly inside it.
inline QByteArray Stopa(const QByteArray& prvek, const QByteArray& jmeno,
                        const std::vector<std::pair<double, double>>& body) {
  const QByteArray bod = prvek == "trk" ? "trkpt" : "rtept";
  QByteArray text = "<" + prvek + ">" + (jmeno.isEmpty() ? "" : "<name>" + jmeno + "</name>");
  if (prvek == "trk") text += "<trkseg>";
  for (const auto& [delka, sirka] : body)
    text += "<" + bod + " lat='" + QByteArray::number(sirka, 'f', 7) + "' lon='" +
            QByteArray::number(delka, 'f', 7) + "'/>";
  if (prvek == "trk") text += "</trkseg>";
  return text + "</" + prvek + ">\n";
}

struct TOknoGps : ::testing::Test {
  void SetUp() override {
    // The skip also leaves SetUp, so nothing below runs on a map that failed to load.
    if (!m.Nacti()) GTEST_SKIP() << "no sample area";
    // A QAction that is not checkable ignores setChecked, which Zobraz relies on.
    menu.setCheckable(true);
    const THlavickaOblasti& o = m.oblast;
    stred = {(o.Zapad + o.Vychod) / 2, (o.Jih + o.Sever) / 2};
    sirka = o.Vychod - o.Zapad;
    // Two installed areas east of the open one, and one without an id over both.
    stat.Hlavicky.Pridej(
        HlavickaOblasti(0, "Bez čísla", o.Vychod, o.Jih, o.Vychod + 3 * sirka, o.Sever));
    stat.Hlavicky.Pridej(HlavickaOblasti(200, "Vedle", o.Vychod, o.Jih, o.Vychod + sirka, o.Sever));
    stat.Hlavicky.Pridej(
        HlavickaOblasti(201, "Dál", o.Vychod + sirka, o.Jih, o.Vychod + 2 * sirka, o.Sever));
    // The list is read when the callback runs, so files chosen after SetUp still count.
    okno.VyberSoubory = [this] {
      ++dialogu;
      return vybrane;
    };
  }
  void Zobraz() {
    menu.setChecked(true);
    tlacitko.setEnabled(false);
    okno.Zobraz(&m.oblast, &m.mapa, &stat, nullptr, &menu, &tlacitko, &m.prubeh);
  }
  // The files chosen in the next open dialog.
  void Vyber(std::initializer_list<std::pair<const char*, QByteArray>> soubory) {
    // A new choice replaces the previous one instead of adding to it.
    vybrane.clear();
    for (const auto& [jmeno, obsah] : soubory)
      vybrane += adresar.Zapis(QString::fromUtf8(jmeno), obsah);
  }
  bool Nacti(std::initializer_list<std::pair<const char*, QByteArray>> soubory) {
    Vyber(soubory);
    return okno.NactiGpx();
  }
  // Points inside the open map: the centre moved by fractions of the area's width.
  std::pair<double, double> Uvnitr(double dx, double dy = 0) const {
    // Both shifts are fractions of the width in degrees, the northward one too, so dx stays inside
    // the map up to 0.5 either way.
    return {stred.first + dx * sirka, stred.second + dy * sirka};
  }
  // The middle of the nth strip east of the open map: 1 falls in area 200, 2 in area 201, and 3
  // only in the area without an id.
  std::pair<double, double> VOblasti(qint32 kolikata) const {
    return {m.oblast.Vychod + (kolikata - 0.5) * sirka, stred.second};
  }
  static QStringList Radky(const QTreeWidget* seznam, int sloupec = 0) {
    QStringList radky;
    for (int i = 0; i < seznam->topLevelItemCount(); ++i)
      radky += seznam->topLevelItem(i)->text(sloupec);
    return radky;
  }
  // A row that does not exist gives an empty list, not a crash.
  static QStringList Radek(const QTreeWidget* seznam, int i) {
    QStringList texty;
    const QTreeWidgetItem* r = seznam->topLevelItem(i);
    for (int k = 0; r && k < seznam->columnCount(); ++k) texty += r->text(k);
    return texty;
  }
  // The indexes must be existing top-level rows, because each item is used without a check.
  void Vyber(QTreeWidget* seznam, std::initializer_list<int> radky) {
    seznam->clearSelection();
    for (int i : radky) seznam->topLevelItem(i)->setSelected(true);
  }

  TVzorovaMapa m;
  TStat stat;
  QAction menu;
  QToolButton tlacitko;
  // Declared after the map, the catalogue, the menu item and the button, so it is destroyed before
  // the objects whose pointers it was given.
  TFGps okno;
  TSouboryGps adresar;
  QStringList vybrane;
  int dialogu = 0;
  std::pair<double, double> stred;
  double sirka = 0;
};
