#pragma once
// Driving the file dialog a window opens, in the tests: the step gets the dialog once it is up,
// and a dialog the step left open is cancelled.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>

inline void VDialoguSouboru(const std::function<void()>& otevri,
                            const std::function<void(QFileDialog&)>& krok) {
  QTimer::singleShot(0, [krok] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no file dialog is shown";
    krok(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  otevri();
}

// The caption of the file dialog that otevri shows.
inline QString TitulekDialoguSouboru(const std::function<void()>& otevri) {
  QString titulek;
  VDialoguSouboru(otevri, [&](QFileDialog& dialog) { titulek = dialog.windowTitle(); });
  return titulek;
}

// The name typed under the filter as a user types it, and the dialog's Save or Open pressed.
inline void Zadej(QFileDialog& dialog, const QString& filtr, const QString& nazev) {
  dialog.selectNameFilter(filtr);
  auto* pole = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* tlacitka = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(pole, nullptr);
  ASSERT_NE(tlacitka, nullptr);
  pole->setText(nazev);
  for (QAbstractButton* b : tlacitka->buttons())
    if (tlacitka->buttonRole(b) == QDialogButtonBox::AcceptRole) b->click();
}
