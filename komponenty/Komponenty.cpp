/*
 * Helpers for widgets: an integer tag stored as a dynamic Qt property, report lists built on
 * QTreeWidget, column widths in which zero stands for hidden, and icons drawn from text.
 */
#include "komponenty/Komponenty.h"

#include <QFont>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

namespace {

const char* const VlastnostTag = "Tag";

}  // namespace

// An object that was never tagged gives 0, as an invalid QVariant converts to 0.
int Tag(const QObject* komponenta) { return komponenta->property(VlastnostTag).toInt(); }

void NastavTag(QObject* komponenta, int tag) { komponenta->setProperty(VlastnostTag, tag); }

QTreeWidget* SeznamSloupcu(const QString& jmeno, const QStringList& sloupce) {
  auto* seznam = Pojmenuj(new QTreeWidget, jmeno);
  seznam->setRootIsDecorated(false);
  seznam->setUniformRowHeights(true);
  seznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
  seznam->setSelectionBehavior(QAbstractItemView::SelectRows);
  if (sloupce.isEmpty()) {
    seznam->setColumnCount(1);
    seznam->setHeaderHidden(true);
  } else {
    seznam->setColumnCount(int(sloupce.size()));
    seznam->setHeaderLabels(sloupce);
  }
  // A stretched last section would take the spare width and not keep the width set for it.
  seznam->header()->setStretchLastSection(false);
  return seznam;
}

int SirkaSloupce(const QTreeWidget* seznam, int sloupec) {
  return seznam->isColumnHidden(sloupec) ? 0 : seznam->columnWidth(sloupec);
}

void NastavSirkuSloupce(QTreeWidget* seznam, int sloupec, int sirka) {
  seznam->setColumnHidden(sloupec, sirka <= 0);
  if (sirka > 0) seznam->setColumnWidth(sloupec, sirka);
}

QIcon IkonaZnaku(const QString& znak) {
  QPixmap obraz(20, 20);
  // A new pixmap has undefined content, so it is cleared before the text is drawn.
  obraz.fill(Qt::transparent);
  QPainter malir(&obraz);
  QFont pismo(QStringLiteral("Liberation Sans"));
  pismo.setPixelSize(znak.size() > 1 ? 11 : 16);
  pismo.setBold(true);
  malir.setFont(pismo);
  malir.setPen(QColor(30, 60, 120));
  malir.drawText(obraz.rect(), Qt::AlignCenter, znak);
  return QIcon(obraz);
}
