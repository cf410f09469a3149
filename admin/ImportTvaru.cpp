/*
 * Reads GPS files into temporary lists and copies out only what an editor needs. Nahrad puts read
 * points into the caller's shape after a successful read, and NactiCestu gives back a clone of the
 * first path. OdeberKonceTvaru then serves a shape already read, by taking off its end points and
 * looking up places for them.
 */
#include "admin/ImportTvaru.h"

#include <QFileInfo>

#include "model/Body.h"
#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/UkazateleNaHrany.h"
#include "model/UkazateleNaUzly.h"

namespace {

QString Pripona(const QString& soubor) { return QFileInfo(soubor).suffix().toLower(); }

// The paths of a GPS file, deleted with the holder: an import keeps only a copy of the first.
struct TDocasneCesty {
  ~TDocasneCesty() { Cesty.SmazVse(); }
  TUkazateleNaHrany Cesty;
};

// The two lists must be different objects, since cil is emptied before zdroj is copied.
void Nahrad(const TBody& zdroj, TBody& cil) {
  cil.SmazVse();
  for (qint32 i = 0; i < zdroj.Pocet(); ++i) cil.Pridej(new TBod(*zdroj.BodNa(i)));
}

}  // namespace

bool NactiTvar(const QString& soubor, TBody& body, QString& chyba) {
  const QString pripona = Pripona(soubor);
  if (pripona == QLatin1String("gpx")) {
    TDocasneCesty docasne;
    // Only the return value decides here; a text left in chyba beside true does not reject the
    // file. The next line relies on true meaning at least one path.
    if (!docasne.Cesty.ImportGpx(soubor, 0, 0, chyba)) return false;
    Nahrad(*docasne.Cesty.Prvni()->Tvar, body);
    return true;
  }
  TBody precteno;
  const bool hotovo = pripona == QLatin1String("gps")
                          ? precteno.NactiBodyZeSouboru2(soubor, true, chyba)
                          : precteno.NactiBodyZeSouboru(soubor, true, chyba);
  if (!hotovo) return false;
  Nahrad(precteno, body);
  return true;
}

std::unique_ptr<THrana> NactiCestu(const QString& soubor, double faktor, QString& chyba) {
  chyba.clear();
  const QString pripona = Pripona(soubor);
  TDocasneCesty docasne;
  bool hotovo = false;
  if (pripona == QLatin1String("txt"))
    hotovo = docasne.Cesty.ImportSouradnic(soubor, faktor, 0, chyba);
  else if (pripona == QLatin1String("gpx"))
    hotovo = docasne.Cesty.ImportGpx(soubor, faktor, 0, chyba);
  if (!hotovo) return nullptr;
  // A clone, because docasne deletes its own paths on return.
  return std::unique_ptr<THrana>(docasne.Cesty.Prvni()->Klon());
}

TKonceTvaru OdeberKonceTvaru(TBody& tvar, TUkazateleNaUzly& uzly) {
  TKonceTvaru konce;
  if (const TBod* prvni = tvar.Prvni()) {
    konce.A = uzly.NejblizsiUzel(prvni->x, prvni->y);
    tvar.SmazAktualni();
  }
  // Asked only after the first point is gone: a shape of one point gives A alone and leaves B
  // null.
  if (const TBod* posledni = tvar.Posledni()) {
    konce.B = uzly.NejblizsiUzel(posledni->x, posledni->y);
    tvar.SmazPosledni();
  }
  return konce;
}
