/*
 * Finds which areas a route file belongs to, either from its header record or from the end of its
 * name, and hands the result on only once it passes the area file name check.
 */
#include "model/oblast/OblastiTrasy.h"

#include <QFile>

#include "model/NazevSouboruOblasti.h"
#include "model/Polozky.h"
#include "model/TypyZaznamu.h"
#include "model/ZpravySouboru.h"

namespace {

// The value of tag 0 in the header record that opens the file; empty when there is none.
QString SeznamZHlavicky(const QByteArray& bajty) {
  if (bajty.isEmpty() || quint8(bajty[0]) != TypHlavicka) return QString();
  // Reading starts at 1 to step over the record-type byte checked above.
  TCtecPolozek ctec(bajty, 1);
  TChybaCteni chyba;
  QString seznam;
  CtiZaznam(
      ctec,
      [&](quint8 tag, const QString& hodnota) {
        if (tag == 0) seznam = hodnota;
        return true;
      },
      chyba);
  return chyba ? QString() : seznam;
}

}  // namespace

TOblastiTrasy OblastiSouboruTrasy(const QString& soubor) {
  QString seznam;
  // "trasa.t110" ends in "10", not ".t", so it takes the other branch and gives "110".
  if (soubor.right(2).toLower() == QStringLiteral(".t")) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return {false, QString(), ZpravaNelzeOtevrit(soubor)};
    seznam = SeznamZHlavicky(f.readAll());
  } else {
    seznam = soubor.right(3);
  }
  if (!JeNazevSouboruOblasti(seznam)) return {false, QString(), ZpravaBezOblastiTrasy(soubor)};
  return {true, seznam, QString()};
}
