/*
 * Rebuilds the open area's seams to one neighbour from the seams the neighbour holds. ImportujSvy
 * reads the neighbour into a local TOblast, Potvrzujici turns its seams round into a map by the
 * open area's place ids, and one pass over the open area's places swaps old seams for new. What
 * can fail comes before that pass.
 */
#include "admin/ImportSvu.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <vector>

#include "model/NazevSouboruOblasti.h"
#include "model/Prvky.h"
#include "model/Svy.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"

namespace {

constexpr int PodilCteni = 70;

// For every place id of the open area, the neighbour's places that name it, in their order,
// each at most once.
QHash<qint32, QList<const TUzel*>> Potvrzujici(TOblast& soused, qint32 idOblasti) {
  QHash<qint32, QList<const TUzel*>> podle;
  for (const TUzel* t : Prvky(soused.Uzly)) {
    if (!t) continue;
    // Kept for one neighbour's place at a time: seams to 5, 5 and 7 list that place once under 5
    // and once under 7.
    std::vector<qint32> videne;
    for (const auto& sev : t->Svy) {
      if (sev->IdOblasti != idOblasti) continue;
      if (std::find(videne.begin(), videne.end(), sev->IdUzlu) != videne.end()) continue;
      videne.push_back(sev->IdUzlu);
      podle[sev->IdUzlu].append(t);
    }
  }
  return podle;
}

void SmazSvyDo(TSvy& svy, qint32 idOblasti) {
  // Collected first, because removing a seam inside the loop would change the list being walked.
  std::vector<const TSev*> smazat;
  for (const auto& sev : svy)
    if (sev->IdOblasti == idOblasti) smazat.push_back(sev.get());
  for (const TSev* sev : smazat) svy.Smaz(sev);
}

}  // namespace

TVysledekImportuSvu ImportujSvy(TOblast& oblast, const QString& kodOblasti, TPrubeh* prubeh) {
  TVysledekImportuSvu vysledek;
  TOblast soused;
  if (!soused.NastavSoubor(kodOblasti)) {
    vysledek.Chyba = ChybaNazvuSouboru(kodOblasti);
    return vysledek;
  }
  // A neighbour read in part would take away the seams to everything it lost.
  const TNacteniOblasti cteni = soused.Nacti(false, true, QString(), prubeh, PodilCteni);
  if (!cteni.Precteno || !cteni.Zprava.isEmpty()) {
    vysledek.Chyba = cteni.Zprava;
    return vysledek;
  }
  // The map points at places owned by soused, so only their ids may pass into the open area. An id
  // the open area does not have is never looked up.
  const QHash<qint32, QList<const TUzel*>> potvrzujici = Potvrzujici(soused, oblast.Id);
  for (TUzel* q : Prvky(oblast.Uzly)) {
    if (!q) continue;
    SmazSvyDo(q->Svy, soused.Id);
    for (const TUzel* t : potvrzujici.value(q->Id)) {
      q->Svy.Pridej(new TSev{soused.Id, t->Id, -1});
      ++vysledek.Pocet;
    }
  }
  vysledek.Provedeno = true;
  return vysledek;
}

QString ZpravaImportuSvu(const QString& kodOblasti, qint32 idOblasti, qint32 pocet) {
  return QString::fromUtf16(u"Z oblasti %1 zkopírováno do oblasti %2 celkem %3 švů.")
      .arg(kodOblasti, QString::number(idOblasti), QString::number(pocet));
}
