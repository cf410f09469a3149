#pragma once
// The consistency check of an open area: the faults of its paths, places, media and stored
// routes as rows for the administrator, in check order. The check changes nothing but the
// stored routes, which it reads when they have not been read yet.

#include <QList>
#include <QString>

class TData;
class THrana;
class TOblast;
class TPrubeh;
class TTrasa;
class TUzel;

// The warning limits, compared with the data as real numbers.
struct TMezeKontroly {
  double MaxSklon = 30;  // per cent
  double MinVyska = 1;   // m
  double MaxVyska = 2500;
  double MaxDelka = 10;  // km
};

// One finding: the row's texts and image (-1 for none) and the thing found, at most one of the
// four set; none for the summary of places.
struct TNalez {
  QString Id;
  QString Nazev;
  QString Chyba;
  QString Detail;
  int Obrazek = -1;
  THrana* Hrana = nullptr;
  TUzel* Uzel = nullptr;
  TData* Medium = nullptr;
  TTrasa* Trasa = nullptr;
};

// Each appends its findings to nalezy and moves the bar from where it stands by podil over its
// elements; a null bar is not moved.
void KontrolujCesty(TOblast& oblast, const TMezeKontroly& meze, TPrubeh* prubeh, int podil,
                    QList<TNalez>& nalezy);
void KontrolujMista(TOblast& oblast, const TMezeKontroly& meze, TPrubeh* prubeh, int podil,
                    QList<TNalez>& nalezy);
void KontrolujMedia(TOblast& oblast, TPrubeh* prubeh, int podil, QList<TNalez>& nalezy);
void KontrolujTrasy(TOblast& oblast, TPrubeh* prubeh, int podil, QList<TNalez>& nalezy);

// The whole check in its order, with the bar's shares 30, 20, 40 and 10 from 0; the bar ends at 0.
QList<TNalez> KontrolujOblast(TOblast& oblast, const TMezeKontroly& meze, TPrubeh* prubeh);

// The steepest step of a path's profile that the check reports, walking from end A: whole per
// cent, 999 for a step of no length that changes the elevation. Both steps found, in walk order: the first one over the
// limit among the profile's points, and the last step to end B when it is over the limit.
QList<int> StrmeKroky(const THrana& hrana, double maxSklon);

// Puts a place whose name may have changed back in its display-name order, which the area's
// list keeps and a saved area reads back in.
void ZaradMistoPodleNazvu(TOblast& oblast, TUzel* uzel);
