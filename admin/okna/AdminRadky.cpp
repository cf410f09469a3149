#include "admin/okna/AdminRadky.h"

#include <QCollator>
#include <QTreeWidget>

#include <algorithm>
#include <variant>
#include <vector>

#include "admin/okna/SeznamMist.h"
#include "model/Entita.h"
#include "model/HlavickaOblasti.h"
#include "model/Hrana.h"
#include "model/SpojOblasti.h"
#include "model/Texty.h"
#include "model/Uzel.h"
#include "model/oblast/Hlavicky.h"
#include "nazvy/NazvyKonstant.h"

namespace {

TKlicRadku Text(const QTreeWidgetItem& radek, int sloupec) { return {true, radek.text(sloupec)}; }
TKlicRadku Cislo(double cislo) { return {false, {}, cislo}; }

void Zapis(QTreeWidgetItem* radek, void* vec, const QString& titulek, const QStringList& bunky) {
  radek->setText(0, titulek);
  for (qsizetype i = 0; i < bunky.size(); ++i) radek->setText(int(i) + 1, bunky[i]);
  radek->setData(0, Qt::UserRole, QVariant::fromValue(vec));
}

template <class Vypln>
QTreeWidgetItem* Pridej(QTreeWidget* seznam, void* vec, Vypln vypln) {
  auto* radek = new QTreeWidgetItem;
  radek->setData(0, Qt::UserRole, QVariant::fromValue(vec));
  vypln(radek);
  seznam->addTopLevelItem(radek);
  return radek;
}

}  // namespace

int PorovnejRadky(const QTreeWidgetItem* a, const QTreeWidgetItem* b, const TRazeni& razeni,
                  const TKlicSloupce& klic) {
  const TKlicRadku ka = klic(*a, razeni.Sloupec);
  const TKlicRadku kb = klic(*b, razeni.Sloupec);
  const int v = ka.JeText ? PorovnejTexty(ka.Text, kb.Text) : PorovnejCisla(ka.Cislo, kb.Cislo);
  return razeni.Vzestupne ? v : -v;
}

void SeradRadky(QTreeWidget* seznam, const TRazeni& razeni, const TKlicSloupce& klic) {
  const QSignalBlocker ticho(seznam);
  QTreeWidgetItem* aktualni = seznam->currentItem();
  const QList<QTreeWidgetItem*> vybrane = seznam->selectedItems();
  QList<QTreeWidgetItem*> radky = seznam->invisibleRootItem()->takeChildren();
  // A key made once per row turns each of the n log n comparisons of texts into one of bytes.
  using TKlic = std::variant<QCollatorSortKey, double>;
  std::vector<std::pair<TKlic, QTreeWidgetItem*>> klice;
  klice.reserve(size_t(radky.size()));
  const QCollator& razeniTextu = RazeniTextu();
  for (QTreeWidgetItem* r : radky) {
    TKlicRadku k = klic(*r, razeni.Sloupec);
    if (k.JeText) klice.emplace_back(razeniTextu.sortKey(k.Text), r);
    else klice.emplace_back(k.Cislo, r);
  }
  const auto porovnej = [](const TKlic& a, const TKlic& b) {
    if (const auto* ta = std::get_if<QCollatorSortKey>(&a))
      return ta->compare(std::get<QCollatorSortKey>(b));
    return PorovnejCisla(std::get<double>(a), std::get<double>(b));
  };
  std::stable_sort(klice.begin(), klice.end(), [&](const auto& a, const auto& b) {
    const int v = porovnej(a.first, b.first);
    return razeni.Vzestupne ? v < 0 : v > 0;
  });
  for (qsizetype i = 0; i < radky.size(); ++i) radky[i] = klice[size_t(i)].second;
  seznam->addTopLevelItems(radky);
  if (aktualni) seznam->setCurrentItem(aktualni, 0, QItemSelectionModel::NoUpdate);
  for (QTreeWidgetItem* r : vybrane) r->setSelected(true);
}

TKlicRadku KlicMista(const QTreeWidgetItem& radek, int sloupec) {
  const TUzel* u = VecRadku<TUzel>(&radek);
  switch (sloupec) {
    case 1: return Cislo(u->Id);
    case 3: return Cislo(u->Vyznam);
    case 4: return Cislo(u->Vyska);
    case 5: return Cislo(u->Sirka);
    case 6: return Cislo(u->Delka);
    case 8: return Cislo(u->Media->PocetFotek());
    case 9: return Cislo(u->Media->PocetTextu());
    default: return Text(radek, sloupec);
  }
}

TKlicRadku KlicCesty(const QTreeWidgetItem& radek, int sloupec) {
  const THrana* h = VecRadku<THrana>(&radek);
  switch (sloupec) {
    case 0: return Cislo(h->Id);
    case 3: return Cislo(h->Delka);
    case 4: return Cislo(h->TypCesty);
    case 5: return Cislo(h->Znaceni(RodinaPesi));
    case 6: return Cislo(h->Znaceni(RodinaLyze));
    case 9: return Cislo(h->Profil->Pocet());
    case 10: return Cislo(h->Tvar->Pocet());
    default: return Text(radek, sloupec);
  }
}

TKlicRadku KlicObjektu(const QTreeWidgetItem& radek, int sloupec) {
  const TEntita* e = VecRadku<TEntita>(&radek);
  switch (sloupec) {
    case 1: return Cislo(e->Id);
    case 2: return Cislo(e->Druh);
    case 4: return Cislo(e->Body->Pocet());
    default: return Text(radek, sloupec);
  }
}

TKlicRadku KlicSpoje(const QTreeWidgetItem& radek, int sloupec) { return Text(radek, sloupec); }

void VyplnRadekMista(QTreeWidgetItem* radek, const TNazvyKonstant& nazvy,
                     const TIkonyMist* ikony) {
  const TRadekUzlu r = VecRadku<TUzel>(radek)->DoPolozkySeznamu(nazvy);
  Zapis(radek, r.Uzel, r.Titulek, r.Podpolozky);
  radek->setIcon(0, IkonaSymbolu(ikony, r.Obrazek));
}

void VyplnRadekCesty(QTreeWidgetItem* radek, const TIkonyMist* ikony) {
  const TRadekHrany r = VecRadku<THrana>(radek)->DoPolozkySeznamu();
  Zapis(radek, r.Hrana, r.Titulek, r.Podpolozky);
  for (qsizetype i = 0; i < r.Obrazky.size(); ++i)
    radek->setIcon(int(i) + 1, IkonaSymbolu(ikony, r.Obrazky[i]));
}

void VyplnRadekObjektu(QTreeWidgetItem* radek, const TNazvyKonstant& nazvy) {
  const TRadekEntity r = VecRadku<TEntita>(radek)->VyplnPolozku(nazvy);
  Zapis(radek, r.Entita, r.Titulek, r.Podpolozky);
}

void VyplnRadekSpoje(QTreeWidgetItem* radek, const THlavicky* hlavicky,
                     const TNazvyKonstant& nazvy) {
  TSpojOblast* s = VecRadku<TSpojOblast>(radek);
  // A neighbour that is not installed shows as its id.
  const THlavickaOblasti* soused = hlavicky ? hlavicky->NajdiHlavicku(s->Soused) : nullptr;
  Zapis(radek, s, soused ? soused->Jmeno : QString::number(s->Soused),
        {nazvy.Nazev(TTabulkaNazvu::NazevPolohySvu, s->Strana),
         s->Orezat ? QStringLiteral("Ano") : QStringLiteral("Ne")});
}

QTreeWidgetItem* PridejRadekMista(QTreeWidget* seznam, TUzel* uzel, const TNazvyKonstant& nazvy,
                                  const TIkonyMist* ikony) {
  return Pridej(seznam, uzel, [&](QTreeWidgetItem* r) { VyplnRadekMista(r, nazvy, ikony); });
}

QTreeWidgetItem* PridejRadekCesty(QTreeWidget* seznam, THrana* hrana, const TIkonyMist* ikony) {
  return Pridej(seznam, hrana, [&](QTreeWidgetItem* r) { VyplnRadekCesty(r, ikony); });
}

QTreeWidgetItem* PridejRadekObjektu(QTreeWidget* seznam, TEntita* entita,
                                    const TNazvyKonstant& nazvy) {
  return Pridej(seznam, entita, [&](QTreeWidgetItem* r) { VyplnRadekObjektu(r, nazvy); });
}

QTreeWidgetItem* PridejRadekSpoje(QTreeWidget* seznam, TSpojOblast* spoj,
                                  const THlavicky* hlavicky, const TNazvyKonstant& nazvy) {
  return Pridej(seznam, spoj, [&](QTreeWidgetItem* r) { VyplnRadekSpoje(r, hlavicky, nazvy); });
}

QTreeWidgetItem* VybranyRadek(const QTreeWidget* seznam) {
  for (int i = 0; i < seznam->topLevelItemCount(); ++i)
    if (QTreeWidgetItem* r = seznam->topLevelItem(i); r->isSelected()) return r;
  return nullptr;
}
