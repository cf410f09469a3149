#pragma once
// The diary as a ";"-separated table for spreadsheets: Windows-1250, CR LF, every value followed
// by ";".

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A value holding ";", a double quote or a line break goes in double quotes with its quotes
// doubled, as spreadsheets read it; any other stays as written.
QString PoleTabulky(const QString& hodnota);
// The header line, then one line per row.
QByteArray TabulkaDeniku(const QStringList& hlavicka, const QList<QStringList>& radky);
