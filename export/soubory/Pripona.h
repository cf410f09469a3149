#pragma once
// The extension an export gives its file.

#include <QString>
#include <QStringView>

// The name as chosen when its whole text ends with the extension in any case, else with the
// extension appended: "a.GPX" stays, "a.gpx.old" becomes "a.gpx.old.gpx".
QString SPriponou(const QString& soubor, QStringView pripona);
