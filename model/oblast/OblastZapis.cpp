#include "model/Data.h"
#include "model/NazevSouboruOblasti.h"
#include "model/Prvky.h"
#include "model/TypyZaznamu.h"
#include "model/ZapisSouboru.h"
#include "model/oblast/Oblast.h"

namespace {

// Enough room for nearly any area's file, made at once: growing the file as it is written copied
// it several times over. A few hundred bytes cover a record's fields, a coordinate pair's two
// numbers mostly stay below 32.
template <class T>
qsizetype MistoProZaznamy(const QList<T*>& zaznamy, qsizetype naZaznam,
                          qint32 (*bodu)(const T&) = nullptr) {
  qsizetype misto = zaznamy.size() * naZaznam;
  if (bodu)
    for (const T* z : zaznamy) misto += 32 * qsizetype(bodu(*z));
  return misto;
}

template <class T>
QList<T*> BezPrazdnych(QList<T*> prvky) {
  prvky.removeAll(nullptr);
  return prvky;
}

}  // namespace

QByteArray TOblast::ObsahSouboru() {
  QList<TUzel*> mista;
  for (TUzel* u : Prvky(Uzly))
    if (u && u->Druh != DruhKes) mista.append(u);
  const QList<THrana*> hrany = BezPrazdnych(Prvky(Hrany));
  QList<TData*> media;
  for (qint32 i = 0; i < Media.Pocet(); ++i)
    if (TData* d = Media.Dej(i)) media.append(d);
  const QList<TEntita*> entity = BezPrazdnych(Prvky(Entity));

  PocetMist = qint32(mista.size());
  PocetCest = qint32(hrany.size());
  PocetLetnichFotek = Media.PocetLetnichFotek();
  PocetZimnichFotek = Media.PocetFotek();
  PocetTextu = Media.PocetTextu();
  PocetEntit = qint32(entity.size());
  SpoctiHranice();

  QByteArray soubor;
  soubor.reserve(
      4096 + MistoProZaznamy(mista, 256) +
      MistoProZaznamy<THrana>(hrany, 256,
                              [](const THrana& h) { return h.Profil->Pocet() + h.Tvar->Pocet(); }) +
      MistoProZaznamy(media, 256) +
      MistoProZaznamy<TEntita>(entity, 256, [](const TEntita& e) { return e.Body->Pocet(); }));
  soubor.append(char(TypHlavicka));
  Zapis(soubor);
  ZapisBlok(
      TypMisto, mista, [&](const TUzel& u, quint8 r) { u.Uloz(soubor, r); }, soubor);
  ZapisBlok(
      TypCesta, hrany, [&](const THrana& h, quint8 r) { h.Uloz(soubor, r); }, soubor);
  ZapisBlok(
      TypMedium, media, [&](const TData& d, quint8 r) { d.Zapis(soubor, r); }, soubor);
  ZapisBlok(
      TypEntita, entity, [&](const TEntita& e, quint8 r) { e.Zapis(soubor, r); }, soubor);
  return soubor;
}

bool TOblast::Uloz(QString* chyba) {
  if (!JeNazevSouboruOblasti(Soubor)) return Selhani(chyba, ChybaNazvuSouboru(Soubor));
  QString duvod;
  const QString cesta = Cesta(QStringLiteral(".obl"));
  const QByteArray obsah = ObsahSouboru();
  if (!UlozCele(cesta, obsah, duvod)) return Selhani(chyba, duvod);
  if (ZalohovatOblast) Zalohuj(SlozkaZaloh() + Soubor + QStringLiteral(".obl"), obsah);
  if (Data) {
    if (!UlozCele(Cesta(QStringLiteral(".dat")), *Data, duvod)) return Selhani(chyba, duvod);
    if (ZalohovatOblast) Zalohuj(SlozkaZaloh() + Soubor + QStringLiteral(".dat"), *Data);
  }
  Zmenena = false;
  return true;
}
