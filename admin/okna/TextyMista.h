#pragma once
// The message texts and captions of the place editor, the point dialog and the media library in
// the chosen language; a "#" stands for the value put in when the message is shown.

#include <QString>

struct TTextyMisto {
  bool operator==(const TTextyMisto&) const = default;

  QString IDExistuje = QString::fromUtf16(u"Místo s uvedeným ID je již v databázi.");
  QString IDNevyplneno = QString::fromUtf16(u"Je nutno vyplnit kolonku ID.");
  QString ChybnaVyska = QString::fromUtf16(
      u"Místo má nepřípustnou nadmořskou výšku. Zadajte ji v rozsahu od -1000 do 10000 m n.m.");
  QString ChybnaSirka = QString::fromUtf16(
      u"Místo má nepřípustnou zeměpisnou šířku. Zadajte ji v rozsahu od -90° do 90°.");
  QString ChybnaDelka = QString::fromUtf16(
      u"Místo má nepřípustnou zeměpisnou délku. Zadajte ji v rozsahu od -180° do 180°.");
  QString ChybnyNazev = QString::fromUtf16(
      u"Místo má nepřípustný název. Zadajte jej bez počátečních a koncových mezer.");
  QString ChybnyDruh =
      QString::fromUtf16(u"Místa tohoto druhu není možno do mapy 'ručně' přidávat.");
};

// The media library's questions before it removes an item or replaces one by a file.
struct TTextyMedia {
  bool operator==(const TTextyMedia&) const = default;

  QString OdstranitMedium = QString::fromUtf16(u"Přejete si skutečně odstranit toto médium?");
  QString NahraditMedium = QString::fromUtf16(u"Přejete si nahradit médium #?");
};

// The point dialog's captions when it edits or adds a profile or shape point, and the captions
// of its two value fields in either use.
struct TTextyProfilTvar {
  bool operator==(const TTextyProfilTvar&) const = default;

  QString UpravaBoduProfilu = QString::fromUtf16(u"Úprava bodu profilu cesty");
  QString NovyBodProfilu = QString::fromUtf16(u"Nový bod profilu cesty");
  QString Vzdalenost = QString::fromUtf16(u"Vzdálenost (X)");
  QString Vyska = QString::fromUtf16(u"Nadmořská výška (Y)");
  QString UpravaBoduTvaru = QString::fromUtf16(u"Úprava bodu tvaru cesty");
  QString NovyBodTvaru = QString::fromUtf16(u"Nový bod tvaru cesty");
  QString Sirka = QString::fromUtf16(u"Zeměpisná šířka (Y)");
  QString Delka = QString::fromUtf16(u"Zeměpisná délka (X)");
};
