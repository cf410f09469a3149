#include <QHash>
#include <QSet>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "model/Cisla.h"
#include "model/Data.h"
#include "model/PolohyId.h"
#include "model/PosunPrubehu.h"
#include "model/Prvky.h"
#include "model/Soubezne.h"
#include "model/Texty.h"
#include "model/Zprava.h"
#include "model/oblast/KonceHran.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"

namespace {

// A place may list a path more than once (an area linked twice); a path about to be deleted
// must leave no entry behind.
void OdeberVsude(TUzel* uzel, THrana* hrana) {
  if (!uzel) return;
  for (qint32 i = uzel->PocetHran(); i >= 1; --i)
    if (uzel->Hrana(i) == hrana) uzel->OdeberHranu(hrana);
}

bool Obsahuje(TTrasa& trasa, const THrana* hrana) { return trasa.Hrany->Najdi(hrana->Id); }

bool Obsahuje(TTrasa& trasa, const TUzel* uzel) {
  if (trasa.Uzly->Najdi(uzel->Id)) return true;
  // Its paths are deleted with it, so a route holding one of them holds it as well.
  for (qint32 i = 1; i <= uzel->PocetHran(); ++i)
    if (Obsahuje(trasa, uzel->Hrana(i))) return true;
  return false;
}

// In degrees, a degree of latitude weighing 1.5 degrees of longitude.
double Vzdalenost(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  return std::sqrt(dx * dx + 2.25 * dy * dy);
}

// Of the segments of the line from end A through the shape to end B, the 1-based one to which
// the place adds the smallest detour; the first of equal ones.
qint32 UsekSMistem(const THrana& hrana, const TUzel* konecB, const TUzel& misto) {
  const TBody& tvar = *hrana.Tvar;
  const qint32 n = tvar.Pocet();
  const auto bod = [&](qint32 i) -> std::optional<TBod> {
    const TUzel* konec = i == 0 ? hrana.Uzel(1) : i == n + 1 ? konecB : nullptr;
    if (i > 0 && i <= n) return *tvar.BodNa(i - 1);
    if (!konec) return std::nullopt;
    return TBod{konec->Delka, konec->Sirka, false};
  };
  qint32 nejlepsi = 1;
  double nejmensi = std::numeric_limits<float>::max();
  for (qint32 i = 1; i <= n + 1; ++i) {
    const std::optional<TBod> p = bod(i - 1), q = bod(i);
    // A segment whose end has no place cannot be measured.
    if (!p || !q) continue;
    const double objizdka = Vzdalenost(p->x, p->y, misto.Delka, misto.Sirka) +
                            Vzdalenost(q->x, q->y, misto.Delka, misto.Sirka) -
                            Vzdalenost(p->x, p->y, q->x, q->y);
    if (objizdka < nejmensi) {
      nejmensi = objizdka;
      nejlepsi = i;
    }
  }
  return nejlepsi;
}

// The points of the list from index od on, in a new list.
std::unique_ptr<TBody> Zbytek(const TBody& body, qint32 od) {
  auto zbytek = std::make_unique<TBody>();
  for (qint32 i = od; i < body.Pocet(); ++i) zbytek->Pridej(new TBod(*body.BodNa(i)));
  return zbytek;
}

}  // namespace

void TOblast::Propoj(TPrubeh* prubeh, int podil) {
  ZmenaSite();
  TPosunPrubehu posun(prubeh, podil, qint64(Hrany.Pocet()) + Uzly.Pocet());
  qint64 hotovo = 0;

  // The first place of each id, as a walk of the list from its start would meet it.
  const QList<TUzel*> uzly = Uzly.Vsechny();
  const TPolohyId<TUzel> podleId(uzly);
  const QList<THrana*> hrany = Hrany.Vsechny();
  const TKonceHran konce(hrany, uzly, podleId);
  // Each part of the places appends the paths of its own places, so no two threads write the
  // same place. The places with media are linked afterwards on the calling thread: a place
  // listed twice gets its media twice, as a walk of the list gives them.
  std::vector<std::vector<qint32>> sMedii(size_t(PocetCasti(uzly.size(), 4096)));
  SoubezneCasti(qint32(sMedii.size()), uzly.size(), [&](qsizetype od, qsizetype po, int cast) {
    for (qsizetype k = od; k < po; ++k) {
      // The places and the entries of their paths lie scattered in memory: those some way ahead
      // are asked for at once.
      if (k + 16 < po && uzly[k + 16]) {
        __builtin_prefetch(&uzly[k + 16]->IdMedii);
        __builtin_prefetch(&uzly[k + 16]->Hrany(), 1);
        for (const qint32 i : konce.Hrany(k + 16)) __builtin_prefetch(&hrany[i]);
      }
      TUzel* u = uzly[k];
      if (const std::span<const qint32> nove = konce.Hrany(k); !nove.empty()) {
        u->RezervujHrany(qint32(nove.size()));
        for (const qint32 i : nove) u->PripojHranu(hrany[i]);
      }
      if (u && !u->IdMedii.isEmpty()) sMedii[size_t(cast)].push_back(qint32(k));
    }
  });
  TUzel::ZmenaHran();

  QSet<THrana*> zahozene;
  QSet<const TUzel*> mista;  // made when the first path is dropped
  for (qsizetype i = 0; i < hrany.size(); ++i) {
    THrana* h = hrany[i];
    if (h && !konce.Spojena(i) && !zahozene.contains(h)) {
      // Linked before, it is still listed at the places it ended at then, if they are still
      // places of the area.
      if (mista.isEmpty()) mista = QSet<const TUzel*>(uzly.begin(), uzly.end());
      for (qint32 konec = 1; konec <= 2; ++konec)
        if (mista.contains(h->Uzel(konec))) OdeberVsude(h->Uzel(konec), h);
      zahozene.insert(h);
    }
    posun.Nastav(++hotovo);
  }
  if (!zahozene.isEmpty()) {
    // Rebuilt in one pass: removing the paths one by one would walk the list for each.
    while (Hrany.Pocet() > 0) Hrany.OdeberPosledni();
    for (THrana* h : hrany)
      if (!zahozene.contains(h)) Hrany.Pridej(h);
    qDeleteAll(zahozene);
    Useky->SmazVse();
  }

  QHash<qint32, TData*> media;
  for (qint32 i = 0; i < Media.Pocet(); ++i) {
    TData* d = Media.Dej(i);
    if (d && !media.contains(d->Id)) media.insert(d->Id, d);
  }
  for (const std::vector<qint32>& cast : sMedii)
    for (const qint32 k : cast)
      for (const qint32 id : std::as_const(uzly[k]->IdMedii))
        if (TData* d = media.value(id)) uzly[k]->Media.Zmen().Pridej(d);
  for (qsizetype i = 0; i < uzly.size(); ++i) posun.Nastav(++hotovo);
}

void TOblast::Rozpoj() {
  ZmenaSite();
  for (THrana* h : Prvky(Hrany)) {
    if (!h) continue;
    h->NastavUzel(1, nullptr);
    h->NastavUzel(2, nullptr);
  }
  for (TUzel* u : Prvky(Uzly)) {
    if (!u) continue;
    u->OdeberHrany();
    u->Media.reset();
  }
}

template <class TZaznam>
bool TOblast::Smaz(TZaznam* zaznam, TTrasa* trasa, TPrubeh* prubeh, const QString& vTrase,
                   const QString& vUlozenych, const QString& dotaz) {
  if (trasa && Obsahuje(*trasa, zaznam)) {
    FZprava.Zobraz(vTrase, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return false;
  }
  // A stored route may hold it too; a stored-routes file that does not read whole still names
  // the routes read before the fault.
  if (!Trasy) NactiTrasy(QString(), nullptr, prubeh, 100);
  if (prubeh) prubeh->Nastav(0);
  QString jmena;
  if (Trasy)
    for (TTrasa* t = Trasy->Prvni(); t; t = Trasy->Dalsi())
      if (Obsahuje(*t, zaznam)) jmena += QStringLiteral("\n \u2022 ") + t->Jmeno;
  if (!jmena.isEmpty() &&
      FZprava.Zobraz(NahradPrvni(vUlozenych, QStringLiteral("#"), jmena), TFZprava::IkonaDotaz,
                     TFZprava::TlacitkaAnoNe) != TFZprava::Ano)
    return false;
  if (FZprava.Zobraz(dotaz, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) != TFZprava::Ano)
    return false;
  // The stored-routes file still names it, and reading it again leaves the routes without it.
  if (!jmena.isEmpty()) Trasy.reset();
  // A cached leg may run over it.
  Useky->SmazVse();
  ZmenaSite();
  return true;
}

void TOblast::OdeberHranu(THrana* hrana) {
  OdeberVsude(hrana->Uzel(1), hrana);
  OdeberVsude(hrana->Uzel(2), hrana);
  Hrany.Smaz(hrana);
}

bool TOblast::SmazUzel(TUzel* uzel, TTrasa* trasa, TPrubeh* prubeh, const QString& vTrase,
                       const QString& vUlozenych, const QString& dotaz) {
  if (!Smaz(uzel, trasa, prubeh, vTrase, vUlozenych, dotaz)) return false;
  while (uzel->PocetHran() > 0) {
    THrana* h = uzel->Hrana(1);
    // A path that does not name this place as an end would otherwise stay listed here.
    OdeberVsude(uzel, h);
    OdeberHranu(h);
  }
  Uzly.Smaz(uzel);
  return true;
}

bool TOblast::SmazHranu(THrana* hrana, TTrasa* trasa, TPrubeh* prubeh, const QString& vTrase,
                        const QString& vUlozenych, const QString& dotaz) {
  if (!Smaz(hrana, trasa, prubeh, vTrase, vUlozenych, dotaz)) return false;
  OdeberHranu(hrana);
  if (prubeh) prubeh->Nastav(0);
  return true;
}

bool TOblast::SmazEntitu(TEntita* entita, const QString& dotaz) {
  if (FZprava.Zobraz(dotaz, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) != TFZprava::Ano)
    return false;
  Entity.Smaz(entita);
  ZmenaSite();
  return true;
}

THrana* TOblast::RozdelHranu(THrana* hrana, TUzel* uzel, double km) {
  ZmenaSite();
  THrana* nova = hrana->Klon();
  nova->Id = Hrany.NejvyssiId(nullptr) + 1;
  Hrany.Pridej(nova);
  nova->Delka = Zaokrouhli(hrana->Delka - km, 3);
  hrana->Delka = Zaokrouhli(km, 3);

  TUzel* konecB = hrana->Uzel(2);
  nova->NastavUzel(1, uzel);
  nova->IdUzluA = uzel->Id;
  if (konecB) {
    konecB->PridejHranu(nova);
    konecB->OdeberHranu(hrana);
  }
  hrana->NastavUzel(2, uzel);
  hrana->IdUzluB = uzel->Id;
  uzel->PridejHranu(hrana);
  uzel->PridejHranu(nova);

  while (hrana->Profil->Pocet() > 0 &&
         hrana->Profil->BodNa(hrana->Profil->Pocet() - 1)->x > hrana->Delka)
    hrana->Profil->SmazPosledni();
  auto profil = std::make_unique<TBody>();
  for (qint32 i = 0; i < nova->Profil->Pocet(); ++i) {
    TBod bod = *nova->Profil->BodNa(i);
    bod.x = Zaokrouhli(bod.x - hrana->Delka, 3);
    if (bod.x > 0) profil->Pridej(new TBod(bod));
  }
  nova->Profil = std::move(profil);

  // The legs found before ran over the whole path.
  Useky->SmazVse();
  if (hrana->Tvar->Pocet() == 0) return nova;
  const qint32 k = UsekSMistem(*hrana, konecB, *uzel);
  nova->Tvar = Zbytek(*hrana->Tvar, k - 1);
  while (hrana->Tvar->Pocet() > k - 1) hrana->Tvar->SmazPosledni();
  return nova;
}
