/*
 * Cuts pasted text to its first line and tells from a line's prefix what it holds.
 */
#include "admin/Schranka.h"

QString PrvniRadek(const QString& text) {
  qsizetype konec = text.size();
  // The nearer break wins, whichever kind it is, and text without one is returned whole.
  for (const QChar zlom : {QChar(u'\r'), QChar(u'\n')}) {
    const qsizetype i = text.indexOf(zlom);
    if (i >= 0 && i < konec) konec = i;
  }
  return text.left(konec);
}

TDruhSchranky DruhRadku(const QString& radek) {
  if (radek.startsWith(QStringLiteral("UZEL|"))) return TDruhSchranky::Misto;
  if (radek.startsWith(QStringLiteral("HRANA|"))) return TDruhSchranky::Cesta;
  if (radek.startsWith(QStringLiteral("ENTITA|"))) return TDruhSchranky::Objekt;
  return TDruhSchranky::Nic;
}
