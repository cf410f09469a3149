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

// The message box among the program's windows, named so that the language file's section
// "FZprava" is found; the captions it reads go to the message object, and every message is
// shown in a TZpravaOkno of its own.
class TFZpravaOkno : public QWidget {
 public:
  explicit TFZpravaOkno(TFZprava& zprava);
  TFZprava& Zprava;
};

extern TFZpravaOkno* FZpravaOkno;

// The answerer that the program installs into FZprava: shows the window modally.
int ZobrazOknoZpravy(const TDotaz& dotaz);
