#pragma once
// The description memo of the diary's dialogs: at most a number of typed characters, and Enter
// clicks the dialog's default button instead of breaking the line; Ctrl+Enter breaks it.

#include <QPlainTextEdit>
#include <QString>

class QPushButton;

class TPopis : public QPlainTextEdit {
 public:
  TPopis(int nejvic, QPushButton* vychozi);

  // Shows a stored text, its line breaks of any kind as lines.
  void NastavText(const QString& text);
  // The text as given while the memo still shows it as it came, else the lines joined by CR LF.
  QString Text() const;

 protected:
  void keyPressEvent(QKeyEvent* udalost) override;

 private:
  int nejvic_;
  QPushButton* vychozi_;
  QString dany_;
  QString zobrazeny_;
};
