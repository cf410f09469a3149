/*
 * Assembles complete sample areas from the generators for network, objects, media and routes.
 * GenerujOblast fills one area from a description; the other public functions supply descriptions
 * for two large areas and for a pair of neighbours. One random source seeded from the description
 * passes through the steps, so their order is part of the result. The network returned beside the
 * area points to the same places and paths that the area has taken over.
 */
#include "tools/VzorovaOblast.h"

#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "tools/JmenaMist.h"
#include "tools/LyzarskaSit.h"
#include "tools/MediaOblasti.h"
#include "tools/Nahoda.h"
#include "tools/ObjektyOblasti.h"
#include "tools/Teren.h"
#include "tools/TrasyOblasti.h"

using namespace Qt::StringLiterals;

namespace {

// The place that gets the media: the first viewpoint off the edge columns, which neighbouring
// areas share, else the middle one.
TUzel* MistoMedii(const TSit& sit) {
  // Places are listed row by row, so the remainder by the column count is the column: with 30
  // columns, index 59 is column 29, an edge.
  for (qint32 k = 0; k < sit.Mista.size(); ++k) {
    const qint32 sloupec = k % sit.Sloupcu;
    if (sit.Mista[k]->Druh == 2 && sloupec > 0 && sloupec < sit.Sloupcu - 1) return sit.Mista[k];
  }
  return sit.Mista[sit.Mista.size() / 2];
}

void Spoj(THlavickaOblasti& oblast, qint32 strana, qint32 soused) {
  auto* spoj = new TSpojOblast;
  spoj->Strana = strana;
  spoj->Soused = soused;
  oblast.Spoje.Pridej(spoj);
}

// Without media or stored routes, on the sample areas' terrain.
TVzorovaOblast GenerujOblastBezMedii(qint32 id, const QString& jmeno, const TZadaniSite& sit) {
  TZadaniOblasti z;
  z.Id = id;
  z.Jmeno = jmeno;
  z.Sit = sit;
  z.Media = false;
  z.PocetTras = 0;
  // The terrain seed is the one the pair of neighbours uses, so heights agree wherever these areas
  // cover the same ground.
  return GenerujOblast(z, TTeren(20140214));
}

}  // namespace

TVzorovaOblast GenerujOblast(const TZadaniOblasti& z, const TTeren& teren,
                             const QList<const TUzel*>& zapadniOkraj) {
  TVzorovaOblast v;
  v.Oblast = std::make_unique<TOblast>();
  TOblast& o = *v.Oblast;
  o.Id = z.Id;
  o.NastavSoubor(QString::number(z.Id));
  o.Zeme = ZemeCesko;
  o.Jmeno = z.Jmeno;
  o.Text = z.Popis;
  o.Text3 = u"vzorová oblast"_s;
  o.Text4 = u"smyšlená krajina"_s;
  o.ZalohovatOblast = false;
  o.ZalohovatTrasy = false;

  TNahoda n(z.Semeno);
  // Shares the random source with the network, so drawing names also moves the sequence on.
  TJmenaMist jmena(n);
  v.Sit = GenerujSit(z.Sit, teren, n, jmena, zapadniOkraj);
  o.Uzly.VlozVsePodleNazvu(v.Sit.Mista);
  for (THrana* h : v.Sit.Cesty) o.Hrany.Pridej(h);
  for (TEntita* e : GenerujObjekty(z.Sit, v.Sit, teren, n)) o.Entity.Pridej(e);
  if (z.Media) PridejMedia(o, *MistoMedii(v.Sit), v.Chyba);
  // Routes are found over the paths of the network and do not depend on the area's own lists.
  PridejTrasy(o, v.Sit, n, z.PocetTras);
  // Last, so that everything drawn at random before comes out as it did without it.
  ZnacLyzarskouSit(v.Sit);
  return v;
}

TVzorovaOblast GenerujVelkouOblast() {
  // 400 by 250 places make 100000, with about 150000 paths at 1.5 per place.
  return GenerujOblastBezMedii(120, u"Velká oblast"_s, {13.0, 49.0, 15.75, 50.25, 400, 250, 1.5});
}

TVzorovaOblast GenerujOblastDesetiTisicMist() {
  return GenerujOblastBezMedii(130, u"Deset tisíc míst"_s, {15.0, 50.0, 15.9, 50.6, 100, 100, 1.5});
}

std::pair<TVzorovaOblast, TVzorovaOblast> GenerujVzoroveOblasti() {
  const TTeren teren(20140214);
  TZadaniOblasti zapad;
  zapad.Id = 110;
  zapad.Jmeno = u"Jizerské podhůří"_s;
  zapad.Popis = u"Pahorkatina s rybníky a lesy, protkaná značenými cestami."_s;
  zapad.Sit = {15.40, 50.60, 15.60, 50.72, 30, 24, 1.5};
  zapad.Semeno = 110;
  TVzorovaOblast a = GenerujOblast(zapad, teren);

  QList<const TUzel*> okraj;
  // Collected from the south upwards, the order in which GenerujSit expects the edge. The western
  // area therefore has to be complete first.
  for (qint32 j = 0; j < a.Sit.Radku; ++j) okraj.append(a.Sit.Misto(a.Sit.Sloupcu - 1, j));
  TZadaniOblasti vychod;
  vychod.Id = 111;
  vychod.Jmeno = u"Podkrkonoší"_s;
  vychod.Popis = u"Hřebeny a údolí pod horami, s upravenými běžeckými stopami."_s;
  // The west line equals the neighbour's east line, and the latitudes and the 24 rows are the
  // same. With another number of rows the edge would be ignored and the places would no longer
  // match.
  vychod.Sit = {15.60, 50.60, 15.78, 50.72, 26, 24, 1.5};
  vychod.Semeno = 111;
  vychod.PocetTras = 2;
  TVzorovaOblast b = GenerujOblast(vychod, teren, okraj);

  // Joins the two copies of each border place, each naming the other's area and id. In the second
  // row from the south, place 60 of the western area meets place 27 of the eastern one.
  for (qint32 j = 0; j < a.Sit.Radku; ++j) {
    TUzel* x = a.Sit.Misto(a.Sit.Sloupcu - 1, j);
    TUzel* y = b.Sit.Misto(0, j);
    x->Svy.Pridej(new TSev{b.Oblast->Id, y->Id});
    y->Svy.Pridej(new TSev{a.Oblast->Id, x->Id});
  }
  Spoj(*a.Oblast, StranaVychod, b.Oblast->Id);
  Spoj(*b.Oblast, StranaZapad, a.Oblast->Id);
  // Moving hands over the area pointers, while the objects stay where they are, so the pointers in
  // both networks remain valid.
  return {std::move(a), std::move(b)};
}
