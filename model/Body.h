#pragma once
// A point and an owning point list with one cursor: shapes, outlines, profiles and tracks.

#include <QString>
#include <QtGlobal>
#include <limits>
#include <memory>
#include <new>
#include <vector>

// In shapes x is longitude and y latitude; in profiles x is km and y metres.
// Priznak marks the profile points that stand at a place of a route.
struct TBod {
  double x = 0;
  double y = 0;
  bool Priznak = false;
};

// A point stays where it is, and every pointer to it valid, for as long as it is in the list.
class TBody {
 public:
  TBody() = default;
  TBody(const TBody&) = delete;
  TBody& operator=(const TBody&) = delete;
  ~TBody();

  TBod* Prvni();
  TBod* Posledni();
  TBod* Dalsi();
  TBod* Aktualni() const;
  qint32 Pocet() const { return JeObecna() ? qint32(obecne_->Body.size()) : pocet_; }

  // Takes over a point made with new.
  void Pridej(TBod* bod);
  // Appends a point made in the list's own blocks, which spare an allocation per point to the
  // readers of shapes and outlines of hundreds of thousands of points.
  TBod* PridejNovy(const TBod& hodnota) {
    if (!JeObecna() && pocet_ < kapacita_) return new (husty_ + pocet_++) TBod(hodnota);
    return PridejNovyJinam(hodnota);
  }
  // Room for that many more points of PridejNovy in one block, for a reader that knows how many
  // follow; without it the blocks double from two points.
  void Rezervuj(qint32 pocet);
  void SmazPosledni();
  void SmazVse();
  // Shifts the values of the following points one place forward and deletes the last
  // point object, so pointers to later points see their successors' values.
  void SmazAktualni();
  // A copy owned by the caller; walks this list with its own cursor, which ends cleared.
  TBody* Kopie();

  TBod* BodNa(qint32 index) const {
    return JeObecna() ? obecne_->Body[size_t(index)] : &husty_[index];
  }

  // Appends a point for every coordinate pair found anywhere in a text file, latitude first, in
  // file order: x the second number, y the first, as written. Without krajni the first and the
  // last pair are left out. False, with the reason and nothing appended, when the file cannot be
  // read or gives no point.
  // Pairs such as "49.500000,16.250000," in OziExplorer and shape text files.
  bool NactiBodyZeSouboru(const QString& soubor, bool krajni, QString& chyba);
  // Pairs such as "N49,500000 E016,250000 " in GPS-utility files; S and W are negative.
  bool NactiBodyZeSouboru2(const QString& soubor, bool krajni, QString& chyba);

 private:
  // PridejNovy when the one block is full, or the list has blocks or points from elsewhere.
  TBod* PridejNovyJinam(const TBod& hodnota);
  // The last point's storage goes back to its block, or is deleted when it was made with new.
  void UvolniPosledni();
  // From one block to the general form, before a point from elsewhere or a second block comes.
  void Rozvin();

  // A block's room, each point made in it when it is added: setting the room's points to zero
  // first, to be written over at once, cost the readers a pass over every point.
  struct TUvolniMisto {
    void operator()(TBod* misto) const { ::operator delete(misto); }
  };
  using TMisto = std::unique_ptr<TBod[], TUvolniMisto>;
  static TMisto NoveMisto(qint32 pocet) {
    return TMisto(static_cast<TBod*>(::operator new(size_t(pocet) * sizeof(TBod))));
  }

  // The general form: the points made by PridejNovy fill the blocks in list order, each block
  // from its start; the blocks live as long as the list or until SmazVse.
  struct TBlok {
    TMisto Body;
    size_t Velikost = 0;
    size_t Pouzito = 0;
  };
  struct TObecne {
    std::vector<TBod*> Body;
    std::vector<TBlok> Bloky;
  };
  // The capacity that marks the general form.
  static constexpr qint32 Obecna = -1;
  bool JeObecna() const { return kapacita_ == Obecna; }

  // While every point was made by PridejNovy into a single block, in list order, that block
  // (husty_, of pocet_ points in kapacita_ places) is the list: most shapes and profiles never
  // leave this form, and need neither a pointer per point nor a list of blocks. The list owns
  // whichever of the two forms it is in; holding them in one place keeps every path's two lists
  // at 24 bytes each.
  union {
    TBod* husty_ = nullptr;
    TObecne* obecne_;
  };
  qint32 pocet_ = 0;
  qint32 kapacita_ = 0;
  qint32 kurzor_ = -1;
};

// The y of a point whose x has come and whose y has not yet.
inline constexpr double CekaNaY = std::numeric_limits<float>::min();

// Records hand a point list's coordinates over one value at a time, x and y in turn: a value
// starts a new point unless the last point still waits for its y. hodnot, when known at a list's
// first value, is how many values the list holds.
inline void PridejSouradnici(TBody& body, double hodnota, qint32 hodnot = 0) {
  if (hodnot > 0) body.Rezervuj((hodnot + 1) / 2);
  const qint32 pocet = body.Pocet();
  TBod* posledni = pocet > 0 ? body.BodNa(pocet - 1) : nullptr;
  if (posledni && posledni->y == CekaNaY)
    posledni->y = hodnota;
  else
    body.PridejNovy({hodnota, CekaNaY, false});
}
// Drops a last point whose y never came, so an odd count of values adds no half point.
void ZahodNedokoncenyBod(TBody& body);

// The point at a 0-based index that the caller has checked.
inline TBod* BodNa(const TBody& body, qint32 index) { return body.BodNa(index); }
