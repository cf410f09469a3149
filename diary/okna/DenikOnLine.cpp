// The diary window's on-line upload: every trip of its list, in the order shown, each with the
// route the window loads for it.

#include <QTimer>
#include <QTreeWidget>

#include "diary/okna/Denik.h"
#include "diary/okna/RadkySeznamu.h"
#include "diary/okna/VyletOnLine.h"
#include "diary/soubory/HodnotyZaznamu.h"
#include "diary/soubory/Vylet.h"
#include "export/okna/Export.h"
#include "export/online/DenikOnLine.h"

// Turns a trip into the plain record the upload takes. The date has a fixed pattern, independent
// of the locale: 5 March 2024 gives 2024-03-05. The times go through CasNaText, while distances,
// speeds and heart rates stay numbers.
TVyletOnLine RadekVyletuOnLine(const TVylet& v) {
  TVyletOnLine r;
  r.Nazev = v.Jmeno;
  r.Datum = v.Datum.toString(QStringLiteral("yyyy-MM-dd"));
  r.CasOdjezdu = CasNaText(v.Od);
  r.CasPrijezdu = CasNaText(v.Do);
  r.Stp = CasNaText(v.CistyCas);
  r.Trp = v.Delka;
  r.Avs = v.PrumernaRychlost;
  r.Max = v.MaxRychlost;
  r.Nahoru = v.Nastoupano;
  r.Dolu = v.Sjeto;
  r.TepPrumerny = v.PrumernyTep;
  r.TepMaximalni = v.MaxTep;
  r.Kadence = v.Kadence;
  r.Energie = v.Energie;
  r.Pocasi = v.Pocasi;
  r.Vitr = v.Vitr;
  r.Kolo = v.Kolo;
  r.Popis = v.Text;
  return r;
}

namespace {

// Lets the upload read the window's list through row numbers. A number is the current position in
// LVVylety, so it holds only until the list is sorted or changed.
class TDenikOkna : public TDenikOnLine {
 public:
  explicit TDenikOkna(TFDenik& okno) : okno_(okno) {}

  int PocetVyletu() const override { return okno_.LVVylety->topLevelItemCount(); }
  TVyletOnLine Vylet(int radek) const override { return RadekVyletuOnLine(*Data(radek)); }
  TTrasa* NactiTrasu(int radek, TPrubeh* prubeh) override {
    // Messages are off, so a trip without a route gives null silently. The route belongs to the
    // window and lasts only until the next load.
    okno_.NactiTrasuVyletu(Data(radek), false, true, prubeh);
    return okno_.ZobrazenaTrasa;
  }
  TOblast* OblastTrasy() override { return okno_.OblastTrasy(); }

 private:
  TVylet* Data(int radek) const { return DataRadku<TVylet>(okno_.LVVylety->topLevelItem(radek)); }

  TFDenik& okno_;
};

}  // namespace

void TFDenik::MExportOnLineClick() {
  Timer->stop();
  if (!FExport) return;
  TNastaveniProfilu profil;
  profil.Vrstvy = nastaveni_.Vrstvy;
  profil.Barvy = nastaveni_.Barvy;
  profil.Osy = nastaveni_.Osy;
  // Only this copy gets automatic axes; the scale used in the window stays as it was.
  profil.Osy.AutoX = profil.Osy.AutoY = true;
  profil.MinY = nastaveni_.MinY;
  profil.MaxY = nastaveni_.MaxY;
  // The adapter lives on the stack and serves only while Proved runs.
  TDenikOkna denik(*this);
  FExport->Proved(nullptr, nullptr, stat_, ikony_, {}, nazvy_, TFExport::RezimDenik, &denik,
                  nastaveni_.MapaExportu, profil);
}
