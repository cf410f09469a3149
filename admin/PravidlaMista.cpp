/*
 * Checks the place editor's fields, finds a free id and takes one end point out of a GPS file.
 * ZkontrolujMisto stops at the first failure; elevation and coordinates go through Cislo, whose
 * state Vysledek turns into the answer. BodZeSouboru loads the file into a temporary path or track
 * list, which is gone when it returns.
 */
#include "admin/PravidlaMista.h"

#include <QFileInfo>

#include <memory>

#include "model/Body.h"
#include "model/Hrana.h"
#include "model/UkazateleNaHrany.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"
#include "platform/CisloText.h"

namespace {

// Empty: the check fails; no number: reported as such; else whether the value lies within.
enum class TStavCisla { Prazdne, NeniCislo, Mimo, Vporadku };

// With nula false a plain 0 counts as out of range: the latitude "0" fails although it lies
// between -90 and 90.
TStavCisla Cislo(const QString& text, double od, double po, bool nula) {
  if (text.isEmpty()) return TStavCisla::Prazdne;
  double x = 0;
  if (!TextNaCislo(text, x)) return TStavCisla::NeniCislo;
  return x < od || x > po || (!nula && x == 0) ? TStavCisla::Mimo : TStavCisla::Vporadku;
}

// Empty and out-of-range texts share the caller's error; only a text that is no number is handed
// back.
TKontrolaMista Vysledek(TStavCisla stav, TChybaMista chyba, const QString& text) {
  if (stav == TStavCisla::Vporadku) return {};
  if (stav == TStavCisla::NeniCislo) return {TChybaMista::NeniCislo, text};
  return {chyba, {}};
}

}  // namespace

TKontrolaMista ZkontrolujMisto(const TPoleMista& pole, TUkazateleNaUzly& uzly, const TUzel* misto) {
  if (pole.Id.isEmpty()) return {TChybaMista::IDNevyplneno, {}};
  qint32 id = 0;
  if (!TextNaCele(pole.Id, id)) return {TChybaMista::NeniCislo, pole.Id};
  const TUzel* jiny = uzly.Najdi(id);
  // With a null misto any place that holds the id is a clash.
  if (jiny && jiny != misto) return {TChybaMista::IDExistuje, {}};
  // The emptiness test must come first, as front and back need at least one character.
  if (!pole.Nazev.isEmpty() && (pole.Nazev.front() == u' ' || pole.Nazev.back() == u' '))
    return {TChybaMista::ChybnyNazev, {}};
  if (TKontrolaMista k =
          Vysledek(Cislo(pole.Vyska, -1000, 10000, true), TChybaMista::ChybnaVyska, pole.Vyska);
      k.Chyba != TChybaMista::Zadna)
    return k;
  if (TKontrolaMista k =
          Vysledek(Cislo(pole.Sirka, -90, 90, false), TChybaMista::ChybnaSirka, pole.Sirka);
      k.Chyba != TChybaMista::Zadna)
    return k;
  if (pole.Druh == DruhKes || pole.Druh == DruhTuristickaZnamka)
    return {TChybaMista::ChybnyDruh, {}};
  return Vysledek(Cislo(pole.Delka, -180, 180, false), TChybaMista::ChybnaDelka, pole.Delka);
}

qint32 NejnizsiVolneId(TUkazateleNaUzly& uzly) {
  // Ids 0, 1 and 3 give 2. If 0 to n - 1 are all taken, the n places hold exactly those ids, so n
  // is free.
  const qint32 n = uzly.Pocet();
  for (qint32 i = 0; i < n; ++i)
    if (!uzly.Najdi(i)) return i;
  return n;
}

bool JeDruhSVyskou(qint32 druh) { return druh == 2 || druh == 30 || druh == 39 || druh == 43; }

bool BodZeSouboru(const QString& soubor, bool posledni, TBodSouboru& bod, QString& chyba) {
  const QString pripona = QFileInfo(soubor).suffix().toLower();
  THrana docasna;
  TBody& tvar = *docasna.Tvar;
  const TBody* profil = nullptr;
  TUkazateleNaHrany cesty;
  if (pripona == u"gps") {
    if (!tvar.NactiBodyZeSouboru2(soubor, true, chyba)) return false;
  } else if (pripona == u"gpx" || pripona == u"txt") {
    const bool precteno = pripona == u"gpx" ? cesty.ImportGpx(soubor, 0, 0, chyba)
                                            : cesty.ImportSouradnic(soubor, 0, 0, chyba);
    if (!precteno || !cesty.Prvni()) {
      cesty.SmazVse();
      return false;
    }
    // The shape is copied because cesty is emptied below. profil still points into the first
    // track, so that emptying has to wait until the elevation is read.
    docasna.Tvar.reset(cesty.Prvni()->Tvar->Kopie());
    profil = cesty.Prvni()->Profil.get();
  } else if (!tvar.NactiBodyZeSouboru(soubor, true, chyba)) {
    return false;
  }
  // Fetched anew: after the reset above, tvar refers to a shape that no longer exists.
  TBody& body = *docasna.Tvar;
  const TBod* b = posledni ? body.Posledni() : body.Prvni();
  const bool nalezeno = b != nullptr;
  if (b) {
    bod.Delka = b->x;
    bod.Sirka = b->y;
  }
  if (profil && profil->Pocet() > 0) {
    bod.MaVysku = true;
    bod.Vyska = profil->BodNa(posledni ? profil->Pocet() - 1 : 0)->y;
  }
  cesty.SmazVse();
  if (!nalezeno) chyba = soubor + QString::fromUtf16(u": soubor neobsahuje žádný bod");
  return nalezeno;
}
