#pragma once
// A point and an owning point list with one cursor: shapes, outlines, profiles and tracks.

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

// In shapes x is longitude and y latitude; in profiles x is km and y metres.
// Priznak marks the profile points that stand at a place of a route.
struct TBod {
  double x = 0;
  double y = 0;
  bool Priznak = false;
};

class TBody {
 public:
  TBody() = default;
  TBody(const TBody&) = delete;
  TBody& operator=(const TBody&) = delete;

  TBod* Prvni();
  TBod* Posledni();
  TBod* Dalsi();
  TBod* Aktualni() const;
  qint32 Pocet() const { return qint32(body_.size()); }

  void Pridej(TBod* bod);
  void SmazPosledni();
  void SmazVse();
  // Shifts the values of the following points one place forward and deletes the last
  // point object, so pointers to later points see their successors' values.
  void SmazAktualni();
  // A copy owned by the caller; walks this list with its own cursor, which ends cleared.
  TBody* Kopie();

  TBod* BodNa(qint32 index) const { return body_[size_t(index)].get(); }

  // Appends a point for every coordinate pair found anywhere in a text file, latitude first, in
  // file order: x the second number, y the first, as written. Without krajni the first and the
  // last pair are left out. False, with the reason and nothing appended, when the file cannot be
  // read or gives no point.
  // Pairs such as "49.500000,16.250000," in OziExplorer and shape text files.
  bool NactiBodyZeSouboru(const QString& soubor, bool krajni, QString& chyba);
  // Pairs such as "N49,500000 E016,250000 " in GPS-utility files; S and W are negative.
  bool NactiBodyZeSouboru2(const QString& soubor, bool krajni, QString& chyba);

 private:
  std::vector<std::unique_ptr<TBod>> body_;
  qsizetype kurzor_ = -1;
};

// Records hand a point list's coordinates over one value at a time, x and y in turn: a value
// starts a new point unless the last point still waits for its y.
void PridejSouradnici(TBody& body, double hodnota);
// Drops a last point whose y never came, so an odd count of values adds no half point.
void ZahodNedokoncenyBod(TBody& body);

// The point at a 0-based index that the caller has checked.
inline TBod* BodNa(const TBody& body, qint32 index) { return body.BodNa(index); }
