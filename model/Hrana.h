#pragma once
// A path: an edge of an area's network between two places, with its class, trail markings,
// length, shape and elevation profile, its area-file record and its clipboard line.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "model/Barva.h"
#include "model/Body.h"
#include "model/Polozky.h"
#include "model/ZakladniInfo.h"
#include "model/Znaceni.h"

class QPainter;
class TUzel;
class TUkazateleNaUzly;
class THrana;

// Marking families, as operations number them.
enum : qint32 {
  RodinaCyklo = 1,
  RodinaPesi = 2,
  RodinaLyze = 3,
};

// Path kinds.
enum : qint32 {
  CestaNormalni = 0,
  CestaMost = 1,
  CestaTunel = 2,
  CestaTycoveZnaceni = 3,
};

// One row of the administration's path list: the caption, the sub-item texts and each
// sub-item's image (-1 for none), and the path the row stands for.
struct TRadekHrany {
  QString Titulek;
  QStringList Podpolozky;
  QList<int> Obrazky;
  THrana* Hrana = nullptr;
};

class THrana : public TZakladniInfo {
 public:
  THrana();
  THrana(const THrana&) = delete;
  THrana& operator=(const THrana&) = delete;

  // End 1 is A, end 2 is B; null for any other number. The places are not owned. Setting an end
  // leaves its id and the place's list of paths to the caller.
  TUzel* Uzel(qint32 konec) const;
  void NastavUzel(qint32 konec, TUzel* uzel);
  // NastavUzel without counting the change of paths, for linking on several threads, which
  // counts it once (TUzel::ZmenaHran).
  void PripojKonec(qint32 konec, TUzel* uzel);

  // A family's main marking value, 0 for any other family number; setting the value of another
  // number does nothing.
  qint32 Znaceni(qint32 rodina) const;
  void NastavZnaceni(qint32 rodina, qint32 hodnota);
  // All marking values of a family, never null for families 1..3; null for any other number.
  TZnaceni* SeznamZnaceni(qint32 rodina) const;

  // Field reader of the path record; false for a value it cannot take.
  bool NastavPolozku(quint8 tag, const THodnotaPole& hodnota);
  // Reads one record into this new path, dropping a point left without its y. Returns the
  // ending control byte, or -1 with the reason in chyba.
  int Nacti(TCtecPolozek& ctec, TChybaCteni& chyba);
  // The path record, its last field ended by the given control byte.
  void Uloz(QByteArray& soubor, quint8 ridici) const;

  // "HRANA|-1|lon;lat of A|lon;lat of B|length|...|", fields 0 to 20; an end without a place
  // leaves its field empty, and a "|" inside a text goes as "¦".
  QString NaRadek() const;
  // Fills this new path from such a line and attaches both ends to the nearest places of the
  // list. True when the whole line was taken and both ends found a place; otherwise no place
  // is touched, both end ids are -1 and the caller discards the path.
  bool ZRadku(const QString& radek, TUkazateleNaUzly& uzly);

  // The i-th point (1-based) of one of this path's point lists, counted from the far end toward
  // the given end: from end A when the place is end B, else from end B. Null for i outside 1..n.
  TBod* BodSmeremKUzlu(qint32 i, const TBody& body, const TUzel* uzel) const;
  // Metres climbed walking the path toward the given end; never negative.
  double Stoupani(const TUzel* uzel) const;

  // Path styles, defined in model_kresba.
  // How the path's class is drawn in layer 1 (casing), 2 (filling) or 3 (centre line) at the
  // scale factor f and base width w: the pen width and the dash step (0 for solid), both
  // truncated, and the colour. False, the outputs untouched, when the class has nothing there.
  bool StylCary(qint32 vrstva, double f, double w, qint32& sirka, qint32& krok,
                TColor& barva) const;
  // One segment of the family's main marking, its pattern carried on in faze; a value without a
  // style draws nothing and resets faze. mapoveTony lightens the blue, purple and black of the
  // markings that the map shows toned.
  void KresliZnaceni(QPainter& malir, qint32 rodina, qint32 x1, qint32 y1, qint32 x2, qint32 y2,
                     qint32 sirka, qint32& faze, bool mapoveTony) const;
  // A sample of the class from (x1, y1) to (x2, y2) as the legend shows it: each layer at scale
  // factor 1 and base width 0, dashed at 1.5 times the dash step. False when nothing is drawn.
  bool KresliUkazkuTypu(QPainter& malir, qint32 x1, qint32 y1, qint32 x2, qint32 y2) const;
  // The colour (as the legend shows it, not toned) and the line style in which a family's marking
  // value is drawn; false, the outputs untouched, for a value that has no style.
  static bool VzhledZnaceni(qint32 rodina, qint32 hodnota, TColor& barva, quint8& styl);
  // The black crosses of a pole marking along one segment; on a path of another kind nothing,
  // and faze is reset.
  void KresliTycoveZnaceni(QPainter& malir, qint32 x1, qint32 y1, qint32 x2, qint32 y2,
                           qint32 sirka, qint32& faze) const;

  // This path's row in the administration's path list.
  TRadekHrany DoPolozkySeznamu();

  // With opacne false this path is copied into the other one, else the other one into this. The
  // end places are shared, the point and marking lists copied.
  void Kopiruj(THrana& jina, bool opacne);
  // A copy owned by the caller.
  THrana* Klon() const;

  TRidkyText Oznaceni;  // the route number or designation shown with the path
  TRidkyText Poznamka;
  // Further texts, kept, copied and stored under their tags.
  TRidkyText Text13;
  TRidkyText Text16;
  TRidkyText Text18;
  // Both ordered from end A to end B. The profile holds km from end A in x and metres in y, its
  // ends at the elevations of the end places; the shape holds the longitude and latitude of the
  // drawn line between the ends. Owned, never null.
  std::unique_ptr<TBody> Profil;
  std::unique_ptr<TBody> Tvar;
  // The ids of the end places, which the record stores in place of the pointers.
  qint32 IdUzluA = -1;
  qint32 IdUzluB = -1;
  double Delka = 1.0;   // km
  qint32 TypCesty = 0;  // 0..10, from a footpath to a motorway, a ferry or a cable car
  qint32 Druh = CestaNormalni;

 private:
  static void Zkopiruj(const THrana& zdroj, THrana& cil);

  TUzel* uzly_[2] = {};
  qint32 znaceni_[3] = {};
  // Held in the path itself; SeznamZnaceni hands them out for change even from a const path,
  // as it did while they were held through pointers.
  mutable TZnaceni seznamy_[3];
};
