#pragma once
// The upload's settings for a test: written to a file of its own, with the rights given, and
// named to the upload through the environment, every other setting variable cleared.

#include <QFile>
#include <QTemporaryDir>

#include "export/online/Pristup.h"

struct TSouborPristupu {
  QTemporaryDir Slozka;
  QString Cesta() const { return Slozka.filePath(QStringLiteral("online")); }
};

// The lines of the file for the settings, empty values left out.
QByteArray RadkyPristupu(const TPristupOnLine& p);

bool PouzijPristup(const TSouborPristupu& soubor, const TPristupOnLine& p,
                   QFile::Permissions prava = QFile::ReadOwner | QFile::WriteOwner);
