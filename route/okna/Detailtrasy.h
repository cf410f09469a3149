#pragma once
// The details of one route's header: its id, and its name, difficulty, route type and short
// note, which the user may change unless the dialog only shows them.

#include <QDialog>

#include "nazvy/NazvyKonstant.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TTrasa;

class TFDetailTrasy : public QDialog {
  Q_OBJECT

 public:
  enum : char { RezimUpravy = 1, RezimProhlizeni = 2 };

  explicit TFDetailTrasy(QWidget* parent = nullptr);

  // Runs modally on the route; mode 2 only shows it, any other mode edits it. True when closed
  // with OK, also when only shown; only a confirmed edit writes the fields back. The lists are
  // filled from the names given, so a new language reaches them at the next call.
  bool Proved(TTrasa* trasa, char rezim, TNazvyKonstant nazvy);

  void BOKClick();
  void BStornoClick();
  // A typed character selects the first item whose caption, in lower case, begins with it; the
  // combo box then handles the key as usual.
  void CNarocnostKeyPress(QComboBox* seznam, const QString& znak);

  bool Potvrzeno = false;

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override;

 private:
  QLabel* LID;
  QLineEdit* EID;
  QLabel* LNazev;
  QLineEdit* ENazev;
  QLabel* LNarocnost;
  QComboBox* CNarocnost;
  QLabel* LTypKola;
  QComboBox* CTyp;
  QLabel* LPoznamka;
  QPlainTextEdit* MPoznamka;
  QPushButton* BOK;
  QPushButton* BStorno;

  void FormCreate();
};

extern TFDetailTrasy* FDetailTrasy;
