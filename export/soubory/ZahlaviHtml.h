#pragma once
// The opening of every page of the web export: document type, head and the style sheet made
// from the dialog's fonts, sizes and colours.

#include <QString>

class TStrankaHtml;
struct TVolbyHtml;

// Ends with the closed head; the caller writes the body. The title is plain text.
void ZapisHlavicku(const TVolbyHtml& volby, const QString& titulek, TStrankaHtml& stranka);
// The closing paragraph naming the program and its site, plain or centred.
QString Paticka(bool naStred);
