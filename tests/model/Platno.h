#pragma once
// A white image to draw on in tests, and readers of what the drawing left there.

#include <QImage>
#include <QPoint>
#include <QString>
#include <set>
#include <utility>

struct TPlatno {
  QImage obraz;

  TPlatno(int sirka, int vyska) : obraz(sirka, vyska, QImage::Format_RGB32) {
    obraz.fill(Qt::white);
  }

  bool Nakresleno(int x, int y) const { return obraz.pixel(x, y) != qRgb(255, 255, 255); }

  // '#' for a drawn pixel, '.' for one left white.
  QString Radek(int y) const {
    QString radek;
    for (int x = 0; x < obraz.width(); ++x) radek += Nakresleno(x, y) ? '#' : '.';
    return radek;
  }

  std::set<std::pair<int, int>> Nakreslene() const {
    std::set<std::pair<int, int>> body;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x)
        if (Nakresleno(x, y)) body.insert({x, y});
    return body;
  }
};
