#pragma once
// The service record dialog: one record's day, bike, component, price, currency and
// description, with the bike, component and currency lists kept beside their boxes.

#include <QDialog>
#include <QString>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TSkupinaPolozek;
class TZaznam;

class TFZaznam : public QDialog {
 public:
  explicit TFZaznam(QWidget* parent = nullptr);

  // Shows the record and, when the user confirms, writes the edited values back into it.
  bool Uprav(TZaznam& zaznam);

  void BOKClick();

  bool Potvrzeno = false;
  // Refuses a price that is not a number, the dialog staying open; "#" is the price text.
  QString ZpravaChybnaCena = QString::fromUtf16(u"Cena „#“ není číslo.");

  QLabel* LDatum;
  QDateEdit* DTDatum;
  QLabel* LKolo;
  QComboBox* CKolo;
  QPushButton* BPridatKolo;
  QPushButton* BOdstranitKolo;
  QLabel* Label1;
  QComboBox* CKomponenta;
  QPushButton* BPridatKomp;
  QPushButton* BOdstranitKomp;
  QLabel* Label2;
  QLineEdit* ECena;
  QLabel* Label3;
  QComboBox* CMena;
  QPushButton* BPridatMenu;
  QPushButton* BOdstranitMenu;
  QLabel* LPoznamka;
  QPlainTextEdit* MPoznamka;
  QPushButton* BOK;
  QPushButton* BStorno;

 private:
  TSkupinaPolozek* kola_;
  TSkupinaPolozek* komponenty_;
  TSkupinaPolozek* meny_;
};

extern TFZaznam* FZaznam;
