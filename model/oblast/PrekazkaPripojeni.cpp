/*
 * Decides whether one area can be joined into another and words the message for the first obstacle
 * met. The checks on area ids come first, then those on the ids of places, paths, map objects and
 * media, and last the size of the joined media. Nothing is changed in either area, so a refusal
 * leaves both as they were.
 */
#include "model/oblast/PrekazkaPripojeni.h"

#include <algorithm>
#include <limits>

#include "model/Data.h"
#include "model/Prvky.h"
#include "model/SevOblasti.h"
#include "model/oblast/Oblast.h"

namespace {

constexpr qint32 NejvyssiIdOblasti = 999;

QString Zprava(const TOblast& jina, const QString& duvod) {
  return QString::fromUtf8("Oblast %1 nelze připojit: %2.").arg(jina.Id).arg(duvod);
}

// The first id that the join would move out of its area's range, with what carries it; empty
// when there is none.
QString IdMimoRozsah(TOblast& o) {
  // The join adds the area's id times RozsahIdOblasti to each id, so one outside the range would
  // land in another area's: 100003 in area 7 would become 800003, the same as 3 in area 8.
  const auto mimo = [](qint32 id) { return id < 0 || id >= RozsahIdOblasti; };
  const auto popis = [&](const QString& co, qint32 id) {
    return QString::fromUtf8("%1 oblasti %2 má číslo %3 mimo 0 až %4")
        .arg(co)
        .arg(o.Id)
        .arg(id)
        .arg(RozsahIdOblasti - 1);
  };
  for (const TUzel* u : Prvky(o.Uzly)) {
    if (!u) continue;
    if (mimo(u->Id)) return popis(QString::fromUtf8("místo"), u->Id);
    for (qint32 id : u->IdMedii)
      if (mimo(id)) return popis(QString::fromUtf8("médium místa %1").arg(u->Id), id);
  }
  for (const THrana* h : Prvky(o.Hrany)) {
    if (!h) continue;
    if (mimo(h->Id)) return popis(QString::fromUtf8("cesta"), h->Id);
    for (qint32 id : {h->IdUzluA, h->IdUzluB})
      if (mimo(id)) return popis(QString::fromUtf8("konec cesty %1").arg(h->Id), id);
  }
  for (const TEntita* e : Prvky(o.Entity))
    if (e && mimo(e->Id)) return popis(QString::fromUtf8("objekt"), e->Id);
  for (qint32 i = 0; i < o.Media.Pocet(); ++i)
    if (const TData* d = o.Media.Dej(i); d && mimo(d->Id))
      return popis(QString::fromUtf8("médium"), d->Id);
  return QString();
}

}  // namespace

QString PrekazkaPripojeni(TOblast& t, TOblast& o, const QList<qint32>& spojene) {
  if (o.Id == t.Id || spojene.contains(o.Id))
    return Zprava(o, QString::fromUtf8("už je připojena"));
  for (const TOblast* x : {&t, &o})
    if (x->Id < 0 || x->Id > NejvyssiIdOblasti)
      return Zprava(o, QString::fromUtf8("číslo oblasti %1 neleží mezi 0 a %2")
                           .arg(x->Id)
                           .arg(NejvyssiIdOblasti));
  // Once an area has been joined, t holds ids already moved, such as 700012 for place 12 of area
  // 7, which this check would refuse; t is therefore looked at only before its first join.
  QString mimo = spojene.isEmpty() ? IdMimoRozsah(t) : QString();
  if (mimo.isEmpty()) mimo = IdMimoRozsah(o);
  if (!mimo.isEmpty()) return Zprava(o, mimo);
  if (o.Data) {
    const qint64 pred = t.Data ? t.Data->size() : 0;
    qint64 konec = pred + o.Data->size();
    // An item's offset may lie beyond the end of its own blob, so each is tried as moved; the sums
    // are 64-bit and cannot wrap before the comparison.
    for (qint32 i = 0; i < o.Media.Pocet(); ++i)
      if (const TData* d = o.Media.Dej(i)) konec = std::max(konec, pred + d->Offset);
    if (konec > std::numeric_limits<qint32>::max())
      return Zprava(o, QString::fromUtf8("média obou oblastí by přesáhla 2 GB"));
  }
  return QString();
}
