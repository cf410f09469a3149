/*
 * Builds the folder paths anew at each call from one program folder: the one set by
 * NastavSlozkuProgramu, or the executable's while that text is empty. Paths handed out earlier
 * don't follow a later change.
 */
#include "model/Slozky.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString& Nastavena() {
  static QString slozka;
  return slozka;
}

// applicationDirPath needs the application object; without one, the process's own link under /proc
// is resolved.
QString SlozkaSpustitelnehoSouboru() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString SLomitkem(QString slozka) {
  if (!slozka.endsWith(QLatin1Char('/'))) slozka += QLatin1Char('/');
  return slozka;
}

}  // namespace

QString SlozkaProgramu() {
  return SLomitkem(Nastavena().isEmpty() ? SlozkaSpustitelnehoSouboru() : Nastavena());
}

void NastavSlozkuProgramu(const QString& slozka) { Nastavena() = slozka; }

QString SlozkaOblasti() { return SlozkaProgramu() + QStringLiteral("Oblasti/"); }
QString SlozkaTras() { return SlozkaOblasti(); }
QString SlozkaDeniku() { return SlozkaProgramu() + QStringLiteral("Deniky/"); }
QString SlozkaJazyku() { return SlozkaProgramu() + QStringLiteral("Jazyky/"); }
