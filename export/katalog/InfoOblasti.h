#pragma once
// The include file of the catalogue's web page: the count of areas, then thirteen PHP
// assignments per area, the areas in the order of the area chooser's three tabs.

#include <QList>
#include <QString>

#include <array>

class THlavicky;
class THlavickaOblasti;

// The chooser's lists "Česko", "Slovensko" and "Další", each in name order, as it fills them.
using TSeznamyVolby = std::array<QList<const THlavickaOblasti*>, 3>;
TSeznamyVolby SeznamyVolby(const THlavicky& katalog);

// The text as a PHP double-quoted literal: a backslash before every backslash, double quote and
// dollar sign.
QString RetezecPhp(const QString& text);

// Every area but the first of "Další", when that list has one; the count is that of the areas
// written. The date of an area is that of its file in slozkaOblasti ("d.M.yyyy", empty when the
// file is gone). False with the reason naming the file.
bool ZapisInfoOblasti(const TSeznamyVolby& seznamy, const QString& slozkaOblasti,
                      const QString& soubor, QString& chyba);
