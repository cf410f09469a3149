#include "app/PrekladQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString SlozkaPrekladuQt() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool NactiPrekladQt(QTranslator& preklad, const QString& slozka) {
  // The program speaks Czech whatever the system's language, and so do Qt's dialogs in it.
  if (!preklad.load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                    QStringLiteral("_"), slozka))
    return false;
  return QCoreApplication::installTranslator(&preklad);
}
