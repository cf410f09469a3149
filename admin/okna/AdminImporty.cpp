// The administration panel's imports of places, seams and tourist-stamp points of sale.

#include <QLineEdit>
#include <QPushButton>

#include "admin/ImportMist.h"
#include "admin/ImportSvu.h"
#include "admin/ProdejniMista.h"
#include "admin/okna/Admin.h"
#include "admin/okna/AdminRadky.h"
#include "komponenty/Otevrioblast.h"
#include "komponenty/Progress.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

QString FiltrMist() {
  return T(
      u"OziExplorer Waypoint File (*.wpt)|*.wpt|GPS eXchange (*.gpx)|*.gpx|"
      u"Všechny soubory (*.*)|*.*");
}

QString FiltrZnamek() { return T(u"Soubor CSV (*.csv)|*.csv|Všechny soubory (*.*)|*.*"); }

}  // namespace

// Shows the tourist-stamp import, which the form lays out hidden.
void TFAdmin::FormCreate() {
  BCVTZ->setText(T(u"Import TZ"));
  BCVTZ->setVisible(true);
}

// Places from an OziExplorer waypoint file or a GPX file.
void TFAdmin::BImportUzluClick() {
  if (!Oblast || !VyberSoubor) return;
  const QString soubor = VyberSoubor(FiltrMist());
  if (soubor.isEmpty()) return;
  const TVysledekImportuMist v = ImportujMista(*Oblast, soubor, Nazvy);
  if (!v.Chyba.isEmpty()) FZprava.Zobraz(v.Chyba, TFZprava::IkonaVarovani, TFZprava::TlacitkaOK);
  if (!v.Precteno) return;
  for (const TRadekUzlu& r : v.Radky) LVUzly->addTopLevelItem(RadekMista(r, Ikony));
  SeradMista();
  OznacZmenu();
}

// The seams of a neighbouring area.
void TFAdmin::BImportSvuClick() {
  if (!Oblast || !Stat || !FOblast || !FOblast->VyberMapu(Stat->Hlavicky)) return;
  const QString kod = FOblast->KodOblasti;
  const TVysledekImportuSvu v = ImportujSvy(*Oblast, kod, Progress);
  if (!v.Provedeno) {
    Progress->Nastav(0);
    FZprava.Zobraz(v.Chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return;
  }
  FZprava.Zobraz(ZpravaImportuSvu(kod, Oblast->Id, v.Pocet), TFZprava::IkonaInfo,
                 TFZprava::TlacitkaOK);
  NaplnMista(EUzel->text(), Progress, 30);
  Progress->Nastav(0);
  OznacZmenu();
}

// Tourist-stamp points of sale from a ";"-separated table.
void TFAdmin::BCVTZClick() {
  if (!Oblast || !VyberSoubor) return;
  const QString soubor = VyberSoubor(FiltrZnamek());
  if (soubor.isEmpty()) return;
  // Only an import that added or renamed a place moves the area's revision.
  const quint64 revize = Oblast->RevizeSite();
  ImportujProdejniMista(soubor);
  Progress->Nastav(0);
  if (Oblast->RevizeSite() == revize) return;
  NaplnMista(EUzel->text(), Progress, 100);
  Progress->Nastav(0);
  OznacZmenu();
}

// The table's records as places of the open area.
void TFAdmin::ImportujProdejniMista(const QString& soubor) {
  if (!Oblast) return;
  const TVysledekProdejnichMist v = ::ImportujProdejniMista(*Oblast, soubor, Progress);
  if (!v.Precteno) FZprava.Zobraz(v.Chyba, TFZprava::IkonaVarovani, TFZprava::TlacitkaOK);
}
