/*
 * Lets the user export a route as a picture of its elevation profile or its map, where the preview
 * is the very bitmap that gets written. Proved stores the borrowed objects and settings, draws a
 * first preview and runs the dialog modally; meanwhile a change of kind or size goes through
 * RBProfilClick, which redraws the bitmap held by Image. Two flags tie the steps together:
 * bezPrekresleni_ holds back drawing outside a showing, and nakresleno_ tells Exportuj whether the
 * last requested drawing was completed. A successful write sets Uspech and ends the dialog, after
 * which Proved reads it.
 */
#include "export/okna/Exportobr.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

#include "export/okna/OvladaceExportu.h"
#include "export/tisk/ObrazyTrasy.h"
#include "export/tisk/UlozeniObrazku.h"
#include "komponenty/DialogUlozeni.h"
#include "komponenty/Komponenty.h"
#include "komponenty/OknaProgramu.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/Progress.h"
#include "model/Zprava.h"

TFExportObr* FExportObr = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

TFExportObr::TFExportObr(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FExportObr"));
  setWindowTitle(T(u"Export do obrázku"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);

  PHorni = Pojmenuj(new QWidget, QStringLiteral("PHorni"));
  PHorni->setFixedHeight(97);
  TlacitkaExportu(BExport, BStorno);
  Label1 = Popisek("Label1", QStringLiteral("Exportovat"));
  RBProfil = Pojmenuj(new QRadioButton(T(u"Výškový profil")), QStringLiteral("RBProfil"));
  RBProfil->setChecked(true);
  RBMapa = Pojmenuj(new QRadioButton(QStringLiteral("Mapu")), QStringLiteral("RBMapa"));
  LSirka = Popisek("LSirka", T(u"Šířka"));
  SESirka = Cislo("SESirka", 100, 10000, 600);
  LPixelu1 = Popisek("LPixelu1", T(u"Pixelů"));
  LVyska = Popisek("LVyska", T(u"Výška"));
  SEVyska = Cislo("SEVyska", 100, 10000, 200);
  LPixelu2 = Popisek("LPixelu2", T(u"Pixelů"));
  LKvalita = Popisek("LKvalita", QStringLiteral("Kvalita (u JPEGu)"));
  SEKomprese = Cislo("SEKomprese", 1, 100, 80);
  LProcent = Popisek("LProcent", QStringLiteral("%"));
  Image = new TPlochaObrazu(QStringLiteral("Image"));
  // Matches the starting values of SESirka and SEVyska.
  Image->resize(600, 200);
  Image->PrizpusobBitmapu();
  SB = Pojmenuj(new QScrollArea, QStringLiteral("SB"));
  SB->setFrameShape(QFrame::NoFrame);
  SB->setBackgroundRole(QPalette::Base);
  QPalette bila = SB->palette();
  bila.setColor(QPalette::Base, Qt::white);
  SB->setPalette(bila);
  // The scroll area takes ownership of Image. Its widget-resizable mode stays off, as is the
  // default, so a picture larger than the window keeps its full size and is scrolled instead of
  // being squeezed.
  SB->setWidget(Image);
  PDolni = PanelPrubehu(Progress);

  auto* volby = new QGridLayout(PHorni);
  volby->addWidget(Label1, 0, 0);
  volby->addWidget(RBProfil, 1, 0);
  volby->addWidget(RBMapa, 2, 0);
  // One array per grid row: label, spin box and unit go to columns 1 to 3, beside the kind choice
  // in column 0.
  const std::initializer_list<std::array<QWidget*, 3>> radky = {
      {LSirka, SESirka, LPixelu1}, {LVyska, SEVyska, LPixelu2}, {LKvalita, SEKomprese, LProcent}};
  int r = 0;
  for (const auto& radek : radky) {
    for (int k = 0; k < 3; ++k) volby->addWidget(radek[std::size_t(k)], r, k + 1);
    ++r;
  }
  volby->addWidget(BExport, 0, 5);
  volby->addWidget(BStorno, 1, 5);
  volby->setColumnStretch(4, 1);
  auto* okno = new QVBoxLayout(this);
  okno->setContentsMargins(0, 0, 0, 0);
  okno->setSpacing(0);
  okno->addWidget(PHorni);
  okno->addWidget(SB, 1);
  okno->addWidget(PDolni);
  setMinimumSize(200, 200);
  resize(604, 321);

  // clicked comes from the user and not from setChecked, so Proved can switch the kind without a
  // redraw; valueChanged also follows a setValue from code.
  connect(RBProfil, &QRadioButton::clicked, this, &TFExportObr::RBProfilClick);
  connect(RBMapa, &QRadioButton::clicked, this, &TFExportObr::RBProfilClick);
  connect(SESirka, &QSpinBox::valueChanged, this, &TFExportObr::RBProfilClick);
  connect(SEVyska, &QSpinBox::valueChanged, this, &TFExportObr::RBProfilClick);
  connect(BExport, &QPushButton::clicked, this, &TFExportObr::BExportClick);
  connect(BStorno, &QPushButton::clicked, this, &TFExportObr::BStornoClick);
  SPD = [this] {
    return VyberSouborKUlozeni(this, T(u"Export trasy do obrázku"),
                               T(u"Obrázek JPEG (*.jpg);;Obrázek BMP (*.bmp)"),
                               QStringLiteral("jpg"));
  };
}

// The inputs are stored and bezPrekresleni_ lowered before RBProfilClick, which draws from them
// ahead of exec. The pointers stay stored after the return; the raised flag then keeps a size
// change from drawing through them.
void TFExportObr::Proved(TTrasa* trasa, TOblast* oblast, TStat* stat, const TIkonyMist* ikony,
                         const TZobrazeniMapy& mapa, const TNastaveniProfilu& profil) {
  if (!trasa) return;
  Uspech = false;
  bezPrekresleni_ = false;
  trasa_ = trasa;
  oblast_ = oblast;
  stat_ = stat;
  ikony_ = ikony;
  mapa_ = mapa;
  profil_ = profil;
  BExport->setFocus();
  RBMapa->setEnabled(oblast);
  // VykresliMapu returns early without an area, so a map choice left from an earlier showing would
  // leave the old picture on display.
  if (!oblast) RBProfil->setChecked(true);
  // Half the dialog's size is taken from the main window's centre to get the top left corner: with
  // the centre at (960, 540) and a dialog of 604 × 321, rect().center() is (301, 160) and the
  // dialog moves to (659, 380).
  if (const QWidget* hlavni = HlavniOkno(); hlavni && hlavni != this)
    move(hlavni->frameGeometry().center() - rect().center());
  RBProfilClick();
  exec();
  bezPrekresleni_ = true;
  if (Uspech) FZprava.Zobraz(Texty.ExportUspesny, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
}

void TFExportObr::RBProfilClick() {
  if (bezPrekresleni_) return;
  if (RBProfil->isChecked())
    VykresliProfil();
  else
    VykresliMapu();
}

bool TFExportObr::PripravObrazek() {
  // Cleared before anything can fail and set again once a drawing is finished. If the new bitmap
  // cannot be made, the previous one stays in Image, and this flag is what keeps Exportuj from
  // writing it.
  nakresleno_ = false;
  const int w = SESirka->value(), h = SEVyska->value();
  QImage obraz = NovyObrazek(w, h);
  if (obraz.isNull()) {
    FZprava.Zobraz(QString::fromUtf8("Obrázek %1 × %2 pixelů je příliš velký.").arg(w).arg(h),
                   TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return false;
  }
  Image->Bitmapa() = obraz;
  Image->resize(w, h);
  // After a true result the caller has to show Image again, as both drawing methods do.
  Image->hide();
  return true;
}

void TFExportObr::VykresliProfil() {
  if (!trasa_ || !PripravObrazek()) return;
  ::VykresliProfil(Image->Bitmapa(), *trasa_, ikony_, profil_, Progress, 100);
  nakresleno_ = true;
  Image->show();
  Image->update();
  Progress->Nastav(0);
}

void TFExportObr::VykresliMapu() {
  // PripravObrazek stands last because it replaces the bitmap: when the route or the area is
  // missing, the existing picture and nakresleno_ stay untouched.
  if (!trasa_ || !oblast_ || !PripravObrazek()) return;
  ::VykresliMapu(Image->Bitmapa(), *trasa_, oblast_, stat_, ikony_, mapa_, Progress, 100);
  nakresleno_ = true;
  Image->show();
  Image->update();
  Progress->Nastav(0);
}

void TFExportObr::BExportClick() { Exportuj(); }

void TFExportObr::BStornoClick() { reject(); }

void TFExportObr::Exportuj() {
  const QString soubor = SPD();
  if (soubor.isEmpty()) return;
  // The lower-case copy serves the extension tests, while the file is written under the name as
  // chosen: "Trasa.JPG" is saved as a JPEG with its capitals kept, and "trasa.png" becomes the BMP
  // "trasa.png.bmp".
  const QString male = soubor.toLower();
  QString chyba;
  // A picture the controls asked for but could not be made is not written in its place.
  const QImage obraz = nakresleno_ ? Image->Bitmapa() : QImage();
  const bool zapsano = male.endsWith(QStringLiteral(".jpg"))
                           ? UlozJpeg(obraz, soubor, SEKomprese->value(), chyba)
                       : male.endsWith(QStringLiteral(".bmp"))
                           ? UlozBmp(obraz, soubor, chyba)
                           : UlozBmp(obraz, soubor + QStringLiteral(".bmp"), chyba);
  if (!zapsano) {
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return;
  }
  Uspech = true;
  accept();
}
