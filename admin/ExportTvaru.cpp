/*
 * Builds the text of a shape in memory and hands it, with the completed file name, to UlozCele,
 * the one call here that writes.
 */
#include "admin/ExportTvaru.h"

#include "model/Body.h"
#include "model/Cisla.h"
#include "model/ZapisSouboru.h"

namespace {

QByteArray Souradnice(double v) { return QByteArray::number(Zaokrouhli(v, 6), 'f', 6); }

}  // namespace

QString SouborTvaru(const QString& nazev) {
  return nazev.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? nazev
                                                                    : nazev + QLatin1String(".txt");
}

QByteArray TextTvaru(const TBody& body) {
  QByteArray text;
  for (qint32 i = 0; i < body.Pocet(); ++i) {
    const TBod& bod = *body.BodNa(i);
    // In a TBod x is the longitude and y the latitude, so y goes out first.
    text += "  " + Souradnice(bod.y) + ",  " + Souradnice(bod.x) + ",\r\n";
  }
  return text;
}

bool UlozTvar(const QString& nazev, const TBody& body, QString& chyba) {
  return UlozCele(SouborTvaru(nazev), TextTvaru(body), chyba);
}
