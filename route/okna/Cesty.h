#pragma once
// The dialog "Vlastnosti cest v trase": one property for every path of the current route, and
// the administration command that gives it to them.

#include <QDialog>

#include "nazvy/NazvyKonstant.h"
#include "route/VlastnostiCest.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TOblast;
class TPrubeh;
class TTrasa;
struct TIkonyMist;

class TFCesty : public QDialog {
  Q_OBJECT

 public:
  explicit TFCesty(QWidget* parent = nullptr);

  // Empties the form, fills the property list from the names table and runs the form modally.
  // True when the user confirmed with OK, which takes a change first: an entry chosen or a text
  // typed.
  bool Proved(TNazvyKonstant nazvy);
  // What the form holds: the chosen entry, -1 for none, and the two texts.
  TVlastnostiCest Vlastnosti() const;

  // The command "Vlastnosti cest v trase" on the current route: asks, then changes the route's
  // paths in the area, keeps its legs and marks the area changed. True when a path changed, and
  // the caller then searches the route again; the bar ends at 0.
  bool ZmenCesty(TOblast& oblast, const TTrasa& trasa, TPrubeh* prubeh,
                 const TNazvyKonstant& nazvy);

  // The main window's icon list, borrowed; null draws the list without pictures.
  const TIkonyMist* Ikony = nullptr;

 private:
  QLabel* Label1;
  QComboBox* CVlastnosti;
  QLabel* LCislaTras;
  QLineEdit* ECislaTras;
  QLabel* Label2;
  QLineEdit* EPoznamka;
  QPushButton* BOK;
  QPushButton* BStorno;
  bool ok_ = false;

  void NaplnVlastnosti(const TNazvyKonstant& nazvy);
  void BOKClick();
  void CVlastnostiChange();
};

extern TFCesty* FCesty;
