#pragma once
// The generators' text files: Windows-1250, every line ended by CR LF, written whole or not at
// all, the folder made when missing.

#include <QString>
#include <QStringList>

// The folder that is to hold the file, made when missing.
void PripravSlozku(const QString& soubor);

// False with the reason naming the file.
bool ZapisRadky(const QString& soubor, const QStringList& radky, QString& chyba);
// The lines after what the file already holds; a missing file is begun.
bool PripojRadky(const QString& soubor, const QStringList& radky, QString& chyba);
