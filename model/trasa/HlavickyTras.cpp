/*
 * Reads a stored-routes file whole into memory and turns each record into a header, keeping just
 * the id, name and length.
 */
#include "model/trasa/HlavickyTras.h"

#include <QFile>

#include "model/trasa/Trasa.h"

namespace {

// The note, difficulty, type and way are passed over.
bool NastavHlavicku(THlavickaTrasy& hlavicka, quint8 tag, const QString& hodnota) {
  switch (tag) {
    case TagIdTrasy:
      return CtiCele(hodnota, hlavicka.Id);
    case TagNazvuTrasy:
      hlavicka.Jmeno = hodnota;
      return true;
    case TagDelkyTrasy:
      return CtiDesetinne(hodnota, hlavicka.Delka);
    default:
      return true;
  }
}

}  // namespace

void THlavickyTras::Pridej(THlavickaTrasy* hlavicka) { hlavicky_.emplace_back(hlavicka); }

THlavickaTrasy* THlavickyTras::Dej(qint32 index) const {
  // The unsigned cast folds both bounds into one test: -1 becomes 4294967295, which is beyond the
  // size.
  return quint32(index) < quint32(hlavicky_.size()) ? hlavicky_[size_t(index)].get() : nullptr;
}

bool THlavickyTras::NactiZeSouboru(const QString& soubor, TChybaCteni& chyba) {
  chyba = {};
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = f.readAll();
  TCtecPolozek ctec(data);
  while (!ctec.Konec()) {
    auto* hlavicka = new THlavickaTrasy;
    // Listed before its fields are read, so the list already owns it when a broken record ends the
    // loop.
    Pridej(hlavicka);
    const auto nastav = [hlavicka](quint8 tag, const QString& hodnota) {
      return NastavHlavicku(*hlavicka, tag, hodnota);
    };
    if (CtiZaznam(ctec, nastav, chyba) < 0) return false;
  }
  return true;
}
