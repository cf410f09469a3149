#pragma once
// What the two hover bubbles share: a borderless window in the tooltip colours that stays on
// top and takes no focus, framed by a shape, its labels at fixed places.

#include <QWidget>

class QFrame;
class QLabel;

class TOknoBubliny : public QWidget {
 public:
  QFrame* Shape1;

 protected:
  TOknoBubliny(const QString& jmeno, QSize velikost, QWidget* parent);

  QLabel* Popisek(const QString& jmeno, const QString& text, QRect misto, bool tucny = false,
                  Qt::Alignment zarovnani = Qt::AlignLeft);
  // The window and its frame.
  void NastavVelikost(QSize velikost);
};
