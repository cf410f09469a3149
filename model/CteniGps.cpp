#include "model/CteniGps.h"

#include <QDir>
#include <QFile>
#include <limits>

#include "model/Hrana.h"
#include "model/UkazateleNaHrany.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"
#include "model/ZpravySouboru.h"

namespace {

QString Nazev(const QString& soubor) { return QDir::toNativeSeparators(soubor); }

QString NicNepridano() { return QString::fromUtf8(" Nic nebylo přidáno."); }

}  // namespace

bool NactiSouborGps(const QString& soubor, QByteArray& obsah, QString& chyba) {
  QFile f(soubor);
  if (f.open(QIODevice::ReadOnly)) {
    obsah = f.readAll();
    if (f.error() == QFileDevice::NoError) return true;
  }
  chyba = ZpravaNelzeOtevrit(soubor);
  return false;
}

QString ZpravaChybyGps(const QString& soubor, const TChybaGps& chyba) {
  QString misto = QString::fromUtf8("řádek %1").arg(chyba.Radek);
  if (chyba.Sloupec > 0) misto += QString::fromUtf8(", sloupec %1").arg(chyba.Sloupec);
  QString popis = chyba.Popis;
  if (popis.endsWith(u'.')) popis.chop(1);
  return QString::fromUtf8("Soubor „%1“ nelze načíst, %2: %3.").arg(Nazev(soubor), misto, popis) +
         NicNepridano();
}

QString ZpravaBezBodu(const QString& soubor) {
  return QString::fromUtf8("Soubor „%1“ neobsahuje žádné body.").arg(Nazev(soubor)) +
         NicNepridano();
}

QString ZpravaBezStop(const QString& soubor) {
  return QString::fromUtf8("Soubor „%1“ neobsahuje žádnou stopu ani trasu s body.")
             .arg(Nazev(soubor)) +
         NicNepridano();
}

QString ZpravaBezSouradnic(const QString& soubor) {
  return QString::fromUtf8("V souboru „%1“ nejsou žádné dvojice souřadnic.").arg(Nazev(soubor)) +
         NicNepridano();
}

QString NazevSirky() { return QString::fromUtf8("zeměpisná šířka"); }

QString NazevDelky() { return QString::fromUtf8("zeměpisná délka"); }

QString PopisNeniCislo(const QString& co, const QString& hodnota) {
  return QString::fromUtf8("%1 „%2“ není číslo").arg(co, hodnota.left(40));
}

QString PopisMimoRozsah(const QString& co, const QString& hodnota) {
  return QString::fromUtf8("%1 %2 leží mimo možný rozsah").arg(co, hodnota.left(40));
}

QString PopisChybi(const QString& co) { return QString::fromUtf8("chybí %1").arg(co); }

bool PlatnaSirka(double x) { return x >= -90 && x <= 90; }

bool PlatnaDelka(double x) { return x >= -180 && x <= 180; }

QList<TRadekUzlu> PridejNovaMista(TUkazateleNaUzly& seznam,
                                  std::vector<std::unique_ptr<TUzel>>& mista,
                                  const TNazvyKonstant& nazvy) {
  QList<TRadekUzlu> radky;
  for (auto& misto : mista) {
    misto->Id = seznam.NoveId();
    TUzel* uzel = misto.release();
    seznam.Pridej(uzel);
    radky.append(uzel->DoPolozkySeznamu(nazvy));
  }
  mista.clear();
  return radky;
}

bool PridejNoveHrany(TUkazateleNaHrany& seznam, std::vector<std::unique_ptr<THrana>>& hrany,
                     qint32 prvniId, const QString& soubor, QString& chyba) {
  if (hrany.empty()) {
    chyba = ZpravaBezStop(soubor);
    return false;
  }
  if (qint64(prvniId) + qint64(hrany.size()) - 1 > std::numeric_limits<qint32>::max()) {
    chyba = QString::fromUtf8("Cesty ze souboru „%1“ by dostaly čísla nad největší možné.")
                .arg(Nazev(soubor)) +
            NicNepridano();
    return false;
  }
  for (size_t k = 0; k < hrany.size(); ++k) {
    hrany[k]->Id = prvniId + qint32(k);
    seznam.Pridej(hrany[k].release());
  }
  hrany.clear();
  return true;
}
