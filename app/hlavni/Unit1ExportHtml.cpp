// The current route exported as a web page, drawn as the settings say and with the GPX choice
// the GPX options keep.

#include "app/hlavni/NastaveniMapy.h"
#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/okna/ZastupciExport.h"
#include "export/okna/ExportHtml.h"

void TForm1::MExportHtmlClick() {
  if (!Trasa || !FExportHtml || !FNast) return;
  FExportHtml->VolbaGpx = [] {
    return FExportGPX ? TVolbaGpx{FExportGPX->CoExportovat, FExportGPX->KamExportovat}
                      : TVolbaGpx();
  };
  FExportHtml->Zobraz(Trasa, Oblast, Stat, LVItinerar, &ILItinerar, LVStatistika, &ILStatistika,
                      nullptr, NastaveniKresby(*FNast, &PismoMapy));
}
