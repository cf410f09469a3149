#include "model/oblast/Oblast.h"

#include <atomic>

#include "model/Data.h"
#include "model/NazevSouboruOblasti.h"
#include "model/Prvky.h"
#include "model/Slozky.h"
#include "model/oblast/RozsahBodu.h"
#include "model/oblast/SitHledani.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"

namespace {

// Shared by every area, so that no two areas, not even one made where another was deleted, ever
// show the same revision.
std::atomic<quint64> posledniRevize{0};

}  // namespace

TOblast::TOblast() : Useky(std::make_unique<TUkazateleNaTrasy>()) { ZmenaSite(); }

TOblast::~TOblast() {
  Data.reset();
  Uzly.SmazVse();
  Hrany.SmazVse();
  Entity.SmazVse();
  Media.SmazVse();
  Trasy.reset();
  Useky.reset();
}

void TOblast::ZmenaSite() { revize_ = ++posledniRevize; }

bool TOblast::NastavSoubor(const QString& nazev) {
  if (!JeNazevSouboruOblasti(nazev)) return false;
  Soubor = nazev;
  return true;
}

QString TOblast::Cesta(const QString& pripona) const { return SlozkaOblasti() + Soubor + pripona; }

void TOblast::SpoctiHranice() {
  TRozsahBodu rozsah;
  if (Uzly.Pocet() >= 2) {
    for (const TUzel* u : Prvky(Uzly))
      if (u && u->Druh != DruhKes) rozsah.Zahrn(u->Delka, u->Sirka);
    for (const THrana* h : Prvky(Hrany))
      for (qint32 i = 0; h && i < h->Tvar->Pocet(); ++i)
        rozsah.Zahrn(h->Tvar->BodNa(i)->x, h->Tvar->BodNa(i)->y);
  }
  NastavHranice(rozsah);
}

void TOblast::NastavHranice(const TRozsahBodu& rozsah) {
  // A country without a default box then keeps the box it had.
  if (Uzly.Pocet() < 2 || rozsah.Prazdny()) {
    VychoziHranice();
    return;
  }
  Zapad = rozsah.Zapad;
  Sever = rozsah.Sever;
  Vychod = rozsah.Vychod;
  Jih = rozsah.Jih;
}

void TOblast::PosunData(const TData& odebrana) {
  for (qint32 i = 0; i < Media.Pocet(); ++i) {
    TData* d = Media.Dej(i);
    if (d && d->Offset > odebrana.Offset) d->Offset -= odebrana.Velikost;
  }
}

void TOblast::OdeberDataZUzlu(const TData* data) {
  for (TUzel* u : Prvky(Uzly)) {
    if (!u || u->Media->Pocet() == 0) continue;
    TUkazateleNaData& media = u->Media.Zmen();
    // Listed twice when its id stood twice in the place's media ids.
    qint32 pred;
    do {
      pred = media.Pocet();
      media.Odeber(data);
    } while (media.Pocet() < pred);
  }
}
