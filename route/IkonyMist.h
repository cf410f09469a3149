#pragma once
// The pictograms of place kinds: one icon per kind at the index equal to the kind.

#include <QList>
#include <QPixmap>
#include <QSize>

// All icons have one size; a null pixmap stands for a kind without an icon.
struct TIkonyMist {
  QSize Velikost;
  QList<QPixmap> Ikony;
};
