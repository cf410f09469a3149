#pragma once
// The window of the message box: a coloured icon panel, the word-wrapped text and up to three
// buttons, laid out around the text and centred on the main window.

#include <QDialog>

#include <array>

#include "model/Zprava.h"

class QLabel;
class QPushButton;

class TZpravaOkno : public QDialog {
  Q_OBJECT

 public:
  explicit TZpravaOkno(const TDotaz& dotaz, QWidget* parent = nullptr);

  // The pressed button's result, or the preset while none was pressed.
  int Vysledek() const { return vysledek_; }

 protected:
  void keyPressEvent(QKeyEvent* udalost) override;

 private:
  TDotaz dotaz_;
  int vysledek_;
  QLabel* panel_;
  QLabel* text_;
  std::array<QPushButton*, 3> tlacitka_;
  int pocet_;  // buttons shown

  void Rozloz();
};

// The answerer that the program installs into FZprava: shows the window modally.
int ZobrazOknoZpravy(const TDotaz& dotaz);
