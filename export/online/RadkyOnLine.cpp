/*
 * Builds the rows for the on-line diary from a route in memory, cutting texts and rounding numbers
 * on the way. RadekTrasy derives both picture names from one identifier, while RadkyItinerare
 * walks places and paths together and sums the distance.
 */
#include "export/online/RadkyOnLine.h"

#include "model/Cisla.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/trasa/Trasa.h"

QString IdentifikatorObrazku(QRandomGenerator& generator) {
  // bounded(9) gives 0 to 8, so the first digit is 1 to 9.
  QString id = QString::number(generator.bounded(9) + 1);
  for (int i = 0; i < 9; ++i) id += QString::number(generator.bounded(10));
  return id;
}

QString SouborMapy(const QString& identifikator) {
  return QStringLiteral("mapa-") + identifikator + QStringLiteral(".jpg");
}

QString SouborProfilu(const QString& identifikator) {
  return QStringLiteral("profil-") + identifikator + QStringLiteral(".jpg");
}

TRadekTrasyOnLine RadekTrasy(const TTrasa& trasa, const QString& identifikator) {
  return {trasa.Jmeno.left(50),           trasa.Text.Hodnota().left(250),
          Zaokrouhli(trasa.Delka, 3),     Zaokrouhli(trasa.Stoupani(), 0),
          Zaokrouhli(trasa.Klesani(), 0), SouborMapy(identifikator),
          SouborProfilu(identifikator)};
}

QList<TMistoOnLine> RadkyItinerare(const TTrasa& trasa) {
  QList<TMistoOnLine> radky;
  const QList<TUzel*> mista = trasa.VsechnyUzly();
  const QList<THrana*> cesty = trasa.VsechnyHrany();
  double vzdalenost = 0;
  for (qsizetype i = 0; i < mista.size(); ++i) {
    const TUzel* u = mista[i];
    const THrana* h = i < cesty.size() ? cesty[i] : nullptr;
    // A null place gets no row and no number, so Poradi stays without gaps, yet the path after it
    // still counts in the distance.
    if (u) {
      TMistoOnLine r;
      r.Poradi = qint32(radky.size() + 1);
      r.Vzdalenost = vzdalenost;
      r.Misto = u->Nazev().left(50);
      r.DruhMista = u->Druh;
      r.Vyska = Zaokrouhli(u->Vyska, 0);
      r.Sirka = Zaokrouhli(u->Sirka, 6);
      r.Delka = Zaokrouhli(u->Delka, 6);
      r.PoznamkaMista = u->Poznamka().left(250);
      if (h)
        r.Cesta = TCestaOnLine{h->TypCesty, h->Znaceni(RodinaCyklo), h->Znaceni(RodinaPesi),
                               h->Text13.Hodnota().left(50), h->Poznamka.Hodnota().left(250)};
      radky << r;
    }
    // Added after the row is stored: paths of 1.2 and 2.3 km give distances 0, 1.2 and 3.5.
    if (h) vzdalenost += h->Delka;
  }
  return radky;
}
