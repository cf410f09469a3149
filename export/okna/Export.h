#pragma once
// The export form of a route's XML document (mode 0): the sizes of its profile and map
// pictures and their JPEG quality, the document with its pictures and the media of its places
// written into one folder. In mode 1 the same pictures go with the route's rows, or every trip
// of a diary with its route, to the on-line diary.

#include <QDialog>
#include <QImage>
#include <functional>

#include "export/okna/TextyExportu.h"
#include "export/tisk/TiskMapyAProfilu.h"
#include "nazvy/NazvyKonstant.h"

class QLabel;
class QPushButton;
class QSpinBox;
class TDatabazeOnLine;
class TDenikOnLine;
class TFtpOnLine;
class TOblast;
class TProgress;
class TStat;
class TTrasa;
struct TIkonyMist;

class TFExport : public QDialog {
  Q_OBJECT

 public:
  enum : quint8 { RezimXml = 0, RezimDenik = 1 };

  explicit TFExport(QWidget* parent = nullptr);

  // One showing for the route. statistika holds the statistics list's rows, caption and value;
  // the names are kept as given; denik is the diary of the on-line mode, else null. The
  // display options are those of the settings. True, after the success text, when the export
  // was carried out whole.
  bool Proved(TTrasa* trasa, TOblast* oblast, TStat* stat, const TIkonyMist* ikony,
              const QList<QStringList>& statistika, TNazvyKonstant nazvy, quint8 rezim,
              TDenikOnLine* denik, const TZobrazeniMapy& mapa, const TNastaveniProfilu& profil);

  void BExportClick();
  void BStornoClick();
  // Into the hidden Image at the chosen size; false, reported, when a picture so large cannot
  // be made, Image then holding no picture.
  bool VykresliProfil(int podil);
  bool VykresliMapu(int podil);
  // Only with prepsat may an existing file be replaced; false with the reason.
  bool UlozJpeg(const QString& soubor, const QImage& obraz, bool prepsat, QString& chyba);
  // The document under the name, ".xml" added unless it ends so, its pictures and its places'
  // media beside it. False, with every file that was not written named, when anything failed.
  bool ExportujXml(const QString& soubor, QString& chyba);
  // Every trip of the diary, each with its route, or else the route alone, to the on-line
  // diary. Each route goes whole with its trip or not at all: its rows are committed only after
  // its pictures are up and its trip row is in. False, with the reason and what went up before
  // it, on the first failure; that unit's rows are rolled back and its pictures deleted, or
  // named where they could not be. A commit whose reply was lost is looked up after
  // reconnecting; when its outcome stays unknown, the pictures stay and are named.
  bool NahrajDenik(QString& chyba);
  // The form's route: its route row, its itinerary rows and its two pictures, drawn into the
  // folder and uploaded; klic is the route row's key, nahrane the pictures sent or begun.
  bool NahrajTrasu(TDatabazeOnLine& databaze, TFtpOnLine& ftp, const QString& slozka, qint64& klic,
                   QStringList& nahrane, QString& chyba);

  // The save dialog: the chosen file, empty when cancelled; tests answer here.
  std::function<QString()> SDXml;

  TTextyExport Texty;
  bool Uspech = false;
  quint8 Rezim = RezimXml;
  TDenikOnLine* Denik = nullptr;

  QLabel* Label1;
  QLabel* LSirkaProfilu;
  QSpinBox* SESirkaProfilu;
  QLabel* LPixelu1;
  QLabel* LVyskaProfilu;
  QSpinBox* SEVyskaProfilu;
  QLabel* LPixelu2;
  QLabel* Label2;
  QLabel* LSirkaMapy;
  QSpinBox* SESirkaMapy;
  QLabel* LPixelu3;
  QLabel* LVyskaMapy;
  QSpinBox* SEVyskaMapy;
  QLabel* LPixelu4;
  QLabel* Label3;
  QSpinBox* SEKomprese;
  QLabel* LProcent;
  QPushButton* BExport;
  QPushButton* BStorno;
  // Never shown: the surface both drawings use.
  QImage Image;
  QWidget* PDolni;
  TProgress* Progress;

 private:
  bool PripravObrazek(const QSpinBox* sirka, const QSpinBox* vyska);
  bool NahrajObrazek(bool nakresleno, TFtpOnLine& ftp, const QString& slozka, const QString& soubor,
                     QStringList& nahrane, QString& chyba);

  TTrasa* trasa_ = nullptr;
  TOblast* oblast_ = nullptr;
  TStat* stat_ = nullptr;
  const TIkonyMist* ikony_ = nullptr;
  QList<QStringList> statistika_;
  TNazvyKonstant nazvy_;
  TZobrazeniMapy mapa_;
  TNastaveniProfilu profil_;
};

extern TFExport* FExport;
