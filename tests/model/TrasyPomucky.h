#pragma once
// The small area of the route-file tests and routes through it by ids.

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/model/OblastPomucky.h"

// Area 110: places 12, 40, 41 and 50; path 7 from 12 to 40, 9 from 41 to 40, 8 from 40 to 50;
// linked. Without cesta9 the area lacks path 9.
inline void NaplnMalouOblast(TOblast& o, bool cesta9 = true) {
  o.NastavSoubor("110");
  o.Id = 110;
  PridejMisto(o, 12, "Horní Lhota", 15.5, 50.6)->Vyska = 500;
  PridejMisto(o, 40, "Na Vyhlídce", 15.51, 50.61)->Vyska = 560;
  PridejMisto(o, 41, "Pod Kamenem", 15.52, 50.6)->Vyska = 530;
  PridejMisto(o, 50, "Rozcestí u Buku", 15.5, 50.62);
  PridejCestu(o, 7, 12, 40, 1.25)->Profil->Pridej(new TBod{0.5, 580, false});
  if (cesta9) PridejCestu(o, 9, 41, 40, 2);
  PridejCestu(o, 8, 40, 50, 0.5);
  o.Propoj(nullptr, 0);
}

// The way: the first place id, then path id and place id per step.
inline TTrasa* NovaTrasa(TOblast& o, qint32 id, const char* jmeno,
                         std::initializer_list<qint32> cesta, const char* poznamka = "",
                         qint32 narocnost = 0, qint32 typ = 0) {
  auto* t = new TTrasa;
  t->Id = id;
  t->Jmeno = QString::fromUtf8(jmeno);
  t->Text = QString::fromUtf8(poznamka);
  t->Narocnost = narocnost;
  t->TypTrasy = typ;
  const auto* k = cesta.begin();
  t->Zacni(o.Uzly.Najdi(*k++));
  for (; k != cesta.end() && k + 1 != cesta.end(); k += 2)
    t->PridejHranu(o.Hrany.Najdi(k[0]), o.Uzly.Najdi(k[1]));
  return t;
}

// The ids of a route's way as written: place, then path and place per step; -1 for a missing
// place or path.
inline std::vector<qint32> Cesta(const TTrasa& t) {
  const QList<TUzel*> uzly = t.VsechnyUzly();
  const QList<THrana*> hrany = t.VsechnyHrany();
  std::vector<qint32> idy;
  for (qsizetype i = 0; i < uzly.size(); ++i) {
    if (i > 0) idy.push_back(hrany[i - 1] ? hrany[i - 1]->Id : -1);
    idy.push_back(uzly[i] ? uzly[i]->Id : -1);
  }
  return idy;
}

inline QString CestaTras(const char* nazev = "110") {
  return SlozkaOblasti() + nazev + QStringLiteral(".lzk");
}
