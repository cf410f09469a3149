#pragma once
// A place: a node of the path network, with its area-file record and its clipboard line.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <memory>

#include "model/NaPozadani.h"
#include "model/Polozky.h"
#include "model/Svy.h"
#include "model/UkazateleNaData.h"
#include "model/ZakladniInfo.h"

class THrana;
class TNazvyKonstant;
class TUzel;

// Place kinds with a fixed meaning in the model.
enum : qint32 {
  DruhTuristickaZnamka = 81,
  DruhKes = 83,
};

// The paths of a place. At most places four paths or fewer end, and the place then holds them
// itself: no list of its own to make on linking, and none to fetch elsewhere in the route search.
using THranyUzlu = QVarLengthArray<THrana*, 4>;

// One row of a place list: the caption, its image (the place kind, -1 for none), the sub-item
// texts and the place the row stands for.
struct TRadekUzlu {
  QString Titulek;
  int Obrazek = -1;
  QStringList Podpolozky;
  TUzel* Uzel = nullptr;
};

class TUzel : public TRozsireneInfo {
 public:
  TUzel() = default;
  TUzel(const TUzel&) = delete;
  TUzel& operator=(const TUzel&) = delete;

  // The name, or the id in parentheses when the name is empty.
  QString Nazev() const;
  // The short note, or the base text when there is none.
  QString Poznamka() const;
  QString SouradniceText(bool sirka) const;
  // Bathing spots, swimming pools, cycling signposts, services, bike rentals and dangers.
  bool JeZvlastniDruh() const;

  // The paths that end here, 1-based; null for an index out of range. Not owned.
  qint32 PocetHran() const { return qint32(hrany_.size()); }
  THrana* Hrana(qint32 index) const { return hrany_.value(index - 1, nullptr); }
  const THranyUzlu& Hrany() const { return hrany_; }
  void PridejHranu(THrana* hrana) {
    hrany_.append(hrana);
    ++zmenyHran_;
  }
  // PridejHranu without counting the change, for linking on several threads, which counts it
  // once (ZmenaHran).
  void PripojHranu(THrana* hrana) { hrany_.append(hrana); }
  // Room for that many more paths, for linking, which knows how many each place gets; a list
  // that still fits in the place takes no memory of its own.
  void RezervujHrany(qint32 dalsich) { hrany_.reserve(hrany_.size() + dalsich); }
  void OdeberHranu(THrana* hrana) {
    hrany_.removeOne(hrana);
    ++zmenyHran_;
  }
  void OdeberHrany() {
    hrany_.clear();
    ++zmenyHran_;
  }
  // Grows with every change of any place's paths or of their order, in whatever list the place
  // stands: what is built from the paths of many places keeps it to see that it is still right.
  static quint64 ZmenyHran() { return zmenyHran_; }
  // For a change of a path's end places.
  static void ZmenaHran() { ++zmenyHran_; }
  // A new id, given also to the ends of its paths that stand here, which the area file names by
  // id: a saved area then reads back with the paths still linked.
  void ZmenId(qint32 id);
  // The 0-based position of the path's first entry from od on, -1 when there is none; a path put
  // back at its former position keeps the order in which the route search meets parallel paths.
  qint32 IndexHrany(const THrana* hrana, qint32 od = 0) const {
    return qint32(hrany_.indexOf(hrana, od));
  }
  // Held within 0 and the count.
  void VlozHranu(qint32 index, THrana* hrana) {
    hrany_.insert(qBound(qsizetype(0), qsizetype(index), hrany_.size()), hrana);
    ++zmenyHran_;
  }

  // Field reader of the place record; false for a value it cannot take.
  bool NastavPolozku(quint8 tag, const THodnotaPole& hodnota);
  // The fields of one record, up to its control byte 1 or 0, which it returns; -1 with the
  // reason in chyba.
  int Nacti(TCtecPolozek& ctec, TChybaCteni& chyba);
  // The place record, its last field ended by the given control byte.
  void Uloz(QByteArray& soubor, quint8 ridici) const;

  // The administration's row: id, kind name, importance, elevation, latitude, longitude, note,
  // picture and text counts, seams and cyclists-welcome text.
  TRadekUzlu DoPolozkySeznamu(const TNazvyKonstant& nazvy);
  // A geocache list's row: the name and the base text.
  TRadekUzlu DoPolozkyKese();

  // "UZEL|-1|name|elevation|...|web link|"; a "|" inside a text goes as "¦".
  QString NaRadek() const;
  // Fields of a clipboard line that begins with "UZEL|"; false at the first value that cannot be
  // taken, the fields before it staying set.
  bool ZRadku(const QString& radek);

  // With opacne false this place is copied into the other one, else the other one into this.
  // Seams without an owner get the given area as owner.
  void Kopiruj(TUzel& jiny, bool opacne, qint32 idOblasti);
  // A copy owned by the caller.
  TUzel* Klon(qint32 idOblasti) const;

  // The place owns the list, the area its items; linking the area fills it from IdMedii. Most
  // places have no media: the list is made for the first item (Media.Zmen()).
  TNaPozadani<TUkazateleNaData> Media;
  TRidkyText KratkaPoznamka;
  TRidkyText DalsiText;
  qint32 Vyznam = 5;  // 1 is the most important for labelling
  qint32 Druh = 0;    // an index into the place-kind names
  double Vyska = 0;
  double Delka = 0;
  double Sirka = 0;
  bool NazevNadPiktogramem = false;
  bool ZobrazitVysku = false;
  TRidkyText CyklisteVitani;  // certification of a place that welcomes cyclists
  TRidkyText WebOdkaz;
  TSvy Svy;

  // Scratch of the route search: a search leaves them set at its start and along the leg it
  // found; anywhere else they mean nothing.
  bool Navstiveny = false;
  double Cena = 0;
  TUzel* PredchoziUzel = nullptr;
  THrana* PrichoziHrana = nullptr;

 private:
  static void Zkopiruj(const TUzel& zdroj, TUzel& cil, qint32 idOblasti);

  THranyUzlu hrany_;
  // Only the user-interface thread touches places.
  inline static quint64 zmenyHran_ = 0;
};
