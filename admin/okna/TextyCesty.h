/*
 * Holds the path editor's warnings and questions as strings with Czech defaults, so a newly made
 * object is complete before any text is replaced.
 */
#pragma once
// The path editor's messages in the chosen language.

#include <QString>

struct TTextyCesta {
  bool operator==(const TTextyCesta&) const = default;

  QString IDExistuje = QString::fromUtf16(u"Cesta s uvedeným ID je již v databázi.");
  QString IDNevyplneno = QString::fromUtf16(u"Je nutno vyplnit kolonku ID.");
  QString NezvolenaMista = QString::fromUtf16(u"Cesta nemá zvolena krajní místa.");
  QString StejnaMista = QString::fromUtf16(u"Cesta nemá správě zvolena krajní místa.");
  QString ChybnaDelka = QString::fromUtf16(u"Cesta má nepřípustnou délku.");
  // The two literals join into one, so the space ending the first keeps the words apart.
  QString ChybnyProfil = QString::fromUtf16(
      u"Cesta má chybně zadaný výškový profil. Body profilu musí být zadány vzestupně a žádná ze "
      u"vzdáleností nesmí přesáhnout délku cesty.");
  QString OdstranitBod = QString::fromUtf16(u"Opravdu odstranit bod(y)?");
  // The "#" marks where the route's name belongs, so a replacement text needs it too.
  QString UpravCestuVarovani = QString::fromUtf16(
      u"Varování: byla změněna krajní místa cesty. Přejete si pokračovat, přestože se upravovaná "
      u"cesta nachází v trase #");
  QString MistoJeTZ =
      QString::fromUtf16(u"Turistická známka nemůže být použita jako krajní místo cesty.");
};
