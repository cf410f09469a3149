#pragma once
// The common form of a window whose work is still to come: its object name, its caption and the
// named controls that the language file and the window state reach, stacked in one column,
// without behaviour of their own.

#include <QDialog>
#include <QStringList>

#include <utility>

#include "komponenty/Razeni.h"
#include "komponenty/Komponenty.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class QVBoxLayout;


class TZastupce : public QDialog {
 public:
  TZastupce(const QString& jmeno, const QString& titulek, QWidget* parent = nullptr);

 protected:
  QCheckBox* Zaskrtavaci(const QString& jmeno, const QString& titulek, bool zaskrtnuto = false);
  // Two radio buttons that exclude each other, the first checked.
  std::pair<QRadioButton*, QRadioButton*> Prepinace(const QString& jmeno1, const QString& titulek1,
                                                    const QString& jmeno2, const QString& titulek2);
  QSpinBox* Cislo(const QString& jmeno, int hodnota);
  QLineEdit* Pole(const QString& jmeno, const QString& text = {});
  QComboBox* Vyber(const QString& jmeno, const QStringList& polozky);
  QTreeWidget* Seznam(const QString& jmeno, const QStringList& sloupce = {});
  QListWidget* SeznamVoleb(const QString& jmeno);
  QWidget* Panel(const QString& jmeno);

 private:
  QVBoxLayout* rozlozeni_;
};
