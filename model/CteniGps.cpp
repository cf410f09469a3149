/*
 * Holds the steps around reading a GPS file: fetching its bytes, wording what went wrong, checking
 * degrees, and handing finished objects to the lists. Places and paths arrive in vectors of unique
 * pointers, so an import that fails earlier leaves the lists untouched. Appending releases each
 * pointer to the list and empties the vector.
 */
#include "model/CteniGps.h"

#include <QFile>
#include <limits>

#include "model/Hrana.h"
#include "model/UkazateleNaHrany.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"
#include "model/ZpravySouboru.h"

bool NactiSouborGps(const QString& soubor, QByteArray& obsah, QString& chyba) {
  QFile f(soubor);
  if (f.open(QIODevice::ReadOnly)) {
    obsah = f.readAll();
    // readAll does not report a failure in its result, so the error state is asked afterwards.
    if (f.error() == QFileDevice::NoError) return true;
  }
  chyba = ZpravaNelzeOtevrit(soubor);
  return false;
}

QString ZpravaChybyGps(const QString& soubor, const TChybaGps& chyba) {
  return ZpravaChybyGps(soubor, chyba.Radek, chyba.Sloupec, chyba.Popis);
}

QString ZpravaGpsZkraceny(const QString& soubor, const TChybaGps& chyba) {
  return ZpravaGpsZkraceny(soubor, chyba.Radek, chyba.Sloupec);
}

QString NazevSirky() { return QString::fromUtf8("zeměpisná šířka"); }

QString NazevDelky() { return QString::fromUtf8("zeměpisná délka"); }

QString PopisNeniCislo(const QString& co, const QString& hodnota) {
  // Both arguments go in one call, so a "%1" inside the value is not replaced in turn; the value
  // is cut to 40 characters.
  return QString::fromUtf8("%1 „%2“ není číslo").arg(co, hodnota.left(40));
}

QString PopisMimoRozsah(const QString& co, const QString& hodnota) {
  return QString::fromUtf8("%1 %2 leží mimo možný rozsah").arg(co, hodnota.left(40));
}

QString PopisChybi(const QString& co) { return QString::fromUtf8("chybí %1").arg(co); }

// A NaN fails both comparisons and is therefore refused.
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
  // Summed in 64 bits: from id 2147483646 two paths still fit, while a third would need 2147483648
  // and all are refused before the list changes.
  if (qint64(prvniId) + qint64(hrany.size()) - 1 > std::numeric_limits<qint32>::max()) {
    chyba = ZpravaDosloId(soubor);
    return false;
  }
  for (size_t k = 0; k < hrany.size(); ++k) {
    hrany[k]->Id = prvniId + qint32(k);
    seznam.Pridej(hrany[k].release());
  }
  hrany.clear();
  return true;
}
