#pragma once
// Windows-1250, the code page of the program's own files: bytes on disk, QString in memory.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Every byte has a character; the five bytes Windows-1250 leaves undefined
// decode to the C1 control characters of the same value, so all 256 round-trip.
QString ZCp1250(QByteArrayView bajty);

// A character without a Windows-1250 form is written as "?".
QByteArray DoCp1250(QStringView text);
void PridejCp1250(QByteArray& cil, QStringView text);
