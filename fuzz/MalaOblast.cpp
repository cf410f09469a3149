/*
 * Generates one fixed area, saves it in the program folder and reads it back from there, so
 * PripravSlozkuProgramu must run first, and the install before the open.
 */
#include "fuzz/MalaOblast.h"

#include "fuzz/Vstup.h"
#include "tools/Teren.h"

using namespace Qt::StringLiterals;

TVzorovaOblast MalaOblast() {
  TZadaniOblasti zadani;
  zadani.Id = 110;
  zadani.Jmeno = u"Malá oblast"_s;
  zadani.Popis = u"Devět míst a cesty mezi nimi."_s;
  zadani.Sit = {15.40, 50.60, 15.44, 50.63, 3, 3, 1.5};
  zadani.Semeno = 110;
  zadani.PocetTras = 2;
  // Both seeds are constants, so repeated runs start from the same area.
  TVzorovaOblast v = GenerujOblast(zadani, TTeren(20140214));
  if (!v.Chyba.isEmpty()) Selhani(v.Chyba);
  return v;
}

void NainstalujMalouOblast() {
  TVzorovaOblast v = MalaOblast();
  QString chyba;
  // The routes are written only after the area saves, so chyba comes from the step that failed.
  if (!v.Oblast->Uloz(&chyba) || !v.Oblast->UlozTrasy(nullptr, 0, &chyba)) Selhani(chyba);
}

std::unique_ptr<TOblast> OtevriMalouOblast() {
  auto oblast = std::make_unique<TOblast>();
  oblast->NastavSoubor(u"110"_s);
  const TNacteniOblasti cteni = oblast->Nacti(true, true, QString(), nullptr, 0);
  if (!cteni.Precteno) Selhani(cteni.Zprava);
  // Stored routes are read into the area's places and paths, which must be loaded by now.
  const TNacteniOblasti trasy = oblast->NactiTrasy(QString(), nullptr, nullptr, 0);
  if (!trasy.Precteno) Selhani(trasy.Zprava);
  return oblast;
}
