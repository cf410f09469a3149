#pragma once
// The areas a route file needs, as the file names them: a single-route file (".t") in the area
// list of its header, a bare route file in the three digits that end its name ("trasa.t110").

#include <QString>

struct TOblastiTrasy {
  bool Nalezeny = false;
  QString Seznam;  // "110", or "110;111" for joined areas
  QString Zprava;  // why there are none
};

// Taken only in the form of an area file base name, so that no name read from a route file
// builds a path outside the area folder.
TOblastiTrasy OblastiSouboruTrasy(const QString& soubor);
