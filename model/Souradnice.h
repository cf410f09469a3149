#pragma once
// Coordinates: decimal degrees, degrees-minutes-seconds and the distance between two points.

#include <QString>

double StupneZDMS(qint32 stupne, double minuty, double vteriny, bool zaporne);
void DMSZeStupnu(double x, qint32& stupne, qint32& minuty, double& vteriny, bool& zaporne);
void DMZeStupnu(double x, qint32& stupne, double& minuty, bool& zaporne);

// 49.5 as a latitude is "49°30'0'' s.š."; the side is told by words, never by a sign.
QString SouradniceNaText(double x, bool sirka);

// A flat approximation in km, good for the short distances of one map area.
double VzdalenostKm(double lon1, double lat1, double lon2, double lat2);
