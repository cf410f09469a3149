/*
 * Runs bulk edits straight on the area it is given: header, deletions, moved coordinates,
 * rewritten texts and lengths. The edits that alter the network or its geometry finish with
 * ZmenaSiteOblasti, after their last change, so that no leg cached before or during the work
 * survives. Deletions of places and paths also drop the stored routes, and where media go but
 * places stay, the places forget the ids of those media. Orizni leans on a fixed order of steps,
 * because its paths are judged by places that must still exist.
 */
#include "admin/NastrojeOblasti.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <utility>

#include "admin/SpravaMedii.h"
#include "model/Cisla.h"
#include "model/Data.h"
#include "model/Prubeh.h"
#include "model/Prvky.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/UkazateleNaTrasy.h"

namespace {

// The network changed: cached legs may run over what went or miss what came.
void ZmenaSiteOblasti(TOblast& oblast) {
  oblast.ZmenaSite();
  oblast.Useky->SmazVse();
  oblast.Zmenena = true;
}

// The stored routes point at places and paths that went; read again they leave them out.
void ZahodTrasy(TOblast& oblast) { oblast.Trasy.reset(); }

// Relinking attaches items by the places' media ids: those of deleted items must not attach a
// later item that takes the same id.
void ZapomenMedia(TOblast& oblast, const QSet<qint32>& idy) {
  if (idy.isEmpty()) return;
  for (TUzel* u : Prvky(oblast.Uzly))
    if (u) u->IdMedii.removeIf([&](qint32 id) { return idy.contains(id); });
}

// ASCII digits only; QChar::isDigit would also take the digits of other scripts.
bool JeCislice(QChar z) { return z >= u'0' && z <= u'9'; }

// A point at longitude 14, latitude 51 moves to about 14.003927, 50.999183.
void PosunBod(double& delka, double& sirka) {
  // Both bounds are strict, so a point on either line stays put.
  if (!(sirka > 50.712916461235 && delka < 14.7171672517564)) return;
  // Both formulas need the old pair, and sirka is overwritten before delka is worked out.
  const double lat = sirka, lon = delka;
  sirka = lat + (lon * 0.003835326207 + lat * -0.009468939874 + 0.428403883732);
  delka = lon + (lon * -0.010011960285 + lat * 0.020442482359 - 0.898471781206);
}

void PosunBody(TBody& body) {
  for (qint32 i = 0; i < body.Pocet(); ++i) {
    TBod* b = body.BodNa(i);
    PosunBod(b->x, b->y);
  }
}

double Krok(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

}  // namespace

THlavickaMapy HlavickaUzivatelskeMapy() {
  return {QString::fromUtf8("(uživatelská)"),
          0,
          QStringLiteral("000"),
          QString::fromUtf8("Umožňuje vytvářet vlastní mapu"),
          0,
          QString::fromUtf8("uživatel programu"),
          QString()};
}

THlavickaMapy HlavickaJulskychAlp() {
  return {QString::fromUtf8("Julské Alpy"),     401, QStringLiteral("401"),
          QString::fromUtf8("Dokončeno"),       4,   QString::fromUtf8("Správce map"),
          QStringLiteral("spravce@example.com")};
}

void NastavHlavicku(TOblast& oblast, const THlavickaMapy& hlavicka) {
  oblast.Jmeno = hlavicka.Jmeno;
  oblast.Text14 = hlavicka.Jmeno;
  oblast.Id = hlavicka.Id;
  oblast.Soubor = hlavicka.Soubor;
  oblast.Text = hlavicka.Popis;
  oblast.Zeme = hlavicka.Zeme;
  oblast.Text3 = hlavicka.JmenoSpravce;
  oblast.Text4 = hlavicka.EmailSpravce;
  oblast.Zmenena = true;
}

// Paths go before the places they link to. With no place left there are no media ids to forget, so
// ZapomenMedia is not needed here.
void OdstranVse(TOblast& oblast) {
  oblast.Hrany.SmazVse();
  oblast.Uzly.SmazVse();
  oblast.Media.SmazVse();
  ZahodTrasy(oblast);
  ZmenaSiteOblasti(oblast);
}

void Orizni(TOblast& oblast, double mez, TPrubeh* prubeh, int podil) {
  // Sets, as a thing listed twice is deleted once.
  QSet<TEntita*> objekty;
  // An object without points never gets severne set and goes too, as does one whose northernmost
  // point lies exactly on mez.
  for (TEntita* e : Prvky(oblast.Entity)) {
    bool severne = false;
    for (qint32 i = 0; e && i < e->Body->Pocet() && !severne; ++i)
      severne = e->Body->BodNa(i)->y > mez;
    if (e && !severne) objekty.insert(e);
  }
  for (TEntita* e : objekty) oblast.Entity.Smaz(e);

  QSet<TUzel*> jizni;
  // Paths look up their ends here once the links are undone; of places sharing an id the first in
  // the list counts.
  QHash<qint32, TUzel*> podleId;
  for (TUzel* u : Prvky(oblast.Uzly)) {
    if (!u) continue;
    if (!podleId.contains(u->Id)) podleId.insert(u->Id, u);
    // A place exactly on mez stays, unlike an object whose points reach no further north.
    if (u->Sirka < mez) jizni.insert(u);
  }
  // Its items go with it, from every place that shows them too.
  QSet<qint32> odebrana;
  for (TUzel* u : jizni)
    while (u->Media->Pocet() > 0) {
      // The id is noted first, since OdeberMedium deletes the item. That call also detaches it
      // from this place, so the loop takes item 0 again until none is left.
      odebrana.insert(u->Media->Dej(0)->Id);
      OdeberMedium(oblast, u->Media->Dej(0));
    }
  ZapomenMedia(oblast, odebrana);

  // Unlinked, a path names its ends by id only; linking again drops none that stay.
  oblast.Rozpoj();
  // An id that no place carries yields null and counts as not southern, so such a path is not
  // deleted for it.
  const auto jizniKonec = [&](qint32 id) {
    const TUzel* u = podleId.value(id);
    return u && u->Sirka < mez;
  };
  // Chosen while the southern places still exist, as jizniKonec reads their latitude through
  // podleId.
  QSet<THrana*> cesty;
  for (THrana* h : Prvky(oblast.Hrany))
    if (h && (jizniKonec(h->IdUzluA) || jizniKonec(h->IdUzluB))) cesty.insert(h);
  for (THrana* h : cesty) oblast.Hrany.Smaz(h);
  for (TUzel* u : jizni) oblast.Uzly.Smaz(u);
  oblast.Propoj(prubeh, podil);
  if (prubeh) prubeh->Nastav(0);
  ZahodTrasy(oblast);
  ZmenaSiteOblasti(oblast);
}

// With the mask "KCT #" the prefix is "KCT ". The text "Les KCT 12, 34 x" becomes "Les x", and
// Text13 gets "12 34", or "7 12 34" if it held "7".
void PoznamkuNaCislo(TOblast& oblast, const QString& maska) {
  QString predpona = maska;
  if (const qsizetype mrizka = predpona.indexOf(u'#'); mrizka >= 0) predpona.remove(mrizka, 1);
  if (predpona.isEmpty()) return;
  for (THrana* h : Prvky(oblast.Hrany)) {
    if (!h) continue;
    QString text = h->Text;
    // Just the first occurrence in each path is handled; a second one stays in the text.
    const qsizetype pozice = text.indexOf(predpona);
    if (pozice < 0) continue;
    QString cisla = h->Text13;
    if (!cisla.isEmpty()) cisla += u' ';
    text.remove(pozice, predpona.size());
    // pozice stays still: each character taken is removed, so the next one slides into its place.
    // The first character that is neither digit nor separator ends the run and stays.
    while (pozice < text.size()) {
      const QChar z = text[pozice];
      if (JeCislice(z)) {
        cisla += z;
      } else if (z == u' ' || z == u',' || z == u';') {
        if (!cisla.isEmpty() && !cisla.endsWith(u' ')) cisla += u' ';
      } else {
        break;
      }
      text.remove(pozice, 1);
    }
    // Drops the blank left by a trailing separator, or the one added after the old numbers when no
    // digit followed the prefix.
    if (cisla.endsWith(u' ')) cisla.chop(1);
    h->Text = std::move(text);
    h->Text13 = std::move(cisla);
  }
  oblast.Zmenena = true;
}

// Each point is judged by itself, so a path crossing the corner moves only in part, while a place
// and a path point with equal coordinates stay together. A second run shifts again the points
// still inside the region.
void Posun(TOblast& oblast) {
  for (TUzel* u : Prvky(oblast.Uzly))
    if (u) PosunBod(u->Delka, u->Sirka);
  for (THrana* h : Prvky(oblast.Hrany))
    if (h) PosunBody(*h->Tvar);
  for (TEntita* e : Prvky(oblast.Entity))
    if (e) PosunBody(*e->Body);
  ZmenaSiteOblasti(oblast);
}

void Rozsir(TOblast& oblast) {
  for (THrana* h : Prvky(oblast.Hrany)) {
    // Both end places are needed, as their elevations open and close the profile.
    if (!h || h->Id > 400 || !h->Uzel(1) || !h->Uzel(2)) continue;
    // With both ends at 0 m, a profile point at 0.3 km and 400 m and a length of 0.6 km, each step
    // is 0.5: the point moves to 0.5 and the length becomes 1. A second run would lengthen the
    // path again.
    double soucet = 0;
    double x = 0, y = h->Uzel(1)->Vyska / 1000;
    for (qint32 i = 0; i < h->Profil->Pocet(); ++i) {
      TBod* b = h->Profil->BodNa(i);
      soucet += Krok(x, y, b->x, b->y / 1000);
      // The old distance is kept before b->x is overwritten, because the next step is measured
      // from it. Only stored values are rounded, not the running sum.
      x = b->x;
      y = b->y / 1000;
      b->x = Zaokrouhli(soucet, 3);
    }
    soucet += Krok(x, y, h->Delka, h->Uzel(2)->Vyska / 1000);
    h->Delka = Zaokrouhli(soucet, 3);
  }
  ZmenaSiteOblasti(oblast);
}

void OpravMedia(TOblast& oblast) {
  QSet<qint32> odebrana;
  for (const qint32 id : {358, 359, 360, 361, 363, 797, 820, 872}) {
    for (qint32 i = 0; i < oblast.Media.Pocet(); ++i) {
      TData* d = oblast.Media.Dej(i);
      if (!d || d->Id != id) continue;
      // Detached from the places and the list before the delete, so that neither keeps a pointer
      // to it.
      oblast.OdeberDataZUzlu(d);
      oblast.Media.Odeber(d);
      delete d;
      odebrana.insert(id);
      // Only the first item with the id goes; an id that no item has is passed over.
      break;
    }
  }
  ZapomenMedia(oblast, odebrana);
  oblast.Zmenena = true;
}
