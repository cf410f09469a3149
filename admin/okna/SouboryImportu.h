#pragma once
// The file list of the bulk imports: rows added from the open dialog, removed one or all, and
// the start button enabled while there is a row to import.

#include <QObject>
#include <QStringList>

#include <functional>

class QLayout;
class QListWidget;
class QPushButton;
class QWidget;

class TSouboryImportu : public QObject {
 public:
  // The controls are made children of okno; filtr is the open dialog's filter.
  TSouboryImportu(QWidget* okno, QPushButton* start, const QString& filtr);

  // The list with its buttons beside it.
  QLayout* Rozlozeni();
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

 private:
  void Povol();

  QPushButton* start_;
};
