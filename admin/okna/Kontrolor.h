#pragma once
// The consistency check: one press lists every fault of the open area's paths, places, media
// and stored routes; a double click opens the place or path editor, or the media library, on
// the finding. The warning limits and the sort order persist with the window state.

#include <QDialog>

#include "admin/Kontrola.h"
#include "komponenty/Razeni.h"
#include "nazvy/NazvyKonstant.h"

class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class TOblast;
class TProgress;
class TStat;
struct TIkonyMist;

class TFKontrolor : public QDialog {
  Q_OBJECT

 public:
  explicit TFKontrolor(QWidget* parent = nullptr);

  // Shows the dialog modally over an empty list; true when an editor opened from a finding
  // changed something, so the caller refreshes its lists.
  bool Zobraz(TOblast* oblast, TStat* stat, TNazvyKonstant nazvy);

  void BKontrolaClick();
  void BZavritClick();
  void LVChybyColumnClick(int sloupec);
  // Of the sort column, in the sort direction: -1, 0 or 1.
  int LVChybyCompare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const;
  void LVChybyDblClick();
  void PridejNalez(const TNalez& nalez);

  TRazeni RazeniChyb;
  // The symbol list of the rows' images; none without it.
  const TIkonyMist* Ikony = nullptr;

  QTreeWidget* LVChyby;
  QPushButton* BKontrola;
  QPushButton* BZavrit;
  TProgress* Progress;
  QSpinBox* SEMaxSklon;
  QSpinBox* SEMinVyska;
  QSpinBox* SEMaxVyska;
  QSpinBox* SEMaxDelka;

 private:
  TMezeKontroly Meze() const;

  TOblast* oblast_ = nullptr;
  TStat* stat_ = nullptr;
  TNazvyKonstant nazvy_;
  bool zmeneno_ = false;
  QList<TNalez> nalezy_;
};

extern TFKontrolor* FKontrolor;
