#pragma once
// A colour as the pages' style sheets write it.

#include <QString>

#include "model/Barva.h"

// Six upper-case hexadecimal digits, red, green, blue, without "#"; the top byte is ignored.
QString BarvaNaHtml(TColor barva);
