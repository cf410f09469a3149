/*
 * Builds the rows for an area's lists of places, nodes, entities, edges, caches and media items.
 * The lists filtered by name share one rule: the filter is lowercased once in the default locale
 * and compared with the start of each lowercased name. The filtered node and entity lists go
 * through one template, while edges are matched on the names of both ends. Rows keep the order of
 * the collection they are read from.
 */
#include <QLocale>
#include <type_traits>

#include "model/Data.h"
#include "model/PosunPrubehu.h"
#include "model/Prvky.h"
#include "model/oblast/Oblast.h"

namespace {

// The prefix must come already lowercased, since only the name is converted here. An empty prefix
// matches every name, even an empty one.
bool ZacinaNa(const QLocale& jazyk, const QString& nazev, const QString& predpona) {
  return predpona.isEmpty() || jazyk.toLower(nazev).startsWith(predpona);
}

// The rows of the elements whose display name begins with the filter in any case; an empty
// filter lists every element with vse and none without. The bar counts the passed-over ones too.
template <class T, class FVynechat, class FRadek>
auto PodleFiltru(const QList<T*>& prvky, const QString& filtr, bool vse, TPrubeh* prubeh, int podil,
                 FVynechat vynechat, FRadek radek) {
  QList<std::invoke_result_t<FRadek, T*>> radky;
  const QLocale jazyk;
  const QString predpona = jazyk.toLower(filtr);
  if (!vse && predpona.isEmpty()) return radky;
  TPosunPrubehu posun(prubeh, podil, prvky.size());
  for (qsizetype k = 0; k < prvky.size(); ++k) {
    T* prvek = prvky[k];
    if (!prvek || vynechat(*prvek)) continue;
    if (ZacinaNa(jazyk, prvek->Nazev(), predpona)) radky.append(radek(prvek));
    // The position is passed on, not the number of rows: if the third of ten elements is skipped,
    // the bar goes from 2 to 4.
    posun.Nastav(k + 1);
  }
  return radky;
}

QString Nazev(const TUzel* uzel) { return uzel ? uzel->Nazev() : QString(); }

TRadekDat RadekDat(TData* data) {
  const QStringList pole = data->VyplnPolozku();
  // An empty field list still gives a row, with an empty title and no further fields; "a", "b",
  // "c" gives the title "a" and the rest "b", "c".
  return {pole.value(0), pole.mid(1), data};
}

}  // namespace

QList<TRadekUzlu> TOblast::NaplnSeznamMist(bool vse, TPrubeh* prubeh, int podil) {
  QList<TRadekUzlu> radky;
  const QList<TUzel*> uzly = Prvky(Uzly);
  TPosunPrubehu posun(prubeh, podil, uzly.size());
  for (qsizetype k = 0; k < uzly.size(); ++k) {
    TUzel* u = uzly[k];
    if (!u || u->Druh == DruhKes || u->JeZvlastniDruh()) continue;
    // Without vse a place needs both a name and at least one edge to be listed.
    if (vse || (!u->Jmeno.isEmpty() && u->PocetHran() > 0))
      radky.append({u->Nazev(), u->Druh, {}, u});
    posun.Nastav(k + 1);
  }
  return radky;
}

QList<TRadekUzlu> TOblast::NaplnSeznamUzlu(const QString& filtr, const TNazvyKonstant& nazvy,
                                           bool vse, TPrubeh* prubeh, int podil) {
  return PodleFiltru(
      Prvky(Uzly), filtr, vse, prubeh, podil, [](const TUzel& u) { return u.Druh == DruhKes; },
      [&](TUzel* u) { return u->DoPolozkySeznamu(nazvy); });
}

QList<TRadekEntity> TOblast::NaplnSeznamEntit(const QString& filtr, const TNazvyKonstant& nazvy,
                                              bool vse, TPrubeh* prubeh, int podil) {
  return PodleFiltru(
      Prvky(Entity), filtr, vse, prubeh, podil, [](const TEntita&) { return false; },
      [&](TEntita* e) { return e->VyplnPolozku(nazvy); });
}

QList<TRadekHrany> TOblast::NaplnSeznamHran(const QString& predponaA, const QString& predponaB,
                                            bool vse, TPrubeh* prubeh, int podil) {
  QList<TRadekHrany> radky;
  const QLocale jazyk;
  const QString a = jazyk.toLower(predponaA), b = jazyk.toLower(predponaB);
  // One filled prefix is enough to search; the empty one then matches any end.
  if (!vse && a.isEmpty() && b.isEmpty()) return radky;
  const auto sedi = [&](const TUzel* prvni, const TUzel* druhy) {
    // A missing end node counts as an empty name, so it fits only an empty prefix.
    return ZacinaNa(jazyk, Nazev(prvni), a) && ZacinaNa(jazyk, Nazev(druhy), b);
  };
  const QList<THrana*> hrany = Prvky(Hrany);
  TPosunPrubehu posun(prubeh, podil, hrany.size());
  for (qsizetype k = 0; k < hrany.size(); ++k) {
    THrana* h = hrany[k];
    // An edge has no preferred direction here: prefixes "a" and "b" also find an edge running from
    // "B..." to "A...". One joint condition keeps an edge that fits both ways from being listed
    // twice.
    if (h && (sedi(h->Uzel(1), h->Uzel(2)) || sedi(h->Uzel(2), h->Uzel(1))))
      radky.append(h->DoPolozkySeznamu());
    posun.Nastav(k + 1);
  }
  return radky;
}

QList<TRadekUzlu> TOblast::NaplnSeznamKesi() {
  QList<TRadekUzlu> radky;
  for (TUzel* u : Prvky(Uzly))
    if (u && u->Druh == DruhKes) radky.append(u->DoPolozkyKese());
  return radky;
}

TSeznamyDat TOblast::NaplnSeznamDat() {
  TSeznamyDat seznamy;
  for (qint32 i = 0; i < Media.Pocet(); ++i) {
    TData* d = Media.Dej(i);
    if (!d) continue;
    if (d->Typ == TypZimniFoto) seznamy.Fotky.append(RadekDat(d));
    if (d->Typ == TypText || d->Typ == TypRtf) seznamy.Texty.append(RadekDat(d));
  }
  return seznamy;
}
