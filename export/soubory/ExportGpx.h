#pragma once
// A route as a GPX 1.1 file for GPS devices and mapping tools.

#include <QString>
#include <array>

class TTrasa;

// Which route points the route section lists.
enum : qint32 {
  GpxVsechnyBody = 1,       // every shape point and every place
  GpxKrizovatky = 2,        // every place
  GpxPojmenovanaMista = 3,  // the named places, the first and the last place
};

// The sections in file order: waypoints, route, track; 1 writes a section.
using TSekceGpx = std::array<quint8, 3>;

// ".gpx" is appended unless the name ends with it. A mode below 1 acts as 2, above 3 as 3.
// Written whole or not at all: false with the reason naming the file.
bool ExportujGpx(const TTrasa& trasa, const QString& soubor, qint32 coExportovat,
                 const TSekceGpx& kamExportovat, QString& chyba);
