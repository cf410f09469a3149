#pragma once
// Linking the paths of a list to the places of an area on several threads: the places at both
// ends of each path found and set, and of each place the paths that end there, in list order.

#include <QList>
#include <span>
#include <utility>
#include <vector>

#include "model/Hrana.h"
#include "model/PolohyId.h"
#include "model/Soubezne.h"

class TUzel;

class TKonceHran {
 public:
  // A path with a place at both ends gets them set (THrana::PripojKonec), each path by one
  // thread; the places themselves are left as they are.
  TKonceHran(const QList<THrana*>& hrany, const QList<TUzel*>& uzly,
             const TPolohyId<TUzel>& podleId);

  // The positions of the paths linked at both ends that end at the place at that position of
  // the list, in list order: a place listed twice has them only where its id is first found.
  std::span<const qint32> Hrany(qsizetype uzel) const {
    const qint32 od = zacatky_[size_t(uzel)], po = zacatky_[size_t(uzel) + 1];
    return std::span<const qint32>(hranyUzlu_).subspan(size_t(od), size_t(po - od));
  }
  // Whether the path at that position found a place for each end.
  bool Spojena(qsizetype hrana) const { return spojene_[size_t(hrana)]; }

 private:
  std::vector<char> spojene_;
  std::vector<qint32> zacatky_;  // of each place's paths in hranyUzlu_, and their end
  std::vector<qint32> hranyUzlu_;
};

inline TKonceHran::TKonceHran(const QList<THrana*>& hrany, const QList<TUzel*>& uzly,
                              const TPolohyId<TUzel>& podleId)
    : spojene_(size_t(hrany.size()), 0), zacatky_(size_t(uzly.size()) + 1, 0) {
  struct TKonec {
    qint32 Hrana;  // positions in the lists
    qint32 Uzel;
  };
  constexpr qsizetype Dopredu = 16;
  // The ends are first sorted out by the part of the places they fall to, so that each part of
  // the places visits only its own.
  const int casti = PocetCasti(uzly.size(), 4096);
  const qsizetype pocetUzlu = uzly.size();
  // The part that holds the place at that position, the places cut as SoubezneCasti cuts them.
  const auto castS = [&](qint32 uzel) {
    return size_t(((qint64(uzel) + 1) * casti - 1) / pocetUzlu);
  };
  std::vector<std::pair<qint32, qint32>> polohy(size_t(hrany.size()));
  const int castiHran = PocetCasti(hrany.size(), 8192);
  // Of each part of the paths, how many of its ends fall to each part of the places.
  auto pocty = std::vector<std::vector<qint32>>(size_t(castiHran));
  SoubezneCasti(castiHran, hrany.size(), [&](qsizetype od, qsizetype po, int cast) {
    std::vector<qint32> pocet(size_t(casti), 0);
    for (qsizetype i = od; i < po; ++i) {
      if (i + Dopredu < po && hrany[i + Dopredu]) __builtin_prefetch(&hrany[i + Dopredu]->IdUzluA);
      THrana* h = hrany[i];
      if (!h) continue;
      // A path from a place back to itself never finds a second end.
      const qint32 a = podleId.Najdi(h->IdUzluA);
      const qint32 b = h->IdUzluA == h->IdUzluB ? -1 : podleId.Najdi(h->IdUzluB);
      if (a < 0 || b < 0) continue;
      polohy[size_t(i)] = {a, b};
      spojene_[size_t(i)] = 1;
      h->PripojKonec(1, uzly[a]);
      h->PripojKonec(2, uzly[b]);
      ++pocet[castS(a)];
      ++pocet[castS(b)];
    }
    pocty[size_t(cast)] = std::move(pocet);
  });
  // The ends of the first part of the paths come first in each part of the places.
  auto kam =
      std::vector<std::vector<qint32>>(size_t(castiHran), std::vector<qint32>(size_t(casti)));
  std::vector<qint32> zacatkyCasti(size_t(casti) + 1);
  qint32 celkem = 0;
  for (size_t c = 0; c < size_t(casti); ++c) {
    zacatkyCasti[c] = celkem;
    for (size_t q = 0; q < size_t(castiHran); ++q) {
      kam[q][c] = celkem;
      celkem += pocty[q][c];
    }
  }
  zacatkyCasti.back() = celkem;
  auto konce = std::vector<TKonec>(size_t(celkem));
  SoubezneCasti(castiHran, hrany.size(), [&](qsizetype od, qsizetype po, int cast) {
    std::vector<qint32> dalsi = kam[size_t(cast)];
    for (qsizetype i = od; i < po; ++i) {
      if (!spojene_[size_t(i)]) continue;
      const auto [a, b] = polohy[size_t(i)];
      konce[size_t(dalsi[castS(a)]++)] = {qint32(i), a};
      konce[size_t(dalsi[castS(b)]++)] = {qint32(i), b};
    }
  });
  std::vector<std::pair<qint32, qint32>>().swap(polohy);
  // Each part of the places then sorts its own ends by place, keeping their order.
  hranyUzlu_.resize(size_t(celkem));
  SoubezneCasti(casti, pocetUzlu, [&](qsizetype od, qsizetype po, int cast) {
    const std::span<const TKonec> nase = std::span<const TKonec>(konce).subspan(
        size_t(zacatkyCasti[size_t(cast)]),
        size_t(zacatkyCasti[size_t(cast) + 1] - zacatkyCasti[size_t(cast)]));
    // Counted first, then turned into where each place's paths start.
    for (const TKonec& k : nase) ++zacatky_[size_t(k.Uzel)];
    qint32 pozice = zacatkyCasti[size_t(cast)];
    std::vector<qint32> dalsi(size_t(po - od));
    for (qsizetype k = od; k < po; ++k) {
      const qint32 pocet = zacatky_[size_t(k)];
      zacatky_[size_t(k)] = dalsi[size_t(k - od)] = pozice;
      pozice += pocet;
    }
    for (const TKonec& k : nase) hranyUzlu_[size_t(dalsi[size_t(k.Uzel - od)]++)] = k.Hrana;
  });
  zacatky_.back() = celkem;
}
