#pragma once
// Test helper: writes a language file as the program's users keep them, Windows-1250 with CR LF.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "platform/Cp1250.h"

inline bool ZapisSouborJazyka(const QString& soubor, const QStringList& radky) {
  QDir().mkpath(QFileInfo(soubor).path());
  QFile f(soubor);
  return f.open(QIODevice::WriteOnly) &&
         f.write(DoCp1250(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) >= 0;
}
