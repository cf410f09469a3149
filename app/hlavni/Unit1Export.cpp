// The route exports to files: the route for GPS units as GPX, OziExplorer track or waypoints,
// its itinerary as a table, its profile or map as a picture or with its places as an XML
// document, and the administrator's waypoint file of all places of the area.

#include <QAction>
#include <QTreeWidget>

#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/nastaveni/ZobrazeniZNastaveni.h"
#include "export/okna/Export.h"
#include "export/okna/Exportgpx.h"
#include "export/okna/Exportobr.h"
#include "export/soubory/ExportCsv.h"
#include "export/soubory/ExportGpx.h"
#include "export/soubory/ExportPlt.h"
#include "komponenty/DialogUlozeni.h"
#include "komponenty/Komponenty.h"
#include "komponenty/PolozkyMist.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

enum : int { FiltrGpx = 1, FiltrPlt = 2, FiltrWpt = 3 };

// The itinerary list's rows with their places, and the path leaving each place on the route.
QList<TRadekTabulky> RadkyItinerare(const QTreeWidget* seznam, const TTrasa& trasa) {
  QList<TRadekTabulky> radky;
  QList<const TUzel*> mista;
  for (int i = 0; i < seznam->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* polozka = seznam->topLevelItem(i);
    TRadekTabulky radek;
    for (int k = 0; k < polozka->columnCount(); ++k) radek.Texty << polozka->text(k);
    radek.Uzel = UzelPolozky(polozka);
    mista << radek.Uzel;
    radky << radek;
  }
  const QList<const THrana*> cesty = CestyRadku(trasa, mista);
  for (qsizetype i = 0; i < radky.size(); ++i) radky[i].Hrana = cesty[i];
  return radky;
}

// The writers report what they could not write; only a written file is a success.
void Vysledek(bool zapsano, const QString& chyba, const QString& uspech) {
  if (!zapsano)
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
  else if (!uspech.isEmpty())
    FZprava.Zobraz(uspech, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
}

}  // namespace

void TForm1::PropojExport() {
  connect(MExportOzi, &QAction::triggered, this, &TForm1::MExportOziClick);
  connect(MExportCSV, &QAction::triggered, this, &TForm1::MExportCSVClick);
  connect(MExportOblastiDoWPT, &QAction::triggered, this, &TForm1::MExportOblastiDoWPTClick);
  connect(MExportObrazku, &QAction::triggered, this, &TForm1::MExportObrazkuClick);
  connect(MExportXml, &QAction::triggered, this, &TForm1::MExportXmlClick);
  VyberSouborExportu = [this](const QString& titulek, const QStringList& filtry) {
    // Made at the first export; it keeps its folder from one export to the next.
    // The writers add the chosen type's extension to any name not ending with it.
    if (!SD) {
      SD = new TDialogUlozeni(this, titulek, QString(), QString(), TDialogUlozeni::KdyzNeniNaKonci);
      SD->setObjectName(QStringLiteral("SD"));
    }
    SD->setWindowTitle(titulek);
    SD->setNameFilters(filtry);
    SD->selectFile(QString());
    const QString soubor = SD->Proved();
    if (soubor.isEmpty()) return TVolbaSouboru{};
    return TVolbaSouboru{soubor, int(filtry.indexOf(SD->selectedNameFilter())) + 1};
  };
}

void TForm1::MExportOziClick() {
  if (!Trasa) return;
  const TVolbaSouboru volba = VyberSouborExportu(
      QStringLiteral("Export trasy do GPS"),
      {QStringLiteral("GPS eXchange (*.gpx)"), QStringLiteral("Trasa OziExploreru (*.plt)"),
       QStringLiteral("Body OziExploreru (*.wpt)")});
  if (volba.Soubor.isEmpty()) return;
  QString chyba;
  bool zapsano = false;
  switch (volba.Filtr) {
    case FiltrPlt:
      zapsano = ExportujPlt(*Trasa, volba.Soubor, chyba);
      break;
    case FiltrWpt:
      // Every place of the route in travel order, one passed twice listed twice.
      zapsano = Trasa->Uzly->ExportWpt(volba.Soubor, chyba);
      break;
    case FiltrGpx:
    default:
      if (!FExportGPX || !FExportGPX->Proved()) return;
      zapsano = ExportujGpx(*Trasa, volba.Soubor, FExportGPX->CoExportovat,
                            FExportGPX->KamExportovat, chyba);
  }
  Vysledek(zapsano, chyba, Texty.ExportTrasyUspesny);
}

void TForm1::MExportCSVClick() {
  if (!Trasa) return;
  const TVolbaSouboru volba =
      VyberSouborExportu(QStringLiteral("Export trasy do CSV"), {T(u"CSV soubor (*.csv)")});
  if (volba.Soubor.isEmpty()) return;
  QStringList zahlavi;
  QList<bool> viditelne;
  for (int k = 0; k < LVItinerar->columnCount(); ++k) {
    zahlavi << LVItinerar->headerItem()->text(k);
    viditelne << (SirkaSloupce(LVItinerar, k) > 0);
  }
  QString chyba;
  const bool zapsano = ExportujTabulku(volba.Soubor, zahlavi, viditelne,
                                       RadkyItinerare(LVItinerar, *Trasa), NazvyKonstant, chyba);
  Vysledek(zapsano, chyba, Texty.ExportTrasyUspesny);
}

void TForm1::MExportOblastiDoWPTClick() {
  if (!Oblast) return;
  const TVolbaSouboru volba = VyberSouborExportu(T(u"Export všech míst do WPT"),
                                                 {QStringLiteral("Body OziExploreru (*.wpt)")});
  if (volba.Soubor.isEmpty()) return;
  QString chyba;
  Vysledek(Oblast->Uzly.ExportWpt(volba.Soubor, chyba), chyba, {});
}

void TForm1::MExportObrazkuClick() {
  if (!Trasa || !FNast || !FExportObr) return;
  FExportObr->Proved(Trasa, Oblast, Stat, &ILItinerar, ZobrazeniMapyExportu(*FNast, &PismoMapy),
                     ProfilObrazku(*FNast));
}

void TForm1::MExportXmlClick() {
  if (!Trasa || !FNast || !FExport) return;
  FExport->Proved(Trasa, Oblast, Stat, &ILItinerar, RadkyStatistiky(), NazvyKonstant,
                  TFExport::RezimXml, nullptr, ZobrazeniMapyExportu(*FNast, &PismoMapy),
                  ProfilObrazku(*FNast));
}
