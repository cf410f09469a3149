#pragma once
// The key filter of the number edits: digits and one decimal point, a comma typed as a point;
// no sign, no exponent. Control keys pass.

#include <QObject>

class QLineEdit;

// The character the edit takes for the typed one, or a null character when it is dropped.
QChar ZnakCisla(QChar znak, const QString& text);

class TFiltrCisla : public QObject {
 public:
  explicit TFiltrCisla(QObject* parent) : QObject(parent) {}
  void Sleduj(QLineEdit* edit);

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override;
};
