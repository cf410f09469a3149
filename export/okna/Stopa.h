#pragma once
// The track detail window: the points of one GPS track or route and its elevation profile,
// drawn from a temporary route of one place per point that the window owns while it is open.

#include <QDialog>
#include <functional>
#include <memory>

#include "route/profil/NastaveniProfilu.h"

class QProgressBar;
class QScrollArea;
class QSplitter;
class QTreeWidget;
class TPlochaObrazu;
class TProgress;
class TTrack;
class TTrasa;

// What the profile takes from the "Profil" settings at each drawing. The x scale is the
// settings' own field: a zoom here also changes the main window's next profile.
struct TNastaveniProfiluStopy {
  TVrstvyProfilu Vrstvy;
  TBarvyProfilu Barvy;
  TOsyProfilu Osy;
  double* KmNaSloupec = nullptr;
  double MetryNaRadek = 2;
  double HodnotaMinY = 0;
  double HodnotaMaxY = 1000;
};

class TFStopa : public QDialog {
  Q_OBJECT

 public:
  explicit TFStopa(QWidget* parent = nullptr);
  ~TFStopa() override;

  // Lists the track's points, draws its profile and runs modally; the track is only read.
  int Zobraz(const TTrack* stopa);
  void VykresliProfil();
  // By 1.3 on the settings' km per column, within 0.01 and 1; the profile drawn again.
  void PriblizProfil();
  void OddalProfil();

  // Set once by the main window; without it the profile keeps its defaults.
  std::function<TNastaveniProfiluStopy()> NastaveniProfilu;

  TProgress* Progress;
  QScrollArea* SBProfil;
  TPlochaObrazu* IProfil;
  QSplitter* SOddelovac;
  QTreeWidget* LVTrack;
  // The temporary route, null while the window is not shown.
  const TTrasa* Trasa() const { return trasa_.get(); }

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override;
  void wheelEvent(QWheelEvent* udalost) override;
  void done(int vysledek) override;

 private:
  std::unique_ptr<TTrasa> trasa_;
  bool mysNadProfilem_ = false;
  // The settings read for the drawing; their x scale pointer is held for the zoom.
  TNastaveniProfiluStopy nastaveni_;

  // A row, a place and the path from the point before for each point.
  void PridejBody(const TTrack& stopa);
  void FormClose();
  void ZmenMeritko(double kmNaSloupec);
};

extern TFStopa* FStopa;
