#include "export/soubory/ExportPlt.h"

#include <QByteArray>

#include "export/soubory/KrokyTrasy.h"
#include "export/soubory/Pripona.h"
#include "model/Body.h"
#include "model/TextyOzi.h"
#include "model/Uzel.h"
#include "model/ZapisSouboru.h"
#include "nazvy/Konstanty.h"
#include "platform/Cp1250.h"

namespace {

// The format's value for a point without altitude.
const QString BezVysky = QStringLiteral(" -777.0");

// Latitude, longitude, 1 on the first line only, altitude, an empty date and two empty fields.
QString Radek(double delka, double sirka, bool prvni, const QString& vyska) {
  return QStringLiteral("%1,%2,%3,%4, 0.0000000,,\r\n")
      .arg(CisloNaText6(sirka), CisloNaText6(delka),
           prvni ? QStringLiteral("1") : QStringLiteral("0"), vyska);
}

}  // namespace

bool ExportujPlt(const TTrasa& trasa, const QString& soubor, QString& chyba) {
  QStringList body;
  for (const TKrokTrasy& k : KrokyTrasy(trasa)) {
    for (const TBod* b : k.Tvar) body << Radek(b->x, b->y, body.isEmpty(), BezVysky);
    if (k.Uzel)
      body << Radek(k.Uzel->Delka, k.Uzel->Sirka, body.isEmpty(), VyskaVeStopach(k.Uzel->Vyska));
  }
  // The header's description is the program's signature; width 2, red, fill colour 8421376.
  QByteArray obsah =
      "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n";
  PridejCp1250(obsah, QStringLiteral("0,2,255,") + IdentifikacniText() +
                          QStringLiteral(" ,0,0,2,8421376\r\n") + QString::number(body.size()) +
                          QStringLiteral("\r\n") + body.join(QString()));
  return UlozCele(SPriponou(soubor, u".plt"), obsah, chyba);
}
