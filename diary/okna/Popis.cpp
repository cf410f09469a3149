#include "diary/okna/Popis.h"

#include <QKeyEvent>
#include <QPushButton>

TPopis::TPopis(int nejvic, QPushButton* vychozi) : nejvic_(nejvic), vychozi_(vychozi) {
  setTabChangesFocus(true);
}

void TPopis::NastavText(const QString& text) {
  setPlainText(text);
  dany_ = text;
  zobrazeny_ = toPlainText();
}

QString TPopis::Text() const {
  const QString text = toPlainText();
  // The memo shows CR LF as one break: an untouched text would lose its CRs, or its LFs gain them.
  if (text == zobrazeny_) return dany_;
  return text.split(u'\n').join(QStringLiteral("\r\n"));
}

void TPopis::keyPressEvent(QKeyEvent* udalost) {
  const bool enter = udalost->key() == Qt::Key_Return || udalost->key() == Qt::Key_Enter;
  if (enter && !(udalost->modifiers() & Qt::ControlModifier)) {
    vychozi_->click();
    return;
  }
  if (enter) {
    insertPlainText(QStringLiteral("\n"));
    return;
  }
  const QString text = udalost->text();
  if (!text.isEmpty() && text[0].unicode() >= 32 && !textCursor().hasSelection() &&
      toPlainText().size() >= nejvic_)
    return;
  QPlainTextEdit::keyPressEvent(udalost);
}
