#pragma once
// The reader of GPX 1.0 and 1.1 files: their waypoints, and their tracks and routes as lists of
// points.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <optional>

#include "model/ChybaXml.h"

// A waypoint, a track point or a route point: decimal degrees as written, the elevation in
// metres when the file gives one.
struct TBodGpx {
  double Delka = 0;
  double Sirka = 0;
  std::optional<double> Vyska;
  QString Jmeno;
  QString Komentar;
  QString Popis;
  QString Symbol;
};

// One track, its segments joined, or one route: its points in file order.
struct TStopaGpx : QList<TBodGpx> {
  QString Jmeno;
  bool Trasa = false;  // a route, else a track
};

// What of a document is read; the rest is skipped unread, whatever it holds.
enum class TCastGpx { Vse, Body, Stopy };

// Elements of other namespaces than the document's own and elements it does not know are
// skipped with all they hold.
class TCtenarGpx {
 public:
  explicit TCtenarGpx(const QByteArray& bajty, TCastGpx cast = TCastGpx::Vse);

  // The whole document; false with the line and the reason when it is no well-formed GPX, or
  // when a point lacks its position or a value is no number.
  bool Cti();
  const TChybaGps& Chyba() const { return chyba_; }
  // The document ended before its end, as a file a logger was writing when it lost power: Cti
  // gave false, and the lists hold the waypoints, tracks and routes that were whole before.
  bool Zkraceny() const { return JeZkraceny(xml_); }

  QList<TBodGpx> Body;  // waypoints
  QList<TStopaGpx> Stopy;  // tracks and routes in the order they close

 private:
  void Gpx();
  void Wpt();
  void Trk();
  void Trkseg(TStopaGpx& stopa);
  void Rte();
  // The child elements named prvek, as points appended to the list; with jmeno, a child name too.
  void CtiBody(QStringView prvek, TStopaGpx& stopa, QString* jmeno = nullptr);
  // The point whose element the reader stands on: its position and its own child elements.
  bool Bod(TBodGpx& bod);
  // The attribute lat (sirka) or lon.
  bool Souradnice(bool sirka, double& x);
  bool Je(QStringView jmeno) const;

  const QByteArray bajty_;
  QXmlStreamReader xml_;
  const TCastGpx cast_;
  const bool prazdny_;
  QString jmennyProstor_;
  TChybaGps chyba_;
};
