#pragma once
// The stored routes of the open area in a modal dialog: picking one to open, with a place
// filter and the profile of the selected route as a preview, or naming the current route (or
// picking a stored one to overwrite) to store it. Renaming and deleting act on the routes and
// the area's stored-routes file at once.

#include <QDialog>
#include <QString>

#include "komponenty/PrubehOkna.h"
#include "nazvy/NazvyKonstant.h"
#include "route/okna/TextyTrasy.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TOblast;
class TRegistr;
class TTrasa;
class TUkazateleNaTrasy;
class TUzel;
struct TIkonyMist;

// Borrows the caller's area, route list and routes for one run only; rows point into the list.
class TFTrasa : public QDialog {
  Q_OBJECT

 public:
  enum : quint8 { RezimOtevrit = 0, RezimUlozit = 1 };

  explicit TFTrasa(QWidget* parent = nullptr);

  // Open mode over the area's stored routes or another list of routes (the marked routes),
  // which then cannot be deleted nor shown in detail. True when the user confirmed a route,
  // which is then VybranaTrasa, a route of the list for the caller to copy. administrace lets
  // the place filter list unnamed places too.
  bool Otevri(TOblast* oblast, TUkazateleNaTrasy* trasy, const TIkonyMist* ikony,
              TNazvyKonstant nazvy, bool administrace);
  // Save mode for the caller's route (its own copy): gives it the next free id and, also when
  // the user cancels, the name typed. True when confirmed; VybranaTrasa is then the stored
  // route to replace, or null for a new one.
  bool UlozJako(TOblast* oblast, TUkazateleNaTrasy* trasy, TTrasa* trasa, const TIkonyMist* ikony,
                TNazvyKonstant nazvy);

  // The view and the sort order, section "FTrasa": "Detaily", "TrasyRaditSloupec",
  // "TrasyRaditVzestupne".
  void NactiStav(const TRegistr& registr);
  void UlozStav(TRegistr& registr) const;

  // The handlers, in the order the dialog runs them.
  void FormShow();
  // The routes of the list, only those through the place when one is given, sorted.
  void NaplnSeznam(TUzel* misto);
  void VymazNahled();
  // Negative when a comes first in the current order.
  int LVTrasyCompare(const TTrasa& a, const TTrasa& b) const;
  void LVTrasyColumnClick(int sloupec);
  void LVTrasySelectItem();
  void ENazevChange();
  void Potvrd();
  void OdstranTrasu();
  void LVTrasyEdited(QTreeWidgetItem* radek);
  void BProhlizetClick();
  void CBDetailyClick();
  void CUzelSelect();
  void CUzelKeyPress(const QString& znak);
  void THledaniTimer();

  TTrasa* VybranaTrasa = nullptr;
  bool Potvrzeno = false;
  TTextyTrasy Texty;
  qint32 SloupecRazeni = 0;
  bool Vzestupne = true;
  // The place last chosen in the filter, -1 for none; kept from run to run.
  qint32 IdMistaFiltru = -1;

 protected:
  void showEvent(QShowEvent* udalost) override;
  bool eventFilter(QObject* objekt, QEvent* udalost) override;

 private:
  TUkazateleNaTrasy* Trasy = nullptr;
  TOblast* Oblast = nullptr;
  const TIkonyMist* Ikony = nullptr;
  quint8 Rezim = RezimOtevrit;
  TNazvyKonstant Nazvy;
  bool Hledani = false;  // a type-ahead search in the place filter is pending
  QString TextHledani;
  bool Administrace = false;
  TTrasa* UkladanaTrasa = nullptr;
  bool enterVSeznamu_ = false;  // Enter was pressed in the list itself, not in its editor

  QTreeWidget* LVTrasy;
  QFrame* PProfil;
  QLabel* IProfil;
  QLabel* LNazev;
  QLineEdit* ENazev;
  QLabel* LUzel;
  QComboBox* CUzel;
  QPushButton* BOK;
  QPushButton* BStorno;
  QPushButton* BDetaily;
  QPushButton* BOdstranit;
  QCheckBox* CBDetaily;
  QProgressBar* Progress;
  QTimer* THledani;
  TPrubehOkna prubeh_;

  bool VlastniTrasy() const;
  QTreeWidgetItem* VybranyRadek() const;
  void Serad();
  void ZobrazNahled(const TTrasa& trasa);
  // Writes the area's stored routes after a change; a failure is shown.
  void UlozTrasy();
  // After a run: the rows and filter entries point into what the caller may delete before the
  // next run, so they go; VybranaTrasa stays for the caller.
  void Uvolni();
};

extern TFTrasa* FTrasa;
