#pragma once
// A route made in code for the page tests: its places by name, an empty name for an unnamed
// junction, joined by paths of 1.5 km each, and the rows of its two lists.

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <memory>
#include <vector>

#include "export/soubory/StrankaTrasy.h"
#include "export/soubory/TabulkaHtml.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/trasa/Trasa.h"
#include "route/IkonyMist.h"

class TMalaTrasa {
 public:
  explicit TMalaTrasa(const QStringList& nazvy) {
    for (qsizetype i = 0; i < nazvy.size(); ++i) {
      auto uzel = std::make_unique<TUzel>();
      uzel->Id = qint32(i + 1);
      uzel->Jmeno = nazvy[i];
      uzel->Vyska = 700 + 50 * double(i);
      if (i == 0) {
        Trasa.Zacni(uzel.get());
      } else {
        auto hrana = std::make_unique<THrana>();
        hrana->Id = qint32(i);
        hrana->NastavUzel(1, uzly_.back().get());
        hrana->NastavUzel(2, uzel.get());
        hrana->Delka = 1.5;
        Trasa.PridejHranu(hrana.get(), uzel.get());
        hrany_.push_back(std::move(hrana));
      }
      uzly_.push_back(std::move(uzel));
    }
  }

  TTrasa Trasa;

 private:
  std::vector<std::unique_ptr<TUzel>> uzly_;
  std::vector<std::unique_ptr<THrana>> hrany_;
};

// Icons 0 to 3, each a 4 x 4 square of its own colour with a transparent corner.
inline TIkonyMist CtyriIkony() {
  TIkonyMist ikony;
  ikony.Velikost = QSize(4, 4);
  const Qt::GlobalColor barvy[] = {Qt::red, Qt::green, Qt::blue, Qt::black};
  for (Qt::GlobalColor barva : barvy) {
    QImage obrazek(4, 4, QImage::Format_ARGB32);
    obrazek.fill(barva);
    obrazek.setPixel(0, 0, 0);
    ikony.Ikony += QPixmap::fromImage(obrazek);
  }
  return ikony;
}

// Images of a fixed size in one colour each, or none when asked so.
class TKresbaBarvou : public TKresbaStranky {
 public:
  QImage Profil(int podil) override {
    Podily += podil;
    return Kreslit ? Obrazek(200, 100, Qt::yellow) : QImage();
  }
  QImage Mapa(int podil) override {
    Podily += podil;
    return Kreslit ? Obrazek(300, 200, Qt::cyan) : QImage();
  }
  bool Kreslit = true;
  QList<int> Podily;

 private:
  static QImage Obrazek(int sirka, int vyska, Qt::GlobalColor barva) {
    QImage obrazek(sirka, vyska, QImage::Format_RGB32);
    obrazek.fill(barva);
    return obrazek;
  }
};
