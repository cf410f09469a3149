#pragma once
// The media of a sample area: a small winter picture and a plain text in its media blob, both
// attached to one place.

#include <QString>

class TOblast;
class TUzel;

// False, with the reason in chyba and the area unchanged, when the picture cannot be encoded.
bool PridejMedia(TOblast& oblast, TUzel& misto, QString& chyba);
