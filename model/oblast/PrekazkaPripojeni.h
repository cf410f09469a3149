#pragma once
// What keeps a neighbouring area from being joined into the open one.

#include <QList>
#include <QString>

class TOblast;

// Empty when o can be joined into t, with spojene the areas joined into t so far: o is not
// joined already, both area ids have at most three digits, every id that the join moves into an
// area's range lies in 0 .. 99999, and the media offsets stay within 2 GB. Otherwise the message.
QString PrekazkaPripojeni(TOblast& t, TOblast& o, const QList<qint32>& spojene);
