// The current route exported as a web page, drawn as the settings say.

#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/nastaveni/ZobrazeniZNastaveni.h"
#include "export/okna/ExportHtml.h"

// Does nothing without a route, the export window or the settings. The drawing set-up is built
// anew from the settings at each call, so a setting changed since the last export takes effect in
// the next one.
void TForm1::MExportHtmlClick() {
  if (!Trasa || !FExportHtml || !FNast) return;
  TNastaveniKresby kresba;
  kresba.Vrstvy = VrstvyProfilu(*FNast, false);
  kresba.Barvy = BarvyProfilu(*FNast);
  kresba.Osy = OsyProfilu(*FNast);
  kresba.HodnotaMinY = FNast->ProfilHodnotaMinY;
  kresba.HodnotaMaxY = FNast->ProfilHodnotaMaxY;
  kresba.Mapa = ZobrazeniMapyExportu(*FNast, &PismoMapy);
  kresba.Nepojmenovane = FNast->ItinerarNepojmenovane;
  FExportHtml->Zobraz(Trasa, Oblast, Stat, LVItinerar, &ILItinerar, LVStatistika, &ILStatistika,
                      nullptr, kresba);
}
