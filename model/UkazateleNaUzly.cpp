#include "model/UkazateleNaUzly.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "model/SeznamUkazateluImpl.h"
#include "model/Soubezne.h"
#include "model/Texty.h"
#include "model/Uzel.h"

namespace {

// Czech orders the names, case-sensitively, whatever the user's locale: the area files keep
// their places so, and a list sorted otherwise would rewrite the whole file at the next save.
const QCollator& RazeniNazvu() {
  thread_local const QCollator razeni = [] {
    QCollator c{QLocale(QLocale::Czech, QLocale::Czechia)};
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
  }();
  return razeni;
}

QString NazevUzlu(const TUzel* uzel) { return uzel ? uzel->Nazev() : QString(); }

double Souradnice(const TUzel* uzel, bool sirka) {
  if (!uzel) return -std::numeric_limits<double>::infinity();
  return sirka ? uzel->Sirka : uzel->Delka;
}

}  // namespace

template class TSeznamUkazatelu<TUzel>;

int TUkazateleNaUzly::PorovnejNazvy(const QString& a, const QString& b) {
  return RazeniNazvu().compare(a, b);
}

template <class Porovnej>
void TUkazateleNaUzly::Vloz(TUzel* uzel, bool zaRovne, Porovnej porovnej) {
  qsizetype k = prvky_.size();
  if (k > 0) {
    do --k;
    while (k > 0 && porovnej(prvky_[k]) < 0);
    const int vysledek = porovnej(prvky_[k]);
    if (vysledek > 0 || (zaRovne && vysledek == 0)) ++k;
  }
  VlozNa(k, uzel);
  kurzor_ = k + 1 < prvky_.size() ? k + 1 : -1;
}

void TUkazateleNaUzly::VlozPodleNazvu(TUzel* uzel) {
  const QString nazev = NazevUzlu(uzel);
  Vloz(uzel, false, [&](const TUzel* u) { return PorovnejNazvy(nazev, NazevUzlu(u)); });
}

void TUkazateleNaUzly::VlozVsePodleNazvu(const QList<TUzel*>& uzly) {
  struct TPrvek {
    QString Nazev;
    TUzel* Uzel;
    bool Zarazeny;       // listed before this call
    bool JakoPredchozi;  // named as the element before it, once in order
  };
  const QCollator& razeni = RazeniNazvu();
  const size_t zarazenych = size_t(prvky_.size());
  std::vector<TPrvek> prvky(zarazenych + size_t(uzly.size()));
  // An area file brings its places in order, which one comparison per place confirms. The names
  // are fetched and compared on all cores (each with a collator of its own).
  const int casti = PocetCasti(qsizetype(prvky.size()), 4096);
  SoubezneCasti(casti, qsizetype(prvky.size()), [&](qsizetype od, qsizetype po, int) {
    for (qsizetype i = od; i < po; ++i) {
      const bool zarazeny = size_t(i) < zarazenych;
      TUzel* u = zarazeny ? prvky_[i] : uzly[i - qsizetype(zarazenych)];
      prvky[size_t(i)] = {NazevUzlu(u), u, zarazeny, false};
    }
  });
  std::vector<qint8> poradi(prvky.size(), 0);
  SoubezneCasti(casti, qsizetype(prvky.size()), [&](qsizetype od, qsizetype po, int) {
    const QCollator& vlastni = RazeniNazvu();
    for (qsizetype i = std::max<qsizetype>(od, 1); i < po; ++i)
      poradi[size_t(i)] = qint8(
          std::clamp(vlastni.compare(prvky[size_t(i) - 1].Nazev, prvky[size_t(i)].Nazev), -1, 1));
  });
  size_t k = 1;
  for (; k < prvky.size() && poradi[k] <= 0; ++k) prvky[k].JakoPredchozi = poradi[k] == 0;
  std::vector<qint8>().swap(poradi);
  if (k < prvky.size()) {
    // Inserting one at a time means something else on a list out of order, so it gets that.
    if (k < zarazenych) {
      for (TUzel* u : uzly) VlozPodleNazvu(u);
      kurzor_ = -1;
      return;
    }
    // Keys made once turn each of the n log n comparisons into a comparison of bytes.
    std::vector<std::pair<QCollatorSortKey, size_t>> klice;
    klice.reserve(prvky.size());
    for (size_t i = 0; i < prvky.size(); ++i) klice.emplace_back(razeni.sortKey(prvky[i].Nazev), i);
    std::stable_sort(klice.begin(), klice.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    std::vector<TPrvek> serazene;
    serazene.reserve(prvky.size());
    for (size_t i = 0; i < klice.size(); ++i) {
      serazene.push_back(std::move(prvky[klice[i].second]));
      serazene.back().JakoPredchozi = i > 0 && klice[i - 1].first.compare(klice[i].first) == 0;
    }
    prvky = std::move(serazene);
  }

  // Each new place goes before the last equal name of the list, so a run of equal names keeps
  // its order except for that last listed place, or the first new one when none was listed,
  // which ends up last.
  for (auto zacatek = prvky.begin(); zacatek != prvky.end();) {
    auto konec = zacatek + 1;
    while (konec != prvky.end() && konec->JakoPredchozi) ++konec;
    auto posledni = zacatek;
    while (posledni + 1 != konec && (posledni + 1)->Zarazeny) ++posledni;
    std::rotate(posledni, posledni + 1, konec);
    zacatek = konec;
  }
  prvky_.clear();
  prvky_.reserve(qsizetype(prvky.size()));
  for (const TPrvek& p : prvky) prvky_.append(p.Uzel);
  ++zmeny_;
  index_.Zneplatni();
  kurzor_ = -1;
}

void TUkazateleNaUzly::VlozPodleSouradnice(TUzel* uzel, bool sirka) {
  const double klic = Souradnice(uzel, sirka);
  Vloz(uzel, true, [&](const TUzel* u) { return PorovnejCisla(klic, Souradnice(u, sirka)); });
}

qint32 TUkazateleNaUzly::NoveId() {
  kurzor_ = -1;
  qint32 nejvyssi = -1;
  for (const TUzel* u : std::as_const(prvky_))
    if (u && u->Id > nejvyssi) nejvyssi = u->Id;
  if (nejvyssi < std::numeric_limits<qint32>::max()) return nejvyssi + 1;
  // No id above the highest is left, so the new place takes a gap.
  QSet<qint32> pouzita;
  for (const TUzel* u : std::as_const(prvky_))
    if (u) pouzita.insert(u->Id);
  qint32 id = 0;
  while (pouzita.contains(id)) ++id;
  return id;
}

TUzel* TUkazateleNaUzly::NejblizsiUzel(double x, double y) {
  kurzor_ = -1;
  TUzel* nejblizsi = nullptr;
  double nejmensi = std::numeric_limits<float>::max();
  for (TUzel* u : std::as_const(prvky_)) {
    if (!u || u->Druh == DruhTuristickaZnamka || u->Druh == DruhKes) continue;
    const double dx = (u->Delka - x) * 1.5;
    const double dy = u->Sirka - y;
    const double vzdalenost = std::sqrt(dx * dx + dy * dy);
    if (vzdalenost < nejmensi) {
      nejmensi = vzdalenost;
      nejblizsi = u;
    }
  }
  return nejblizsi;
}

TUkazateleNaUzly* TUkazateleNaUzly::Kopie() {
  kurzor_ = -1;
  auto* kopie = new TUkazateleNaUzly;
  kopie->prvky_ = prvky_;
  ++kopie->zmeny_;
  return kopie;
}
