#pragma once
// Applying a language file to one window: its caption, and the captions, hints, column captions
// and tab texts of its named components, from the section named after the window; and writing
// them into a language template by the same rules.

class QWidget;
class TIniSoubor;

// A missing key, or one with an empty value, leaves the text as it is. The main window's
// caption is the program's own and is never read. Labels with Tag -1 are left alone.
void PrelozOkno(const TIniSoubor& jazyk, QWidget* okno, bool hlavni);

// The window's caption (not the main window's), its column captions and tab texts replace what
// the file holds; a named component's caption or hint of two characters or more, with Tag other
// than -1, is written only where the file lacks its key, so that a translation stays.
void ZapisOkno(TIniSoubor& jazyk, const QWidget* okno, bool hlavni);
