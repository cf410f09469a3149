#pragma once
// The program's save dialog: Qt's own file dialog with a caption and filters, a default extension
// for a name typed without one, and the overwrite question asked of the name it finally gives.

#include <QFileDialog>

class TDialogUlozeni : public QFileDialog {
  Q_OBJECT

 public:
  // filtr in Qt's notation, "Obrázek JPEG (*.jpg);;Obrázek BMP (*.bmp)". pripona is the default
  // extension without the dot: a name typed without any extension gets the extension of the
  // chosen filter, or pripona when the filter names none; with no pripona a name stays as typed.
  TDialogUlozeni(QWidget* rodic, const QString& titulek, const QString& filtr,
                 const QString& pripona = QString());

  // Runs the dialog; the chosen file, empty when cancelled.
  QString Proved();

 protected:
  // The name as it will be saved; an existing file is written over only when the user agrees,
  // otherwise the dialog stays open.
  void accept() override;

 private:
  // The chosen filter's extension, or the default one, becomes the dialog's default suffix.
  void NastavPriponu();

  QString pripona_;
};

// One showing of the save dialog over okno; the chosen file, empty when cancelled.
QString VyberSouborKUlozeni(QWidget* okno, const QString& titulek, const QString& filtr,
                            const QString& pripona = QString());
