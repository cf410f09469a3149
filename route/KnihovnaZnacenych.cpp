#include "route/KnihovnaZnacenych.h"

#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"

namespace {

bool JeCislice(QChar z) { return z >= QLatin1Char('0') && z <= QLatin1Char('9'); }

QString SMezerami(const QString& text) { return QLatin1Char(' ') + text + QLatin1Char(' '); }

TUzel* DruhyKonec(const THrana& hrana, const TUzel* uzel) {
  return hrana.Uzel(1) == uzel ? hrana.Uzel(2) : hrana.Uzel(1);
}

// The first path of the place, in its order, that carries the trail and that the walk has
// neither come by nor taken yet.
THrana* DalsiUsek(const TUzel& uzel, const THrana* prichozi, TTrasa& trasa, const QString& vzor) {
  for (qint32 i = 1; i <= uzel.PocetHran(); ++i) {
    THrana* p = uzel.Hrana(i);
    if (!p || p == prichozi || !DruhyKonec(*p, &uzel)) continue;
    if (SMezerami(p->Oznaceni).contains(vzor) && !trasa.Hrany->Najdi(p->Id)) return p;
  }
  return nullptr;
}

// Walks the trail on from the route's last place, reached by prichozi, as far as it goes; returns
// the place where it ends, with prichozi the path that led there.
TUzel* Prodluz(TTrasa& trasa, TUzel* uzel, THrana*& prichozi, const QString& vzor) {
  while (THrana* p = DalsiUsek(*uzel, prichozi, trasa, vzor)) {
    uzel = DruhyKonec(*p, uzel);
    trasa.PridejHranu(p, uzel);
    prichozi = p;
  }
  return uzel;
}

// A route of the trail ending at the place is the same trail, met from its other end. A walk that
// came back to its start went round a circle, whose ends say nothing: it is the same trail only
// as a route that holds the path it started from.
bool JeZnama(TUkazateleNaTrasy& knihovna, const QString& token, const TUzel* konec, bool kruh,
             const THrana& start) {
  for (TTrasa* r = knihovna.Prvni(); r; r = knihovna.Dalsi()) {
    if (r->Jmeno != token) continue;
    if (r->Uzly->Prvni() == konec || r->Uzly->Posledni() == konec) return true;
    if (kruh && r->Hrany->Najdi(start.Id) == &start) return true;
  }
  return false;
}

// The trail of the token through the path: walked forward past the path's end B to where it
// ends, then from there back along the whole trail into a new library route.
void PridejTrasu(TUkazateleNaTrasy& knihovna, THrana& start, const QString& token) {
  const QString vzor = SMezerami(token);
  TTrasa tam;
  tam.Zacni(start.Uzel(1));
  tam.PridejHranu(&start, start.Uzel(2));
  THrana* prichozi = &start;
  TUzel* konec = Prodluz(tam, start.Uzel(2), prichozi, vzor);
  if (JeZnama(knihovna, token, konec, tam.Uzly->Prvni() == konec, start)) return;

  auto* zpet = new TTrasa;
  zpet->Jmeno = token;
  zpet->Zacni(konec);
  TUzel* dalsi = DruhyKonec(*prichozi, konec);
  zpet->PridejHranu(prichozi, dalsi);
  const TUzel* cil = Prodluz(*zpet, dalsi, prichozi, vzor);
  zpet->Text = konec->Nazev() + QStringLiteral(" -> ") + cil->Nazev();
  knihovna.Pridej(zpet);
}

}  // namespace

QStringList TokenyOznaceni(const QString& oznaceni) {
  QStringList tokeny;
  QString token;
  bool cislice = false;
  for (qsizetype i = 0; i < oznaceni.size(); ++i) {
    const QChar z = oznaceni[i];
    const bool posledni = i + 1 == oznaceni.size();
    const bool mezera = z == QLatin1Char(' ');
    const bool predCislici = !posledni && JeCislice(oznaceni[i + 1]);
    if (!mezera) {
      token += z;
      cislice = cislice || JeCislice(z);
    } else if (!posledni && token.size() >= 2 && !cislice && !predCislici) {
      token += z;
    }
    if (posledni || (mezera && (cislice || token.size() == 1 || predCislici))) {
      if (!token.isEmpty()) tokeny.append(token);
      token.clear();
      cislice = false;
    }
  }
  return tokeny;
}

std::unique_ptr<TUkazateleNaTrasy> KnihovnaZnacenych(TOblast& oblast) {
  auto knihovna = std::make_unique<TUkazateleNaTrasy>();
  for (THrana* q : Prvky(oblast.Hrany)) {
    if (!q || !q->Uzel(1) || !q->Uzel(2)) continue;
    for (const QString& token : TokenyOznaceni(q->Oznaceni)) PridejTrasu(*knihovna, *q, token);
  }
  return knihovna;
}

TTrasa* OtevriZnacenouTrasu(TOblast& oblast,
                            const std::function<TTrasa*(TUkazateleNaTrasy& knihovna)>& vyber) {
  const std::unique_ptr<TUkazateleNaTrasy> knihovna = KnihovnaZnacenych(oblast);
  const TTrasa* vybrana = vyber(*knihovna);
  TTrasa* trasa = vybrana ? vybrana->Kopie(true) : nullptr;
  knihovna->SmazVse();
  return trasa;
}
