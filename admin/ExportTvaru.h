#pragma once
// The shape text file of a map object: its points one to a line, as the point-pair reader of the
// shape import takes them back.

#include <QByteArray>
#include <QString>

class TBody;

// The name with ".txt" added unless it ends so already, in any case.
QString SouborTvaru(const QString& nazev);
// "  latitude,  longitude," and CR LF for each point, both rounded to six decimals, halves away
// from zero, and written with exactly six.
QByteArray TextTvaru(const TBody& body);
// Written whole or not at all into SouborTvaru(nazev); false with the reason.
bool UlozTvar(const QString& nazev, const TBody& body, QString& chyba);
