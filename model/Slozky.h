#pragma once
// The program's folders; each text ends with "/".

#include <QString>

// The folder of the executable, unless a test or the user pointed the program elsewhere.
QString SlozkaProgramu();
void NastavSlozkuProgramu(const QString& slozka);

QString SlozkaOblasti();  // area files and their side files
QString SlozkaTras();     // the areas' stored-routes files: the area folder again
QString SlozkaDeniku();   // diaries, service logs and item lists
QString SlozkaJazyku();   // language files
