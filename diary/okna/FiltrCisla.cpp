/*
 * Keeps line edits to digits and a single decimal point while the user types, turning a comma into
 * a point.
 */
#include "diary/okna/FiltrCisla.h"

#include <QKeyEvent>
#include <QLineEdit>

// The null character means refusal: with "1.5" in the field, another point or comma is dropped.
QChar ZnakCisla(QChar znak, const QString& text) {
  if (znak.unicode() < 32) return znak;
  if (znak == u',') znak = u'.';
  if (znak >= u'0' && znak <= u'9') return znak;
  if (znak == u'.' && !text.contains(u'.')) return znak;
  return QChar();
}

void TFiltrCisla::Sleduj(QLineEdit* edit) { edit->installEventFilter(this); }

bool TFiltrCisla::eventFilter(QObject* objekt, QEvent* udalost) {
  auto* edit = qobject_cast<QLineEdit*>(objekt);
  if (!edit || udalost->type() != QEvent::KeyPress) return false;
  const QString text = static_cast<QKeyEvent*>(udalost)->text();
  if (text.size() != 1 || text[0].unicode() < 32) return false;
  const QChar znak = ZnakCisla(text[0], edit->text());
  if (znak == text[0]) return false;
  // The edit never sees the original key, so a converted character is inserted here.
  if (!znak.isNull()) edit->insert(QString(znak));
  return true;
}
