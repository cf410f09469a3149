#pragma once
// The point dialog: one point of a path's profile (distance and elevation) or of a shape
// (latitude and longitude, typed in decimal degrees, minutes or seconds).

#include <QDialog>

#include "admin/okna/TextyMista.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZapisPolohy;

class TFProfilTvar : public QDialog {
  Q_OBJECT

 public:
  explicit TFProfilTvar(QWidget* parent = nullptr);

  // tvar: a geographic point, else a profile point; uprava: E1 and E2 hold the point, else it
  // is new and they start at "0.0". True when closed with OK; the values are then the texts of
  // E1 and E2, unchecked. False without showing the dialog when a decimal field of an edited
  // point holds no number, which the user is told.
  bool Proved(bool tvar, bool uprava);

  // The views from E1 and E2; false, after telling the user, when either holds no number.
  bool VyplnVteriny();
  bool VyplnMinuty();

  void E1Change(QLineEdit* pole);
  void CZapisChange();
  void BOKClick();
  void BStornoClick();

  TTextyProfilTvar Texty;
  bool Potvrzeno = false;

  QLabel* LZapis;
  QComboBox* CZapis;
  QLabel* L1;
  QLabel* L2;
  QWidget* PDesetiny;
  QLineEdit* E1;  // the distance or the latitude
  QLineEdit* E2;  // the elevation or the longitude
  QWidget* PMinuty;
  QWidget* PVteriny;
  TZapisPolohy* Zapis;
  QPushButton* BOK;
  QPushButton* BStorno;

 private:
  bool aktualizace_ = false;
  bool tvar_ = false;
  int zapis_ = 0;  // the notation the panels show

  void UkazPanely();
};

extern TFProfilTvar* FProfilTvar;
