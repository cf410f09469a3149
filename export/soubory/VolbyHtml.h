#pragma once
// What the web-page export dialog lets the user choose, as the page writers read it: the
// sections, image sizes and format, folder naming, fonts, colours and the itinerary columns.
// The values are those of a first start.

#include <QList>
#include <QString>
#include <array>

#include "model/Barva.h"

struct TVolbyHtml {
  // The sections of a route page.
  bool Trasa = true;
  bool Profil = true;
  bool Itinerar = true;
  bool Gpx = true;
  bool Mapa = true;
  bool Statistika = true;
  bool NazevTrasy = true;  // the main heading
  bool NazvyCasti = true;  // the section headings

  qint32 SirkaProfilu = 750;
  qint32 VyskaProfilu = 250;
  qint32 SirkaMapy = 750;
  qint32 VyskaMapy = 500;

  bool Jpeg = true;      // else BMP
  qint32 Komprese = 80;  // JPEG quality, 1 to 100
  // A route page's images go into a folder named like the page, else into Adresar.
  bool StejnyNazev = false;
  QString Adresar = QStringLiteral("Obrazky");

  // Main heading, section headings, paragraphs and tables, the diary's trip lines.
  std::array<qint32, 4> Velikost = {16, 12, 8, 10};
  std::array<QString, 4> Font = {QStringLiteral("verdana"), QStringLiteral("verdana"),
                                 QStringLiteral("arial"), QStringLiteral("verdana")};
  std::array<TColor, 4> Barva = {0, 0, 0, 0};

  TColor BarvaPlochy = BarvaRGB(188, 235, 248);
  TColor BarvaOhraniceni = 0;
  TColor BarvaPozadi = BarvaRGB(6, 102, 130);
  TColor BarvaTabulek = BarvaRGB(241, 252, 255);
  TColor BarvaHlavicek = BarvaRGB(76, 203, 232);
  TColor Odkazy = BarvaRGB(6, 102, 130);
  TColor OdkazyVysvicene = 0;
  TColor OdkazyNavstivene = BarvaRGB(6, 102, 130);

  bool PevnaSirka = true;
  qint32 SirkaPlochy = 770;
  bool CentrovatPlochu = true;
  bool CentrovatObsah = true;

  // One switch per itinerary column; a column beyond the list is hidden.
  QList<bool> SloupceItinerare = {true,  true, true, false, false, false, false,
                                  false, true, true, true,  true,  true};

  QString PriponaObrazku() const { return Jpeg ? QStringLiteral(".jpg") : QStringLiteral(".bmp"); }
};
