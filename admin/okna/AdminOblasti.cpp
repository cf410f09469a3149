// The administration panel's links to neighbouring areas: created, edited and deleted through
// the area-link dialog.

#include <QTreeWidget>

#include <memory>

#include "admin/okna/Admin.h"
#include "admin/okna/AdminRadky.h"
#include "admin/okna/Spojenaoblast.h"
#include "model/SpojOblasti.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"

void TFAdmin::BNovaOblastClick() {
  if (!Oblast || !FSpojenaOblast) return;
  // Held by a unique_ptr until the dialog confirms, so a cancelled link is deleted on return.
  auto spoj = std::make_unique<TSpojOblast>();
  if (!FSpojenaOblast->Uprav(spoj.get(), Stat, Nazvy)) return;
  Oblast->Spoje.Pridej(spoj.get());
  // The release ends the local ownership: from here the link must live on for Spoje and for the
  // row that borrows it. Without Stat there are no headers and the row shows the neighbour's id.
  LVOblasti->addTopLevelItem(RadekSpoje(spoj.release(), Stat ? &Stat->Hlavicky : nullptr, Nazvy));
  SeradOblasti();
  OznacZmenu();
}

void TFAdmin::BUpravOblastClick() {
  QTreeWidgetItem* radek = VybranyRadek(LVOblasti);
  TSpojOblast* spoj = VecRadku<TSpojOblast>(radek);
  if (!Oblast || !FSpojenaOblast || !spoj) return;
  if (!FSpojenaOblast->Uprav(spoj, Stat, Nazvy)) return;
  VyplnRadekSpoje(radek, Stat ? &Stat->Hlavicky : nullptr, Nazvy);
  SeradOblasti();
  OznacZmenu();
}

void TFAdmin::BSmazOblastClick() {
  if (!Oblast || LVOblasti->selectedItems().isEmpty()) return;
  if (FZprava.Zobraz(Texty.OdstranitOblast, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) !=
      TFZprava::Ano)
    return;
  // The link leaves Spoje before it is deleted, and the row that borrows it goes right after this
  // callback, before the next row is looked at.
  SmazVybraneRadky<TSpojOblast>(LVOblasti, [this](TSpojOblast* spoj) {
    Oblast->Spoje.Odeber(spoj);
    delete spoj;
  });
  OznacZmenu();
}
