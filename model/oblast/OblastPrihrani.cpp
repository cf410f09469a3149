// Merging the area file "110.obl" into the open area: the maker's way of moving one area's
// contents into another while the two were still kept apart.

#include <QSet>
#include <limits>

#include "model/Data.h"
#include "model/Prvky.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/UkazateleNaTrasy.h"

namespace {

constexpr qint32 PosunId = 10000;

// The ids of one kind already in the area; a merged id must find none of them.
template <class TSeznam>
QSet<qint32> Idy(TSeznam& seznam) {
  QSet<qint32> idy;
  for (const auto* prvek : Prvky(seznam))
    if (prvek) idy.insert(prvek->Id);
  return idy;
}

QSet<qint32> IdyMedii(const TUkazateleNaData& media) {
  QSet<qint32> idy;
  for (qint32 i = 0; i < media.Pocet(); ++i)
    if (const TData* d = media.Dej(i)) idy.insert(d->Id);
  return idy;
}

bool Volne(qint32 id, const QSet<qint32>& obsazene) {
  return id <= std::numeric_limits<qint32>::max() - PosunId && !obsazene.contains(id + PosunId);
}

// The merged area's places, paths, objects and media items whose raised ids the open area holds
// already; empty when they all fit.
QString Kolize(TOblast& cil, TOblast& zdroj) {
  const QSet<qint32> uzly = Idy(cil.Uzly), hrany = Idy(cil.Hrany), entity = Idy(cil.Entity);
  const QSet<qint32> media = IdyMedii(cil.Media);
  for (const TUzel* u : Prvky(zdroj.Uzly))
    if (u && !Volne(u->Id, uzly)) return QStringLiteral("místo %1").arg(u->Id);
  for (const THrana* h : Prvky(zdroj.Hrany))
    if (h && (!Volne(h->Id, hrany) || !Volne(h->IdUzluA, {}) || !Volne(h->IdUzluB, {})))
      return QStringLiteral("cesta %1").arg(h->Id);
  for (const TEntita* e : Prvky(zdroj.Entity))
    if (e && !Volne(e->Id, entity)) return QStringLiteral("objekt %1").arg(e->Id);
  for (qint32 i = 0; i < zdroj.Media.Pocet(); ++i)
    if (const TData* d = zdroj.Media.Dej(i); d && !Volne(d->Id, media))
      return QStringLiteral("médium %1").arg(d->Id);
  return QString();
}

// The merged media items go behind the open area's blob with the bytes of the merged media
// file; an item whose bytes that file lacks is dropped, and so is its id at the places.
void PrevezmiMedia(TOblast& cil, TOblast& zdroj) {
  const qint32 pred = cil.Data ? qint32(cil.Data->size()) : 0;
  QSet<qint32> zahozene;
  bool pripojit = false;
  for (qint32 i = 0; i < zdroj.Media.Pocet(); ++i) {
    TData* d = zdroj.Media.Dej(i);
    if (!d) continue;
    if (!zdroj.Data || !d->LeziV(*zdroj.Data)) {
      zahozene.insert(d->Id);
      delete d;
      continue;
    }
    d->Id += PosunId;
    d->Offset += pred;
    cil.Media.Pridej(d);
    pripojit = true;
  }
  zdroj.Media.Vyprazdni();
  if (pripojit) {
    if (!cil.Data) cil.Data = std::make_unique<QByteArray>();
    cil.Data->append(*zdroj.Data);
  }
  for (TUzel* u : Prvky(zdroj.Uzly)) {
    if (!u) continue;
    QList<qint32> idy;
    for (const qint32 id : std::as_const(u->IdMedii))
      if (!zahozene.contains(id)) idy.append(id + PosunId);
    u->IdMedii = idy;
  }
}

}  // namespace

bool TOblast::Prihrej(TPrubeh* prubeh, int podil, QString* chyba) {
  const auto odmitni = [chyba](const QString& proc) {
    if (chyba) *chyba = QStringLiteral("Mapu 110 nelze přihrát: ") + proc;
    return false;
  };
  TOblast zdroj;
  zdroj.NastavSoubor(QStringLiteral("110"));
  // Reading takes five sixths of the share, linking the rest; Nacti gives reading half of its.
  const TNacteniOblasti cteni = zdroj.Nacti(false, true, QString(), prubeh, podil * 5 / 6 * 2);
  if (!cteni.Precteno || !cteni.Zprava.isEmpty()) return odmitni(cteni.Zprava);
  if (const QString kolize = Kolize(*this, zdroj); !kolize.isEmpty())
    return odmitni(kolize + QStringLiteral(" by po zvýšení ID o 10000 zdvojilo ID této mapy."));
  const qint64 velikost = (Data ? Data->size() : 0) + (zdroj.Data ? zdroj.Data->size() : 0);
  if (velikost > std::numeric_limits<qint32>::max())
    return odmitni(QStringLiteral("média obou map by přesáhla 2 GB."));
  if (chyba) chyba->clear();

  PrevezmiMedia(*this, zdroj);
  QList<TUzel*> uzly = Prvky(zdroj.Uzly);
  uzly.removeAll(nullptr);
  for (TUzel* u : uzly) u->Id += PosunId;
  while (zdroj.Uzly.Pocet() > 0) zdroj.Uzly.OdeberPosledni();
  Uzly.VlozVsePodleNazvu(uzly);
  for (THrana* h : Prvky(zdroj.Hrany)) {
    if (!h) continue;
    h->Id += PosunId;
    h->IdUzluA += PosunId;
    h->IdUzluB += PosunId;
    Hrany.Pridej(h);
  }
  while (zdroj.Hrany.Pocet() > 0) zdroj.Hrany.OdeberPosledni();
  for (TEntita* e : Prvky(zdroj.Entity)) {
    if (!e) continue;
    e->Id += PosunId;
    Entity.Pridej(e);
  }
  while (zdroj.Entity.Pocet() > 0) zdroj.Entity.OdeberPosledni();

  Rozpoj();
  Propoj(prubeh, podil / 6);
  // The network has new paths: the legs found before may no longer be the best.
  Useky->SmazVse();
  Zmenena = true;
  return true;
}
