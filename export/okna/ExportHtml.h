#pragma once
// The web-page export dialog: what a route page or the diary's site shows, its images, texts,
// tables and look, kept between runs; it draws the profile and map images and writes the page.

#include <QDialog>
#include <QImage>
#include <QList>
#include <array>
#include <functional>
#include <optional>

#include "export/okna/NastaveniKresby.h"
#include "export/soubory/ExportGpx.h"
#include "export/soubory/TextyExportHtml.h"
#include "export/soubory/VolbyHtml.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class TBarevnyPanel;
class TDenikExportu;
class TOblast;
class TProgress;
class TStat;
class TTrasa;
struct TIkonyMist;

// The GPX options a page's GPX file is written with.
struct TVolbaGpx {
  qint32 CoExportovat = GpxVsechnyBody;
  TSekceGpx KamExportovat = {0, 1, 0};
};

class TFExportHtml : public QDialog {
 public:
  explicit TFExportHtml(QWidget* parent = nullptr);

  // Route mode with a route, diary mode with the diary (route and area null). Modal; shows the
  // success message after an export that wrote everything. The lists, icons and pointers are
  // borrowed for the call.
  void Zobraz(TTrasa* trasa, TOblast* oblast, TStat* stat, QTreeWidget* itinerar,
              const TIkonyMist* ikonyItinerare, QTreeWidget* statistika,
              const TIkonyMist* ikonyStatistiky, TDenikExportu* denik,
              const TNastaveniKresby& kresba);

  void BExportClick();
  void BStornoClick();
  void PBarvaPlochyClick(TBarevnyPanel* panel);
  void BGpxClick();
  void FormCreate();
  // Into Image, each advancing the dialog's progress bar by the share; false when a size is
  // below 100 and nothing was drawn.
  bool VykresliProfil(int podil);
  bool VykresliMapu(int podil);
  // In the chosen format; without prepsat an existing file is kept. False with the reason.
  bool UlozObrazek(const QString& soubor, const QImage& obrazek, bool prepsat, QString& chyba);
  // The route page for the chosen file; false when the page was not written. Every file not
  // written is named to the user.
  bool ExportujTrasu(const QString& soubor, const QString& titulek, const QString& zpet);

  // The dialog's controls as the page writers read them.
  TVolbyHtml VolbyStranky() const;

  TTextyExportHtml Texty;
  // The save dialog SDHtml and the colour dialog CD; a test replaces them. An empty name or no
  // colour is a cancel.
  std::function<QString()> VyberSoubor;
  std::function<std::optional<TColor>(TColor)> VyberBarvu;
  // The GPX options dialog behind BGpx and the choice it keeps, FExportGPX unless replaced.
  std::function<void()> ProvedGpx;
  std::function<TVolbaGpx()> VolbaGpx;

  QCheckBox* CBTrasa;
  QCheckBox* CBItinerar;
  QCheckBox* CBGpx;
  QPushButton* BGpx;
  QCheckBox* CBStatistika;
  QCheckBox* CBProfil;
  QSpinBox* SESirkaProfilu;
  QSpinBox* SEVyskaProfilu;
  QCheckBox* CBMapa;
  QSpinBox* SESirkaMapy;
  QSpinBox* SEVyskaMapy;
  QRadioButton* RBJpeg;
  QSpinBox* SEKomprese;
  QRadioButton* RBBmp;
  QRadioButton* RBStejnyNazev;
  QRadioButton* RBDefinovanyNazev;
  QLineEdit* EAdresar;
  QLineEdit* ETitulek;
  QCheckBox* CBNazevTrasy;
  QCheckBox* CBNazvyCasti;
  // 1 main heading, 2 section headings, 3 paragraphs and tables, 4 the diary's trip lines.
  std::array<QSpinBox*, 4> SEVelikost;
  std::array<QLineEdit*, 4> EFont;
  std::array<TBarevnyPanel*, 4> PBarva;
  QWidget* PNazvyVyletu;
  TBarevnyPanel* POdkazy;
  TBarevnyPanel* POdkazyVysvicene;
  TBarevnyPanel* POdkazyNavstivene;
  // One checkable row per itinerary column, filled by the main window at its first activation.
  QListWidget* CLBItinerar;
  TBarevnyPanel* PBarvaTabulek;
  TBarevnyPanel* PBarvaHlavicek;
  TBarevnyPanel* PBarvaPlochy;
  TBarevnyPanel* PBarvaOhraniceni;
  TBarevnyPanel* PBarvaPozadi;
  QCheckBox* CBPevnaSirka;
  QSpinBox* SESirkaPlochy;
  QCheckBox* CBCentrovatPlochu;
  QCheckBox* CBCentrovatObsah;
  QGroupBox* GBDenik;
  QCheckBox* CBRocniVzdalenost;
  QCheckBox* CBRocniNahoru;
  QCheckBox* CBRocniDolu;
  QCheckBox* CBRocniCas;
  QLabel* LPrehledVyletu;
  QRadioButton* RBVyletyVTabulce;
  QRadioButton* RBVyletyVRadcich;
  QPushButton* BExport;
  QPushButton* BStorno;
  TProgress* Progress;
  QLabel* LPocitadlo;
  // The off-screen surface of the profile and map images.
  QImage Image;

  // The check boxes and the colour panels in the order the window state stores them.
  QList<QCheckBox*> Volby;
  QList<QWidget*> Barvy;

 private:
  void Rozvrhni();
  void PravidloSirky();

  TTrasa* trasa_ = nullptr;
  TOblast* oblast_ = nullptr;
  TStat* stat_ = nullptr;
  QTreeWidget* itinerar_ = nullptr;
  const TIkonyMist* ikonyItinerare_ = nullptr;
  QTreeWidget* statistika_ = nullptr;
  const TIkonyMist* ikonyStatistiky_ = nullptr;
  TDenikExportu* denik_ = nullptr;
  TNastaveniKresby kresba_;
  bool uspech_ = false;
};

extern TFExportHtml* FExportHtml;
