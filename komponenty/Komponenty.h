#pragma once
// What the windows' components share: their names, the Tag that keeps a text out of translation,
// the columns of report-style lists and small glyph icons for buttons without a picture.

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

#include "komponenty/Razeni.h"

class QTreeWidget;

// A text with Tag -1 is set by the program itself; the language file leaves it alone.
inline constexpr int TagBezPrekladu = -1;

int Tag(const QObject* komponenta);
void NastavTag(QObject* komponenta, int tag);

template <class T>
T* Pojmenuj(T* komponenta, const QString& jmeno) {
  komponenta->setObjectName(jmeno);
  return komponenta;
}

// A read-only report list with the given column captions; with no captions, one column whose
// header is hidden.
QTreeWidget* SeznamSloupcu(const QString& jmeno, const QStringList& sloupce);
// A hidden column reads as width 0, and width 0 or less hides it.
int SirkaSloupce(const QTreeWidget* seznam, int sloupec);
void NastavSirkuSloupce(QTreeWidget* seznam, int sloupec, int sirka);

// A button icon drawn from one or two characters.
QIcon IkonaZnaku(const QString& znak);
