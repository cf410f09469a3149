#pragma once
// The built-in Czech names of map-object kinds and types, which the language file may replace.

#include <QStringList>

const QStringList& VychoziNazvyTypuEntity();      // the 2 kinds
const QStringList& VychoziNazvyPlosnychEntit();   // the 20 area types
const QStringList& VychoziNazvyLiniovychEntit();  // the 12 line types
