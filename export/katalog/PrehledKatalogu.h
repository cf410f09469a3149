#pragma once
// The overview maps of the catalogue: the frames of every area of one country on its overview
// picture, each labelled with the area's file base name.

#include <QImage>
#include <QString>

#include "nazvy/Konstanty.h"

class THlavicky;

inline constexpr QSize VelikostMapyCR(413, 236);
inline constexpr QSize VelikostMapySR(413, 197);
// Red 167, green 88, blue 31.
inline constexpr QRgb BarvaRamecku = qRgb(167, 88, 31);

// Every frame of the country's areas first, then every label, so that no frame crosses a
// label; the picture's size and the country's box give the scale.
void NakresliRamecky(QImage& obraz, const THlavicky& katalog, qint32 zeme,
                     const THraniceZeme& hranice);

// As a Windows bitmap, the folder made when missing; false with the reason naming the file.
bool UlozPrehled(const QImage& obraz, const QString& soubor, QString& chyba);
