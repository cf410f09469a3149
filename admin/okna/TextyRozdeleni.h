#pragma once
// The split-path dialog's messages in the chosen language.

#include <QString>

struct TTextyRozdeleni {
  bool operator==(const TTextyRozdeleni&) const = default;

  QString DelkaCesty = QString::fromUtf16(u"Překročena délka cesty");
  QString NezadanaDelka = QString::fromUtf16(u"Nezadána délka cesty");
};
