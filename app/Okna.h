#pragma once
// The program's forty windows: created once at start in a fixed order, the main window first,
// each reached through its global pointer, and destroyed together when the program ends.

#include <QList>
#include <QStringList>

#include "app/PrekladQt.h"

class QApplication;
class QWidget;

// argumenty as on the command line; the settings object reads its options as it is created.
void VytvorOkna(const QStringList& argumenty);
// The last created first; every global pointer becomes null.
void ZrusOkna();

// The program's entry: Qt's own texts in Czech from the folder of translations, the windows, the
// main window shown, the message loop until it closes. An exception that escapes is shown before
// the program ends. Returns 0.
int SpustProgram(QApplication& aplikace, const QString& slozkaPrekladu = SlozkaPrekladuQt());
