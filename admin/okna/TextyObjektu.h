#pragma once
// The map object editor's messages in the chosen language.

#include <QString>

struct TTextyObjekt {
  bool operator==(const TTextyObjekt&) const = default;

  QString IDExistuje = QString::fromUtf16(u"Objekt s uvedeným ID je již v databázi.");
  QString IDNevyplneno = QString::fromUtf16(u"Je nutno vyplnit kolonku ID.");
  QString OdstranitBod = QString::fromUtf16(u"Opravdu odstranit bod?");
};
