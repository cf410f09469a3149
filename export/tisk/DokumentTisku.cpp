/*
 * Opens a print job and places text on its page by percentages. The constructor sets the title and
 * orientation before the painter begins, because beginning starts the job.
 */
#include "export/tisk/DokumentTisku.h"

#include <QPrinter>

#include "model/trasa/Trasa.h"
#include "nazvy/Konstanty.h"

QString TitulekTisku(const TTrasa& trasa) {
  return trasa.Jmeno.isEmpty() ? TitulekOkna() : TitulekOkna(trasa.Jmeno);
}

TDokumentTisku::TDokumentTisku(QPrinter& tiskarna, const QString& titulek) : Tiskarna(tiskarna) {
  Tiskarna.setDocName(titulek);
  Tiskarna.setPageOrientation(QPageLayout::Landscape);
  Malir.begin(&Tiskarna);
}

// The constructor cannot return a failure, so an inactive painter stands for it.
bool TDokumentTisku::Zacato(QString& chyba) const {
  if (Malir.isActive()) return true;
  chyba = QString::fromUtf8("Tiskárna \"%1\" nepřijala dokument.").arg(Tiskarna.printerName());
  return false;
}

int TDokumentTisku::Sirka() const { return Tiskarna.width(); }
int TDokumentTisku::Vyska() const { return Tiskarna.height(); }

// On a page 3000 pixels wide, x = 10 gives column 300. drawText expects the baseline, so the
// ascent is added to the top edge.
void TDokumentTisku::TiskniText(double x, double y, const QString& text) {
  const int sloupec = int(Sirka() * x * 0.01);
  const int radek = int(Vyska() * y * 0.01);
  Malir.drawText(sloupec, radek + Malir.fontMetrics().ascent(), text);
}
