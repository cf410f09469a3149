#pragma once
// The diary's statistics chart: per year, per month of one year or per day of one month a navy
// bar of the distance and beside it a red bar of a second quantity, each with its value axis.

#include <QDialog>

#include "diary/soubory/StatistikaDeniku.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class TBarevnyPanel;
class TDenik;
class TPlochaObrazu;

class TFStatistika : public QDialog {
 public:
  explicit TFStatistika(QWidget* parent = nullptr);

  // Modal; the diary is borrowed for the call.
  int Zobraz(const TDenik* denik);

  void FormCreate();
  void FormShow();
  void CSRok1Change();
  void CSMesicChange();
  void DTDatumChange();
  void CGrafChange();
  void BZavritClick();
  void Prepocitej();

  // The filter the controls set.
  TFiltrStatistiky Filtr() const;

  const TDenik* AktualniDenik = nullptr;
  double MaxDelka = 0;
  double MaxHodnota = 0;
  int PocetObdobi = 0;
  bool Prumer = false;

  QRadioButton* RBCelkova;
  QCheckBox* CBKDatu;
  QDateEdit* DTDatum;
  QRadioButton* RBRocni;
  QSpinBox* CSRok1;
  QRadioButton* RBMesicni;
  QComboBox* CMesic;
  QLabel* Label1;
  QSpinBox* CSRok2;
  QLabel* Label2;
  QComboBox* CGraf;
  QLabel* Label3;
  QComboBox* CKolo;
  QLabel* LBarva1;
  TBarevnyPanel* PBarva1;
  QLabel* LBarva2;
  TBarevnyPanel* PBarva2;
  QPushButton* BZavrit;
  TPlochaObrazu* IOsa;
  QScrollArea* SB;
  TPlochaObrazu* IGraf;

 protected:
  void showEvent(QShowEvent* udalost) override;

 private:
  void VytvorOvladani(QWidget* panel);
  void Propoj();
  // The chart's image as wide as the slots drawn; the maxima and PocetObdobi of the periods
  // with a distance.
  void PripravGraf(TObdobi& obdobi, int od, int po);
  void KresliOsu(int x, QColor barva, float maximum, bool mrizka);
  void KresliSloupce(const TObdobi& obdobi, int od, int po);
  QString NazevObdobi(int klic) const;
};

extern TFStatistika* FStatistika;
