#pragma once
// A colour swatch of the settings dialog: shows one colour and reports a click, which opens the
// colour dialog for it.

#include <QFrame>

#include "model/Barva.h"

class TBarevnyPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TBarevnyPanel(const QString& jmeno, QWidget* parent = nullptr);

  TColor Barva() const { return barva_; }
  void NastavBarvu(TColor barva);

 signals:
  void Klik();

 protected:
  void mouseReleaseEvent(QMouseEvent* udalost) override;

 private:
  TColor barva_ = 0;
};
