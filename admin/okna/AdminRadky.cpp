/*
 * Turns places, paths, map objects and area links into rows of tree widgets and keeps those rows
 * sorted. Each row carries a borrowed pointer to its thing, and the fillers read the thing through
 * that pointer and write its cells. For sorting, a key function gives each cell a number taken
 * from the thing or a text taken from the cell, so an edited row has to be refilled before it is
 * sorted. Filling a list and sorting it again share one sorting routine, which works on rows that
 * are outside the widget.
 */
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

// The title goes to column 0 and the other cells follow one column to the right, so bunky[0] lands
// in column 1.
void Zapis(QTreeWidgetItem* radek, const QString& titulek, const QStringList& bunky) {
  radek->setText(0, titulek);
  for (qsizetype i = 0; i < bunky.size(); ++i) radek->setText(int(i) + 1, bunky[i]);
}

// No icon is stored where there is none to show, so the many rows of a large area stay light.
void NastavIkonu(QTreeWidgetItem* radek, int sloupec, const TIkonyMist* ikony, int obrazek) {
  if (ikony && obrazek >= 0)
    radek->setIcon(sloupec, IkonaSymbolu(ikony, obrazek));
  else if (!radek->icon(sloupec).isNull())
    radek->setIcon(sloupec, QIcon());
}

// The pointer is stored as a plain void* and VecRadku casts it back unchecked, so a row must be
// read with the very type it was made from. The row never deletes its thing.
QTreeWidgetItem* Novy(void* vec) {
  auto* radek = new QTreeWidgetItem;
  radek->setData(0, Qt::UserRole, QVariant::fromValue(vec));
  return radek;
}

}  // namespace

int PorovnejRadky(const QTreeWidgetItem* a, const QTreeWidgetItem* b, const TRazeni& razeni,
                  const TKlicSloupce& klic) {
  const TKlicRadku ka = klic(*a, razeni.Sloupec);
  const TKlicRadku kb = klic(*b, razeni.Sloupec);
  // The kind of the first key decides the comparison, so a key function must give the same kind
  // for every row of a column.
  const int v = ka.JeText ? PorovnejTexty(ka.Text, kb.Text) : PorovnejCisla(ka.Cislo, kb.Cislo);
  return razeni.Vzestupne ? v : -v;
}

namespace {

// Stable, by keys made once per row: each of the n log n comparisons of texts is one of bytes.
void Serad(QList<QTreeWidgetItem*>& radky, const TRazeni& razeni, const TKlicSloupce& klic) {
  // Rows that come in order, as the places of an area by their names, need no keys.
  qsizetype k = 1;
  while (k < radky.size() && PorovnejRadky(radky[k - 1], radky[k], razeni, klic) <= 0) ++k;
  // Reaching the end means no neighbouring pair is out of order; an empty list and a single row
  // end here too, as k starts at 1. With ascending keys 3, 5, 4 the scan stops at k = 2 and the
  // sort goes on.
  if (k >= radky.size()) return;
  using TKlic = std::variant<QCollatorSortKey, double>;
  std::vector<std::pair<TKlic, QTreeWidgetItem*>> klice;
  klice.reserve(size_t(radky.size()));
  const QCollator& razeniTextu = RazeniTextu();
  for (QTreeWidgetItem* r : radky) {
    TKlicRadku k = klic(*r, razeni.Sloupec);
    if (k.JeText)
      klice.emplace_back(razeniTextu.sortKey(k.Text), r);
    else
      klice.emplace_back(k.Cislo, r);
  }
  // Both keys come from the same column and so hold the same alternative; a mixed column would
  // make std::get throw.
  const auto porovnej = [](const TKlic& a, const TKlic& b) {
    if (const auto* ta = std::get_if<QCollatorSortKey>(&a))
      return ta->compare(std::get<QCollatorSortKey>(b));
    return PorovnejCisla(std::get<double>(a), std::get<double>(b));
  };
  std::stable_sort(klice.begin(), klice.end(), [&](const auto& a, const auto& b) {
    const int v = porovnej(a.first, b.first);
    // Descending order turns the comparison round instead of reversing the result, so rows with
    // equal keys keep their order in both directions.
    return razeni.Vzestupne ? v < 0 : v > 0;
  });
  for (qsizetype i = 0; i < radky.size(); ++i) radky[i] = klice[size_t(i)].second;
}

}  // namespace

void SeradRadky(QTreeWidget* seznam, const TRazeni& razeni, const TKlicSloupce& klic) {
  // Taking the rows out and putting them back disturbs the selection and the current row. The
  // list's signals stay blocked meanwhile, so its listeners don't react to the states in between.
  const QSignalBlocker ticho(seznam);
  // Both are remembered before the rows leave the tree, since the selection does not survive that.
  // The row pointers stay valid because takeChildren hands the rows over without deleting them.
  QTreeWidgetItem* aktualni = seznam->currentItem();
  const QList<QTreeWidgetItem*> vybrane = seznam->selectedItems();
  QList<QTreeWidgetItem*> radky = seznam->invisibleRootItem()->takeChildren();
  Serad(radky, razeni, klic);
  seznam->addTopLevelItems(radky);
  // NoUpdate moves only the current row; the selection is restored separately below, as the
  // current row need not be selected.
  if (aktualni) seznam->setCurrentItem(aktualni, 0, QItemSelectionModel::NoUpdate);
  for (QTreeWidgetItem* r : vybrane) r->setSelected(true);
}

void NaplnRadky(QTreeWidget* seznam, QList<QTreeWidgetItem*> radky, const TRazeni& razeni,
                const TKlicSloupce& klic) {
  // Clearing deletes the old rows but not the things they borrow. Unlike SeradRadky, this neither
  // blocks signals nor keeps a selection, since the rows are new.
  seznam->clear();
  Serad(radky, razeni, klic);
  seznam->addTopLevelItems(radky);
}

// Number columns take their value from the place itself, because as plain text 10 would come
// before 9. The case numbers are the column positions set in StrankaMist, so moving a column there
// means changing them here.
TKlicRadku KlicMista(const QTreeWidgetItem& radek, int sloupec) {
  const TUzel* u = VecRadku<TUzel>(&radek);
  switch (sloupec) {
    case 1:
      return Cislo(u->Id);
    case 3:
      return Cislo(u->Vyznam);
    case 4:
      return Cislo(u->Vyska);
    case 5:
      return Cislo(u->Sirka);
    case 6:
      return Cislo(u->Delka);
    case 8:
      return Cislo(u->Media->PocetFotek());
    case 9:
      return Cislo(u->Media->PocetTextu());
    default:
      return Text(radek, sloupec);
  }
}

// The case numbers follow the columns of StrankaCest. Columns 5 and 6 compare the marking values
// of the two families, not what the cells show.
TKlicRadku KlicCesty(const QTreeWidgetItem& radek, int sloupec) {
  const THrana* h = VecRadku<THrana>(&radek);
  switch (sloupec) {
    case 0:
      return Cislo(h->Id);
    case 3:
      return Cislo(h->Delka);
    case 4:
      return Cislo(h->TypCesty);
    case 5:
      return Cislo(h->Znaceni(RodinaPesi));
    case 6:
      return Cislo(h->Znaceni(RodinaLyze));
    case 9:
      return Cislo(h->Profil->Pocet());
    case 10:
      return Cislo(h->Tvar->Pocet());
    default:
      return Text(radek, sloupec);
  }
}

TKlicRadku KlicObjektu(const QTreeWidgetItem& radek, int sloupec) {
  const TEntita* e = VecRadku<TEntita>(&radek);
  switch (sloupec) {
    case 1:
      return Cislo(e->Id);
    // Sorted by the value of Druh, so objects of one kind stay together whatever name the cell
    // shows.
    case 2:
      return Cislo(e->Druh);
    case 4:
      return Cislo(e->Body->Pocet());
    default:
      return Text(radek, sloupec);
  }
}

TKlicRadku KlicSpoje(const QTreeWidgetItem& radek, int sloupec) { return Text(radek, sloupec); }

void ZapisRadek(QTreeWidgetItem* radek, const TRadekUzlu& r, const TIkonyMist* ikony) {
  Zapis(radek, r.Titulek, r.Podpolozky);
  NastavIkonu(radek, 0, ikony, r.Obrazek);
}

void ZapisRadek(QTreeWidgetItem* radek, const TRadekHrany& r, const TIkonyMist* ikony) {
  Zapis(radek, r.Titulek, r.Podpolozky);
  // The first icon goes to column 1, as column 0 holds the path's title and gets none.
  for (qsizetype i = 0; i < r.Obrazky.size(); ++i)
    NastavIkonu(radek, int(i) + 1, ikony, r.Obrazky[i]);
}

void ZapisRadek(QTreeWidgetItem* radek, const TRadekEntity& r) {
  Zapis(radek, r.Titulek, r.Podpolozky);
}

void VyplnRadekMista(QTreeWidgetItem* radek, const TNazvyKonstant& nazvy, const TIkonyMist* ikony) {
  ZapisRadek(radek, VecRadku<TUzel>(radek)->DoPolozkySeznamu(nazvy), ikony);
}

void VyplnRadekCesty(QTreeWidgetItem* radek, const TIkonyMist* ikony) {
  ZapisRadek(radek, VecRadku<THrana>(radek)->DoPolozkySeznamu(), ikony);
}

void VyplnRadekObjektu(QTreeWidgetItem* radek, const TNazvyKonstant& nazvy) {
  ZapisRadek(radek, VecRadku<TEntita>(radek)->VyplnPolozku(nazvy));
}

void VyplnRadekSpoje(QTreeWidgetItem* radek, const THlavicky* hlavicky,
                     const TNazvyKonstant& nazvy) {
  const TSpojOblast* s = VecRadku<TSpojOblast>(radek);
  // A neighbour that is not installed shows as its id.
  const THlavickaOblasti* soused = hlavicky ? hlavicky->NajdiHlavicku(s->Soused) : nullptr;
  // The braces fill columns 1 and 2: the side on which the neighbour lies, by its name from the
  // table, and whether lines are cut at the border.
  Zapis(radek, soused ? soused->Jmeno : QString::number(s->Soused),
        {nazvy.Nazev(TTabulkaNazvu::NazevPolohySvu, s->Strana),
         s->Orezat ? QStringLiteral("Ano") : QStringLiteral("Ne")});
}

QTreeWidgetItem* RadekMista(const TRadekUzlu& r, const TIkonyMist* ikony) {
  QTreeWidgetItem* radek = Novy(r.Uzel);
  ZapisRadek(radek, r, ikony);
  return radek;
}

QTreeWidgetItem* RadekCesty(const TRadekHrany& r, const TIkonyMist* ikony) {
  QTreeWidgetItem* radek = Novy(r.Hrana);
  ZapisRadek(radek, r, ikony);
  return radek;
}

QTreeWidgetItem* RadekObjektu(const TRadekEntity& r) {
  QTreeWidgetItem* radek = Novy(r.Entita);
  ZapisRadek(radek, r);
  return radek;
}

QTreeWidgetItem* RadekSpoje(TSpojOblast* spoj, const THlavicky* hlavicky,
                            const TNazvyKonstant& nazvy) {
  QTreeWidgetItem* radek = Novy(spoj);
  VyplnRadekSpoje(radek, hlavicky, nazvy);
  return radek;
}

QTreeWidgetItem* VybranyRadek(const QTreeWidget* seznam) {
  const QList<QTreeWidgetItem*> vybrane = seznam->selectedItems();
  // For an empty selection value(0) gives null, which VecRadku passes on as a null thing, so
  // callers can test the thing alone.
  if (vybrane.size() <= 1) return vybrane.value(0);
  // Of several, the first in the list's order.
  return *std::min_element(vybrane.begin(), vybrane.end(), [seznam](auto* a, auto* b) {
    return seznam->indexOfTopLevelItem(a) < seznam->indexOfTopLevelItem(b);
  });
}
