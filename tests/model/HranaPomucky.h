/*
 * Gives the path tests one richly filled path, and the record bytes through which two paths can be
 * compared.
 */
#pragma once
// Paths filled for the path tests, and their records.

#include <QByteArray>
#include <initializer_list>
#include <utility>

#include "model/Hrana.h"

inline void PridejBody(TBody& body, std::initializer_list<std::pair<double, double>> body_) {
  for (const auto& [x, y] : body_) body.Pridej(new TBod{x, y, false});
}

// Lists and points are appended, so h must be newly made; a second call would double them. The
// ends get their numbers here but no places, which a test attaches itself when it needs them.
inline void VyplnVse(THrana& h) {
  h.Id = 42;
  h.IdUzluA = 7;
  h.IdUzluB = 8;
  h.Delka = 2.35;
  h.NastavZnaceni(RodinaCyklo, 2);
  h.NastavZnaceni(RodinaPesi, 1);
  h.NastavZnaceni(RodinaLyze, 6);
  h.Druh = CestaTycoveZnaceni;
  h.Poznamka = QString::fromUtf8("poznámka");
  h.Text13 = "t13";
  h.Oznaceni = "E3";
  h.Text16 = "t16";
  h.Text18 = "t18";
  h.SeznamZnaceni(RodinaPesi)->append({1, 5});
  h.SeznamZnaceni(RodinaCyklo)->append(2);
  h.SeznamZnaceni(RodinaLyze)->append({6, 9});
  PridejBody(*h.Profil, {{0, 500}, {1.2, 520.5}});
  h.TypCesty = 4;
  PridejBody(*h.Tvar, {{15.1, 49.2}, {15.15, 49.25}});
  h.Text = QString::fromUtf8("Cesta\r\nlesem");
}

inline QByteArray Zaznam(const THrana& h, quint8 ridici = KonecZaznamu) {
  QByteArray bajty;
  h.Uloz(bajty, ridici);
  return bajty;
}
