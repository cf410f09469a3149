#pragma once
// Where an area's paths, map objects and places lie, in degrees, kept by a map view so that a
// draw passes over whatever lies outside its view without reading its points.

#include <QtGlobal>
#include <vector>

#include "mapview/BoxMapy.h"
#include "mapview/Mrizka.h"

class TEntita;
class THrana;
class TOblast;
class TUzel;

template <class T>
struct TZaznamIndexu {
  TBoxMapy Box;
  T* Prvek = nullptr;
};

// Holds the boxes in the area's list order: the paths drawn through at least two points (ends
// and shape), the map objects with at least one point and every place. The boxes stay right
// only while the area's revision stays (TOblast::RevizeSite): whoever changes where things lie
// or which things the area holds must change the revision, and the next Obnov reads it anew.
class TIndexMapy {
 public:
  // Reads the area again unless the last read was of this area at its present revision with
  // the same numbers of places, paths and map objects; a null area empties the index.
  void Obnov(TOblast* oblast);

  // In the area's list order.
  const std::vector<TZaznamIndexu<THrana>>& Cesty() const { return cesty_; }
  const std::vector<TZaznamIndexu<TEntita>>& Objekty() const { return objekty_; }
  const std::vector<TZaznamIndexu<TUzel>>& Mista() const { return mista_; }
  // The numbers of the paths and places that may meet the box, ascending, as TMrizka gives
  // them.
  std::vector<qint32> KandidatiCest(const TBoxMapy& box) const {
    return mrizkaCest_.Kandidati(box);
  }
  std::vector<qint32> KandidatiMist(const TBoxMapy& box) const {
    return mrizkaMist_.Kandidati(box);
  }

 private:
  const TOblast* oblast_ = nullptr;
  quint64 revize_ = 0;
  qint32 pocetMist_ = -1;
  qint32 pocetCest_ = -1;
  qint32 pocetObjektu_ = -1;
  std::vector<TZaznamIndexu<THrana>> cesty_;
  std::vector<TZaznamIndexu<TEntita>> objekty_;
  std::vector<TZaznamIndexu<TUzel>> mista_;
  TMrizka mrizkaCest_;
  TMrizka mrizkaMist_;
};
