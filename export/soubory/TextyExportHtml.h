#pragma once
// The web-page export's own texts in the chosen language: its success and failure messages and
// the headings of a route page's sections.

#include <QString>

struct TTextyExportHtml {
  bool operator==(const TTextyExportHtml&) const = default;

  QString ExportUspesny = QString::fromUtf16(u"Export do HTML proběhl úpěšně.");
  QString Mapa = QStringLiteral("Mapa");
  QString Itinerar = QString::fromUtf16(u"Itinerář");
  QString Statistika = QStringLiteral("Statistika");
  QString VyskovyProfil = QString::fromUtf16(u"Výškový profil");
  QString Gpx1 = QStringLiteral("Soubor GPX");
  QString Gpx2 = QString::fromUtf16(u"Soubor s popisem trasy ve formátu GPX můžete stáhnout");
  // The files that could not be written follow, one per line.
  QString Nezapsano = QString::fromUtf16(u"Tyto soubory se nepodařilo zapsat:");
};
