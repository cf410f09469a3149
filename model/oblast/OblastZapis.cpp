#include <memory>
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

// The blocks in the file's order.
enum { BlokMist, BlokCest, BlokMedii, BlokEntit, Bloku };

// The records od to po of one block: how many of them the file keeps, the extent of their
// points that count for the area's box, the room their bytes take at most, and the bytes.
struct TCast {
  int Blok = 0;
  qsizetype Od = 0, Po = 0;
  qint32 Zaznamu = 0;
  TRozsahBodu Rozsah;
  qsizetype Misto = 0;
  // The block's last record is this part's last one.
  bool KonciBlok = false;
  QByteArray Bajty;
};

// A record type's block of the file: its record-type byte and its records.
class TBlok {
 public:
  explicit TBlok(quint8 typ) : Typ(typ) {}
  virtual ~TBlok() = default;
  virtual qsizetype Pocet() const = 0;
  // The counts, extent and room of the part.
  virtual void Spocti(TCast& cast) const = 0;
  // Every record of the part closed as though another followed.
  virtual void Zapis(TCast& cast) const = 0;
  const quint8 Typ;
};

// The records of a list that bere takes; a few hundred bytes cover a record's fields, a
// coordinate pair's two numbers mostly stay below 32.
template <class T, class FBere, class FBodu, class FZahrn, class FZapis>
class TBlokZaznamu : public TBlok {
 public:
  TBlokZaznamu(quint8 typ, QList<T*> zaznamy, FBere bere, FBodu bodu, FZahrn zahrn, FZapis zapis)
      : TBlok(typ),
        zaznamy_(std::move(zaznamy)),
        bere_(bere),
        bodu_(bodu),
        zahrn_(zahrn),
        zapis_(zapis) {}
  qsizetype Pocet() const override { return zaznamy_.size(); }
  void Spocti(TCast& cast) const override {
    for (qsizetype i = cast.Od; i < cast.Po; ++i) {
      if (const T* z = zaznamy_[i]; z && bere_(*z)) {
        ++cast.Zaznamu;
        zahrn_(*z, cast.Rozsah);
        cast.Misto += 256 + 32 * qsizetype(bodu_(*z));
      }
    }
  }
  void Zapis(TCast& cast) const override {
    for (qsizetype i = cast.Od; i < cast.Po; ++i)
      if (const T* z = zaznamy_[i]; z && bere_(*z)) zapis_(*z, cast.Bajty);
  }

 private:
  QList<T*> zaznamy_;
  FBere bere_;
  FBodu bodu_;
  FZahrn zahrn_;
  FZapis zapis_;
};

template <class T, class FBere, class FBodu, class FZahrn, class FZapis>
std::unique_ptr<TBlok> Blok(quint8 typ, QList<T*> zaznamy, FBere bere, FBodu bodu, FZahrn zahrn,
                            FZapis zapis) {
  return std::make_unique<TBlokZaznamu<T, FBere, FBodu, FZahrn, FZapis>>(typ, std::move(zaznamy),
                                                                         bere, bodu, zahrn, zapis);
}

template <class T>
bool Vse(const T&) {
  return true;
}

template <class T>
qint32 ZadneBody(const T&) {
  return 0;
}

template <class T>
void MimoRozsah(const T&, TRozsahBodu&) {}

// Each block in casti consecutive parts, or with 0 in as many as the cores and its length
// warrant.
std::vector<TCast> Casti(const std::vector<std::unique_ptr<TBlok>>& bloky, int casti) {
  std::vector<TCast> vysledek;
  for (size_t b = 0; b < bloky.size(); ++b) {
    const qsizetype pocet = bloky[b]->Pocet();
    const int kolik = casti > 0 ? casti : PocetCasti(pocet, 1000);
    for (int c = 0; c < kolik; ++c) {
      TCast cast;
      cast.Blok = int(b);
      cast.Od = pocet * c / kolik;
      cast.Po = pocet * (c + 1) / kolik;
      vysledek.push_back(std::move(cast));
    }
  }
  return vysledek;
}

}  // namespace

QList<QByteArray> TOblast::ObsahSouboru(int casti, const FKusSouboru& kus) {
  // The record writers only read the records, their point lists by position and the media
  // items they list: no cursor and no counter is shared by the parts.
  QList<TData*> polozkyMedii;
  for (qint32 i = 0; i < Media.Pocet(); ++i) polozkyMedii.append(Media.Dej(i));
  std::vector<std::unique_ptr<TBlok>> bloky(Bloku);
  bloky[BlokMist] = Blok(
      TypMisto, Prvky(Uzly), [](const TUzel& u) { return u.Druh != DruhKes; }, ZadneBody<TUzel>,
      [](const TUzel& u, TRozsahBodu& r) { r.Zahrn(u.Delka, u.Sirka); },
      [](const TUzel& u, QByteArray& b) { u.Uloz(b, KonecZaznamu); });
  bloky[BlokCest] = Blok(
      TypCesta, Prvky(Hrany), Vse<THrana>,
      [](const THrana& h) { return h.Profil->Pocet() + h.Tvar->Pocet(); },
      [](const THrana& h, TRozsahBodu& r) {
        for (qint32 i = 0; i < h.Tvar->Pocet(); ++i)
          r.Zahrn(h.Tvar->BodNa(i)->x, h.Tvar->BodNa(i)->y);
      },
      [](const THrana& h, QByteArray& b) { h.Uloz(b, KonecZaznamu); });
  bloky[BlokMedii] = Blok(TypMedium, polozkyMedii, Vse<TData>, ZadneBody<TData>, MimoRozsah<TData>,
                          [](const TData& d, QByteArray& b) { d.Zapis(b, KonecZaznamu); });
  bloky[BlokEntit] = Blok(
      TypEntita, Prvky(Entity), Vse<TEntita>, [](const TEntita& e) { return e.Body->Pocet(); },
      MimoRozsah<TEntita>, [](const TEntita& e, QByteArray& b) { e.Zapis(b, KonecZaznamu); });

  // The header comes first and holds the counts and the box, so these are taken in a pass of
  // their own.
  std::vector<TCast> cast = Casti(bloky, casti);
  SoubezneCasti(int(cast.size()), qsizetype(cast.size()), [&](qsizetype od, qsizetype, int) {
    bloky[size_t(cast[size_t(od)].Blok)]->Spocti(cast[size_t(od)]);
  });
  std::vector<qint32> zaznamu(bloky.size(), 0);
  std::vector<size_t> posledni(bloky.size(), 0);
  TRozsahBodu rozsah;
  for (size_t i = 0; i < cast.size(); ++i) {
    const size_t blok = size_t(cast[i].Blok);
    zaznamu[blok] += cast[i].Zaznamu;
    if (cast[i].Zaznamu > 0) posledni[blok] = i;
    rozsah.Zahrn(cast[i].Rozsah);
  }
  for (size_t blok = 0; blok < bloky.size(); ++blok)
    if (zaznamu[blok] > 0) cast[posledni[blok]].KonciBlok = true;
  PocetMist = zaznamu[BlokMist];
  PocetCest = zaznamu[BlokCest];
  PocetEntit = zaznamu[BlokEntit];
  PocetLetnichFotek = Media.PocetLetnichFotek();
  PocetZimnichFotek = Media.PocetFotek();
  PocetTextu = Media.PocetTextu();
  NastavHranice(rozsah);

  QByteArray hlavicka(1, char(TypHlavicka));
  Zapis(hlavicka);
  QList<QByteArray> kusy;
  const auto pridej = [&](QByteArray bajty) {
    kusy.append(std::move(bajty));
    if (kus) kus(kusy.back());
  };
  pridej(std::move(hlavicka));
  // A block without records is left out, type byte and all.
  std::vector<bool> zacaty(bloky.size(), false);
  SoubezneCastiPoporade(
      int(cast.size()), qsizetype(cast.size()),
      [&](qsizetype od, qsizetype, int) {
        TCast& c = cast[size_t(od)];
        c.Bajty.reserve(c.Misto);
        bloky[size_t(c.Blok)]->Zapis(c);
        // A record ends with its control byte.
        if (c.KonciBlok) c.Bajty.back() = char(KonecTypu);
      },
      [&](int k) {
        TCast& c = cast[size_t(k)];
        if (c.Zaznamu == 0) return;
        if (!zacaty[size_t(c.Blok)]) {
          zacaty[size_t(c.Blok)] = true;
          pridej(QByteArray(1, char(bloky[size_t(c.Blok)]->Typ)));
        }
        pridej(std::move(c.Bajty));
      });
  return kusy;
}

bool TOblast::Uloz(QString* chyba) {
  if (!JeNazevSouboruOblasti(Soubor)) return Selhani(chyba, ChybaNazvuSouboru(Soubor));
  QString duvod;
  const QString cesta = Cesta(QStringLiteral(".obl"));
  // Written as its parts are made.
  QList<QByteArray> obsah;
  if (!UlozCele(
          cesta, [&](const FKusSouboru& zapis) { obsah = ObsahSouboru(0, zapis); }, duvod))
    return Selhani(chyba, duvod);
  if (ZalohovatOblast) Zalohuj(SlozkaZaloh() + Soubor + QStringLiteral(".obl"), obsah);
  if (Data) {
    if (!UlozCele(Cesta(QStringLiteral(".dat")), *Data, duvod)) return Selhani(chyba, duvod);
    if (ZalohovatOblast) Zalohuj(SlozkaZaloh() + Soubor + QStringLiteral(".dat"), *Data);
  }
  Zmenena = false;
  return true;
}
