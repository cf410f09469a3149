/*
 * Holds three fixed lists of names, each built on the first call of its function and then handed
 * out by const reference, so later calls neither rebuild nor copy it. A name carries no number of
 * its own, only its place in the list, so inserting or reordering entries changes which name an
 * index yields.
 */
#include "model/NazvyEntit.h"

const QStringList& VychoziNazvyTypuEntity() {
  // Static, so the returned reference outlives the call; if several threads make the first call at
  // once, C++ lets one build the list while the others wait.
  static const QStringList nazvy = {"Plocha", "Linie"};
  return nazvy;
}

const QStringList& VychoziNazvyPlosnychEntit() {
  // "Pole, louka" is one entry with a comma inside it; indexes run from 0, "Les", to 19,
  // "Označení".
  static const QStringList nazvy = {"Les",
                                    "Pole, louka",
                                    "Zástavba",
                                    "Vodní plocha",
                                    "Vojenský prostor",
                                    "Kleč",
                                    "Bažina",
                                    "Rašeliniště",
                                    "Sad",
                                    "Vinice",
                                    "Chmelnice",
                                    "Ostrov",
                                    "Modrá sjezdovka",
                                    "Červená sjezdovka",
                                    "Černá sjezdovka",
                                    "Park",
                                    "Průmyslová zóna",
                                    "Skála",
                                    "Lavinový svah",
                                    "Označení"};
  return nazvy;
}

const QStringList& VychoziNazvyLiniovychEntit() {
  // Indexes start from 0 again: 5 is "Potok" here but "Kleč" among the area types.
  static const QStringList nazvy = {"Státní hranice",
                                    "Hranice NP",
                                    "Hranice CHKO",
                                    "Hranice přírodního parku",
                                    "Železnice",
                                    "Potok",
                                    "Řeka",
                                    "Chráněné území",
                                    "Vlek",
                                    "Plot/obora",
                                    "Úzkokolejka/bez os. přepravy",
                                    "Náhon"};
  return nazvy;
}
