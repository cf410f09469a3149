// Paths from an OziExplorer track file.

#include "model/Cisla.h"
#include "model/Hrana.h"
#include "model/RadkyPoli.h"
#include "model/UkazateleNaHrany.h"

namespace {

constexpr qint64 PrvniRadekBodu = 7;  // after the six lines of the header

// Fields 1 latitude, 2 longitude, 3 the break code: "1" starts a new segment. A path begins at the
// first point and at every break.
bool CtiPlt(TRadkyPoli& radky, std::vector<std::unique_ptr<THrana>>& cesty) {
  while (radky.Dalsi()) {
    if (radky.Radek() < PrvniRadekBodu || radky.Prazdny()) continue;
    double sirka, delka;
    if (!radky.Sirka(radky.PoleBezMezer(1), sirka) || !radky.Delka(radky.PoleBezMezer(2), delka))
      return false;
    if (cesty.empty() || radky.PoleBezMezer(3) == u"1") cesty.push_back(std::make_unique<THrana>());
    cesty.back()->Tvar->Pridej(new TBod{Zaokrouhli(delka, 6), Zaokrouhli(sirka, 6)});
  }
  return true;
}

}  // namespace

bool TUkazateleNaHrany::ImportPlt(const QString& soubor, qint32 prvniId, QString& chyba) {
  QByteArray bajty;
  if (!NactiSouborGps(soubor, bajty, chyba)) return false;
  TRadkyPoli radky(bajty);
  std::vector<std::unique_ptr<THrana>> cesty;
  if (!CtiPlt(radky, cesty)) {
    chyba = ZpravaChybyGps(soubor, radky.Chyba());
    return false;
  }
  return PridejNoveHrany(*this, cesty, prvniId, soubor, chyba);
}
