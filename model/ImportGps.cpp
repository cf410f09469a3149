// A path from a GPS-utility file.

#include "model/CteniGps.h"
#include "model/Hrana.h"
#include "model/UkazateleNaHrany.h"

// Reads the file's points straight into the shape of one new path; when that read fails, it
// returns before the list is touched.
bool TUkazateleNaHrany::ImportGps(const QString& soubor, qint32 prvniId, QString& chyba) {
  auto cesta = std::make_unique<THrana>();
  if (!cesta->Tvar->NactiBodyZeSouboru2(soubor, true, chyba)) return false;
  std::vector<std::unique_ptr<THrana>> cesty;
  cesty.push_back(std::move(cesta));
  return PridejNoveHrany(*this, cesty, prvniId, soubor, chyba);
}
