#pragma once
// The printed statistics page of a route.

#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;
class TTrasa;

// The title, then each row of the statistics list: its caption, and its value when the row has
// one (the first text after the caption). False, with the reason, when the printer took no
// document.
bool TiskniStatistiku(const TTrasa& trasa, QPrinter& tiskarna, const QList<QStringList>& radky,
                      QString& chyba);
