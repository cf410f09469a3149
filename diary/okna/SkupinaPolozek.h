#pragma once
// An editable box that offers an item list, with the list's add and remove buttons: the
// buttons follow the box's text, and every add or remove rewrites the list's file at once.

#include <QObject>
#include <QString>

class QComboBox;
class QPushButton;

// An editable box that neither completes nor adds the typed text by itself.
void NastavUpravitelnyBox(QComboBox* box);
// The list file's entries replace the box's when the file is there; the box's text stays.
void NactiDoBoxu(QComboBox* box, const QString& soubor);

class TSkupinaPolozek : public QObject {
 public:
  // soubor: the list's name inside the diary folder.
  TSkupinaPolozek(QComboBox* box, QPushButton* pridat, QPushButton* odstranit, QString soubor);

  void Nacti();
  // The enabling rule: an entry equal to the text but for letter case is selected, with its
  // own text; add is enabled when none is, remove when one is; both off for an empty text.
  void Zmena();
  void Pridej();
  void Odeber();

 private:
  QComboBox* box_;
  QPushButton* pridat_;
  QPushButton* odstranit_;
  QString soubor_;
  bool meni_ = false;

  // A failure names the file; the box keeps the change.
  void Uloz();
};
