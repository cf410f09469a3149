#pragma once
// The file list of the bulk imports with their start and cancel buttons: rows added from the
// open dialog, removed one or all, and "&Start" enabled while there is a row to import.

#include <QObject>
#include <QStringList>

#include <functional>

class QDialog;
class QLayout;
class QListWidget;
class QPushButton;
class QWidget;

class TSouboryImportu : public QObject {
 public:
  // The controls are made children of okno, whose reject the cancel button calls; filtr is the
  // open dialog's filter.
  TSouboryImportu(QDialog* okno, const QString& filtr);

  // The list's title, the list with its buttons beside it, and the start and cancel buttons.
  QLayout* Rozlozeni();
  // One message naming the files that added nothing, after the uvod line; none without them.
  static void OznamChyby(const QString& uvod, const QStringList& chyby);
  // Empties the list; the buttons then start disabled.
  void Vyprazdni();
  QStringList Soubory() const;

  void BProchazet1Click();
  void BOdstranitClick();
  void BOdstranitVseClick();

  // The files to add, as the open dialog gives them; empty when cancelled.
  std::function<QStringList()> OD;
  QListWidget* LVSoubory;
  QPushButton* BProchazet1;
  QPushButton* BOdstranit;
  QPushButton* BOdstranitVse;
  QPushButton* BOK;
  QPushButton* BStorno;

 private:
  void Povol();
};
