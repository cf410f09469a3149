#pragma once
// The diary test files: their path and their bytes.

#include <QByteArray>
#include <QFile>
#include <QString>

inline QString SouborDeniku(const char* jmeno) {
  return QStringLiteral(TEST_DATA_DIR "/diary/") + QString::fromLatin1(jmeno);
}

inline QByteArray Bajty(const QString& soubor) {
  QFile f(soubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
