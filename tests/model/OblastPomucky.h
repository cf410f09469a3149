#pragma once
// Areas built in code for the area tests, a program folder of their own for the area files, and
// a progress bar that keeps every position it was set to.

#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <vector>

#include "model/Data.h"
#include "model/Prubeh.h"
#include "model/Slozky.h"
#include "model/oblast/Oblast.h"

// The program folder, with its area folder, in a fresh temporary folder for the test's life.
class TSlozkaTestu {
 public:
  TSlozkaTestu() {
    NastavSlozkuProgramu(slozka_.path());
    QDir().mkdir(SlozkaOblasti());
  }
  ~TSlozkaTestu() { NastavSlozkuProgramu(QString()); }

 private:
  QTemporaryDir slozka_;
};

class TZaznamPrubehu : public TPrubeh {
 public:
  explicit TZaznamPrubehu(int pozice = 0) : pozice_(pozice) {}
  int Pozice() const override { return pozice_; }
  void Nastav(int pozice) override {
    pozice_ = pozice;
    Hodnoty.append(pozice);
  }
  QList<int> Hodnoty;

 private:
  int pozice_;
};

inline TUzel* PridejMisto(TOblast& o, qint32 id, const char* jmeno, double delka = 15,
                          double sirka = 50, qint32 druh = 0) {
  auto* u = new TUzel;
  u->Id = id;
  u->Jmeno = QString::fromUtf8(jmeno);
  u->Delka = delka;
  u->Sirka = sirka;
  u->Druh = druh;
  o.Uzly.VlozPodleNazvu(u);
  return u;
}

// Unlinked until the area is linked.
inline THrana* PridejCestu(TOblast& o, qint32 id, qint32 a, qint32 b, double delka = 1) {
  auto* h = new THrana;
  h->Id = id;
  h->IdUzluA = a;
  h->IdUzluB = b;
  h->Delka = delka;
  o.Hrany.Pridej(h);
  return h;
}

inline TData* PridejMedium(TOblast& o, qint32 id, quint8 typ, qint32 offset, qint32 velikost,
                           const char* soubor = "") {
  auto* d = new TData;
  d->Id = id;
  d->Typ = typ;
  d->Offset = offset;
  d->Velikost = velikost;
  d->Soubor = QString::fromUtf8(soubor);
  o.Media.Pridej(d);
  return d;
}

inline TEntita* PridejEntitu(TOblast& o, qint32 id, quint8 druh, qint32 typ, const char* jmeno) {
  auto* e = new TEntita;
  e->Id = id;
  e->Druh = druh;
  e->Typ = typ;
  e->Jmeno = QString::fromUtf8(jmeno);
  e->ZpusobPopisu = VychoziZpusobPopisu(druh, typ);
  e->Body->Pridej(new TBod{15.1, 50.1, false});
  e->Body->Pridej(new TBod{15.2, 50.2, false});
  o.Entity.Pridej(e);
  return e;
}

// A map object of these points, replacing the two that PridejEntitu gives.
inline TEntita* PridejObjekt(TOblast& o, qint32 id, quint8 druh, const std::vector<TBod>& body) {
  TEntita* e = PridejEntitu(o, id, druh, 0, "");
  e->Body->SmazVse();
  for (const TBod& b : body) e->Body->Pridej(new TBod(b));
  return e;
}

// An area of every kind of record, linked, its places in display-name order: the header with
// links, named and unnamed places with media and seams, a geocache, paths with profiles,
// shapes and markings, media items of every type over a blob, and map objects.
inline void NaplnOblast(TOblast& o) {
  o.NastavSoubor("110");
  o.Id = 110;
  o.Zeme = 1;
  o.Jmeno = QString::fromUtf8("Krkonoše");
  o.Text3 = "sever";
  o.Text4 = "2014";
  o.Text = "popis\r\noblasti";
  o.Text14 = "x";
  o.Spoje.ZTextu("111V1;109Z0;");

  TUzel* snezka = PridejMisto(o, 1, "Sněžka", 15.7397, 50.7359);
  snezka->Vyska = 1603;
  snezka->Druh = 12;
  snezka->IdMedii = {4, 2};
  snezka->Svy.ZTextu("111-7;");
  snezka->NazevNadPiktogramem = true;
  PridejMisto(o, 2, "Luční bouda", 15.6947, 50.7356)->KratkaPoznamka = "chata";
  PridejMisto(o, 3, "", 15.61, 50.72)->IdMedii = {3};
  PridejMisto(o, 4, "Cache", 15.65, 50.7, DruhKes);

  THrana* h = PridejCestu(o, 10, 2, 1, 2.5);
  h->NastavZnaceni(RodinaPesi, 1);
  h->SeznamZnaceni(RodinaPesi)->append({1, 5});
  h->Profil->Pridej(new TBod{1.2, 1500, false});
  h->Tvar->Pridej(new TBod{15.71, 50.736, false});
  h->Oznaceni = "E3";
  PridejCestu(o, 11, 3, 2, 3.25)->TypCesty = 2;

  o.Data = std::make_unique<QByteArray>("JPEGZIMATEXTRTFLETO");
  PridejMedium(o, 4, TypZimniFoto, 0, 8, "zima.jpg");
  PridejMedium(o, 2, TypText, 8, 4, "a.txt");
  PridejMedium(o, 3, TypRtf, 12, 3, "b.rtf");
  PridejMedium(o, 5, TypLetniFoto, 15, 4, "leto.jpg");

  PridejEntitu(o, 20, EntitaPlocha, 0, "Les");
  PridejEntitu(o, 21, EntitaLinie, 3, "");

  o.Propoj(nullptr, 0);
}

inline QByteArray CtiSoubor(const QString& cesta) {
  QFile f(cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void ZapisSoubor(const QString& cesta, const QByteArray& obsah) {
  QFile f(cesta);
  if (f.open(QIODevice::WriteOnly)) f.write(obsah);
}

inline QString SouborOblasti(const char* pripona, const char* nazev = "110") {
  return SlozkaOblasti() + nazev + pripona;
}

// Each place's record by its id, as the area file stores it. Runs of equally named places are
// stored in an order that every reading turns, so an area holding such runs is compared by
// this and not by its file's bytes.
inline QMap<qint32, QByteArray> ZaznamyMist(TOblast& o) {
  QMap<qint32, QByteArray> zaznamy;
  for (qint32 i = 0; i < o.Uzly.Pocet(); ++i) {
    const TUzel* u = i == 0 ? o.Uzly.Prvni() : o.Uzly.Dalsi();
    if (u && u->Druh != DruhKes) u->Uloz(zaznamy[u->Id], 1);
  }
  return zaznamy;
}

// Whether two places share a display name.
inline bool MaStejnaJmena(TOblast& o) {
  QSet<QString> jmena;
  for (qint32 i = 0; i < o.Uzly.Pocet(); ++i) {
    const TUzel* u = i == 0 ? o.Uzly.Prvni() : o.Uzly.Dalsi();
    if (!u) continue;
    if (jmena.contains(u->Nazev())) return true;
    jmena.insert(u->Nazev());
  }
  return false;
}
