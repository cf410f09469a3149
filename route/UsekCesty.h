#pragma once
// The leg that the user's choice among parallel paths gives, kept in the area's leg cache so
// that every later search of the same leg takes that path without asking again.

class THrana;
class TOblast;
class TTrasa;
class TUzel;

// The leg a, path, b appended to the area's leg cache, which owns it; null, with nothing
// cached, when a place or the path is missing.
TTrasa* UlozUsek(TOblast& oblast, TUzel* a, THrana* cesta, TUzel* b);
