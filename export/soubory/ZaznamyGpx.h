#pragma once
// A GPX file turned into the GPS window's records, each with the texts of its list row.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "model/gps/Track.h"

// A track or a route: its row is the name or "(stopa)" / "(trasa)", the number of points and
// the file's name.
struct TStopaGpxZeSouboru {
  std::unique_ptr<TTrack> Stopa;
  bool Trasa = false;
  QStringList Radek;
};

// A waypoint: its row is the name or "(bod)", the elevation, the latitude, the longitude and
// the file's name.
struct TBodGpxZeSouboru {
  std::unique_ptr<TWpt> Bod;
  QStringList Radek;
};

struct TZaznamyGpx {
  std::vector<TStopaGpxZeSouboru> Stopy;  // tracks and routes in the order they close
  std::vector<TBodGpxZeSouboru> Body;
};

// The records of the whole file, the rows naming it without its folder, and chyba empty; false
// with the message (file, line, reason) and no records when it cannot be read or is no GPX. A
// file that ends early gives the records it closed before its end, chyba then saying where it
// ended; with none closed, it is a file that cannot be read.
bool NactiZaznamyGpx(const QString& soubor, TZaznamyGpx& zaznamy, QString& chyba);
// The same for bytes read from the file soubor.
bool CtiZaznamyGpx(const QByteArray& bajty, const QString& soubor, TZaznamyGpx& zaznamy,
                   QString& chyba);
