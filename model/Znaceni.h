#pragma once
// The marking values of one family of a path (cycling, hiking or skiing), in order.

#include <QList>
#include <QString>

class THodnotaPole;

class TZnaceni : public QList<qint32> {
 public:
  // Replaces the values by those of a text such as "1;5;"; a value 0 is skipped. False at the
  // first piece that is no integer or lacks its ";", the values before it staying.
  bool ZTextu(const QString& text);
  // The same from a field of a file, its bytes converted as their text would be.
  bool ZTextu(const THodnotaPole& hodnota);
  // Each value followed by ";"; empty for an empty list.
  QString NaText() const;
  // A copy owned by the caller.
  TZnaceni* Kopie() const { return new TZnaceni(*this); }
};
