#pragma once
// Test helper: what a user may paste into an edit field but never type, the bytes that frame
// the area file's fields and a line break among them.

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

inline const QString VlozenyText = QString::fromLatin1("Les\x01x\x02y\x03z\r\nkonec");
// As the area keeps it in a name or designation, and in a note.
inline const QString VlozenyNazev = QString::fromLatin1("Lesxyz\r\nkonec");
inline const QString VlozenaPoznamka = QStringLiteral("Lesxyz konec");

// Replaces the field's text through the clipboard, as Ctrl+V after selecting all does.
template <class TPole>
void Vloz(TPole* pole, const QString& text = VlozenyText) {
  QGuiApplication::clipboard()->setText(text);
  pole->selectAll();
  pole->paste();
}
