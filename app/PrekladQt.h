#pragma once
// Qt's own texts in Czech: the file, colour and print dialogs and the standard buttons, from the
// translation installed with Qt.

#include <QString>

class QTranslator;

// The folder where Qt keeps the translations of its own texts.
QString SlozkaPrekladuQt();

// Qt's Czech texts from slozka loaded into preklad and installed in the application for as long
// as preklad lives; false, and Qt's English texts stay, when the folder has no such translation.
bool NactiPrekladQt(QTranslator& preklad, const QString& slozka = SlozkaPrekladuQt());
