/*
 * Builds named buttons without a parent, so the layout or widget they are put into has to take
 * ownership.
 */
#include "admin/okna/PrvkyEditoru.h"

#include <QPushButton>
#include <QToolButton>

#include "komponenty/Komponenty.h"

QPushButton* Tlacitko(const QString& jmeno, const QString& text) {
  return Pojmenuj(new QPushButton(text), jmeno);
}

QToolButton* Sipka(const QString& jmeno, const QString& znak, const QString& napoveda) {
  auto* tlacitko = Pojmenuj(new QToolButton, jmeno);
  tlacitko->setIcon(IkonaZnaku(znak));
  tlacitko->setToolTip(napoveda);
  return tlacitko;
}
