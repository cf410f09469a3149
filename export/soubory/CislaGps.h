#pragma once
// The number texts of the GPS lists: elevations in whole metres, coordinates to 6 decimals,
// each rounded half away from zero and written in the shortest general form.

#include <QString>

// Empty for 0, which also stands for an elevation the file did not give.
QString TextVyskyGps(double metry);
QString TextSouradniceGps(double stupne);
