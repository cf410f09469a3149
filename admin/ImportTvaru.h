#pragma once
// The editors' imports from GPS files: a shape alone, or a path's shape, profile and length, and
// the places nearest to the ends of an imported shape.

#include <QString>
#include <QtGlobal>
#include <memory>

class TBody;
class THrana;
class TUkazateleNaUzly;
class TUzel;

// The points of a shape import, by the file's extension in any case: ".gps" the pairs of the GPS
// utility, ".gpx" the shape of the first track or route, any other the OziExplorer pairs; the
// first and the last point kept. They replace the points of body only when the file gives some;
// false otherwise, with the reason and body untouched.
bool NactiTvar(const QString& soubor, TBody& body, QString& chyba);

// The first track of a coordinate text file (".txt") or of a GPX file (".gpx") as a new path,
// its length times the factor, its shape and profile as the reader gives them. Null with the
// reason when the file gives none; null with no reason for another extension, which is not
// imported.
std::unique_ptr<THrana> NactiCestu(const QString& soubor, double faktor, QString& chyba);

// The nearest places to a shape's ends. Neither tourist stamps nor geocaches count; null where
// no place is found.
struct TKonceTvaru {
  TUzel* A = nullptr;
  TUzel* B = nullptr;
};
// Takes the first point off the shape and finds the place nearest to it, then the same for the
// last point, when the shape still has one.
TKonceTvaru OdeberKonceTvaru(TBody& tvar, TUkazateleNaUzly& uzly);
