#pragma once
// A route's itinerary and statistics shown in the two report lists of a window: the main
// window's route panel and the diary's.

class QTreeWidget;
struct TIkonyMist;
struct TItinerar;

// Both lists are emptied first. Each row keeps its place, if any, for the lists' handlers.
void NaplnItinerar(const TItinerar& itinerar, QTreeWidget* radky, const TIkonyMist& ikony,
                   QTreeWidget* statistika, const TIkonyMist& ikonyStatistiky);
