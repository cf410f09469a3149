#pragma once
// A route: a run of places of an area joined by paths, with its header, difficulty, type and
// elevation profile, and its route record.

#include <QByteArray>
#include <QList>
#include <memory>

#include "model/Body.h"
#include "model/UkazateleNaHrany.h"
#include "model/UkazateleNaUzly.h"
#include "model/trasa/HlavickaTrasy.h"

class THrana;
class TUzel;

// Tags of the route record.
enum : quint8 {
  TagIdTrasy = 0,
  TagNazvuTrasy = 1,
  TagDelkyTrasy = 2,
  TagPoznamkyTrasy = 3,
  TagNarocnosti = 4,
  TagTypuTrasy = 5,
  TagCesty = 6,  // place id, then path id and place id per step, byte 3 between them
};

// Owns its lists and profile, never the places and paths, which belong to the area. Path i joins
// place i and place i + 1. A missing place or path is listed as null and clears Kompletni.
class TTrasa : public THlavickaTrasy {
 public:
  TTrasa();
  ~TTrasa();
  TTrasa(const TTrasa&) = delete;
  TTrasa& operator=(const TTrasa&) = delete;

  // Appends the first place and its profile point at 0 km; the length starts again at 0.
  void Zacni(TUzel* uzel);
  // Appends the path and the place at its far end, with the path's profile points walked toward
  // that place and the place's own point.
  void PridejHranu(THrana* hrana, TUzel* uzel);
  // Continues with the other route's paths when it starts where this one ends (or this one is
  // empty); otherwise, or when the other one is empty, nothing changes.
  void Pripoj(const TTrasa& jina);
  // A new route, owned by the caller, through the same places and paths backward.
  TTrasa* Otoc() const;
  // New empty lists and profile; the header, difficulty and type stay.
  void Vyprazdni();
  // A new route, owned by the caller, with this header, difficulty, type and complete flag; a
  // deep copy also lists the same places and paths and copies the profile points.
  TTrasa* Kopie(bool hluboka) const;

  // Over the profile points; without points the extremes are the opposite largest floats.
  double MaxVyska() const;
  double MinVyska() const;
  double Stoupani() const;
  double Klesani() const;

  // The places and paths in travel order, nulls included; the lists' cursors end cleared.
  QList<TUzel*> VsechnyUzly() const;
  QList<THrana*> VsechnyHrany() const;

  // The route record, every field written even when empty; ends with control byte 1.
  void UlozDoSouboru(QByteArray& soubor) const;

  qint32 Narocnost = 0;  // 0..3, NazevNarocnostiTrasy
  qint32 TypTrasy = 0;   // 0..3, NazevTypuTrasy
  bool Kompletni = true;
  std::unique_ptr<TUkazateleNaUzly> Uzly;
  std::unique_ptr<TUkazateleNaHrany> Hrany;
  // x km from the start, y metres; Priznak marks the points at places.
  std::unique_ptr<TBody> Profil;

 private:
  void PridejBod(double x, double y, bool uMista);
};
