#pragma once
// Items of the lists whose rows stand for places (the place list, the key places, the route
// lists): the place a row holds and the swap of two rows.

#include <QIcon>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class TUzel;
struct TIkonyMist;

// Null for a row without a place.
TUzel* UzelPolozky(const QTreeWidgetItem* polozka);
void NastavUzelPolozky(QTreeWidgetItem* polozka, TUzel* uzel);
// Deletes every row of the list that holds the place; the pointer is only compared, so a
// deleted place still finds its rows.
void OdeberPolozkyMista(QTreeWidget* seznam, const TUzel* uzel);
// The icon at the index; none for an index without a picture.
QIcon IkonaSeznamu(const TIkonyMist& ikony, int index);
// A key-place row: the place's display name, the pictogram of its kind, the place.
QTreeWidgetItem* PolozkaMista(const TIkonyMist& ikony, TUzel* uzel);
// The two rows exchange their places, captions, icons and selection.
void ProhodPolozky(QTreeWidgetItem* a, QTreeWidgetItem* b);
