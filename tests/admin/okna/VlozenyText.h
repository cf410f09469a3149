#pragma once
// Test helper: what a user may paste into an edit field but never type, the bytes that frame
// the area file's fields and a line break among them.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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

// An editor's line edit and note memo pasted into and the editor confirmed; what the memo then
// showed.
template <class TOkno>
QString VlozAPotvrd(TOkno& okno, QLineEdit* pole) {
  Vloz(pole);
  Vloz(okno.MPoznamka);
  const QString poznamka = okno.MPoznamka->toPlainText();
  okno.BOK->click();
  return poznamka;
}
