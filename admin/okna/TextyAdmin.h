#pragma once
// The administration panel's message texts in the chosen language; a "#" stands for the name of
// the stored route that holds the deleted thing.

#include <QString>

struct TTextyAdmin {
  bool operator==(const TTextyAdmin&) const = default;

  QString OdstranitMisto =
      QString::fromUtf16(u"Přejete si skutečně odstranit místo a všechny cesty k němu?");
  QString OdstranitCestu = QString::fromUtf16(u"Přejete si skutečně odstranit cestu?");
  QString OdstranitObjekt = QString::fromUtf16(u"Přejete si skutečně odstranit objekt(y)?");
  QString OdstranitOblast =
      QString::fromUtf16(u"Přejete si skutečně odstranit propojení na mapu(y)?");
  QString OdstranMistoVarovani = QString::fromUtf16(
      u"Varování: přejete si pokračovat, přestože se odstraňované místo nachází v trase #");
  QString OdstranCestuVarovani = QString::fromUtf16(
      u"Varování: přejete si pokračovat, přestože se odstraňovaná cesta nachází v trase #");
  QString OdstranMistoVNoveTrase = QString::fromUtf16(
      u"Odstraňované místo se nachází v nové trase a nemůže být proto odstraněno.");
  QString OdstranCestuVNoveTrase = QString::fromUtf16(
      u"Odstraňovaná cesta se nachází v nové trase a nemůže být proto odstraněna.");
};
