#pragma once
// The elevation profile of a route: one sample per pixel column at a fitted or given scale,
// drawn in fixed layers on the screen or on a printed page, and asked what lies in a column.

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "model/VektorHran.h"
#include "model/VektorUzlu.h"
#include "route/profil/NastaveniProfilu.h"
#include "route/profil/OkrajeProfilu.h"
#include "route/profil/PixelProfilu.h"

class QFontMetrics;
class QPaintDevice;
class QPainter;
class QSize;
class THrana;
class TPrubeh;
class TTrasa;
class TUzel;
struct TIkonyMist;

// Set up first (NastavVrstvy and NastavBarvy are optional, NastavPlatno is not), computed once,
// then drawn and queried any number of times. The places and paths of the samples, the canvases,
// the font and the progress bar are not owned and must outlive the drawings and queries.
class TProfil {
 public:
  TProfil() = default;
  TProfil(const TProfil&) = delete;
  TProfil& operator=(const TProfil&) = delete;

  void NastavVrstvy(const TVrstvyProfilu& vrstvy) { vrstvy_ = vrstvy; }
  void NastavBarvy(const TBarvyProfilu& barvy) { barvy_ = barvy; }
  // Without an axis canvas the elevation axis is drawn on the profile's canvas. A null progress
  // bar is not moved.
  void NastavPlatno(QPainter* platno, QPainter* platnoOsy, const TOsyProfilu& osy, TPrubeh* prubeh);
  // May change between two drawings without computing again.
  void NastavDetail(bool detail) { vrstvy_.Detail = detail; }

  // x is the plot width in pixels with AutoX, else km per column; y the plot height in pixels
  // with AutoY, else metres per row; the minimum and maximum are metres, kept only while the
  // route stays within them. A route of fewer than two places, without length or profile
  // points, a scale that is not a positive number, or a plot of more than NejvicePixelu columns
  // or rows leaves the profile empty: no columns, no rows, nothing drawn but the clearing.
  void Spocitej(const TTrasa& trasa, double x, double y, double minimum, double maximum);

  // The same for screen pictures painted on the device: with AutoX x is the width of the
  // pictures (a separate axis picture's included), with AutoY y their height, and the plot takes
  // what the margins of its labels leave.
  void SpocitejProObraz(const TTrasa& trasa, const QPaintDevice& zarizeni, bool osaZvlast, double x,
                        double y, double minimum, double maximum);
  // The margins the screen drawing keeps on the device: the fixed pixels of a 96-dpi screen, or
  // more where the labels of this profile's axes need them. With osaZvlast the elevation axis
  // has a picture of its own.
  TOkrajeProfilu Okraje(const QPaintDevice& zarizeni, bool osaZvlast) const;
  // The size of the profile's screen picture on the device, a separate axis picture apart.
  QSize VelikostObrazu(const QPaintDevice& zarizeni, bool osaZvlast) const;

  qint32 DejPocetSloupcu() const { return qint32(pixely_.size()); }
  qint32 DejVysku() const { return vyska_; }
  double KmNaSloupec() const { return kmNaSloupec_; }
  double MetryNaRadek() const { return metryNaRadek_; }
  // Metres at the bottom and at the top edge of the plot.
  double NejnizsiVyska() const { return nejnizsi_; }
  double NejvyssiVyska() const { return nejvyssi_; }
  // The scale modes and fixed ends as the computation left them.
  const TOsyProfilu& Osy() const { return osy_; }
  // Index = column.
  const std::vector<TPixelProfilu>& Pixely() const { return pixely_; }

  // The place in the column, named or not; else the nearest within the radius that is named or,
  // with kterekoli, any place, the right one first at equal distance. Null when none.
  TUzel* NajdiMisto(qint32 sloupec, qint32 okoli, bool kterekoli) const;
  // The places in the columns within the radius, left to right, at most the limit of them.
  std::unique_ptr<TVektorUzlu> MistaVOkoli(qint32 sloupec, qint32 okoli, qint32 limit) const;
  // The paths leaving places within the radius, right to left, down to the path that covers the
  // window's left end; at most the limit of them.
  std::unique_ptr<TVektorHran> CestyVOkoli(qint32 sloupec, qint32 okoli, qint32 limit) const;

  // The screen: clears sirka x vyska of the canvas (and sirkaOsy x vyska of the axis canvas) and
  // draws the plot within the margins of the canvas's device (Okraje): at 96 dpi from column 30
  // (5 with an axis canvas) and row 10, so the caller's image is columns + 40 (+ 10) wide and
  // height + 40 high, and the axis canvas 30 wide. The progress bar advances by the share.
  // Without icons no pictograms are drawn and names keep 8 pixels from the curve.
  void Vykresli(const TIkonyMist* ikony, qint32 sirka, qint32 vyska, qint32 sirkaOsy,
                qint32 podil) const;
  // A printed page: the plot in a box of sirka x vyska page pixels, with every size taken from
  // the box, and optional rotated titles of places and paths under it. Expects a profile
  // computed for that box with AutoX and AutoY, without an axis canvas or pictograms.
  void VykresliTisk(const TIkonyMist* ikony, qint32 sirka, qint32 vyska, bool titulyMist,
                    bool titulyCest, qint32 podil) const;

  // The layers as the two layouts call them; L is the left edge of the plot.
  // Sky over rows b - c .. b + height - 1.
  void KresliNebe(qint32 L, qint32 b, qint32 c) const;
  // The elevation axis line in column a of the given canvas, the grid from column mrizka of the
  // profile's canvas.
  void KresliOsuY(QPainter& platnoOsy, qint32 a, qint32 horni, qint32 mrizka) const;
  // The distance axis on row b + height, the grid reaching up to row mrizka.
  void KresliOsuX(qint32 L, qint32 b, qint32 mrizka) const;
  // Ground from c rows under the plot's bottom edge up to the curve.
  void KresliZemi(qint32 L, qint32 horni, qint32 c) const;
  void KresliKrivku(qint32 L, qint32 horni, double f) const;
  void KresliTypyCest(qint32 L, qint32 horni, double f) const;
  // One column's stroke with the canvas pen: a line for krok 0, else dashes of krok pixels in a
  // period of 1.5 krok, tloustka rows thick, their phase running on in faze.
  void KresliSvislyUsek(qint32 x, qint32 y1, qint32 y2, qint32 krok, qint32& faze,
                        qint32 tloustka) const;
  void KresliPiktogramy(const TIkonyMist* ikony, qint32 L, qint32 horni) const;
  // d is the halo's offset in pixels.
  void KresliNazvyMist(const TIkonyMist* ikony, qint32 L, qint32 horni, double d) const;
  // The band of one marking family on row c + height, cut at the columns of places.
  void KresliZnaceni(qint32 rodina, qint32 L, qint32 c, qint32 velikost) const;
  void KresliTycoveZnaceni(qint32 L, qint32 c, qint32 velikost) const;
  // Titles standing on row t + h and running upward.
  void KresliTitulky(qint32 L, qint32 t, qint32 h, bool titulyMist, bool titulyCest) const;

  // A path's printed title: its note, with its designation as "Trasa E3" or "note, trasa E3".
  static QString TitulekCesty(const THrana& hrana);

  static constexpr qint32 NejvicePixelu = 1 << 22;

 private:
  void Vyprazdni();
  void SpocitejRozsah(const TTrasa& trasa, double minimum, double maximum);
  // The number of columns, 0 when the plot cannot be drawn.
  qint32 SpocitejMeritka(double x, double y);
  void SpocitejKrivku(const TTrasa& trasa, qint32 sloupcu);
  void UmistiMista(const TTrasa& trasa);
  // The values the axes label at the font's size, bottom up and left to right.
  std::vector<double> PopisyVysky(const QFontMetrics& metriky) const;
  std::vector<double> PopisyVzdalenosti(const QFontMetrics& metriky) const;

  TVrstvyProfilu vrstvy_;
  TBarvyProfilu barvy_;
  TOsyProfilu osy_;
  QPainter* platno_ = nullptr;
  QPainter* platnoOsy_ = nullptr;
  TPrubeh* prubeh_ = nullptr;

  double kmNaSloupec_ = 0;
  double metryNaRadek_ = 0;
  qint32 vyska_ = 0;
  double nejnizsi_ = 0;
  double nejvyssi_ = 0;
  double delka_ = 0;
  std::vector<TPixelProfilu> pixely_;
};
