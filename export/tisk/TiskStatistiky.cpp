/*
 * Prints the route's title and under it the statistics rows, captions at 10 % of the width and
 * values at 40 %.
 */
#include "export/tisk/TiskStatistiky.h"

#include "export/tisk/DokumentTisku.h"

bool TiskniStatistiku(const TTrasa& trasa, QPrinter& tiskarna, const QList<QStringList>& radky,
                      QString& chyba) {
  TDokumentTisku d(tiskarna, TitulekTisku(trasa));
  if (!d.Zacato(chyba)) return false;
  QFont pismo(QStringLiteral("Arial"), 12);
  pismo.setBold(true);
  d.Malir.setFont(pismo);
  d.TiskniText(10, 10, TitulekTisku(trasa));
  pismo.setPointSize(10);
  for (qsizetype i = 0; i < radky.size(); ++i) {
    // Row 0 stands at 15 % of the height, row 5 at 30 %.
    const double y = 15 + 3 * double(i);
    pismo.setBold(true);
    // The painter keeps its own copy of the font, so each change of pismo has to be set again.
    d.Malir.setFont(pismo);
    d.TiskniText(10, y, radky[i].value(0));
    if (radky[i].size() < 2) continue;
    pismo.setBold(false);
    d.Malir.setFont(pismo);
    d.TiskniText(40, y, radky[i][1]);
  }
  return true;
}
