// Paths from a coordinate text track: one point a line, its coordinates in degrees, in degrees
// and minutes or in degrees, minutes and seconds.

#include <cmath>

#include "model/Cisla.h"
#include "model/Hrana.h"
#include "model/RadkyPoli.h"
#include "model/UkazateleNaHrany.h"

namespace {

constexpr qint64 PrvniRadekBodu = 2;  // after the header line

// Field 2 of each line names the notation, which places the other fields (from 1).
struct TZapisSouradnic {
  const char16_t* Nazev;
  int Casti;  // degrees; and minutes; and seconds
  qsizetype Sirka;
  qsizetype Delka;
  qsizetype Usek;  // "1": the point starts a new path
  qsizetype Vyska;
  qsizetype Vzdalenost;  // metres from the point before
};

constexpr TZapisSouradnic Zapisy[] = {
    {u"D", 1, 3, 4, 7, 8, 10},
    {u"DMX", 2, 3, 5, 9, 10, 12},
    {u"DMSX", 3, 3, 6, 11, 12, 14},
};

const TZapisSouradnic* NajdiZapis(const QString& nazev) {
  for (const TZapisSouradnic& zapis : Zapisy)
    if (nazev == zapis.Nazev) return &zapis;
  return nullptr;
}

class TCtenarSouradnic {
 public:
  TCtenarSouradnic(QByteArrayView bajty, double faktor) : radky_(bajty), faktor_(faktor) {}

  bool Cti(std::vector<std::unique_ptr<THrana>>& cesty);
  const TChybaGps& Chyba() const { return radky_.Chyba(); }

 private:
  bool Bod(std::vector<std::unique_ptr<THrana>>& cesty);
  bool Uhel(qsizetype pole, int casti, bool sirka, double& x);
  bool Volitelne(qsizetype pole, const QString& co, double& x);

  TRadkyPoli radky_;
  const double faktor_;
  double ujeto_ = 0;  // km of the path being read, its legs times the length factor
};

bool TCtenarSouradnic::Cti(std::vector<std::unique_ptr<THrana>>& cesty) {
  while (radky_.Dalsi()) {
    if (radky_.Radek() < PrvniRadekBodu || radky_.Prazdny()) continue;
    if (!Bod(cesty)) return false;
  }
  if (!cesty.empty()) cesty.back()->Delka = Zaokrouhli(ujeto_, 3);
  return true;
}

// The leg of a point that starts a new path still counts to the path before it, so the new
// path's profile begins at 0.
bool TCtenarSouradnic::Bod(std::vector<std::unique_ptr<THrana>>& cesty) {
  const QString nazev = radky_.PoleBezMezer(2);
  const TZapisSouradnic* zapis = NajdiZapis(nazev);
  if (!zapis)
    return radky_.Selhani(QString::fromUtf8("neznámý zápis souřadnic „%1“").arg(nazev.left(40)));
  double sirka, delka, vyska = 0, vzdalenost = 0;
  if (!Uhel(zapis->Sirka, zapis->Casti, true, sirka) ||
      !Uhel(zapis->Delka, zapis->Casti, false, delka) ||
      !Volitelne(zapis->Vyska, QString::fromUtf8("nadmořská výška"), vyska) ||
      !Volitelne(zapis->Vzdalenost, QString::fromUtf8("vzdálenost od bodu před ním"), vzdalenost))
    return false;
  ujeto_ += Zaokrouhli(vzdalenost * faktor_ * 0.001, 3);
  if (cesty.empty() || radky_.PoleBezMezer(zapis->Usek) == u"1") {
    if (!cesty.empty()) cesty.back()->Delka = Zaokrouhli(ujeto_, 3);
    ujeto_ = 0;
    cesty.push_back(std::make_unique<THrana>());
  }
  THrana& cesta = *cesty.back();
  vyska = Zaokrouhli(vyska, 0);
  if (vyska > 0) cesta.Profil->Pridej(new TBod{ujeto_, vyska});
  cesta.Tvar->Pridej(new TBod{Zaokrouhli(delka, 6), Zaokrouhli(sirka, 6)});
  return true;
}

// Degrees, then minutes (1/60) and seconds (1/3600) of the same sign as the degrees.
bool TCtenarSouradnic::Uhel(qsizetype pole, int casti, bool sirka, double& x) {
  const QString co = sirka ? NazevSirky() : NazevDelky();
  const QString stupne = radky_.PoleBezMezer(pole);
  double hodnota = 0;
  for (int k = 0; k < casti; ++k) {
    double cast;
    if (!radky_.Cislo(radky_.PoleBezMezer(pole + k), co, cast)) return false;
    hodnota += std::abs(cast) / (k == 0 ? 1 : k == 1 ? 60 : 3600);
  }
  x = stupne.startsWith(u'-') ? -hodnota : hodnota;
  if (sirka ? PlatnaSirka(x) : PlatnaDelka(x)) return true;
  return radky_.Selhani(PopisMimoRozsah(co, QString::number(x)));
}

// An empty or missing field leaves x as it is.
bool TCtenarSouradnic::Volitelne(qsizetype pole, const QString& co, double& x) {
  const QString text = radky_.PoleBezMezer(pole);
  return text.isEmpty() || radky_.Cislo(text, co, x);
}

}  // namespace

bool TUkazateleNaHrany::ImportSouradnic(const QString& soubor, double faktor, qint32 prvniId,
                                        QString& chyba) {
  QByteArray bajty;
  if (!NactiSouborGps(soubor, bajty, chyba)) return false;
  TCtenarSouradnic ctenar(bajty, faktor);
  std::vector<std::unique_ptr<THrana>> cesty;
  if (!ctenar.Cti(cesty)) {
    chyba = ZpravaChybyGps(soubor, ctenar.Chyba());
    return false;
  }
  return PridejNoveHrany(*this, cesty, prvniId, soubor, chyba);
}
