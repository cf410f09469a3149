#pragma once
// One route's web page with what it links to: the profile and map images, the GPX file and the
// icons of its itinerary and statistics tables.

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

#include "export/soubory/TabulkaHtml.h"

class TPrubeh;
class TTrasa;
struct TIkonyMist;
struct TTextyExportHtml;
struct TVolbyHtml;

// Draws a page's two images, each advancing the progress bar by its share. A null image was
// not drawn (a size too small) and is left out of the page.
class TKresbaStranky {
 public:
  virtual ~TKresbaStranky() = default;
  virtual QImage Profil(int podil) = 0;
  virtual QImage Mapa(int podil) = 0;
};

// Everything a page shows, borrowed for one export.
struct TObsahStranky {
  const TTrasa* Trasa = nullptr;
  const TVolbyHtml* Volby = nullptr;
  const TTextyExportHtml* Texty = nullptr;
  TSeznamHtml Itinerar;
  const TIkonyMist* IkonyItinerare = nullptr;
  TSeznamHtml Statistika;
  const TIkonyMist* IkonyStatistiky = nullptr;
  TKresbaStranky* Kresba = nullptr;
  // Writes the route's GPX file under the name given, with the choice kept by the GPX options;
  // false with the reason.
  std::function<bool(const QString& soubor, QString& chyba)> ZapisGpx;
  TPrubeh* Prubeh = nullptr;  // may be null
  bool Denik = false;         // a diary's route page
};

// The title is the page's title and main heading; the back link, when not empty, is linked at
// the top and the bottom, else the bottom link goes back in the browser's history. False with
// the reason in nezapsane when the page itself cannot be written; every other file not written
// is added to nezapsane too, and the page still links to it.
bool ExportujTrasu(const TObsahStranky& obsah, const QString& soubor, const QString& titulek,
                   const QString& zpet, QStringList& nezapsane);
