#pragma once
// The form library's canvas pen in Qt: one pixel wide up to width 1, wider with round ends and
// joins.

#include <QColor>
#include <QPen>

QPen PeroGdi(const QColor& barva, qint32 sirka);
