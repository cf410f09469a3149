#pragma once
// A bundled sample area copied into a temporary program folder and opened there as the program
// opens it, with its stored routes read; what the tests change stays in the copy.

#include <gtest/gtest.h>

#include <QString>
#include <utility>

#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/model/OblastPomucky.h"

struct TVzorovaOblast {
  explicit TVzorovaOblast(const char* nazev = "110") {
    for (const char* pripona : {".obl", ".dat", ".lzk"})
      ZapisSoubor(SouborOblasti(pripona, nazev),
                  CtiSoubor(QStringLiteral(VZOROVE_OBLASTI "/") + nazev + pripona));
    oblast.NastavSoubor(QString::fromLatin1(nazev));
    oblast.ZalohovatTrasy = false;
    const TNacteniOblasti cteni = oblast.Nacti(true, true, QString(), nullptr, 85);
    EXPECT_TRUE(cteni.Precteno) << cteni.Zprava.toStdString();
    const TNacteniOblasti trasy = oblast.NactiTrasy(QString(), nullptr, nullptr, 100);
    EXPECT_TRUE(trasy.Precteno) << trasy.Zprava.toStdString();
  }

  // The names of the stored routes as the file now holds them, in its order.
  QStringList UlozeneNazvy() {
    TOblast znovu;
    znovu.NastavSoubor(oblast.Soubor);
    znovu.Nacti(true, true, QString(), nullptr, 0);
    znovu.NactiTrasy(QString(), nullptr, nullptr, 100);
    QStringList nazvy;
    for (const TTrasa* t : Prvky(*znovu.Trasy)) nazvy << t->Jmeno;
    return nazvy;
  }

  TTrasa* Trasa(qint32 id) { return oblast.Trasy->Najdi(id); }

  // Another path between the ends of the given one, its shape moved north by posun degrees;
  // with obracena it runs from end B to end A. The area owns it and lists it at both ends.
  THrana* PridejSoubeznou(THrana* vzor, qint32 id, double posun, bool obracena = false) {
    THrana* h = vzor->Klon();
    h->Id = id;
    for (TBod* b : Prvky(*h->Tvar)) b->y += posun;
    if (obracena) {
      h->NastavUzel(1, vzor->Uzel(2));
      h->NastavUzel(2, vzor->Uzel(1));
      std::swap(h->IdUzluA, h->IdUzluB);
      Obrat(*h->Tvar);
      Obrat(*h->Profil);
      for (TBod* b : Prvky(*h->Profil)) b->x = h->Delka - b->x;
    }
    h->Uzel(1)->PridejHranu(h);
    h->Uzel(2)->PridejHranu(h);
    oblast.Hrany.Pridej(h);
    return h;
  }

  // The points' coordinates in the opposite order.
  static void Obrat(TBody& body) {
    const QList<TBod*> p = Prvky(body);
    for (qsizetype i = 0, j = p.size() - 1; i < j; ++i, --j) {
      std::swap(p[i]->x, p[j]->x);
      std::swap(p[i]->y, p[j]->y);
    }
  }

  TSlozkaTestu slozka;
  TOblast oblast;
};
