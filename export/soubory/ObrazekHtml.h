#pragma once
// The images of the web export saved in the chosen format: JPEG at the chosen quality or BMP.

#include <QString>

class QImage;
struct TVolbyHtml;

// Without prepsat an existing file is kept, which counts as saved. The file is replaced whole
// or not at all; false with the reason.
bool UlozObrazek(const QString& soubor, const QImage& obrazek, bool prepsat,
                 const TVolbyHtml& volby, QString& chyba);
