// The GPS window's lists: their rows, the selection shown on the map, removing records, the
// page switch and sorting.

#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include "export/okna/Gps.h"
#include "export/okna/RazeniSeznamu.h"
#include "mapview/Mapa.h"
#include "model/Texty.h"
#include "model/gps/Track.h"
#include "model/gps/Wpts.h"
#include "model/oblast/Stat.h"

namespace {

// The number of points is taken from the record, since as text "1000" would sort before "200".
int PorovnejStopy(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec) {
  if (sloupec == 1)
    return PorovnejCisla(double(static_cast<const TTrack*>(Zaznam(&a))->size()),
                         double(static_cast<const TTrack*>(Zaznam(&b))->size()));
  return PorovnejTexty(a.text(sloupec), b.text(sloupec));
}

// Height, latitude and longitude compare by the record's values and not by the text in the cells;
// the name and the file compare as text.
int PorovnejBody(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec) {
  const auto* x = static_cast<const TWpt*>(Zaznam(&a));
  const auto* y = static_cast<const TWpt*>(Zaznam(&b));
  switch (sloupec) {
    case 1:
      return PorovnejCisla(x->ele, y->ele);
    case 2:
      return PorovnejCisla(x->lat, y->lat);
    case 3:
      return PorovnejCisla(x->lon, y->lon);
    default:
      return PorovnejTexty(a.text(sloupec), b.text(sloupec));
  }
}

// Named objects that last as long as the program, because PridejRadek hands their addresses to the
// rows.
const TPorovnaniRadku PorovnaniStop = PorovnejStopy;
const TPorovnaniRadku PorovnaniBodu = PorovnejBody;

}  // namespace

QTreeWidget* TFGps::SeznamStranky() const {
  QWidget* stranka = PCGpx->currentWidget();
  return stranka == TSWpts ? LVWpts : stranka == TSRoutes ? LVRoutes : LVTracks;
}

bool TFGps::NaStranceBodu() const { return PCGpx->currentWidget() == TSWpts; }

void TFGps::PridejRadek(QTreeWidget* seznam, const QStringList& radek, void* zaznam) {
  auto* polozka = new TRadekRazeny(radek, seznam == LVWpts ? &PorovnaniBodu : &PorovnaniStop);
  ZarovnejRadek(polozka, seznam);
  // Has to come before the row joins the list: the comparisons read the record without testing it
  // for null. The record's type must also suit the list, TWpt for LVWpts and TTrack for the other
  // two.
  NastavZaznam(polozka, zaznam);
  seznam->addTopLevelItem(polozka);
}

void TFGps::LVTracksSelectItem(QTreeWidget* seznam) {
  const QList<QTreeWidgetItem*> vybrane = seznam->selectedItems();
  BOdstranit->setEnabled(!vybrane.isEmpty());
  BDetail->setEnabled(vybrane.size() == 1 && !NaStranceBodu());
  // With no row or several rows selected just the buttons change, and the map keeps its view.
  if (vybrane.size() != 1 || !mapa_) return;
  // The highlight lasts for this one drawing.
  if (seznam == LVWpts) {
    TWpt* bod = Bod(vybrane.front());
    mapa_->ZobrazBod(*bod);
    mapa_->VybranyBod = bod;
    Prekresli();
    mapa_->VybranyBod = nullptr;
  } else {
    TTrack* stopa = Stopa(vybrane.front());
    mapa_->ZobrazStopu(stopa);
    mapa_->VybranaStopa = stopa;
    Prekresli();
    mapa_->VybranaStopa = nullptr;
  }
}

void TFGps::BOdstranitClick() {
  QTreeWidget* seznam = SeznamStranky();
  int posledni = -1;
  {
    // The selection is shown once the walk is over.
    const QSignalBlocker ticho(seznam);
    // The index moves on past kept rows alone, because a deletion shifts the next row into the
    // same place. With B and C selected in A, B, C, D, both are deleted at index 1 and posledni
    // ends as 1, where D now stands.
    for (int i = 0; i < seznam->topLevelItemCount();) {
      QTreeWidgetItem* radek = seznam->topLevelItem(i);
      if (!radek->isSelected()) {
        ++i;
        continue;
      }
      // Read before the row is deleted, as the pointer goes with it.
      void* zaznam = Zaznam(radek);
      delete radek;
      if (stat_ && seznam == LVWpts)
        stat_->Waypointy.Smaz(static_cast<TWpt*>(zaznam));
      else if (stat_)
        stat_->Stopy.Smaz(static_cast<TTrack*>(zaznam));
      posledni = i;
    }
  }
  const int pocet = seznam->topLevelItemCount();
  if (pocet == 0) {
    // An empty list has no row to select, so the buttons and the map are updated by hand.
    // Otherwise the selection made below does both through its signal.
    LVTracksSelectItem(seznam);
    Prekresli();
  } else if (posledni >= 0) {
    seznam->clearSelection();
    // The limit matters when the end of the list was removed: deleting C from A, B, C gives
    // posledni 2 and pocet 2, so index 1, B, is selected.
    seznam->topLevelItem(std::min(posledni, pocet - 1))->setSelected(true);
  }
  ObnovNovy();
}

// Each list keeps its own selection while hidden, so the buttons are set anew from the page now
// shown. The map is not redrawn for it.
void TFGps::PCGpxChange() {
  BOdstranit->setEnabled(!SeznamStranky()->selectedItems().isEmpty());
  BDetail->setEnabled(BOdstranit->isEnabled() && !NaStranceBodu());
}

void TFGps::LVColumnClick(QTreeWidget* seznam, TRazeni& razeni, int sloupec) {
  SeradPoKliku(seznam, razeni, sloupec);
}
