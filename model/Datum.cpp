/*
 * Gives dates as Czech text, with the executable's modification time standing for the build date.
 */
#include "model/Datum.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>

QString NazevMesice(int mesic) {
  static const char* const nazvy[] = {"Leden",  "Únor",   "Březen",   "Duben",
                                      "Květen", "Červen", "Červenec", "Srpen",
                                      "Září",   "Říjen",  "Listopad", "Prosinec"};
  // Checked before indexing, as month 1 is element 0.
  if (mesic < 1 || mesic > 12) return QString();
  return QString::fromUtf8(nazvy[mesic - 1]);
}

QString DatumNaText(const QDate& datum) {
  return QStringLiteral("%1.%2.%3").arg(datum.day()).arg(datum.month()).arg(datum.year());
}

QString DatumVerze() {
  // applicationFilePath needs an application object; without one, the Linux link to the running
  // program is used instead.
  const QString program = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                       : QStringLiteral("/proc/self/exe");
  return DatumNaText(QFileInfo(program).lastModified().date());
}
