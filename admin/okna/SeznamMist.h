#pragma once
// The end-place lists of the path editor: one item per place of the area that may end a path, in
// the area's order, each with the place's name, its kind's pictogram and the place as data.

#include <QIcon>
#include <QtGlobal>

class QComboBox;
class TUkazateleNaUzly;
class TUzel;
struct TIkonyMist;

// Brings the list in step with the places item by item, replacing only what differs, so that
// a large area's list is not rebuilt at every call; tourist stamps and geocaches are left out.
// The item of vybrany is selected, none when it is not listed. The cursor ends cleared.
void SrovnejMista(QComboBox* seznam, TUkazateleNaUzly& uzly, const TUzel* vybrany,
                  const TIkonyMist* ikony);
// The icon of the symbol list at the index; none without the list or a picture there.
QIcon IkonaSymbolu(const TIkonyMist* ikony, qint32 index);
// The place an item holds.
TUzel* MistoPolozky(const QComboBox* seznam, int i);
// Sets the item's name, pictogram and place.
void NastavPolozku(QComboBox* seznam, int i, TUzel* uzel, const TIkonyMist* ikony);
