#include "model/UkazateleNaUzly.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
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
  // Read on several threads, so never through the detaching access of the list.
  const QList<TUzel*>& dosud = prvky_;
  const qsizetype zarazenych = dosud.size();
  const qsizetype celkem = zarazenych + uzly.size();
  const auto uzel = [&](qsizetype i) { return i < zarazenych ? dosud[i] : uzly[i - zarazenych]; };
  // Of each element, the order of its name against the one before: an area file brings its
  // places in order, which one comparison per place confirms, on all cores (each with a collator
  // of its own).
  std::vector<qint8> poradi(size_t(celkem), 0);
  SoubezneCasti(PocetCasti(celkem, 4096), celkem, [&](qsizetype od, qsizetype po, int) {
    if (od >= po) return;
    const QCollator& razeni = RazeniNazvu();
    QString predchozi = NazevUzlu(uzel(std::max<qsizetype>(od - 1, 0)));
    for (qsizetype i = std::max<qsizetype>(od, 1); i < po; ++i) {
      // The places lie scattered in memory: one some way ahead is asked for at once.
      if (i + 16 < po && uzel(i + 16)) __builtin_prefetch(&uzel(i + 16)->Jmeno);
      QString nazev = NazevUzlu(uzel(i));
      poradi[size_t(i)] = qint8(std::clamp(razeni.compare(predchozi, nazev), -1, 1));
      predchozi = std::move(nazev);
    }
  });
  qsizetype k = 1;
  while (k < celkem && poradi[size_t(k)] <= 0) ++k;
  // The positions of the elements in their new order.
  std::vector<qsizetype> serazene(static_cast<size_t>(celkem));
  std::iota(serazene.begin(), serazene.end(), 0);
  if (k < celkem) {
    // Inserting one at a time means something else on a list out of order, so it gets that.
    if (k < zarazenych) {
      for (TUzel* u : uzly) VlozPodleNazvu(u);
      kurzor_ = -1;
      return;
    }
    // Keys made once turn each of the n log n comparisons into a comparison of bytes.
    const QCollator& razeni = RazeniNazvu();
    std::vector<std::pair<QCollatorSortKey, qsizetype>> klice;
    klice.reserve(size_t(celkem));
    for (qsizetype i = 0; i < celkem; ++i)
      klice.emplace_back(razeni.sortKey(NazevUzlu(uzel(i))), i);
    std::stable_sort(klice.begin(), klice.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    for (size_t i = 0; i < klice.size(); ++i) {
      serazene[i] = klice[i].second;
      poradi[i] = qint8(i > 0 && klice[i - 1].first.compare(klice[i].first) == 0 ? 0 : -1);
    }
  }

  // Each new place goes before the last equal name of the list, so a run of equal names keeps
  // its order except for that last listed place, or the first new one when none was listed,
  // which ends up last.
  for (auto zacatek = serazene.begin(); zacatek != serazene.end();) {
    auto konec = zacatek + 1;
    while (konec != serazene.end() && poradi[size_t(konec - serazene.begin())] == 0) ++konec;
    auto posledni = zacatek;
    while (posledni + 1 != konec && *(posledni + 1) < zarazenych) ++posledni;
    std::rotate(posledni, posledni + 1, konec);
    zacatek = konec;
  }
  QList<TUzel*> nove;
  nove.reserve(celkem);
  for (const qsizetype i : serazene) nove.append(uzel(i));
  prvky_ = std::move(nove);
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
