#include <vector>

#include "model/Data.h"
#include "model/NazevSouboruOblasti.h"
#include "model/Prvky.h"
#include "model/Soubezne.h"
#include "model/TypyZaznamu.h"
#include "model/ZapisSouboru.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/RozsahBodu.h"

namespace {

// The records of one part of a list, in a buffer of their own, each closed as though another
// record followed; and the extent of the points that count for the area's box.
struct TCast {
  QByteArray Bajty;
  qint32 Zaznamu = 0;
  TRozsahBodu Rozsah;
};

// Writes the records of zaznamy that bere takes, in casti consecutive parts at once. Room for a
// part's bytes is made at once: growing them as they were written copied them several times
// over. A few hundred bytes cover a record's fields, a coordinate pair's two numbers mostly stay
// below 32.
template <class T, class FBere, class FBodu, class FZapis>
std::vector<TCast> ZapisCasti(const QList<T*>& zaznamy, int casti, FBere bere, FBodu bodu,
                              FZapis zapis) {
  std::vector<TCast> vysledek(size_t(casti > 0 ? casti : PocetCasti(zaznamy.size(), 1000)));
  SoubezneCasti(int(vysledek.size()), zaznamy.size(), [&](qsizetype od, qsizetype po, int c) {
    TCast& cast = vysledek[size_t(c)];
    qsizetype misto = 0;
    for (qsizetype i = od; i < po; ++i)
      if (const T* z = zaznamy[i]; z && bere(*z)) misto += 256 + 32 * qsizetype(bodu(*z));
    cast.Bajty.reserve(misto);
    for (qsizetype i = od; i < po; ++i) {
      if (const T* z = zaznamy[i]; z && bere(*z)) {
        zapis(*z, cast);
        ++cast.Zaznamu;
      }
    }
  });
  return vysledek;
}

// The record-type byte and the parts' records, the last record closing the block; no block at
// all without records. Gives the number of records.
qint32 PridejBlok(quint8 typ, std::vector<TCast>& casti, QList<QByteArray>& kusy) {
  qint32 zaznamu = 0;
  TCast* posledni = nullptr;
  for (TCast& c : casti) {
    zaznamu += c.Zaznamu;
    if (c.Zaznamu > 0) posledni = &c;
  }
  if (!posledni) return 0;
  // A record ends with its control byte.
  posledni->Bajty.back() = char(KonecTypu);
  kusy.append(QByteArray(1, char(typ)));
  for (TCast& c : casti)
    if (c.Zaznamu > 0) kusy.append(std::move(c.Bajty));
  return zaznamu;
}

template <class T>
bool Vse(const T&) {
  return true;
}

template <class T>
qint32 ZadneBody(const T&) {
  return 0;
}

}  // namespace

QList<QByteArray> TOblast::ObsahSouboru(int casti) {
  // The record writers only read the records, their point lists by position and the media
  // items they list: no cursor and no counter is shared by the parts.
  std::vector<TCast> mista = ZapisCasti(
      Prvky(Uzly), casti, [](const TUzel& u) { return u.Druh != DruhKes; }, ZadneBody<TUzel>,
      [](const TUzel& u, TCast& c) {
        u.Uloz(c.Bajty, KonecZaznamu);
        c.Rozsah.Zahrn(u.Delka, u.Sirka);
      });
  std::vector<TCast> hrany = ZapisCasti(
      Prvky(Hrany), casti, Vse<THrana>,
      [](const THrana& h) { return h.Profil->Pocet() + h.Tvar->Pocet(); },
      [](const THrana& h, TCast& c) {
        h.Uloz(c.Bajty, KonecZaznamu);
        for (qint32 i = 0; i < h.Tvar->Pocet(); ++i)
          c.Rozsah.Zahrn(h.Tvar->BodNa(i)->x, h.Tvar->BodNa(i)->y);
      });
  QList<TData*> polozkyMedii;
  for (qint32 i = 0; i < Media.Pocet(); ++i) polozkyMedii.append(Media.Dej(i));
  std::vector<TCast> media =
      ZapisCasti(polozkyMedii, casti, Vse<TData>, ZadneBody<TData>,
                 [](const TData& d, TCast& c) { d.Zapis(c.Bajty, KonecZaznamu); });
  std::vector<TCast> entity = ZapisCasti(
      Prvky(Entity), casti, Vse<TEntita>, [](const TEntita& e) { return e.Body->Pocet(); },
      [](const TEntita& e, TCast& c) { e.Zapis(c.Bajty, KonecZaznamu); });

  QList<QByteArray> kusy(1);
  PocetMist = PridejBlok(TypMisto, mista, kusy);
  PocetCest = PridejBlok(TypCesta, hrany, kusy);
  PridejBlok(TypMedium, media, kusy);
  PocetEntit = PridejBlok(TypEntita, entity, kusy);
  PocetLetnichFotek = Media.PocetLetnichFotek();
  PocetZimnichFotek = Media.PocetFotek();
  PocetTextu = Media.PocetTextu();
  TRozsahBodu rozsah;
  for (const std::vector<TCast>* blok : {&mista, &hrany})
    for (const TCast& c : *blok) rozsah.Zahrn(c.Rozsah);
  NastavHranice(rozsah);
  kusy[0].append(char(TypHlavicka));
  Zapis(kusy[0]);
  return kusy;
}

bool TOblast::Uloz(QString* chyba) {
  if (!JeNazevSouboruOblasti(Soubor)) return Selhani(chyba, ChybaNazvuSouboru(Soubor));
  QString duvod;
  const QString cesta = Cesta(QStringLiteral(".obl"));
  const QList<QByteArray> obsah = ObsahSouboru(0);
  if (!UlozCele(cesta, obsah, duvod)) return Selhani(chyba, duvod);
  if (ZalohovatOblast) Zalohuj(SlozkaZaloh() + Soubor + QStringLiteral(".obl"), obsah);
  if (Data) {
    if (!UlozCele(Cesta(QStringLiteral(".dat")), *Data, duvod)) return Selhani(chyba, duvod);
    if (ZalohovatOblast) Zalohuj(SlozkaZaloh() + Soubor + QStringLiteral(".dat"), *Data);
  }
  Zmenena = false;
  return true;
}
