#pragma once
// Path networks for the route search tests: places and paths described by value, built into a
// linked area with its place list in the order of the description.

#include <QList>
#include <memory>
#include <vector>

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "route/FiltrHledani.h"

struct TMistoSite {
  qint32 Id;
  double Delka = 15;
  double Sirka = 50;
  double Vyska = 500;
};

struct TCestaSite {
  qint32 Id, A, B;
  double Delka = 1;
  qint32 Typ = 10;
  QList<qint32> Lyze = {};
  QList<double> Profil = {};  // elevations of points spread evenly from end A
};

struct TSit {
  std::vector<TMistoSite> Mista;
  std::vector<TCestaSite> Cesty;
};

inline std::unique_ptr<TOblast> Postav(const TSit& sit) {
  auto oblast = std::make_unique<TOblast>();
  for (const TMistoSite& m : sit.Mista) {
    auto* u = new TUzel;
    u->Id = m.Id;
    u->Delka = m.Delka;
    u->Sirka = m.Sirka;
    u->Vyska = m.Vyska;
    oblast->Uzly.Pridej(u);
  }
  for (const TCestaSite& c : sit.Cesty) {
    auto* h = new THrana;
    h->Id = c.Id;
    h->IdUzluA = c.A;
    h->IdUzluB = c.B;
    h->Delka = c.Delka;
    h->TypCesty = c.Typ;
    h->SeznamZnaceni(RodinaLyze)->append(c.Lyze);
    for (qsizetype i = 0; i < c.Profil.size(); ++i)
      h->Profil->Pridej(
          new TBod{c.Delka * double(i + 1) / double(c.Profil.size() + 1), c.Profil[i], false});
    oblast->Hrany.Pridej(h);
  }
  oblast->Propoj(nullptr, 0);
  return oblast;
}

// Ids in order, -1 for a missing element; none for a missing route.
template <class T>
std::vector<qint32> Idy(const QList<T*>& prvky) {
  std::vector<qint32> idy;
  for (const T* p : prvky) idy.push_back(p ? p->Id : -1);
  return idy;
}

inline std::vector<qint32> IdyMist(const TTrasa* t) {
  return t ? Idy(t->VsechnyUzly()) : std::vector<qint32>{};
}
inline std::vector<qint32> IdyCest(const TTrasa* t) {
  return t ? Idy(t->VsechnyHrany()) : std::vector<qint32>{};
}
inline std::vector<qint32> IdyCest(TUkazateleNaHrany& hrany) {
  std::vector<qint32> idy;
  for (qint32 i = 0; i < hrany.Pocet(); ++i)
    idy.push_back((i == 0 ? hrany.Prvni() : hrany.Dalsi())->Id);
  return idy;
}
