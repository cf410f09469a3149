/*
 * Writes a memo back only when its tidied text differs, so ordinary typing keeps its caret and
 * undo history.
 */
#include "admin/okna/PolePoznamky.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "admin/TextOblasti.h"

QString UpravPoznamku(QPlainTextEdit& pole) {
  const QString text = pole.toPlainText();
  const QString poznamka = PoznamkaOblasti(text);
  if (poznamka == text) return poznamka;
  const QSignalBlocker ticho(pole);
  pole.setPlainText(poznamka);
  pole.moveCursor(QTextCursor::End);
  return poznamka;
}
