#pragma once
// The program's save dialog: Qt's own file dialog with a caption and filters, the extension given
// to the name typed, and the overwrite question asked of the name it finally gives.

#include <QFileDialog>

class TDialogUlozeni : public QFileDialog {
  Q_OBJECT

 public:
  // How the extension joins the name typed.
  enum TPridani {
    // Only to a name typed without any extension, as a default extension does.
    KdyzChybi,
    // To every name that does not end with it in any case, as the program's own file types
    // want: "trasa.old" becomes "trasa.old.t", "trasa.T" stays.
    KdyzNeniNaKonci,
  };

  // filtr in Qt's notation, "Obrázek JPEG (*.jpg);;Obrázek BMP (*.bmp)". The extension is the
  // chosen filter's, or pripona (without the dot) when the filter names none. KdyzChybi with no
  // pripona leaves a name as typed.
  TDialogUlozeni(QWidget* rodic, const QString& titulek, const QString& filtr,
                 const QString& pripona = QString(), TPridani pridani = KdyzChybi);

  // Runs the dialog; the chosen file with its extension, empty when cancelled.
  QString Proved();

 protected:
  // An existing file is written over only when the user agrees, otherwise the dialog stays open.
  void accept() override;

 private:
  QString Pripona() const;
  // KdyzChybi: the extension becomes the dialog's default suffix.
  void NastavPriponu();
  QString SPriponou(const QString& soubor) const;

  QString pripona_;
  TPridani pridani_;
  QString soubor_;
};

// One showing of the save dialog over okno; the chosen file, empty when cancelled.
QString VyberSouborKUlozeni(QWidget* okno, const QString& titulek, const QString& filtr,
                            const QString& pripona = QString(),
                            TDialogUlozeni::TPridani pridani = TDialogUlozeni::KdyzChybi);

// Whether a file may be written under the name: yes when no file of that name is there, else as
// the user answers the overwrite question. For windows that give the name its extension after
// a dialog of their own.
bool SmiNahraditSoubor(const QString& soubor);
