#pragma once
// The picture and XML exports' texts in the chosen language: their success messages.

#include <QString>

struct TTextyExportObr {
  bool operator==(const TTextyExportObr&) const = default;

  QString ExportUspesny = QString::fromUtf16(u"Export do obrázku proběhl úpěšně.");
};

struct TTextyExport {
  bool operator==(const TTextyExport&) const = default;

  QString ExportUspesny = QString::fromUtf16(u"Export proběhl úpěšně.");
};
