#pragma once
// Numbers of the XML documents the program writes.

#include <QString>

// The program's shortest form with up to 15 significant digits, always in fixed notation, as
// xsd:decimal takes it: 1.5E-7 is "0.00000015", 1E20 is "100000000000000000000".
QString CisloDoXml(double x);
