#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <memory>

#include "model/NazevSouboruOblasti.h"
#include "model/PosunPrubehu.h"
#include "model/Prvky.h"
#include "model/Slozky.h"
#include "model/TypyZaznamu.h"
#include "model/ZapisSouboru.h"
#include "model/ZpravySouboru.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/CtenarTrasy.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"

namespace {

QString CestaTras(const QString& soubor) { return SlozkaTras() + soubor + QStringLiteral(".lzk"); }

// How many copies of damaged stored-routes files one area keeps at most.
constexpr int NejvicKopii = 99;

// The damaged file copied whole under the first name that is free; empty when it could not be.
QString UschovejPoskozene(const QString& cesta) {
  QFile f(cesta);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  const QByteArray obsah = f.readAll();
  if (f.error() != QFileDevice::NoError) return QString();
  for (int k = 1; k <= NejvicKopii; ++k) {
    const QString kopie = KopiePoskozenychTras(cesta, k);
    if (QFileInfo::exists(kopie)) continue;
    QString chyba;
    return UlozCele(kopie, obsah, chyba) ? kopie : QString();
  }
  return QString();
}

// Every route record from the reader's position to the end of its data, all into one route;
// none when there are no records.
bool CtiTrasu(TCtecPolozek& ctec, TUkazateleNaUzly& uzly, TUkazateleNaHrany& hrany,
              TPosunPrubehu* posun, std::unique_ptr<TTrasa>& trasa, TChybaCteni& chyba) {
  auto nova = std::make_unique<TTrasa>();
  TCtenarTrasy ctenar(*nova, uzly, hrany);
  bool zaznam = false;
  while (!ctec.Konec()) {
    if (ctenar.Nacti(ctec, chyba) < 0) return false;
    zaznam = true;
    if (posun) posun->Nastav(ctec.Pozice());
  }
  if (zaznam) trasa = std::move(nova);
  return true;
}

// The first place or path of each id, in travel order; the missing ones are left out.
template <class T>
QList<T*> KazdyJednou(const QList<T*>& prvky) {
  QList<T*> jednou;
  QSet<qint32> idy;
  for (T* p : prvky)
    if (p && !idy.contains(p->Id)) {
      idy.insert(p->Id);
      jednou.append(p);
    }
  return jednou;
}

}  // namespace

QString KopiePoskozenychTras(const QString& soubor, int k) {
  return soubor + QStringLiteral(".poskozeny") + (k > 1 ? QString::number(k) : QString());
}

TNacteniOblasti TOblast::NactiTrasy(const QString& nazev, TCtecPolozek* soubor, TPrubeh* prubeh,
                                    int podil) {
  std::unique_ptr<TTrasa> trasa;
  TChybaCteni chyba;
  if (soubor) {
    if (!CtiTrasu(*soubor, Uzly, Hrany, nullptr, trasa, chyba))
      return {false, ZpravaChybyCteni(nazev, chyba)};
    return {true, QString(), trasa.release()};
  }

  const bool vlastni = nazev.isEmpty();
  if (vlastni) {
    if (Trasy)
      Trasy->SmazVse();
    else
      Trasy = std::make_unique<TUkazateleNaTrasy>();
    // Until the file has been read whole, writing the list would lose what did not read.
    trasyNeuplne_ = true;
    if (!JeNazevSouboruOblasti(Soubor)) return {false, ChybaNazvuSouboru(Soubor)};
  }
  const QString cesta = vlastni ? CestaTras(Soubor) : nazev;
  QFile f(cesta);
  if (vlastni && !f.exists()) {
    trasyNeuplne_ = false;
    return {true, QString(), nullptr};
  }
  if (!f.open(QIODevice::ReadOnly)) return {false, ZpravaNelzeOtevrit(cesta)};
  const QByteArray bajty = f.readAll();
  if (f.error() != QFileDevice::NoError) return {false, ZpravaNelzeOtevrit(cesta)};

  TCtecPolozek ctec(bajty);
  TPosunPrubehu posun(prubeh, podil, bajty.size());
  if (!vlastni) {
    if (!CtiTrasu(ctec, Uzly, Hrany, &posun, trasa, chyba))
      return {false, ZpravaChybyCteni(cesta, chyba)};
    return {true, QString(), trasa.release()};
  }
  while (!ctec.Konec()) {
    // A route of its own per record; a broken record's route is dropped, not kept half read.
    auto t = std::make_unique<TTrasa>();
    if (TCtenarTrasy(*t, Uzly, Hrany).Nacti(ctec, chyba) < 0)
      return {false, ZpravaChybyCteni(cesta, chyba)};
    Trasy->Pridej(t.release());
    posun.Nastav(ctec.Pozice());
  }
  trasyNeuplne_ = false;
  return {true, QString(), nullptr};
}

bool TOblast::UlozTrasy(TPrubeh* prubeh, int podil, QString* chyba, QString* upozorneni) {
  if (!JeNazevSouboruOblasti(Soubor)) return Selhani(chyba, ChybaNazvuSouboru(Soubor));
  const QString cesta = CestaTras(Soubor);
  if (!Trasy) return Selhani(chyba, ZpravaTrasyNenacteny(cesta));
  QString kopie;
  // A damaged file removed meanwhile holds nothing left to keep.
  if (trasyNeuplne_ && QFileInfo::exists(cesta)) {
    kopie = UschovejPoskozene(cesta);
    if (kopie.isEmpty()) return Selhani(chyba, ZpravaTrasyNeuplne(cesta));
  }
  const QList<TTrasa*> trasy = Prvky(*Trasy);
  TPosunPrubehu posun(prubeh, podil, trasy.size());
  QByteArray obsah;
  for (qsizetype k = 0; k < trasy.size(); ++k) {
    trasy[k]->UlozDoSouboru(obsah);
    posun.Nastav(k + 1);
  }
  QString duvod;
  if (!UlozCele(cesta, obsah, duvod)) return Selhani(chyba, duvod);
  trasyNeuplne_ = false;
  if (upozorneni && !kopie.isEmpty()) *upozorneni = ZpravaTrasyUschovany(cesta, kopie);
  if (ZalohovatTrasy)
    Zalohuj(SlozkaTras() + QStringLiteral("Zaloha/") + Soubor + QStringLiteral(".lzk"), obsah);
  return true;
}

bool TOblast::UlozTrasu(const QString& soubor, const TTrasa& trasa, const QString& seznamOblasti,
                        QString* chyba) {
  // The file is opened by the areas it names, which must be area files.
  if (!JeNazevSouboruOblasti(seznamOblasti))
    return Selhani(chyba, ChybaNazvuSouboru(seznamOblasti));
  QByteArray obsah;
  obsah.append(char(TypHlavicka));
  ZapisPolozku(0, seznamOblasti, KonecTypu, obsah);
  // A block without records is left out: its type byte alone would be read as the first tag of
  // the next block's record.
  ZapisBlok(
      TypMisto, KazdyJednou(trasa.VsechnyUzly()),
      [&](const TUzel& u, quint8 r) { u.Uloz(obsah, r); }, obsah);
  ZapisBlok(
      TypCesta, KazdyJednou(trasa.VsechnyHrany()),
      [&](const THrana& h, quint8 r) { h.Uloz(obsah, r); }, obsah);
  obsah.append(char(TypTrasa));
  trasa.UlozDoSouboru(obsah);
  QString duvod;
  return UlozCele(soubor, obsah, duvod) || Selhani(chyba, duvod);
}
