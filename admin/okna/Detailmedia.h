#pragma once
// The small dialog that edits a media item's file name and note.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TData;

class TFDetailMedia : public QDialog {
  Q_OBJECT

 public:
  explicit TFDetailMedia(QWidget* parent = nullptr);

  // True when confirmed with OK, the name and note then written into the item. The summer or
  // winter choice stays hidden in this edition, so the type is kept.
  bool Uprav(TData* data);

  void BOKClick();
  void BStornoClick();

  bool Potvrzeno = false;

  QLabel* LID;
  QLineEdit* EID;
  QLabel* LNazev;
  QLineEdit* ENazev;
  QLabel* LPoznamka;
  QLineEdit* EPoznamka;
  QLabel* LDruh;
  QComboBox* CDruh;
  QPushButton* BOK;
  QPushButton* BStorno;
};

extern TFDetailMedia* FDetailMedia;
