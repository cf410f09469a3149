#pragma once
// Routes for the export tests, built in code: the test owns the places and paths, the route
// only points to them.

#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "model/Body.h"
#include "model/Data.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/trasa/Trasa.h"

class TTrasaExportu {
 public:
  TUzel* Misto(qint32 id, const char* jmeno, double delka, double sirka, double vyska) {
    auto& u = mista_.emplace_back(std::make_unique<TUzel>());
    u->Id = id;
    u->Jmeno = QString::fromUtf8(jmeno);
    u->Delka = delka;
    u->Sirka = sirka;
    u->Vyska = vyska;
    return u.get();
  }

  // The shape is stored from a to b.
  THrana* Cesta(qint32 id, TUzel* a, TUzel* b, double delka,
                std::initializer_list<std::pair<double, double>> tvar) {
    auto& h = cesty_.emplace_back(std::make_unique<THrana>());
    h->Id = id;
    h->NastavUzel(1, a);
    h->NastavUzel(2, b);
    h->IdUzluA = a->Id;
    h->IdUzluB = b->Id;
    h->Delka = delka;
    for (const auto& [x, y] : tvar) h->Tvar->Pridej(new TBod{x, y, false});
    a->PridejHranu(h.get());
    b->PridejHranu(h.get());
    return h.get();
  }

  // A picture or text of the place, its bytes appended to Blob.
  TData* Medium(TUzel* u, quint8 typ, const char* soubor, const char* poznamka,
                const QByteArray& bajty) {
    auto& d = media_.emplace_back(std::make_unique<TData>());
    d->Id = qint32(media_.size());
    d->Typ = typ;
    d->Soubor = QString::fromUtf8(soubor);
    d->Poznamka = QString::fromUtf8(poznamka);
    d->Offset = qint32(Blob.size());
    d->Velikost = qint32(bajty.size());
    Blob += bajty;
    u->Media.Zmen().Pridej(d.get());
    return d.get();
  }

  TTrasa Trasa;
  QByteArray Blob;

 private:
  std::vector<std::unique_ptr<TData>> media_;
  std::vector<std::unique_ptr<TUzel>> mista_;
  std::vector<std::unique_ptr<THrana>> cesty_;
};

// Horní Lhota (512.5 m), an unnamed junction at 0 m and Chata pod Smrkem, in travel order; the
// first path has one shape point, the second five and is stored from its far end, the chalet.
// The first path is a forest road (class 3) with hiking marking 1 and ski marking 2; the second
// has class 0 and no markings.
struct TTriMista : TTrasaExportu {
  TTriMista() {
    lhota = Misto(1, "Horní Lhota", 15.5, 49.5, 512.5);
    rozcesti = Misto(2, "", 15.52, 49.51, 0);
    chata = Misto(3, "Chata pod Smrkem", 15.55, 49.53, 780);
    lesni = Cesta(10, lhota, rozcesti, 1.6, {{15.51, 49.505}});
    lesni->TypCesty = 3;
    lesni->NastavZnaceni(RodinaPesi, 1);
    lesni->NastavZnaceni(RodinaLyze, 2);
    strma = Cesta(
        11, chata, rozcesti, 4.05,
        {{15.545, 49.528}, {15.54, 49.525}, {15.535, 49.52}, {15.53, 49.517}, {15.525, 49.513}});
    Trasa.Jmeno = QString::fromUtf8("Přes Lhotu");
    Trasa.Zacni(lhota);
    Trasa.PridejHranu(lesni, rozcesti);
    Trasa.PridejHranu(strma, chata);
  }
  TUzel* lhota;
  TUzel* rozcesti;
  TUzel* chata;
  THrana* lesni;
  THrana* strma;
};
