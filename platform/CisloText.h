#pragma once
// Number texts of the program's own files, with "." as the decimal separator whatever the locale.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The shortest general form with up to 15 significant digits: fixed notation for magnitudes
// from 0.00001 with at most 15 digits before the separator, exponent notation ("1.5E-7") otherwise.
QString CisloNaText(double x);
// The same text in ASCII into a buffer of at least NejdelsiCislo bytes; returns its end.
constexpr int NejdelsiCislo = 32;
char* CisloDoBajtu(double x, char* text);

// Decimal text with "." only; false for anything that is not a finite number.
bool TextNaCislo(QStringView text, double& x);

// Decimal integer text within the 32-bit range; false otherwise.
bool TextNaCele(QStringView text, qint32& x);

// The same two conversions of a value as it lies in a Windows-1250 file, with the same results:
// the forms the program writes convert straight from the bytes, any other text as its decoded
// characters would.
bool BajtyNaCislo(QByteArrayView cp1250, double& x);
// The form the program writes for nearly every number, "-"? digits ("." digits)? with at most 19
// digits that make at most 2^53, which BajtyNaCislo converts the same; false for any other text,
// which it may still convert.
bool BajtyNaProsteCislo(QByteArrayView cp1250, double& x);
bool BajtyNaCele(QByteArrayView cp1250, qint32& x);
