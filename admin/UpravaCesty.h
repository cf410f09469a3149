#pragma once
// What the path editor does to a path and its area beside the window: the checks on confirming,
// moving an end between places, putting a cancelled edit back where it hung, and the stored
// routes that hold the path.

#include <QString>
#include <QtGlobal>

class TBody;
class THrana;
class TOblast;
class TUkazateleNaHrany;
class TUkazateleNaTrasy;
class TUzel;

// The first rule a path breaks on confirming, in the order the rules are tested; each but
// Zadna is the key of its message.
enum class TChybaCesty {
  Zadna,
  IDNevyplneno,
  IDExistuje,
  NezvolenaMista,
  StejnaMista,
  ChybnaDelka,
  ChybnyProfil,
};
TChybaCesty ZkontrolujCestu(TUkazateleNaHrany& hrany, const THrana& hrana, bool idVyplneno);
// Walked from end A: distances from 0 never falling, the last not beyond the length. An empty
// profile passes.
bool ProfilVPoradku(const TBody& profil, double delka);

// End konec (1 A, 2 B) moves to the place: the path leaves the old end's list of paths, joins the
// new one's and takes its id. The area's network changes.
void PresunKonec(TOblast& oblast, THrana& hrana, qint32 konec, TUzel* uzel);

// Where a path hangs in the path lists of its end places when an edit starts. A cancelled edit
// unhooks the path from the ends it has then and hooks it back at its former positions, so the
// order in which a search meets parallel paths stays as it was.
class TZaveseniCesty {
 public:
  explicit TZaveseniCesty(const THrana& hrana);
  // Removes the path from each end place it now has, once per end.
  static void Odves(THrana& hrana);
  // Hooks the path, whose ends are those of the start again, at its former positions.
  void Obnov(THrana& hrana) const;

 private:
  qint32 indexy_[2] = {-1, -1};
};

// Line break, " • " and the name for every route whose paths hold one with the id, in list
// order; empty when none does. The cursors end cleared.
QString TrasySCestou(TUkazateleNaTrasy& trasy, qint32 id);
