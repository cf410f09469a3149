#pragma once
// The overview of a country: its box drawn as a plain map with the frames of the selected area
// (black cross hatch) and of up to ten neighbours (yellow cross hatch).

#include <QImage>
#include <QRect>
#include <QWidget>

#include <array>
#include <optional>

#include "nazvy/Konstanty.h"

class TPrehledOblasti : public QWidget {
  Q_OBJECT

 public:
  static constexpr int PocetSousedu = 10;

  explicit TPrehledOblasti(QWidget* parent = nullptr);

  // Sets the projection from the country box to the widget's size; the country's picture, when
  // given, is drawn scaled beneath the frames.
  void NastavZemi(const THraniceZeme& hranice, const QImage* podklad = nullptr);
  void SkryjRamecky();
  // Frame 0 is the area's own, 1..PocetSousedu the neighbours'.
  void UmistiRamecek(int cislo, double zapad, double sever, double vychod, double jih);
  const std::optional<QRect>& Ramecek(int cislo) const { return ramecky_[cislo]; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  double meritkoX_ = 0, meritkoY_ = 0;
  double zapad_ = 0, sever_ = 0;
  const QImage* podklad_ = nullptr;
  std::array<std::optional<QRect>, PocetSousedu + 1> ramecky_;
};
