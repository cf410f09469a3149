// Joining a neighbouring area into the open one.

#include "model/Prvky.h"
#include "model/SevOblasti.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/PrekazkaPripojeni.h"
#include "model/oblast/PrevzetiOblasti.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"

namespace {

void ZvysId(TOblast& o) {
  const qint32 posun = o.Id * RozsahIdOblasti;
  for (TUzel* u : Prvky(o.Uzly))
    if (u) u->Id += posun;
  for (THrana* h : Prvky(o.Hrany)) {
    if (!h) continue;
    h->Id += posun;
    h->IdUzluA += posun;
    h->IdUzluB += posun;
  }
  for (TEntita* e : Prvky(o.Entity))
    if (e) e->Id += posun;
}

// The place's first seam naming the area; seams to it without an owner get vlastnik. Null when
// no seam names it.
const TSev* SevDo(TUzel& uzel, qint32 oblast, qint32 vlastnik) {
  const TSev* prvni = nullptr;
  for (const auto& sev : uzel.Svy) {
    if (sev->IdOblasti != oblast) continue;
    if (sev->IdVlastnika == -1) sev->IdVlastnika = vlastnik;
    if (!prvni) prvni = sev.get();
  }
  return prvni;
}

bool MaSevVlastnika(const TUzel& uzel, qint32 oblast, qint32 vlastnik) {
  for (const auto& sev : uzel.Svy)
    if (sev->IdOblasti == oblast && sev->IdVlastnika == vlastnik) return true;
  return false;
}

bool MaSev(const TUzel& uzel, qint32 oblast, qint32 idUzlu) {
  for (const auto& sev : uzel.Svy)
    if (sev->IdOblasti == oblast && sev->IdUzlu == idUzlu) return true;
  return false;
}

// The neighbour's seam place q gives way to the open area's place p: q takes p's other seams,
// and p those of q's seams that name areas still to be joined, so that a place where three
// areas meet stays one place when the third one comes.
void SlucSvy(TUzel& p, const TSev& doSouseda, TUzel& q, qint32 idSouseda,
             const QList<qint32>& spojene) {
  QList<TSev> zeSouseda;
  for (const auto& sev : q.Svy)
    if (!spojene.contains(sev->IdOblasti) && sev->IdOblasti != idSouseda) zeSouseda.append(*sev);
  for (const auto& sev : p.Svy)
    if (sev.get() != &doSouseda) q.Svy.Pridej(new TSev(*sev));
  for (const TSev& sev : zeSouseda)
    if (!MaSev(p, sev.IdOblasti, sev.IdUzlu))
      p.Svy.Pridej(
          new TSev{sev.IdOblasti, sev.IdUzlu, sev.IdVlastnika >= 0 ? sev.IdVlastnika : idSouseda});
}

}  // namespace

bool TOblast::Pripoj(TOblast& o, QList<qint32>& spojene, TTrasa* trasa, TPrubeh* prubeh,
                     QString* chyba) {
  const QString prekazka = PrekazkaPripojeni(*this, o, spojene);
  if (chyba) *chyba = prekazka;
  if (!prekazka.isEmpty()) return false;

  // Cached legs and stored routes run over places that the cutting may delete.
  Useky->SmazVse();
  Trasy.reset();
  trasyNeuplne_ = false;
  TChranene chranene;
  if (trasa) {
    for (const TUzel* u : trasa->VsechnyUzly()) chranene.Uzly.insert(u);
    for (const THrana* h : trasa->VsechnyHrany()) chranene.Hrany.insert(h);
  }
  TChranene chraneneSouseda;
  // The areas already joined, this one among them: their seams are done with.
  QList<qint32> hotove = spojene;
  hotove.append(Id);

  if (spojene.isEmpty()) ZvysId(*this);

  TUkazateleNaUzly svoje;      // this area's seam places, by display name
  TUkazateleNaUzly sousedovy;  // the neighbour's, which this area's take the place of
  QList<TSevOblasti> svy;      // of the links naming the neighbour, in link order
  for (const auto& spoj : Spoje) {
    if (spoj->Vlastnik == -1) spoj->Vlastnik = Id;
    if (spoj->SouradniceSvu == 0) spoj->SouradniceSvu = OkrajOblasti(*this, spoj->Strana);
    if (spoj->Soused != o.Id) continue;

    TSevOblasti sev{spoj->Strana, spoj->SouradniceSvu, 0, 0, spoj->Orezat, spoj->Vlastnik};
    RozsahOblasti(o, sev.Strana, sev.Dolni, sev.Horni);
    for (const TSevOblasti& drivejsi : svy) ZuzPodle(sev, drivejsi);
    svy.append(sev);
    const bool podleSirky = JeSvislaStrana(sev.Strana);

    TUkazateleNaUzly mista;
    for (TUzel* u : Prvky(Uzly)) {
      if (!u || !SevDo(*u, o.Id, Id) || !MaSevVlastnika(*u, o.Id, sev.Vlastnik)) continue;
      mista.VlozPodleSouradnice(u, podleSirky);
      svoje.VlozPodleNazvu(u);
      chranene.Uzly.insert(u);
    }
    const QList<TUzel*> naSvu = Prvky(mista);
    OrizniZaSvem(naSvu, o, sev, chranene);

    TUkazateleNaUzly protejsi;
    for (TUzel* p : naSvu) {
      const TSev* doSouseda = SevDo(*p, o.Id, Id);
      TUzel* q = o.Uzly.Najdi(doSouseda->IdUzlu);
      // A seam to a place that the neighbour does not have leaves p a seam place of this area.
      if (!q) continue;
      protejsi.VlozPodleSouradnice(q, podleSirky);
      sousedovy.VlozPodleNazvu(q);
      chraneneSouseda.Uzly.insert(q);
      SlucSvy(*p, *doSouseda, *q, o.Id, hotove);
    }
    TSevOblasti zpet{OpacnaStrana(sev.Strana), 0, 0, 0, sev.Orezat, -1};
    RozsahOblasti(*this, zpet.Strana, zpet.Dolni, zpet.Horni);
    o.OrizniZaSvem(Prvky(protejsi), *this, zpet, chraneneSouseda);
  }

  PrevezmiObsah(*this, o, svoje, sousedovy, prubeh);

  if (spojene.isEmpty()) spojene.append(Id);
  spojene.append(o.Id);
  Soubor += u';' + QString::number(o.Id);
  PrevezmiSpoje(*this, o, spojene);

  Rozpoj();
  Propoj(prubeh, 50);
  SpoctiHranice();
  return true;
}
