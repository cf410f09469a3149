#pragma once
// A whole sample area made up by the generators: its header, path network, map objects, media
// and stored routes; and the two neighbouring sample areas that the program ships with.

#include <QString>
#include <memory>
#include <utility>

#include "model/oblast/Oblast.h"
#include "tools/SitOblasti.h"

struct TZadaniOblasti {
  qint32 Id = 110;
  QString Jmeno;
  QString Popis;
  TZadaniSite Sit;
  quint64 Semeno = 1;
  qint32 PocetTras = 3;
  bool Media = true;
};

struct TVzorovaOblast {
  std::unique_ptr<TOblast> Oblast;
  // The area's places and paths as the network made them, in grid order.
  TSit Sit;
  // Why the area could not be made whole; empty when it was.
  QString Chyba;
};

// With zapadniOkraj the area's west column repeats those places (see GenerujSit). The area's
// file base name is its id; it makes no backups.
TVzorovaOblast GenerujOblast(const TZadaniOblasti& zadani, const TTeren& teren,
                             const QList<const TUzel*>& zapadniOkraj = {});

// The area 120 of the benchmarks: the sample areas' network, map objects and names on 400 by 250
// places (100,000), without media or stored routes.
TVzorovaOblast GenerujVelkouOblast();

// The area 130 of the opening benchmark and test: the same on 100 by 100 places (10,000).
TVzorovaOblast GenerujOblastDesetiTisicMist();

// The areas 110 and 111, 111 to the east: they share a column of places, joined by seams both
// ways, and each header links the other.
std::pair<TVzorovaOblast, TVzorovaOblast> GenerujVzoroveOblasti();
