#pragma once
// The choice among parallel paths: when two key places of a route are joined directly by more
// than one path, the user picks one in a list while a small map shows the picked path.

#include <QDialog>
#include <QImage>

#include <memory>

#include "komponenty/PrubehOkna.h"

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class THrana;
class TMapa;
class TOblast;
class TStat;
class TTrasa;
class TUkazateleNaHrany;
class TUzel;
struct TIkonyMist;

// Cannot be cancelled: OK, Enter, Esc and the close box all close it with the path selected at
// that moment.
class TFViceCest : public QDialog {
  Q_OBJECT

 public:
  explicit TFViceCest(QWidget* parent = nullptr);
  ~TFViceCest() override;

  // Runs modally over the candidates, the first selected, and returns the selected one; null
  // without candidates, when nothing is shown. The area, the catalogue and the icons are
  // borrowed and kept until the next call; the candidates only while the dialog runs.
  THrana* VyberCestu(TOblast* oblast, TStat* stat, TUkazateleNaHrany* kandidati,
                     const TIkonyMist* ikony);
  // The route driver's step for a leg of parallel paths from a to b: the user's choice made
  // into the leg a, path, b, which the area's leg cache then holds and owns. Null when there is
  // nothing to choose from.
  TTrasa* VyberUsek(TOblast* oblast, TStat* stat, TUzel* a, TUzel* b, TUkazateleNaHrany* kandidati,
                    const TIkonyMist* ikony);

  // The candidate at the list's selected index becomes the chosen path and the preview shows
  // it alone, fitted to it.
  void ZobrazNahled();

  void CBCestaChange();
  void BOKClick();

 private:
  std::unique_ptr<TMapa> Nahled;
  THrana* Cesta = nullptr;
  TUkazateleNaHrany* Kandidati = nullptr;

  QLabel* LDotaz;
  QFrame* Panel1;
  QLabel* IMapa;
  QComboBox* CBCesta;
  QPushButton* BOK;
  QFrame* PDolni;
  QProgressBar* Progress;
  TPrubehOkna prubeh_;
  QImage obraz_;  // the preview map's canvas, shown in IMapa
};

extern TFViceCest* FViceCest;
