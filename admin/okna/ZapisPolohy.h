#pragma once
// The minutes and the seconds panels of a position typed in a dialog: their fields and
// hemisphere lists, filled from the dialog's two decimal fields and writing them back as the
// user types. The point dialog and the place editor both show them.

#include <QObject>

class QComboBox;
class QLineEdit;
class QWidget;

// The notations as the dialogs' choosers list them.
enum : int { ZapisDesetin = 0, ZapisMinut = 1, ZapisVterin = 2 };

class TZapisPolohy : public QObject {
 public:
  // sirka and delka are the dialog's decimal fields; aktualizace its updating flag, which the
  // fill steps set and every change handler respects.
  TZapisPolohy(QLineEdit* sirka, QLineEdit* delka, bool& aktualizace, QObject* parent);

  // Both views from the decimal fields. False, after telling the user, when a decimal field
  // holds no number: the view then keeps what it showed.
  bool VyplnVteriny();
  bool VyplnMinuty();

  // The view of a notation (0 decimal, 1 minutes, 2 seconds) filled for it to be shown; the
  // decimal notation needs nothing.
  bool Vypln(int zapis);
  // The panel of the notation shown, the other two hidden.
  void UkazPanel(int zapis, QWidget* desetiny);

  // The decimal field from what the view shows; a part that is no number is reported and the
  // decimal field kept.
  void ESirka1Change();
  void EDelka1Change();
  void ESirka5Change();
  void EDelka5Change();

  // View only: the fields read-only, the hemisphere lists disabled.
  void NastavJenProCteni(bool jenProCteni);

  QWidget* PMinuty;
  QLineEdit* ESirka5;
  QLineEdit* ESirka6;
  QComboBox* CSirka7;
  QLineEdit* EDelka5;
  QLineEdit* EDelka6;
  QComboBox* CDelka7;

  QWidget* PVteriny;
  QLineEdit* ESirka1;
  QLineEdit* ESirka2;
  QLineEdit* ESirka3;
  QComboBox* CSirka4;
  QLineEdit* EDelka1;
  QLineEdit* EDelka2;
  QLineEdit* EDelka3;
  QComboBox* CDelka4;

 private:
  // Both decimal fields, the first that holds no number reported.
  bool CtiDesetinne(double& sirka, double& delka) const;
  // The minutes view has no seconds field.
  void Prepocti(const QLineEdit* stupne, const QLineEdit* minuty, const QLineEdit* vteriny,
                const QComboBox* polokoule, QLineEdit* cil);

  QLineEdit* sirka_;
  QLineEdit* delka_;
  bool& aktualizace_;
};
