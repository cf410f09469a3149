/*
 * Turns a GPX file into records that own their points, each with its list row ready.
 * NactiZaznamyGpx loads the bytes and CtiZaznamyGpx parses them, then converts what the reader
 * collected through Stopa and Bod, which both copy the common fields with Prevezmi.
 */
#include "export/soubory/ZaznamyGpx.h"

#include <QFileInfo>

#include "export/soubory/CislaGps.h"
#include "model/CtenarGpx.h"

namespace {

// A point without an elevation gets 0, so later it looks the same as one at sea level.
void Prevezmi(const TBodGpx& zdroj, TPlt& bod) {
  bod.lon = zdroj.Delka;
  bod.lat = zdroj.Sirka;
  bod.ele = zdroj.Vyska.value_or(0);
  bod.name = zdroj.Jmeno;
  bod.cmt = zdroj.Komentar;
}

TStopaGpxZeSouboru Stopa(const TStopaGpx& zdroj, const QString& jmeno) {
  TStopaGpxZeSouboru s;
  s.Stopa = std::make_unique<TTrack>();
  for (const TBodGpx& bod : zdroj) {
    auto plt = std::make_unique<TPlt>();
    Prevezmi(bod, *plt);
    // After release the pointer in the track is the only one left to the point.
    s.Stopa->push_back(plt.release());
  }
  s.Trasa = zdroj.Trasa;
  const QString nazev = !zdroj.Jmeno.isEmpty() ? zdroj.Jmeno
                        : zdroj.Trasa          ? QStringLiteral("(trasa)")
                                               : QStringLiteral("(stopa)");
  s.Radek = {nazev, QString::number(zdroj.size()), jmeno};
  return s;
}

TBodGpxZeSouboru Bod(const TBodGpx& zdroj, const QString& jmeno) {
  TBodGpxZeSouboru b;
  b.Bod = std::make_unique<TWpt>();
  Prevezmi(zdroj, *b.Bod);
  b.Bod->desc = zdroj.Popis;
  const TWpt& w = *b.Bod;
  b.Radek = {w.name.isEmpty() ? QStringLiteral("(bod)") : w.name, TextVyskyGps(w.ele),
             TextSouradniceGps(w.lat), TextSouradniceGps(w.lon), jmeno};
  return b;
}

}  // namespace

bool CtiZaznamyGpx(const QByteArray& bajty, const QString& soubor, TZaznamyGpx& zaznamy,
                   QString& chyba) {
  TCtenarGpx ctenar(bajty);
  const bool cely = ctenar.Cti();
  // A file cut short after two closed tracks passes and keeps its message as a warning; one cut
  // before anything closed fails like a malformed file.
  if (!cely && (!ctenar.Zkraceny() || (ctenar.Body.isEmpty() && ctenar.Stopy.isEmpty()))) {
    chyba = ZpravaChybyGps(soubor, ctenar.Chyba());
    return false;
  }
  chyba = cely ? QString() : ZpravaGpsZkraceny(soubor, ctenar.Chyba());
  const QString jmeno = QFileInfo(soubor).fileName();
  zaznamy = {};
  for (const TStopaGpx& stopa : std::as_const(ctenar.Stopy))
    zaznamy.Stopy.push_back(Stopa(stopa, jmeno));
  for (const TBodGpx& bod : std::as_const(ctenar.Body)) zaznamy.Body.push_back(Bod(bod, jmeno));
  return true;
}

bool NactiZaznamyGpx(const QString& soubor, TZaznamyGpx& zaznamy, QString& chyba) {
  QByteArray bajty;
  // The bytes are parsed only when loading succeeded, so chyba comes from the step that failed.
  return NactiSouborGps(soubor, bajty, chyba) && CtiZaznamyGpx(bajty, soubor, zaznamy, chyba);
}
