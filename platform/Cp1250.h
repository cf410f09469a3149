#pragma once
// Windows-1250, the code page of the program's own files: bytes on disk, QString in memory.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Every byte has a character; the five bytes Windows-1250 leaves undefined
// decode to the C1 control characters of the same value, so all 256 round-trip.
QString ZCp1250(QByteArrayView bajty);
// The same into a text whose buffer is reused when nothing else shares it: a reader decoding
// millions of values one after another allocates only for the values it keeps.
void ZCp1250(QByteArrayView bajty, QString& cil);

// A character without a Windows-1250 form is written as "?".
QByteArray DoCp1250(QStringView text);
void PridejCp1250(QByteArray& cil, QStringView text);
// The text as Windows-1250 holds it, a character without a form there as "?".
QString VCp1250(QStringView text);
