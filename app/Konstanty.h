#pragma once
// The edition and version shown in the window title.

#include <QString>

inline const QString NazevEdice = QStringLiteral("Lyzotrak");
inline const QString Verze = QStringLiteral("2.14");
