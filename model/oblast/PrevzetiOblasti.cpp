/*
 * Copies a neighbour's content into the open area, moving ids into the neighbour's own range so
 * that they cannot meet those already there. The ids of the seam places are gathered first: they
 * tell which places to leave out and where the paths that ended there must lead instead. Places,
 * paths, map objects and media then follow in turn, each as clones, so the neighbour keeps its own
 * objects and ids. Links to further areas are taken over by a separate call.
 */
#include "model/oblast/PrevzetiOblasti.h"

#include <QHash>
#include <QSet>

#include "model/Data.h"
#include "model/PosunPrubehu.h"
#include "model/Prvky.h"
#include "model/SevOblasti.h"
#include "model/oblast/Oblast.h"

namespace {

constexpr int PodilKroku = 5;

void PrevezmiMista(TOblast& t, TOblast& o, const QSet<qint32>& sousedovy, TPrubeh* prubeh) {
  const qint32 posun = o.Id * RozsahIdOblasti;
  const QList<TUzel*> mista = Prvky(o.Uzly);
  TPosunPrubehu posunPrubehu(prubeh, PodilKroku, mista.size());
  QList<TUzel*> kopie;
  for (qsizetype k = 0; k < mista.size(); ++k) {
    const TUzel* u = mista[k];
    if (u && !sousedovy.contains(u->Id)) {
      TUzel* klon = u->Klon(o.Id);
      klon->Id += posun;
      for (qint32 id : u->IdMedii) klon->IdMedii.append(id + posun);
      kopie.append(klon);
    }
    // Places left out count as well, so the bar still gets its whole share.
    posunPrubehu.Nastav(k + 1);
  }
  // The master list stays in display-name order, which the place lists show.
  t.Uzly.VlozVsePodleNazvu(kopie);
}

void PrevezmiCesty(TOblast& t, TOblast& o, const QHash<qint32, qint32>& naSvu, TPrubeh* prubeh) {
  const qint32 posun = o.Id * RozsahIdOblasti;
  // An end at a replaced seam place takes the id of t's place as it stands; any other end moves
  // with its place. With o.Id 7 and 40 mapped to 55, end 40 becomes 55 and end 12 becomes 700012.
  const auto konec = [&](qint32 id) { return naSvu.value(id, id + posun); };
  const QList<THrana*> cesty = Prvky(o.Hrany);
  TPosunPrubehu posunPrubehu(prubeh, PodilKroku, cesty.size());
  for (qsizetype k = 0; k < cesty.size(); ++k) {
    if (const THrana* h = cesty[k]) {
      THrana* klon = h->Klon();
      klon->Id += posun;
      klon->IdUzluA = konec(h->IdUzluA);
      klon->IdUzluB = konec(h->IdUzluB);
      t.Hrany.Pridej(klon);
    }
    posunPrubehu.Nastav(k + 1);
  }
}

void PrevezmiObjekty(TOblast& t, TOblast& o, TPrubeh* prubeh) {
  const QList<TEntita*> objekty = Prvky(o.Entity);
  TPosunPrubehu posunPrubehu(prubeh, PodilKroku, objekty.size());
  for (qsizetype k = 0; k < objekty.size(); ++k) {
    if (TEntita* e = objekty[k]) {
      TEntita* klon = TEntita::Klon(*e);
      klon->Id += o.Id * RozsahIdOblasti;
      t.Entity.Pridej(klon);
    }
    posunPrubehu.Nastav(k + 1);
  }
}

// The neighbour's blob goes after this area's, its items with it.
void PrevezmiMedia(TOblast& t, const TOblast& o, TPrubeh* prubeh) {
  // Without a blob there is nothing for the items' offsets to point into, so the items are not
  // taken over either.
  if (!o.Data) return;
  if (!t.Data) t.Data = std::make_unique<QByteArray>();
  // Must be read before the append: it is where the neighbour's bytes will begin. With 1000 bytes
  // already here, an item at offset 20 moves to 1020. The cast relies on PrekazkaPripojeni having
  // kept the sum within qint32.
  const qint32 pred = qint32(t.Data->size());
  t.Data->append(*o.Data);
  TPosunPrubehu posunPrubehu(prubeh, PodilKroku, o.Media.Pocet());
  for (qint32 k = 0; k < o.Media.Pocet(); ++k) {
    if (const TData* d = o.Media.Dej(k)) {
      TData* klon = d->Klon();
      klon->Id += o.Id * RozsahIdOblasti;
      klon->Offset += pred;
      t.Media.Pridej(klon);
    }
    posunPrubehu.Nastav(k + 1);
  }
}

}  // namespace

void PrevezmiObsah(TOblast& t, TOblast& o, TUkazateleNaUzly& svoje, TUkazateleNaUzly& sousedovy,
                   TPrubeh* prubeh) {
  QSet<qint32> idySousedovych;
  for (const TUzel* q : Prvky(sousedovy)) idySousedovych.insert(q->Id);
  QHash<qint32, qint32> naSvu;  // a seam place of o's id: the id of t's place that replaces it
  for (const TUzel* p : Prvky(svoje))
    for (const auto& sev : p->Svy)
      if (sev->IdOblasti == o.Id && idySousedovych.contains(sev->IdUzlu))
        naSvu.insert(sev->IdUzlu, p->Id);

  PrevezmiMista(t, o, idySousedovych, prubeh);
  PrevezmiCesty(t, o, naSvu, prubeh);
  PrevezmiObjekty(t, o, prubeh);
  PrevezmiMedia(t, o, prubeh);
}

// Since o's links are added before the sweep, it also drops those of them that lead to an area in
// spojene. The link from t to o and the one back go only if spojene holds both ids.
void PrevezmiSpoje(TOblast& t, const TOblast& o, const QList<qint32>& spojene) {
  for (const auto& spoj : o.Spoje)
    t.Spoje.Pridej(new TSpojOblast{spoj->Strana, spoj->Soused, spoj->Orezat, o.Id,
                                   OkrajOblasti(o, spoj->Strana)});
  // Gathered first and removed afterwards, as taking links out of t.Spoje would disturb the loop
  // running over it.
  QList<TSpojOblast*> hotove;
  for (const auto& spoj : t.Spoje)
    if (spojene.contains(spoj->Soused)) hotove.append(spoj.get());
  for (TSpojOblast* spoj : hotove) {
    t.Spoje.Odeber(spoj);
    delete spoj;
  }
}
