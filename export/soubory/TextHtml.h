#pragma once
// Texts of the program's data made safe for a page: a name holding "<", "&" or a quote stays
// text and never becomes markup, and a file name holding "#", "?" or "%" stays one link.

#include <QString>
#include <QStringView>

// For element content: &, < and > as entities.
QString TextHtml(QStringView text);
// For a value between apostrophes: & and ' as entities.
QString AtributHtml(QStringView text);
// A relative link to a file as a path: "%", "#" and "?" percent-encoded, so the browser neither
// cuts it at a fragment or query nor decodes it to another name. Not yet escaped for an
// attribute.
QString OdkazSouboru(QStringView cesta);
// A value of the style sheet, a font family typed by the user: without the characters that
// would end the declaration, the rule or the style element.
QString HodnotaCss(QStringView text);
