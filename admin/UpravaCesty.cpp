/*
 * Checks an edited path, rehangs its ends and lists the routes that hold it. A path and its end
 * places refer to each other, the place through its list of paths and the path through a pointer
 * and an id, so moving an end updates both sides. For a cancellable edit, TZaveseniCesty is built
 * first; on cancel Odves runs while the path still has the edited ends, the caller then restores
 * the former ends, and Obnov runs last.
 */
#include "admin/UpravaCesty.h"

#include "model/Body.h"
#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"

TChybaCesty ZkontrolujCestu(TUkazateleNaHrany& hrany, const THrana& hrana, bool idVyplneno) {
  if (!idVyplneno) return TChybaCesty::IDNevyplneno;
  // The edited path is skipped by address, so keeping its own id is no duplicate.
  for (const THrana* jina : Prvky(hrany))
    if (jina && jina != &hrana && jina->Id == hrana.Id) return TChybaCesty::IDExistuje;
  if (hrana.IdUzluA == -1 || hrana.IdUzluB == -1) return TChybaCesty::NezvolenaMista;
  if (hrana.IdUzluA == hrana.IdUzluB) return TChybaCesty::StejnaMista;
  // The negated test also rejects NaN, which a plain comparison with 0 would let through.
  if (!(hrana.Delka > 0)) return TChybaCesty::ChybnaDelka;
  if (!ProfilVPoradku(*hrana.Profil, hrana.Delka)) return TChybaCesty::ChybnyProfil;
  return TChybaCesty::Zadna;
}

bool ProfilVPoradku(const TBody& profil, double delka) {
  double predchozi = 0;
  for (qint32 i = 0; i < profil.Pocet(); ++i) {
    const double x = profil.BodNa(i)->x;
    // Equal distances pass: 0, 1.2, 1.2, 3 fits a length of 3, while 0, 2, 1 fails at the 1.
    if (!(x >= predchozi)) return false;
    predchozi = x;
  }
  return predchozi <= delka;
}

void PresunKonec(TOblast& oblast, THrana& hrana, qint32 konec, TUzel* uzel) {
  // This must come before NastavUzel, after which Uzel(konec) would give the new place and the old
  // one would keep the path.
  if (TUzel* stary = hrana.Uzel(konec)) stary->OdeberHranu(&hrana);
  uzel->PridejHranu(&hrana);
  hrana.NastavUzel(konec, uzel);
  (konec == 1 ? hrana.IdUzluA : hrana.IdUzluB) = uzel->Id;
  oblast.ZmenaSite();
}

TZaveseniCesty::TZaveseniCesty(const THrana& hrana) {
  for (qint32 konec = 1; konec <= 2; ++konec) {
    const TUzel* uzel = hrana.Uzel(konec);
    if (!uzel) continue;
    // A path that starts and ends at one place is listed there twice: end B is the second entry.
    const bool druhy = konec == 2 && uzel == hrana.Uzel(1);
    indexy_[konec - 1] = uzel->IndexHrany(&hrana, druhy ? indexy_[0] + 1 : 0);
  }
}

void TZaveseniCesty::Odves(THrana& hrana) {
  for (qint32 konec = 1; konec <= 2; ++konec)
    if (TUzel* uzel = hrana.Uzel(konec)) uzel->OdeberHranu(&hrana);
}

void TZaveseniCesty::Obnov(THrana& hrana) const {
  // End A goes first: where both ends are one place, A has the lower index, so its entry is back
  // in the list before B is inserted behind it.
  for (qint32 konec = 1; konec <= 2; ++konec) {
    TUzel* uzel = hrana.Uzel(konec);
    if (!uzel) continue;
    const qint32 index = indexy_[konec - 1];
    if (index < 0)
      uzel->PridejHranu(&hrana);
    else
      uzel->VlozHranu(index, &hrana);
  }
}

QString TrasySCestou(TUkazateleNaTrasy& trasy, qint32 id) {
  QString jmena;
  for (TTrasa* trasa : Prvky(trasy))
    if (trasa && trasa->Hrany->Najdi(id)) jmena += QStringLiteral("\n \u2022 ") + trasa->Jmeno;
  return jmena;
}
