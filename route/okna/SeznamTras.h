#pragma once
// What the stored-routes dialog lists: the rows of its route list, their order by a column, the
// places of its place filter and the searches over captions it makes.

#include <QList>
#include <QString>
#include <QStringList>

class TOblast;
class TTrasa;
class TUkazateleNaTrasy;
class TUzel;

// Columns of the route list.
enum : int { SloupecNazvu = 0, SloupecDelky = 1, SloupecNarocnosti = 2, SloupecPoznamky = 3 };

// One row: the name, the length text, the difficulty (its icon; none for 0), the note and the
// route the row stands for.
struct TRadekTrasy {
  QString Titulek;
  QString Delka;
  qint32 Narocnost = 0;
  QString Poznamka;
  TTrasa* Trasa = nullptr;
};

// Rounded to one decimal, half away from zero, in the shortest form, then " km".
QString DelkaTrasyText(double km);

// The routes in list order; with a place only those whose places hold one of its id.
QList<TRadekTrasy> RadkyTras(TUkazateleNaTrasy& trasy, const TUzel* misto);

// Three-way: names and notes as texts in the user's locale, lengths and difficulties as numbers.
int PorovnejTrasy(const TTrasa& a, const TTrasa& b, int sloupec);

// The places of the area in its order, named ones only unless vse, never tourist stamps or
// geocaches.
QList<TUzel*> MistaFiltru(TOblast& oblast, bool vse);

// The highest id of the listed routes + 1; 0 for an empty list, and the lowest unused id when the
// highest is the largest possible.
qint32 DalsiVolneId(TUkazateleNaTrasy& trasy);

// The first caption that, in lower case, begins with the prefix; -1 when none.
int NajdiPodlePredpony(const QStringList& titulky, const QString& predpona);
// The first caption equal to the text in any case, from index od (0 when out of range) round to
// the one before it; -1 when none.
int NajdiTitulek(const QStringList& titulky, const QString& text, int od);
