// The diary window as the web export's diary: its trip list in the order it shows, each trip's
// route loaded through the window, and the list's weather and wind pictures.

#include <QPainter>
#include <QTimer>
#include <QTreeWidget>

#include "diary/okna/Denik.h"
#include "diary/okna/RadkySeznamu.h"
#include "export/okna/ExportHtml.h"
#include "export/soubory/DenikExportu.h"
#include "model/kresba/BarvaQt.h"

namespace {

// Gives the web export the window's list by row number, so the pages follow the order on the
// screen. The numbers are valid only for the current sorting.
class TWebDeniku : public TDenikExportu {
 public:
  explicit TWebDeniku(TFDenik& okno) : okno_(okno) {}

  QString NazevDeniku() const override { return okno_.NazevDeniku; }
  // Column 0 is the date, sorted downwards. This changes the window's own sorting, which stays so
  // after the export, and moves the rows, so earlier row numbers no longer fit.
  void SeradOdNejnovejsiho() override {
    okno_.RazeniVyletu = {0, false};
    okno_.Serad();
  }
  int PocetVyletu() const override { return okno_.LVVylety->topLevelItemCount(); }
  TVyletExportu Vylet(int radek) const override {
    const TVylet& v = *Data(radek);
    return {v.Datum, v.Jmeno, v.Text, v.Pocasi, v.Vitr};
  }
  TTrasa* NactiTrasu(int radek, bool sOblastmi, TPrubeh* prubeh) override {
    // Loading also redraws the window's profile and, when both icon sets are present, refills its
    // itinerary and statistics lists, the same lists handed to the export below.
    okno_.NactiTrasuVyletu(Data(radek), false, sOblastmi, prubeh);
    return okno_.ZobrazenaTrasa;
  }
  TOblast* OblastTrasy() override { return okno_.OblastTrasy(); }
  QImage Obrazek(int cislo, TColor pozadi) const override {
    QImage obrazek(16, 16, QImage::Format_RGB32);
    // The format has no transparency, so the background must be painted first; a number outside
    // the list leaves a plain square of that colour.
    obrazek.fill(BarvaZTColor(pozadi));
    QPainter malir(&obrazek);
    if (cislo >= 0 && cislo < okno_.ILPocasiVetry.size())
      okno_.ILPocasiVetry[cislo].paint(&malir, obrazek.rect());
    return obrazek;
  }

 private:
  TVylet* Data(int radek) const { return DataRadku<TVylet>(okno_.LVVylety->topLevelItem(radek)); }

  TFDenik& okno_;
};

}  // namespace

void TFDenik::MExportHtmlClick() {
  Timer->stop();
  if (!FExportHtml) return;
  TNastaveniKresby kresba;
  kresba.Vrstvy = nastaveni_.Vrstvy;
  kresba.Barvy = nastaveni_.Barvy;
  kresba.Osy = nastaveni_.Osy;
  kresba.HodnotaMinY = nastaveni_.MinY;
  kresba.HodnotaMaxY = nastaveni_.MaxY;
  kresba.Mapa = nastaveni_.MapaExportu;
  kresba.Nepojmenovane = nastaveni_.Nepojmenovane;
  TWebDeniku web(*this);
  FExportHtml->Zobraz(nullptr, nullptr, stat_, LVItinerar, ikony_, LVStatistika, ikonyStatistiky_,
                      &web, kresba);
}
