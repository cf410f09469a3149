// All places of a list as an OziExplorer waypoint file.

#include <QByteArray>

#include "model/TextyOzi.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"
#include "model/ZapisSouboru.h"
#include "platform/Cp1250.h"

namespace {

const char HlavickaWpt[] =
    "OziExplorer Waypoint File Version 1.1\r\n"
    "WGS 84\r\n"
    "Reserved 2\r\n"
    "Reserved 3\r\n";

// The name as the description field holds it. The import reads a description token that begins
// with "v=" as the place's elevation, which would replace the written altitude or fail the
// whole file, so such a token keeps a blank in place of its "=" and reads as plain text. Tokens
// are split at ";"; blanks lead only the first token, at the start of the field.
QString PopisWpt(const QString& jmeno) {
  QString popis = BezDiakritiky(jmeno);
  bool zacatekTokenu = true, zacatekPole = true;
  for (qsizetype k = 0; k < popis.size(); ++k) {
    const QChar znak = popis[k];
    if (znak == u' ' && zacatekPole) continue;
    zacatekPole = false;
    if (zacatekTokenu && (znak == u'v' || znak == u'V') && k + 1 < popis.size() &&
        popis[k + 1] == u'=')
      popis[k + 1] = u' ';
    zacatekTokenu = znak == u';';
  }
  return popis;
}

// Fields 1 to 18: number, name, latitude, longitude, an empty date, symbol 0, status 1, map
// display format 3, colours black on yellow, description, pointer direction, display format and
// proximity 0, altitude in feet, font size 6, font style 0, symbol size 17.
QString RadekWpt(qint32 poradi, const TUzel& uzel) {
  const QString id = QStringLiteral("ID") + QString::number(uzel.Id);
  return QStringLiteral("%1,%2,%3,%4,,0,1,3,0,65535,%5,0,0,0,%6,6,0,17\r\n")
      .arg(DoplnText(QString::number(poradi), 4, true), DoplnText(id, 14, false),
           CisloNaText6(uzel.Sirka), CisloNaText6(uzel.Delka),
           PopisWpt(uzel.Jmeno.isEmpty() ? id : uzel.Jmeno), VyskaVeStopach(uzel.Vyska));
}

}  // namespace

bool TUkazateleNaUzly::ExportWpt(const QString& soubor, QString& chyba) {
  const QString cesta =
      soubor.endsWith(QStringLiteral(".wpt"), Qt::CaseInsensitive) ? soubor : soubor + ".wpt";
  QByteArray obsah(HlavickaWpt);
  qint32 poradi = 0;
  for (const TUzel* uzel : std::as_const(prvky_))
    if (uzel) PridejCp1250(obsah, RadekWpt(++poradi, *uzel));
  return UlozCele(cesta, obsah, chyba);
}
