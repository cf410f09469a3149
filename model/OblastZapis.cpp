#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "model/Data.h"
#include "model/NazevSouboruOblasti.h"
#include "model/Oblast.h"
#include "model/Prvky.h"
#include "model/Slozky.h"
#include "model/ZpravySouboru.h"

namespace {

bool Selhani(QString* chyba, const QString& zprava) {
  if (chyba) *chyba = zprava;
  return false;
}

// The record-type byte and the records, control byte 1 between them and 0 after the last; no
// block at all without records.
template <class T, class FZapis>
void ZapisBlok(quint8 typ, const QList<T*>& zaznamy, FZapis zapis, QByteArray& soubor) {
  if (zaznamy.isEmpty()) return;
  soubor.append(char(typ));
  for (qsizetype i = 0; i < zaznamy.size(); ++i)
    zapis(*zaznamy[i], i + 1 < zaznamy.size() ? KonecZaznamu : KonecTypu);
}

template <class T>
QList<T*> BezPrazdnych(QList<T*> prvky) {
  prvky.removeAll(nullptr);
  return prvky;
}

// Whole or not at all: the old file stays until the new one is complete. Unbuffered, because a
// full disk takes only part of a write, and a buffered write would report that part as the
// whole and let the short file replace the old one.
bool UlozCele(const QString& cesta, const QByteArray& obsah, QString& chyba) {
  QSaveFile soubor(cesta);
  if (soubor.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
      soubor.write(obsah) == obsah.size() && soubor.commit())
    return true;
  chyba = ZpravaNelzeUlozit(cesta, soubor.error() == QFileDevice::NoError
                                       ? QString::fromUtf8("zápis nebyl dokončen")
                                       : soubor.errorString());
  return false;
}

QString SlozkaZaloh() { return SlozkaOblasti() + QStringLiteral("Zaloha/"); }

// Failures are not reported: the save itself has already happened.
void Zalohuj(const QString& soubor, const QString& zaloha) {
  QDir().mkdir(SlozkaZaloh());
  QFile::remove(zaloha);
  QFile::copy(soubor, zaloha);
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
  soubor.append(char(0));
  Zapis(soubor);
  ZapisBlok(
      1, mista, [&](const TUzel& u, quint8 r) { u.Uloz(soubor, r); }, soubor);
  ZapisBlok(
      2, hrany, [&](const THrana& h, quint8 r) { h.Uloz(soubor, r); }, soubor);
  ZapisBlok(
      3, media, [&](const TData& d, quint8 r) { d.Zapis(soubor, r); }, soubor);
  ZapisBlok(
      4, entity, [&](const TEntita& e, quint8 r) { e.Zapis(soubor, r); }, soubor);
  return soubor;
}

bool TOblast::Uloz(QString* chyba) {
  if (!JeNazevSouboruOblasti(Soubor)) return Selhani(chyba, ChybaNazvuSouboru(Soubor));
  QString duvod;
  const QString cesta = Cesta(QStringLiteral(".obl"));
  if (!UlozCele(cesta, ObsahSouboru(), duvod)) return Selhani(chyba, duvod);
  if (ZalohovatOblast) Zalohuj(cesta, SlozkaZaloh() + Soubor + QStringLiteral(".obl"));
  if (!Data) return true;
  if (!UlozCele(Cesta(QStringLiteral(".dat")), *Data, duvod)) return Selhani(chyba, duvod);
  if (ZalohovatOblast) {
    QDir().mkdir(SlozkaZaloh());
    UlozCele(SlozkaZaloh() + Soubor + QStringLiteral(".dat"), *Data, duvod);
  }
  return true;
}
