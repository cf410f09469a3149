#pragma once
// A route's itinerary and statistics shown in the two report lists of a window: the main
// window's route panel and the diary's.

class QTreeWidget;
class QTreeWidgetItem;
struct TIkonyMist;
struct TItinerar;

// Both lists are emptied first. Each row keeps its place, if any, for the lists' handlers, and
// each cell the index of its image, which names the image's file when the list is exported;
// the itinerary's cells take their column's alignment.
void NaplnItinerar(const TItinerar& itinerar, QTreeWidget* radky, const TIkonyMist& ikony,
                   QTreeWidget* statistika, const TIkonyMist& ikonyStatistiky);

// The index of the cell's image in its list's icons; -1 for none.
int ObrazekBunky(const QTreeWidgetItem* polozka, int sloupec);
