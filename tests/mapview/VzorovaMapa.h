#pragma once
// The sample area 110 drawn whole into an image of 800 × 600 pixels, for tests that click on a
// real map: pixels near isolated places, pixels far from every place, and the distance and
// coordinate texts of pixels.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "mapview/Mapa.h"
#include "model/Souradnice.h"
#include "tests/model/OblastPomucky.h"

struct TVzorovaMapa {
  static constexpr qint32 Sirka = 800;
  static constexpr qint32 Vyska = 600;

  // False when the sample area is missing or unreadable.
  bool Nacti() {
    const QString data = QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../data")) + "/";
    if (!QFile::exists(data + "Oblasti/110.obl")) return false;
    NastavSlozkuProgramu(data);
    const bool soubor = oblast.NastavSoubor("110");
    const auto nacteni = oblast.Nacti(true, true, QString(), nullptr, 0);
    NastavSlozkuProgramu(QString());
    if (!soubor || !nacteni.Precteno) return false;
    mapa.Nastav(&oblast, nullptr, &obraz, nullptr, 0, 0, Sirka, Vyska, 10, 1, &prubeh, nullptr,
                nullptr);
    mapa.ZobrazCelouOblast();
    mapa.Vykresli(nullptr, nullptr, true, 0);
    return !mapa.Mista.empty();
  }

  // Zoomed in about the centre and drawn again.
  void Priblizit(qint32 krat) {
    for (qint32 i = 0; i < krat; ++i) mapa.Priblizit();
    mapa.Vykresli(nullptr, nullptr, true, 0);
  }

  // The largest distance in pixels along either axis from the pixel to a visible place other
  // than the one given.
  qint32 Odstup(QPoint p, const TUzel* krome = nullptr) const {
    qint32 nejblizsi = std::numeric_limits<qint32>::max();
    for (const TUzelMapy& m : mapa.Mista)
      if (m.Uzel != krome)
        nejblizsi = std::min(nejblizsi, std::max(std::abs(m.X - p.x()), std::abs(m.Y - p.y())));
    return nejblizsi;
  }
  // Visible places with no other visible place within the distance, inside the drawing's
  // margin of 30 pixels, in list order.
  std::vector<TUzelMapy> OsamelaMista(qint32 odstup) const {
    std::vector<TUzelMapy> mista;
    for (const TUzelMapy& m : mapa.Mista)
      if (m.X > 30 && m.Y > 30 && m.X < Sirka - 30 && m.Y < Vyska - 30 &&
          Odstup({m.X, m.Y}, m.Uzel) > odstup)
        mista.push_back(m);
    return mista;
  }
  // Pixels on a 10-pixel grid farther than the distance from every visible place.
  std::vector<QPoint> PrazdnaMista(qint32 odstup) const {
    std::vector<QPoint> body;
    for (qint32 y = 20; y < Vyska - 20; y += 10)
      for (qint32 x = 20; x < Sirka - 20; x += 10)
        if (Odstup({x, y}) > odstup) body.emplace_back(x, y);
    return body;
  }

  double Km(QPoint a, QPoint b) const {
    double d1, s1, d2, s2;
    mapa.PixelNaSouradnice(a.x(), a.y(), d1, s1);
    mapa.PixelNaSouradnice(b.x(), b.y(), d2, s2);
    return VzdalenostKm(d1, s1, d2, s2);
  }
  QString SirkaText(QPoint p) const {
    double delka, sirka;
    mapa.PixelNaSouradnice(p.x(), p.y(), delka, sirka);
    return SouradniceNaText(sirka, true);
  }
  QString DelkaText(QPoint p) const {
    double delka, sirka;
    mapa.PixelNaSouradnice(p.x(), p.y(), delka, sirka);
    return SouradniceNaText(delka, false);
  }

  TOblast oblast;
  QImage obraz{Sirka, Vyska, QImage::Format_RGB32};
  TZaznamPrubehu prubeh;
  TMapa mapa;
};
