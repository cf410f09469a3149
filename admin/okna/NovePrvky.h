#pragma once
// A new place, path or map object in its editor, for the administration panel and the main
// window alike: the editor works on it inside the open area, which keeps it only when confirmed;
// a cancel leaves the area as it was, its box included.

#include <memory>

class TEntita;
class THrana;
class TNazvyKonstant;
class TOblast;
class TStat;
class TUzel;
struct TIkonyMist;

// Confirmed: the area owns the thing (a place put in its place by display name) and the pointer
// is empty. Cancelled: the pointer still holds it, and nothing of it stays in the area.
bool NoveMistoVEditoru(TOblast& oblast, TStat* stat, std::unique_ptr<TUzel>& misto,
                       const TNazvyKonstant& nazvy);
bool NovaCestaVEditoru(TOblast& oblast, TStat* stat, std::unique_ptr<THrana>& cesta,
                       const TNazvyKonstant& nazvy);
bool NovyObjektVEditoru(TOblast& oblast, TStat* stat, std::unique_ptr<TEntita>& objekt,
                        const TNazvyKonstant& nazvy, const TIkonyMist* ikony);
