#pragma once
// Driving the file dialog a window opens, in the tests: the step gets the dialog once it is up,
// and a dialog the step left open is cancelled; saving through it with the questions answered.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <functional>

#include "model/ScenarZprav.h"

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

// The question the save dialogs ask before a file of the name is replaced.
inline QString OtazkaNahrazeni(const QString& soubor) {
  return QString::fromUtf16(u"Soubor %1 již existuje.\nChcete jej nahradit?").arg(soubor);
}

// A name typed over a file already there under a filter of one extension: the name without the
// extension and the name with another ending, each refused, then the first agreed to. What each
// becomes with the extension, and whether the file there is then replaced.
struct TPripadNahrazeni {
  QString napsano;
  QString zapisovany;
  int odpoved;
  bool nahrazen;
};

inline QList<TPripadNahrazeni> PripadyNahrazeni(const QString& jmeno, const QString& pripona) {
  const QString jinak = jmeno + QStringLiteral(".old");
  return {{jmeno, jmeno + pripona, TFZprava::Ne, false},
          {jinak, jinak + pripona, TFZprava::Ne, false},
          {jmeno, jmeno + pripona, TFZprava::Ano, true}};
}

// Saves through the save dialog that uloz shows: nazev typed under filtr, the messages answered
// from odpovedi. The texts of the messages shown meanwhile; a message box of the dialog's own is
// noted too and closed with No.
inline QStringList UlozDialogem(const std::function<void()>& uloz, const QString& filtr,
                                const QString& nazev, const QList<int>& odpovedi) {
  TScenarZprav zpravy(FZprava, odpovedi);
  QStringList vlastni;
  VDialoguSouboru(uloz, [&](QFileDialog& dialog) {
    QTimer::singleShot(0, &dialog, [&vlastni] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        vlastni += box->text();
        box->done(QMessageBox::No);
      }
    });
    Zadej(dialog, filtr, nazev);
  });
  QStringList texty;
  for (const TDotaz& d : zpravy.Dotazy()) texty += d.Text;
  return texty + vlastni;
}
