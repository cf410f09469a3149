#include "admin/ImportCest.h"

#include <QFileInfo>

#include <memory>

#include "admin/TextOblasti.h"
#include "model/Body.h"
#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/UkazateleNaHrany.h"
#include "model/Uzel.h"
#include "model/Znaceni.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/UkazateleNaTrasy.h"

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

// The readers by extension, in lower case; false with the reason for a file read in no part.
bool Precti(const QString& soubor, double faktor, qint32 prvniId, TUkazateleNaHrany& cesty,
            QString& chyba) {
  const QString pripona = QFileInfo(soubor).suffix().toLower();
  if (pripona == QLatin1String("txt")) return cesty.ImportSouradnic(soubor, faktor, prvniId, chyba);
  if (pripona == QLatin1String("plt")) return cesty.ImportPlt(soubor, prvniId, chyba);
  if (pripona == QLatin1String("gpx")) return cesty.ImportGpx(soubor, faktor, prvniId, chyba);
  if (pripona == QLatin1String("gps")) return cesty.ImportGps(soubor, prvniId, chyba);
  chyba = T(u"soubor tohoto typu nelze importovat");
  return false;
}

void SmazPrvni(TBody& body) {
  if (body.Prvni()) body.SmazAktualni();
}

// The place nearest to the shape's end point, which leaves the shape either way.
TUzel* Konec(TOblast& oblast, TBody& tvar, bool prvni) {
  const TBod* bod = prvni ? tvar.Prvni() : tvar.Posledni();
  if (!bod) return nullptr;
  TUzel* uzel = oblast.Uzly.NejblizsiUzel(bod->x, bod->y);
  if (prvni)
    tvar.SmazAktualni();
  else
    tvar.SmazPosledni();
  return uzel;
}

void PridejZnaceni(THrana& h, qint32 rodina, const QList<qint32>& hodnoty) {
  for (qint32 v : hodnoty) {
    h.SeznamZnaceni(rodina)->append(v);
    if (h.Znaceni(rodina) == 0) h.NastavZnaceni(rodina, v);
  }
}

// Joins the track to the area; false, the path untouched by the area, when its ends do not meet
// two places: a path from a place back to itself is dropped when the area is next linked.
bool Navaz(TOblast& oblast, THrana& h, const TVolbyImportuCest& volby) {
  if (h.Profil->Pocet() > 0) {
    SmazPrvni(*h.Profil);
    h.Profil->SmazPosledni();
  }
  TUzel* a = Konec(oblast, *h.Tvar, true);
  TUzel* b = Konec(oblast, *h.Tvar, false);
  if (!a || !b || a == b) return false;
  h.NastavUzel(1, a);
  h.NastavUzel(2, b);
  h.IdUzluA = a->Id;
  h.IdUzluB = b->Id;
  a->PridejHranu(&h);
  b->PridejHranu(&h);
  h.TypCesty = volby.TypCesty;
  h.Poznamka = volby.Poznamka;
  h.Oznaceni = volby.Oznaceni;
  PridejZnaceni(h, RodinaLyze, volby.ZnaceniLyze);
  PridejZnaceni(h, RodinaPesi, volby.ZnaceniPesi);
  return true;
}

}  // namespace

TVysledekImportuCest ImportujCesty(TOblast& oblast, const QStringList& soubory,
                                   const TVolbyImportuCest& volby) {
  TVysledekImportuCest vysledek;
  TVolbyImportuCest ciste = volby;
  ciste.Poznamka = PoznamkaOblasti(volby.Poznamka);
  ciste.Oznaceni = TextOblasti(volby.Oznaceni);
  const double faktor = 1 + 0.01 * volby.KoeficientDelky;
  for (const QString& soubor : soubory) {
    TUkazateleNaHrany cesty;
    QString chyba;
    // A file read in part, such as a GPX file that ends early, adds nothing either.
    if (!Precti(soubor, faktor, oblast.Hrany.NejvyssiId(nullptr) + 1, cesty, chyba) ||
        !chyba.isEmpty()) {
      cesty.SmazVse();
      vysledek.Chyby << soubor + QStringLiteral(": ") + chyba;
      continue;
    }
    qint32 pridano = 0;
    for (THrana* h : Prvky(cesty)) {
      std::unique_ptr<THrana> cesta(h);
      if (!Navaz(oblast, *cesta, ciste)) continue;
      oblast.Hrany.Pridej(cesta.get());
      vysledek.Nove << cesta.release();
      ++pridano;
    }
    if (pridano == 0)
      vysledek.Chyby << soubor + T(u": žádná stopa nemá oba konce u dvou různých míst");
  }
  if (!vysledek.Nove.isEmpty()) {
    if (oblast.Useky) oblast.Useky->SmazVse();
    oblast.ZmenaSite();
  }
  return vysledek;
}
