#include "model/trasa/Trasa.h"

#include <algorithm>
#include <limits>

#include "model/Hrana.h"
#include "model/Polozky.h"
#include "model/Prvky.h"
#include "model/Texty.h"
#include "model/Uzel.h"
#include "platform/Cp1250.h"

namespace {

// A place or path that the route lacks is written as an id that none has, so the route reads
// back incomplete instead of failing.
template <class T>
qint32 IdNebo(const T* prvek) {
  return prvek ? prvek->Id : -1;
}

// Unlike the other records, every field of a route record is there, an empty one too.
void ZapisPole(quint8 tag, const QString& hodnota, QByteArray& soubor) {
  soubor.append(char(tag));
  PridejCp1250(soubor, hodnota);
  soubor.append(char(DalsiPolozka));
}

}  // namespace

TTrasa::TTrasa()
    : Uzly(std::make_unique<TUkazateleNaUzly>()),
      Hrany(std::make_unique<TUkazateleNaHrany>()),
      Profil(std::make_unique<TBody>()) {}

TTrasa::~TTrasa() = default;

void TTrasa::PridejBod(double x, double y, bool uMista) { Profil->Pridej(new TBod{x, y, uMista}); }

void TTrasa::Zacni(TUzel* uzel) {
  Uzly->Pridej(uzel);
  Delka = 0;
  PridejBod(0, uzel ? uzel->Vyska : 0, true);
  if (!uzel) Kompletni = false;
}

void TTrasa::PridejHranu(THrana* hrana, TUzel* uzel) {
  const double zacatek = Delka;
  Hrany->Pridej(hrana);
  Uzly->Pridej(uzel);
  double konec = zacatek;
  if (hrana) {
    // The path's profile runs from its end A; walked from end B its x counts from the far end.
    const bool kB = uzel == hrana->Uzel(2);
    for (qint32 i = 1; i <= hrana->Profil->Pocet(); ++i) {
      const TBod* bod = hrana->BodSmeremKUzlu(i, *hrana->Profil, uzel);
      PridejBod(zacatek + (kB ? bod->x : hrana->Delka - bod->x), bod->y, false);
    }
    konec += hrana->Delka;
  }
  PridejBod(konec, uzel ? uzel->Vyska : 0, true);
  Delka = konec;
  if (!hrana || !uzel) Kompletni = false;
}

void TTrasa::Pripoj(const TTrasa& jina) {
  // Taken before appending, so that a route can be joined to itself.
  const QList<TUzel*> uzly = jina.VsechnyUzly();
  const QList<THrana*> hrany = jina.VsechnyHrany();
  // An empty other route has no first place to start from or to meet.
  if (uzly.isEmpty()) return;
  if (Uzly->Pocet() > 0) {
    if (Uzly->Posledni() != uzly.first()) return;
  } else {
    Zacni(uzly.first());
  }
  for (qsizetype i = 0; i < hrany.size() && i + 1 < uzly.size(); ++i)
    PridejHranu(hrany[i], uzly[i + 1]);
}

TTrasa* TTrasa::Otoc() const {
  TTrasa* otocena = Kopie(false);
  const QList<TUzel*> uzly = VsechnyUzly();
  const QList<THrana*> hrany = VsechnyHrany();
  // An empty route reversed stays empty rather than starting at a missing place.
  if (uzly.isEmpty()) return otocena;
  otocena->Zacni(uzly.last());
  for (qsizetype h = hrany.size() - 1, u = uzly.size() - 2; h >= 0 && u >= 0; --h, --u)
    otocena->PridejHranu(hrany[h], uzly[u]);
  return otocena;
}

void TTrasa::Vyprazdni() {
  Kompletni = true;
  Uzly = std::make_unique<TUkazateleNaUzly>();
  Hrany = std::make_unique<TUkazateleNaHrany>();
  Profil = std::make_unique<TBody>();
}

TTrasa* TTrasa::Kopie(bool hluboka) const {
  auto* kopie = new TTrasa;
  static_cast<THlavickaTrasy&>(*kopie) = *this;
  kopie->Narocnost = Narocnost;
  kopie->TypTrasy = TypTrasy;
  kopie->Kompletni = Kompletni;
  if (hluboka) {
    kopie->Uzly.reset(Uzly->Kopie());
    kopie->Hrany.reset(Hrany->Kopie());
    kopie->Profil.reset(Profil->Kopie());
  }
  return kopie;
}

double TTrasa::MaxVyska() const {
  double max = -std::numeric_limits<float>::max();
  for (qint32 i = 0; i < Profil->Pocet(); ++i) max = std::max(max, Profil->BodNa(i)->y);
  return max;
}

double TTrasa::MinVyska() const {
  double min = std::numeric_limits<float>::max();
  for (qint32 i = 0; i < Profil->Pocet(); ++i) min = std::min(min, Profil->BodNa(i)->y);
  return min;
}

double TTrasa::Stoupani() const {
  double soucet = 0;
  for (qint32 i = 1; i < Profil->Pocet(); ++i)
    soucet += std::max(0.0, Profil->BodNa(i)->y - Profil->BodNa(i - 1)->y);
  return soucet;
}

double TTrasa::Klesani() const {
  double soucet = 0;
  for (qint32 i = 1; i < Profil->Pocet(); ++i)
    soucet += std::max(0.0, Profil->BodNa(i - 1)->y - Profil->BodNa(i)->y);
  return soucet;
}

QList<TUzel*> TTrasa::VsechnyUzly() const { return Prvky(*Uzly); }

QList<THrana*> TTrasa::VsechnyHrany() const { return Prvky(*Hrany); }

void TTrasa::UlozDoSouboru(QByteArray& soubor) const {
  ZapisPole(TagIdTrasy, CeleNaText(Id), soubor);
  // Names and notes come from edits; a framing byte inside them would split the record.
  ZapisPole(TagNazvuTrasy, BezRidicichZnaku(Jmeno), soubor);
  ZapisPole(TagDelkyTrasy, DesetinneNaText(Delka), soubor);
  ZapisPole(TagPoznamkyTrasy, BezRidicichZnaku(Text), soubor);
  ZapisPole(TagNarocnosti, CeleNaText(Narocnost), soubor);
  ZapisPole(TagTypuTrasy, CeleNaText(TypTrasy), soubor);
  soubor.append(char(TagCesty));
  const QList<TUzel*> uzly = VsechnyUzly();
  const QList<THrana*> hrany = VsechnyHrany();
  for (qsizetype i = 0; i < uzly.size(); ++i) {
    // Exactly one path id between two place ids, so the way always reads back in step.
    if (i > 0) {
      PridejCp1250(soubor, CeleNaText(IdNebo(i - 1 < hrany.size() ? hrany[i - 1] : nullptr)));
      soubor.append(char(DalsiHodnota));
    }
    PridejCp1250(soubor, CeleNaText(IdNebo(uzly[i])));
    if (i + 1 < uzly.size()) soubor.append(char(DalsiHodnota));
  }
  soubor.append(char(KonecZaznamu));
}
