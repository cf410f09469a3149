#pragma once
// GPS points read from GPX files: a point of a track or route, and a waypoint.

#include <QString>

// Longitude is x and latitude y, in decimal degrees as read; an elevation of 0 also stands for
// one the file did not give.
struct TPlt {
  double lon = 0;
  double lat = 0;
  double ele = 0;
  QString name;
  QString cmt;
};

struct TWpt : TPlt {
  QString desc;
};
