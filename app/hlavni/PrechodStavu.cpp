/*
 * Moves window state between the registry and the controls, in the direction fixed when the object
 * is made. Cele, Bool and Text do the registry access under the section last set by Sekce. The
 * control methods load the control's value into a local, pass it through one of those three and,
 * when reading, put it back. A missing key therefore leaves the control as it was.
 */
#include "app/hlavni/PrechodStavu.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

#include "komponenty/Razeni.h"
#include "model/kresba/BarvaQt.h"
#include "platform/Registr.h"

void TPrechodStavu::Cele(const QString& klic, qint32& hodnota) {
  if (zapis_)
    registr_.ZapisCele(sekce_, klic, hodnota);
  else
    hodnota = registr_.CtiCele(sekce_, klic, hodnota);
}

void TPrechodStavu::Bool(const QString& klic, bool& hodnota) {
  if (zapis_)
    registr_.ZapisBool(sekce_, klic, hodnota);
  else
    hodnota = registr_.CtiBool(sekce_, klic, hodnota);
}

void TPrechodStavu::Text(const QString& klic, QString& hodnota) {
  if (zapis_)
    registr_.ZapisText(sekce_, klic, hodnota);
  else
    hodnota = registr_.CtiText(sekce_, klic, hodnota);
}

void TPrechodStavu::Barva(const QString& klic, QWidget* panel) {
  // The panel's present colour serves as the default when nothing is stored.
  Barva(klic, panel, BarvaPanelu(panel));
}

void TPrechodStavu::Barva(const QString& klic, QWidget* panel, TColor vychozi) {
  // TColor's top byte is never set, so the value fits a signed integer.
  qint32 barva = qint32(zapis_ ? BarvaPanelu(panel) : vychozi);
  Cele(klic, barva);
  if (!zapis_) NastavBarvuPanelu(panel, TColor(barva));
}

void TPrechodStavu::Cislo(const QString& klic, QSpinBox* pole) {
  qint32 hodnota = pole->value();
  Cele(klic, hodnota);
  // The spin box clamps a stored number outside its range to the nearest limit.
  if (!zapis_) pole->setValue(hodnota);
}

void TPrechodStavu::Zaskrtnuti(const QString& klic, QAbstractButton* tlacitko) {
  bool zaskrtnuto = tlacitko->isChecked();
  Bool(klic, zaskrtnuto);
  if (!zapis_) tlacitko->setChecked(zaskrtnuto);
}

void TPrechodStavu::Prepinac(const QString& klic, QAbstractButton* prvni, QAbstractButton* druhy) {
  bool zaskrtnuto = prvni->isChecked();
  Bool(klic, zaskrtnuto);
  if (zapis_) return;
  // Qt does not let the checked button of an exclusive group be unchecked directly. When false was
  // stored, it is checking the second button that clears the first.
  prvni->setChecked(zaskrtnuto);
  druhy->setChecked(!zaskrtnuto);
}

void TPrechodStavu::Pole(const QString& klic, QLineEdit* pole) {
  QString text = pole->text();
  Text(klic, text);
  if (!zapis_) pole->setText(text);
}

void TPrechodStavu::Index(const QString& klic, QComboBox* vyber) {
  qint32 index = vyber->currentIndex();
  Cele(klic, index);
  // A stored index beyond the present items leaves the box with no selection.
  if (!zapis_) vyber->setCurrentIndex(index);
}

void TPrechodStavu::Razeni(const QString& klicSloupce, const QString& klicSmeru, TRazeni& razeni) {
  // Without this reset a missing key would keep the order now in use instead of the default one.
  if (!zapis_) razeni = TRazeni();
  Cele(klicSloupce, razeni.Sloupec);
  Bool(klicSmeru, razeni.Vzestupne);
}

TColor BarvaPanelu(const QWidget* panel) {
  return TColorZBarvy(panel->palette().color(QPalette::Window));
}

void NastavBarvuPanelu(QWidget* panel, TColor barva) {
  QPalette paleta = panel->palette();
  paleta.setColor(QPalette::Window, BarvaZTColor(barva));
  panel->setPalette(paleta);
  // A plain child widget paints its palette background only with this set.
  panel->setAutoFillBackground(true);
}
