#pragma once
// One cell of a ";"-separated table: quoted, with its quotes doubled, only when it holds what
// would end the cell or the line.

#include <QString>

QString BunkaCsv(const QString& text);
