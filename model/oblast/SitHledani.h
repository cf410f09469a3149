#pragma once
// The area's path network as plain arrays by position in its place list, for the route search:
// read from the places and paths once, and again only when the network changed.

#include <QHash>
#include <QtGlobal>
#include <utility>
#include <vector>

class THrana;
class TOblast;
class TUzel;

// Mirrors, for each listed place, its coordinates and, in the place's order of paths, each
// path's far end, length, class, ski markings and climb toward the far end. It stays right as
// long as the area's revision (TOblast::RevizeSite), its lists of places and paths and every
// place's paths stay as they were; TOblast::SitHledani reads it anew otherwise. A place listed
// more than once stands at its first position; the later ones and null entries have no paths.
class TSitHledani {
 public:
  // One path as seen from one of its ends.
  struct TVstup {
    qint32 Soused;  // the far end's position, -1 when the far end is not listed
    quint32 Druh;   // the path's class and ski markings, an index into Druhy()
    double Delka;   // km
  };
  // A class with a set of ski markings, shared by all paths that have both.
  struct TDruh {
    qint32 Trida;
    // Bit v for the ski marking value v; values beyond the bits are left out, as no search
    // setting can allow them.
    quint32 Lyze;
  };
  static constexpr qint32 BituLyze = 30;
  static quint32 BityLyze(const THrana& hrana);

  // The route search's scratch of one place, valid only while Generace is the search's own.
  struct TStav {
    double Vzdalenost;
    qint32 Predchozi;  // position, -1 for none
    qint32 Vstup;      // the entry, at Predchozi, of the path walked from there; -1 for none
    quint32 Generace;
    bool Navstiveny;
  };

  explicit TSitHledani(TOblast& oblast);

  bool Plati(const TOblast& oblast) const;

  qint32 Pocet() const { return qint32(uzly_.size()); }
  // -1 for a place that the list does not hold.
  qint32 Pozice(const TUzel* uzel) const;
  TUzel* Uzel(qint32 pozice) const { return uzly_[size_t(pozice)]; }
  double DelkaMista(qint32 pozice) const { return souradnice_[size_t(pozice)].Delka; }
  double SirkaMista(qint32 pozice) const { return souradnice_[size_t(pozice)].Sirka; }

  // The entries of the place at the position: from Zacatek(p) up to Zacatek(p + 1).
  qint32 Zacatek(qint32 pozice) const { return zacatky_[size_t(pozice)]; }
  const TVstup& Vstup(qint32 i) const { return vstupy_[size_t(i)]; }
  THrana* Hrana(qint32 i) const { return hrany_[size_t(i)]; }
  const std::vector<TDruh>& Druhy() const { return druhy_; }
  // Metres climbed walking each entry's path to its far end, by entry; read on first need.
  const std::vector<double>& Stoupani();
  // False when no path of any class can cost less than nothing under any cost type.
  bool MuzeBytZaporna() const { return zaporna_; }

  // Starts a search pass: every place's scratch counts as untouched from now on.
  quint32 NovaGenerace();
  std::vector<TStav> Stav;

 private:
  struct TSouradnice {
    double Delka;
    double Sirka;
  };
  struct TKlic {
    quint64 Revize, ZmenyMist, ZmenyCest, ZmenyHranMist;
    bool operator==(const TKlic&) const = default;
  };
  static TKlic KlicOblasti(const TOblast& oblast);
  void Nachystej(qint32 pozice) const;
  // While the copy is made, the places' search costs hold their positions.
  qint32 PoziceBehemStavby(const TUzel* uzel) const;
  quint32 DruhCesty(const THrana& hrana, QHash<quint64, quint32>& druhy);

  TKlic klic_;
  std::vector<TUzel*> uzly_;
  std::vector<TSouradnice> souradnice_;
  std::vector<std::pair<const TUzel*, qint32>> poradi_;  // by address, first positions only
  std::vector<qint32> zacatky_;
  std::vector<TVstup> vstupy_;
  std::vector<THrana*> hrany_;
  std::vector<TDruh> druhy_;
  std::vector<double> stoupani_;
  bool maStoupani_ = false;
  bool zaporna_ = false;
  quint32 generace_ = 0;
};
