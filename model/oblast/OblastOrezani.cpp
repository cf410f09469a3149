// Cutting an area at a seam before a neighbour is joined into it.

#include <QSet>
#include <algorithm>

#include "model/Prvky.h"
#include "model/SevOblasti.h"
#include "model/oblast/Oblast.h"

namespace {

TBod Bod(const TUzel& u) { return {u.Delka, u.Sirka, false}; }

// From the area's box edge, or the seam's stretch where that ends first, through the seam
// places to the other end.
QList<TBod> LomenaCara(const QList<TUzel*>& mista, const TOblast& x, const TSevOblasti& sev) {
  const TUzel& prvni = *mista.first();
  const TUzel& posledni = *mista.last();
  QList<TBod> cara;
  if (JeSvislaStrana(sev.Strana))
    cara.append({prvni.Delka, std::max(sev.Dolni, x.Jih), false});
  else
    cara.append({std::max(sev.Dolni, x.Zapad), prvni.Sirka, false});
  for (const TUzel* u : mista) cara.append(Bod(*u));
  if (JeSvislaStrana(sev.Strana))
    cara.append({posledni.Delka, std::min(sev.Horni, x.Sever), false});
  else
    cara.append({std::min(sev.Horni, x.Vychod), posledni.Sirka, false});
  return cara;
}

// The places of the neighbour that the place's seams name.
QList<qint32> Protejsky(const TUzel& uzel, qint32 soused) {
  QList<qint32> idy;
  for (const auto& sev : uzel.Svy)
    if (sev->IdOblasti == soused) idy.append(sev->IdUzlu);
  return idy;
}

quint64 Dvojice(qint32 a, qint32 b) {
  return (quint64(quint32(std::min(a, b))) << 32) | quint32(std::max(a, b));
}

// A line walked from its first point: leading points beyond the seam go, and the line ends at
// its first later point beyond it. False when less than a line is left.
template <class Poloha>
bool UrizniLinii(TBody& body, const Poloha& poloha) {
  qint32 i = 0;
  while (i < body.Pocet()) {
    if (poloha(*body.BodNa(i)) != ZaSvem) {
      ++i;
    } else if (i == 0) {
      body.Prvni();
      body.SmazAktualni();
    } else {
      while (body.Pocet() > i + 1) body.SmazPosledni();
      break;
    }
  }
  return body.Pocet() > 1;
}

// An object kept whole stays once a point lies on the kept side, or without cutting once one
// lies outside the segment's stretch; else its last point decides.
template <class Poloha>
bool Zustava(const TBody& body, bool orezat, const Poloha& poloha) {
  int posledni = ZaSvem;
  for (qint32 i = 0; i < body.Pocet(); ++i) {
    posledni = poloha(*body.BodNa(i));
    if (posledni == PredSvem || (!orezat && posledni == MimoUsek)) return true;
  }
  return posledni == MimoUsek;
}

}  // namespace

void TOblast::OrizniZaSvem(const QList<TUzel*>& mista, TOblast& soused, const TSevOblasti& sev,
                           const TChranene& chranene) {
  if (mista.isEmpty()) return;
  const bool libovolny = sev.Vlastnik == -1;
  const auto patri = [&](qint32 id) { return libovolny || JeIdOblasti(id, sev.Vlastnik); };

  if (!libovolny) {
    // The neighbour brings its own paths along the seam, which replace these; one it lacks
    // stays, or the network would lose it.
    QSet<quint64> cestySouseda;
    for (const THrana* h : Prvky(soused.Hrany))
      if (h) cestySouseda.insert(Dvojice(h->IdUzluA, h->IdUzluB));
    const auto maSoused = [&](const TUzel* a, const TUzel* b) {
      if (!a || !b) return false;
      for (qint32 x : Protejsky(*a, soused.Id))
        for (qint32 y : Protejsky(*b, soused.Id))
          if (cestySouseda.contains(Dvojice(x, y))) return true;
      return false;
    };
    QSet<THrana*> podelSvu;
    for (THrana* h : Prvky(Hrany))
      if (h && !chranene.Hrany.contains(h) && maSoused(h->Uzel(1), h->Uzel(2))) podelSvu.insert(h);
    for (THrana* h : podelSvu) OdeberHranu(h);
  }

  const QList<TBod> cara = LomenaCara(mista, *this, sev);
  const qsizetype n = mista.size();
  for (qsizetype k = 0; k + 1 < cara.size(); ++k) {
    const TBod& a = cara[k];
    const TBod& b = cara[k + 1];
    const double uhel = UhelUseku(a, b, sev.Strana);
    const auto poloha = [&](const TBod& p) {
      return PolohaVuciSvu(p, a, b, sev.Strana, sev.Souradnice, uhel, libovolny);
    };
    // The seam places at the segment's ends; the last segment, which ends at the box edge,
    // spares the last two.
    const qsizetype konec = std::min(k, n - 1);
    const TUzel* konecA = konec > 0 ? mista[konec - 1] : nullptr;
    const TUzel* konecB = mista[konec];

    // Sets, since a list may hold an element twice and each is deleted once.
    QSet<TUzel*> mistaZa;
    QSet<qint32> idy;
    for (TUzel* u : Prvky(Uzly)) {
      if (!u || u == konecA || u == konecB || u->Druh == DruhKes || !patri(u->Id) ||
          chranene.Uzly.contains(u) || poloha(Bod(*u)) != ZaSvem)
        continue;
      mistaZa.insert(u);
      idy.insert(u->Id);
    }
    // By end ids, which also find the paths of an area that is not linked; the paths go first,
    // while their end places still stand.
    QSet<THrana*> cestyZa;
    if (!idy.isEmpty())
      for (THrana* h : Prvky(Hrany))
        if (h && (idy.contains(h->IdUzluA) || idy.contains(h->IdUzluB))) cestyZa.insert(h);
    for (THrana* h : cestyZa) OdeberHranu(h);
    for (TUzel* u : mistaZa) Uzly.Smaz(u);

    QSet<TEntita*> objektyZa;
    for (TEntita* e : Prvky(Entity)) {
      if (!e || !patri(e->Id) || objektyZa.contains(e)) continue;
      const bool zustava = e->Druh == EntitaLinie && sev.Orezat
                               ? UrizniLinii(*e->Body, poloha)
                               : Zustava(*e->Body, sev.Orezat, poloha);
      if (!zustava) objektyZa.insert(e);
    }
    for (TEntita* e : objektyZa) Entity.Smaz(e);
  }
}
