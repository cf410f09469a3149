// The route list of the stored-routes dialog: filling, sorting, selecting, finding by name,
// renaming, deleting, the details and the profile preview of the selected route.

#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "route/okna/Detailtrasy.h"
#include "route/okna/IkonyTras.h"
#include "route/okna/Otevritrasu.h"
#include "route/okna/SeznamTras.h"
#include "route/profil/Profil.h"

namespace {

// The row holds a bare pointer to a route it does not own; a null row gives a null route.
TTrasa* TrasaRadku(const QTreeWidgetItem* radek) {
  return radek ? static_cast<TTrasa*>(radek->data(SloupecNazvu, Qt::UserRole).value<void*>())
               : nullptr;
}

// Sorted by the dialog's order, whatever column the list view would sort by.
class TRadekSeznamu : public QTreeWidgetItem {
 public:
  TRadekSeznamu(const TFTrasa& okno, const TRadekTrasy& radek) : okno_(okno) {
    setText(SloupecNazvu, radek.Titulek);
    setIcon(SloupecNazvu, IkonaTrasy());
    setText(SloupecDelky, radek.Delka);
    setTextAlignment(SloupecDelky, Qt::AlignRight | Qt::AlignVCenter);
    setIcon(SloupecNarocnosti, IkonaNarocnosti(radek.Narocnost));
    setTextAlignment(SloupecNarocnosti, Qt::AlignCenter);
    // One line per row; the note keeps its line breaks.
    setText(SloupecPoznamky, QString(radek.Poznamka)
                                 .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                                 .replace(u'\n', u' '));
    setData(SloupecNazvu, Qt::UserRole, QVariant::fromValue<void*>(radek.Trasa));
    setFlags(flags() | Qt::ItemIsEditable);
  }
  // The view calls this while sorting. The direction is already part of LVTrasyCompare, so the
  // answer holds for the current order, not for the plain one.
  bool operator<(const QTreeWidgetItem& jiny) const override {
    return okno_.LVTrasyCompare(*TrasaRadku(this), *TrasaRadku(&jiny)) < 0;
  }

 private:
  const TFTrasa& okno_;
};

}  // namespace

// Compares which list it is, not what it holds; without an area the answer is false.
bool TFTrasa::VlastniTrasy() const { return Oblast && Trasy == Oblast->Trasy.get(); }

// An empty selection gives null, as value() returns a default for a missing index.
QTreeWidgetItem* TFTrasa::VybranyRadek() const { return LVTrasy->selectedItems().value(0); }

void TFTrasa::NaplnSeznam(TUzel* misto) {
  {
    // Clearing would report each lost selection; the handler is called once below instead, when
    // the new rows are in place.
    const QSignalBlocker ticho(LVTrasy);
    LVTrasy->clear();
    if (Trasy)
      for (const TRadekTrasy& r : RadkyTras(*Trasy, misto))
        LVTrasy->addTopLevelItem(new TRadekSeznamu(*this, r));
    Serad();
  }
  // Nothing is selected in a refilled list, so neither is its route.
  LVTrasySelectItem();
}

// With lengths of 5 and 12 km the plain result is negative; in descending order it is negated, and
// the 12 km route comes first.
int TFTrasa::LVTrasyCompare(const TTrasa& a, const TTrasa& b) const {
  const int v = PorovnejTrasy(a, b, SloupecRazeni);
  return Vzestupne ? v : -v;
}

void TFTrasa::LVTrasyColumnClick(int sloupec) {
  if (sloupec == SloupecRazeni) {
    Vzestupne = !Vzestupne;
  } else {
    SloupecRazeni = sloupec;
    Vzestupne = true;
  }
  Serad();
}

void TFTrasa::Serad() {
  // The order passed here must stay ascending: the rows' comparison already reverses itself, and a
  // descending sort would turn it back. The header's arrow is therefore set separately.
  LVTrasy->sortItems(SloupecRazeni, Qt::AscendingOrder);
  LVTrasy->header()->setSortIndicator(SloupecRazeni,
                                      Vzestupne ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TFTrasa::LVTrasySelectItem() {
  const QTreeWidgetItem* radek = VybranyRadek();
  const bool ulozit = Rezim == RezimUlozit;
  BOK->setEnabled(radek || (ulozit && !ENazev->text().isEmpty()));
  BDetaily->setEnabled(radek || ulozit);
  BOdstranit->setEnabled(radek);
  if (!radek) {
    VymazNahled();
    VybranaTrasa = nullptr;
    return;
  }
  const QString nazev = radek->text(SloupecNazvu);
  if (ulozit && UkladanaTrasa) UkladanaTrasa->Jmeno = nazev;
  // Setting the text runs ENazevChange, which starts its search at the selected row, finds it at
  // once and returns; that ends the mutual calls.
  if (ENazev->text() != nazev) ENazev->setText(nazev);
  VybranaTrasa = TrasaRadku(radek);
  ZobrazNahled(*VybranaTrasa);
}

// Keeps the selection in step with the typed name. Typing "okruh" selects a row named "Okruh", and
// the selection handler then puts the row's spelling in the field.
void TFTrasa::ENazevChange() {
  QStringList titulky;
  for (int i = 0; i < LVTrasy->topLevelItemCount(); ++i)
    titulky << LVTrasy->topLevelItem(i)->text(SloupecNazvu);
  QTreeWidgetItem* vybrany = VybranyRadek();
  const QString text = ENazev->text();
  // Starting at the selected row keeps it among routes of the same name: with rows 0 and 1 both
  // "Okruh" and row 1 selected, the search gives 1, not 0.
  const int i = NajdiTitulek(titulky, text, vybrany ? LVTrasy->indexOfTopLevelItem(vybrany) : 0);
  BOK->setEnabled(i >= 0 || (Rezim == RezimUlozit && !text.isEmpty()));
  if (i < 0) VymazNahled();
  // For -1 this gives null, so no match and no selection compare equal below and nothing more
  // happens.
  QTreeWidgetItem* nalezeny = LVTrasy->topLevelItem(i);
  if (nalezeny == vybrany) return;
  if (nalezeny) {
    LVTrasy->setCurrentItem(nalezeny);
    LVTrasy->scrollToItem(nalezeny);
  } else {
    // The selection handler follows and sets VybranaTrasa to null, so in save mode the name stands
    // for a new route.
    LVTrasy->clearSelection();
  }
}

void TFTrasa::OdstranTrasu() {
  QTreeWidgetItem* radek = VybranyRadek();
  if (!radek || !Trasy) return;
  if (FZprava.Zobraz(Texty.OdstranitTrasu, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) !=
      TFZprava::Ano)
    return;
  // Taken before the row is deleted, as the pointer is stored in the row.
  const TTrasa* trasa = TrasaRadku(radek);
  // The row goes first: the selection handler then lets go of its route.
  delete radek;
  Trasy->SmazTrasu(trasa);
  UlozTrasy();
}

void TFTrasa::LVTrasyEdited(QTreeWidgetItem* radek) {
  TTrasa* trasa = TrasaRadku(radek);
  if (!trasa) return;
  prubeh_.Nastav(0);
  // The new name must reach the route before Serad, which compares the routes and not the texts of
  // the rows.
  trasa->Jmeno = radek->text(SloupecNazvu);
  Serad();
  ENazev->setText(trasa->Jmeno);
  UlozTrasy();
}

void TFTrasa::UlozTrasy() {
  prubeh_.Nastav(0);
  // Another list, such as the marked routes, is not the area's file to write.
  QString chyba, upozorneni;
  // For a list that is not the area's own, nothing is written and both texts stay empty, so no
  // message appears. A notice is shown only when no error was.
  if (VlastniTrasy() && !Oblast->UlozTrasy(&prubeh_, 100, &chyba, &upozorneni))
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
  else if (!upozorneni.isEmpty())
    FZprava.Zobraz(upozorneni, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
  prubeh_.Nastav(0);
}

void TFTrasa::BProhlizetClick() {
  if (!FDetailTrasy) return;
  if (Rezim == RezimUlozit) {
    if (!UkladanaTrasa) return;
    // The typed name goes into the route first so that the details show it; a confirmed edit
    // brings it back to the field.
    UkladanaTrasa->Jmeno = ENazev->text();
    if (FDetailTrasy->Proved(UkladanaTrasa, TFDetailTrasy::RezimUpravy, Nazvy))
      ENazev->setText(UkladanaTrasa->Jmeno);
  } else if (VybranaTrasa) {
    FDetailTrasy->Proved(VybranaTrasa, TFDetailTrasy::RezimProhlizeni, Nazvy);
  }
}

void TFTrasa::CBDetailyClick() {
  // Unchecked, the list shows the names alone, as a plain list.
  const bool detaily = CBDetaily->isChecked();
  LVTrasy->setHeaderHidden(!detaily);
  for (int sloupec = SloupecDelky; sloupec <= SloupecPoznamky; ++sloupec)
    LVTrasy->setColumnHidden(sloupec, !detaily);
}

void TFTrasa::VymazNahled() { IProfil->clear(); }

void TFTrasa::ZobrazNahled(const TTrasa& trasa) {
  const int sirka = IProfil->width();
  const int vyska = IProfil->height();
  // Without an area there is no image to paint on.
  if (sirka <= 0 || vyska <= 0) return VymazNahled();
  QImage obraz(sirka, vyska, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  {
    // The block ends the painting before the image is converted below. The profile is declared
    // after the painter it draws with and so is destroyed before it.
    QPainter malir(&obraz);
    TProfil profil;
    const TOsyProfilu osy{.AutoX = true,
                          .AutoY = true,
                          .MinY = false,
                          .MaxY = false,
                          .MrizkaX = false,
                          .MrizkaY = false};
    profil.NastavPlatno(&malir, nullptr, osy, &prubeh_);
    profil.SpocitejProObraz(trasa, obraz, false, sirka, vyska, 0, 0);
    profil.Vykresli(Ikony, sirka, vyska, 0, 90);
  }
  IProfil->setPixmap(QPixmap::fromImage(obraz));
  prubeh_.Nastav(0);
}
