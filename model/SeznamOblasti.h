#pragma once
// Area lists: the area file base names a route needs, each followed by ";" except that the last
// ";" may be missing ("110;111;" or "110;111").

#include <QString>
#include <QStringList>

// The names in order; empty pieces are passed over.
QStringList NazvySeznamuOblasti(const QString& seznam);
// True when every piece is an area id of digits and at least one is there, so that no name of
// the list can build a path outside the area folder.
bool JeSeznamOblasti(const QString& seznam);
// The list without its closing ";", as the area's file base name after joining reads.
QString BezKoncovehoStredniku(const QString& seznam);
