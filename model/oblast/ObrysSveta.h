#pragma once
// The territory outline "svet.map": decimal numbers, each ended by byte 3, alternately longitude
// and latitude of the outline's points in drawing order; bytes 0 and 1 may stand anywhere as
// fillers.

#include <QByteArrayView>

#include "model/Body.h"
#include "model/Polozky.h"

// Appends the points to the outline, longitude as x and latitude as y. A number that does not
// convert ends the reading: false, with the number and where it starts in chyba, the points
// before it staying. A longitude left without its latitude, at the end or before a broken
// number, adds no point.
bool CtiObrysSveta(QByteArrayView bajty, TBody& obrys, TChybaCteni& chyba);
