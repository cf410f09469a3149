#pragma once
// Applying a language file to one window: its caption, and the captions, hints, column captions
// and tab texts of its named components, from the section named after the window.

class QWidget;
class TIniSoubor;

// A missing key, or one with an empty value, leaves the text as it is. The main window's
// caption is the program's own and is never read. Labels with Tag -1 are left alone.
void PrelozOkno(const TIniSoubor& jazyk, QWidget* okno, bool hlavni);
