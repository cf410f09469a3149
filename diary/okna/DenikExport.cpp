// The diary window's commands that take the diary elsewhere: the statistics chart and the table
// export, and the wiring of those and of the import and the web site.

#include <QAction>
#include <QFileDialog>
#include <QLocale>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "diary/okna/Denik.h"
#include "diary/okna/RadkySeznamu.h"
#include "diary/okna/Statistika.h"
#include "diary/soubory/HodnotyZaznamu.h"
#include "diary/soubory/TabulkaDeniku.h"
#include "export/soubory/Pripona.h"
#include "komponenty/DialogUlozeni.h"
#include "komponenty/Komponenty.h"
#include "model/ZapisSouboru.h"
#include "model/Zprava.h"

namespace {

QString VyberTabulku(QWidget* okno) {
  // The window asks before replacing the file, once the extension is added.
  return QFileDialog::getSaveFileName(okno, QString::fromUtf16(u"Export deníku do tabulky"),
                                      QString(), QStringLiteral("CSV soubor (*.csv)"), nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

// The values are column indexes of LVVylety and are compared with them in MExportCSVClick, so this
// order must follow the columns of the list: the date is column 0, the wind column 4.
enum TSloupecTabulky { Datum, Nazev, Popis, Pocasi, Vitr };

}  // namespace

// DialogTabulky is held as a function and not called directly, so the file question can be
// replaced without touching the export; an empty function counts as a cancelled dialog.
void TFDenik::PropojExporty() {
  DialogTabulky = [this] { return VyberTabulku(this); };
  connect(MStatistika, &QAction::triggered, this, &TFDenik::MStatistikaClick);
  connect(BStatistika, &QToolButton::clicked, this, &TFDenik::MStatistikaClick);
  connect(MExportCSV, &QAction::triggered, this, &TFDenik::MExportCSVClick);
  connect(MImport, &QAction::triggered, this, &TFDenik::MImportClick);
  connect(MExportHtml, &QAction::triggered, this, &TFDenik::MExportHtmlClick);
  connect(MExportOnLine, &QAction::triggered, this, &TFDenik::MExportOnLineClick);
}

void TFDenik::MStatistikaClick() {
  // A row selected less than a second ago still has its route load pending; stopping the timer
  // keeps that load from starting in the middle of the command.
  Timer->stop();
  if (FStatistika) FStatistika->Zobraz(denik_.get());
}

void TFDenik::MExportCSVClick() {
  Timer->stop();
  const QString zvoleny = DialogTabulky ? DialogTabulky() : QString();
  if (zvoleny.isEmpty()) return;
  // The extension comes before the question about replacing, so that the file asked about is the
  // very one written.
  const QString soubor = SPriponou(zvoleny, u".csv");
  if (!SmiNahraditSoubor(soubor)) return;
  QList<int> sloupce;
  QStringList hlavicka;
  // A column of zero width is hidden and left out. With widths 80, 0 and 120 the list becomes 0
  // and 2, and the heading and the rows both follow it, so they stay aligned.
  for (int i = 0; i < LVVylety->columnCount(); ++i)
    if (SirkaSloupce(LVVylety, i) > 0) {
      sloupce += i;
      hlavicka += QLocale().toUpper(LVVylety->headerItem()->text(i));
    }
  QList<QStringList> radky;
  // Rows are taken from the list and not from the diary, so the table keeps the sorting on the
  // screen.
  for (int r = 0; r < LVVylety->topLevelItemCount(); ++r) {
    const QTreeWidgetItem* radek = LVVylety->topLevelItem(r);
    const TVylet* v = DataRadku<TVylet>(radek);
    QStringList hodnoty;
    for (int s : sloupce) {
      // Date, weather and wind come from the trip itself. A weather or wind of 0 has no name to
      // look up and falls through to the text of the cell, as do the remaining columns.
      if (s == Datum && v)
        hodnoty += DenNaText(v->Datum);
      else if (s == Pocasi && v && v->Pocasi > 0)
        hodnoty += nazvy_.Nazev(TTabulkaNazvu::NazevPocasi, v->Pocasi);
      else if (s == Vitr && v && v->Vitr > 0)
        hodnoty += nazvy_.Nazev(TTabulkaNazvu::NazevVetru, v->Vitr);
      else
        hodnoty += radek->text(s);
    }
    radky += hodnoty;
  }
  QString chyba;
  if (!UlozCele(soubor, TabulkaDeniku(hlavicka, radky), chyba)) {
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return;
  }
  FZprava.Zobraz(Texty.ExportUspesny, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
}
