#pragma once
// The picture export of a route: its elevation profile or its map, in a size the user chooses,
// previewed live at full size and written as JPEG or BMP.

#include <QDialog>
#include <functional>

#include "export/okna/TextyExportu.h"
#include "export/tisk/TiskMapyAProfilu.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class TOblast;
class TPlochaObrazu;
class TProgress;
class TStat;
class TTrasa;
struct TIkonyMist;

class TFExportObr : public QDialog {
  Q_OBJECT

 public:
  explicit TFExportObr(QWidget* parent = nullptr);

  // One showing for the route; without an area only the profile can be chosen. The display
  // options are those of the settings, handed in by the caller. The success text follows a
  // written picture.
  void Proved(TTrasa* trasa, TOblast* oblast, TStat* stat, const TIkonyMist* ikony,
              const TZobrazeniMapy& mapa, const TNastaveniProfilu& profil);

  // The kind or the size changed: the preview is drawn again, unless the dialog is idle.
  void RBProfilClick();
  void BExportClick();
  void BStornoClick();
  void VykresliProfil();
  void VykresliMapu();
  // The picture on display into the chosen file: ".jpg" as JPEG at the chosen quality, ".bmp"
  // as BMP, any other name as BMP with ".bmp" appended. A file not written is reported and the
  // dialog stays open.
  void Exportuj();

  // The save-picture dialog: the chosen file, empty when cancelled; tests answer here.
  std::function<QString()> SPD;

  TTextyExportObr Texty;
  bool Uspech = false;

  QWidget* PHorni;
  QPushButton* BExport;
  QPushButton* BStorno;
  QLabel* Label1;
  QRadioButton* RBProfil;
  QRadioButton* RBMapa;
  QLabel* LSirka;
  QSpinBox* SESirka;
  QLabel* LPixelu1;
  QLabel* LVyska;
  QSpinBox* SEVyska;
  QLabel* LPixelu2;
  QLabel* LKvalita;
  QSpinBox* SEKomprese;
  QLabel* LProcent;
  QScrollArea* SB;
  TPlochaObrazu* Image;
  QWidget* PDolni;
  TProgress* Progress;

 private:
  // Image resized to the chosen size with a new white picture; false, reported, when a picture
  // so large cannot be made.
  bool PripravObrazek();

  TTrasa* trasa_ = nullptr;
  TOblast* oblast_ = nullptr;
  TStat* stat_ = nullptr;
  const TIkonyMist* ikony_ = nullptr;
  TZobrazeniMapy mapa_;
  TNastaveniProfilu profil_;
  bool bezPrekresleni_ = true;
  bool nakresleno_ = false;
};

extern TFExportObr* FExportObr;
