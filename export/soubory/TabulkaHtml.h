#pragma once
// A report list written as a table of a page, its icons saved as image files beside the pages.

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class TStrankaHtml;
struct TIkonyMist;
struct TVolbyHtml;

struct TSloupecHtml {
  QString Titulek;
  Qt::Alignment Zarovnani = Qt::AlignLeft;
};

// The caption first, then the sub-items; one image index per text, -1 for none.
struct TRadekHtml {
  QStringList Texty;
  QList<int> Obrazky;
};

// A list's rows as the window shows them; its name also names its icon files ("LVItinerar12").
struct TSeznamHtml {
  QString Jmeno;
  QList<TSloupecHtml> Sloupce;
  QList<TRadekHtml> Radky;
};

// Where a table's icons go: the folder on disk, its name as the page links it, and whether the
// page lies one folder below it (a diary's route page).
struct TSlozkaIkon {
  QString Cesta;  // ends with "/"
  QString Nazev;
  bool OUroven = false;
};

// The itinerary shows only the columns the dialog switches on; other lists show all. An icon
// file already in the folder is kept. Each file that could not be written is added to
// nezapsane with its reason; the table links to it all the same.
void ExportujTabulku(const TSeznamHtml& seznam, const TIkonyMist& ikony, const TVolbyHtml& volby,
                     const TSlozkaIkon& slozka, TStrankaHtml& stranka, QStringList& nezapsane);
