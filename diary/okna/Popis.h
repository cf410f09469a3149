#pragma once
// The description memo of the diary's dialogs: at most a number of typed characters, and Enter
// clicks the dialog's default button instead of breaking the line; Ctrl+Enter breaks it.

#include <QPlainTextEdit>

class QPushButton;

class TPopis : public QPlainTextEdit {
 public:
  TPopis(int nejvic, QPushButton* vychozi);

 protected:
  void keyPressEvent(QKeyEvent* udalost) override;

 private:
  int nejvic_;
  QPushButton* vychozi_;
};
