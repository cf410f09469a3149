#pragma once
// Pictures written as JPEG or Windows bitmap files.

#include <QImage>
#include <QString>

// JPEG at the quality given (1 to 100) or BMP, written whole or not at all: false with the
// reason naming the file.
bool UlozJpeg(const QImage& obraz, const QString& soubor, int kvalita, QString& chyba);
bool UlozBmp(const QImage& obraz, const QString& soubor, QString& chyba);
