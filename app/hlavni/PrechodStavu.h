#pragma once
// One walk over the window state kept in the registry, used both ways: reading fills each
// control or field from its stored value, the current value being the default; writing stores
// the same controls under the same names. Reading and writing thus cannot drift apart.

#include <QString>

#include "model/Barva.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QWidget;
class TRegistr;
struct TRazeni;

class TPrechodStavu {
 public:
  TPrechodStavu(TRegistr& registr, bool zapis) : registr_(registr), zapis_(zapis) {}

  bool Zapis() const { return zapis_; }
  void Sekce(const QString& sekce) { sekce_ = sekce; }

  void Cele(const QString& klic, qint32& hodnota);
  void Bool(const QString& klic, bool& hodnota);
  void Text(const QString& klic, QString& hodnota);
  // A colour panel: its background.
  void Barva(const QString& klic, QWidget* panel);
  // A colour with a literal default, for a panel the layout leaves without one.
  void Barva(const QString& klic, QWidget* panel, TColor vychozi);
  void Cislo(const QString& klic, QSpinBox* pole);
  void Zaskrtnuti(const QString& klic, QAbstractButton* tlacitko);
  // Two radio buttons: the key says whether the first is checked, else the second is.
  void Prepinac(const QString& klic, QAbstractButton* prvni, QAbstractButton* druhy);
  void Pole(const QString& klic, QLineEdit* pole);
  // The item index of a combo box.
  void Index(const QString& klic, QComboBox* vyber);
  // The sort column and direction, stored under two keys; read with column 0 ascending as the
  // default.
  void Razeni(const QString& klicSloupce, const QString& klicSmeru, TRazeni& razeni);

 private:
  TRegistr& registr_;
  bool zapis_;
  QString sekce_;
};

// A panel's background colour, as the colour panels show it.
TColor BarvaPanelu(const QWidget* panel);
void NastavBarvuPanelu(QWidget* panel, TColor barva);
