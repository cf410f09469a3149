#pragma once
// The rows the on-line diary receives for a route, its places and a trip, with their texts cut
// and their numbers rounded as the tables keep them, and the names of a route's pictures.

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <optional>

class TTrasa;

inline constexpr qint32 IdUzivatele = 1;

struct TRadekTrasyOnLine {
  QString Nazev;      // 50 characters at most
  QString Poznamka;   // 250
  double Delka = 0;   // km, 3 decimals
  double Nahoru = 0;  // m, whole
  double Dolu = 0;
  QString SouborMapy;
  QString SouborProfilu;
};

// The leaving path's columns; none for the last place.
struct TCestaOnLine {
  qint32 DruhCesty = 0;
  qint32 ZnaceniCyklo = 0;
  qint32 ZnaceniPesi = 0;
  QString CisloZnaceni;   // 50
  QString PoznamkaCesty;  // 250
};

struct TMistoOnLine {
  qint32 Poradi = 1;
  double Vzdalenost = 0;  // km from the start, as summed
  QString Misto;          // 50
  qint32 DruhMista = 0;
  double Vyska = 0;  // whole metres
  double Sirka = 0;  // 6 decimals
  double Delka = 0;
  QString PoznamkaMista;  // 250
  std::optional<TCestaOnLine> Cesta;
};

// A trip as its diary gives it; the texts of the day and times are made by the diary.
struct TVyletOnLine {
  QString Nazev;
  QString Datum;       // "yyyy-mm-dd"
  QString CasOdjezdu;  // "hh:nn"
  QString CasPrijezdu;
  QString Stp;
  double Trp = 0;
  double Avs = 0;
  double Max = 0;
  double Nahoru = 0;
  double Dolu = 0;
  double TepPrumerny = 0;
  double TepMaximalni = 0;
  double Kadence = 0;
  double Energie = 0;
  qint32 Pocasi = 0;
  qint32 Vitr = 0;
  QString Kolo;
  QString Popis;
};

// Ten digits, the first never 0.
QString IdentifikatorObrazku(QRandomGenerator& generator);
QString SouborMapy(const QString& identifikator);
QString SouborProfilu(const QString& identifikator);

TRadekTrasyOnLine RadekTrasy(const TTrasa& trasa, const QString& identifikator);
// One row per place in travel order, each with the path that leaves it toward the next.
QList<TMistoOnLine> RadkyItinerare(const TTrasa& trasa);
