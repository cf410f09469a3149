/*
 * Lets the user pick one of several paths and paints the picked one into a small image. The
 * constructor builds the widgets once; VyberCestu then refills the list, makes a new preview map
 * over obraz_ and blocks in exec(). When the user changes the selection, ZobrazNahled stores the
 * pick in Cesta and redraws, so Cesta is already current when the dialog closes. ZobrazNahled does
 * nothing while Kandidati or Nahled is null.
 */
#include "route/okna/Vicecest.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "komponenty/Vystredeni.h"
#include "mapview/Mapa.h"
#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/UkazateleNaHrany.h"
#include "model/trasa/Trasa.h"
#include "route/UsekCesty.h"

TFViceCest* FViceCest = nullptr;

namespace {

constexpr int SirkaNahledu = 271;  // inside the frame's bevel
constexpr int VyskaNahledu = 167;

}  // namespace

// prubeh_ is built from Progress, so the bar must stay declared before it in the class. The bar
// gets its parent later, through the layout of PDolni.
TFViceCest::TFViceCest(QWidget* parent)
    : QDialog(parent), Progress(new QProgressBar), prubeh_(Progress) {
  setObjectName(QStringLiteral("FViceCest"));
  setWindowTitle(QString::fromUtf16(u"Více možných cest"));

  LDotaz = new QLabel(QString::fromUtf16(u"Kterou cestu si přejte v trase použít?"));
  LDotaz->setObjectName(QStringLiteral("LDotaz"));

  Panel1 = new QFrame;
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(1);
  IMapa = new QLabel;
  IMapa->setObjectName(QStringLiteral("IMapa"));
  IMapa->setFixedSize(SirkaNahledu, VyskaNahledu);
  auto* ramecek = new QVBoxLayout(Panel1);
  ramecek->setContentsMargins(1, 1, 1, 1);
  ramecek->addWidget(IMapa);

  CBCesta = new QComboBox;
  CBCesta->setObjectName(QStringLiteral("CBCesta"));
  CBCesta->setFixedWidth(193);
  connect(CBCesta, &QComboBox::currentIndexChanged, this, [this] { CBCestaChange(); });

  BOK = new QPushButton(QStringLiteral("&OK"));
  BOK->setObjectName(QStringLiteral("BOK"));
  BOK->setDefault(true);
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });

  PDolni = new QFrame;
  PDolni->setObjectName(QStringLiteral("PDolni"));
  Progress->setObjectName(QStringLiteral("Progress"));
  Progress->setRange(0, 100);
  Progress->setValue(0);
  Progress->setTextVisible(false);
  Progress->setFixedHeight(12);
  auto* dolni = new QVBoxLayout(PDolni);
  dolni->setContentsMargins(0, 0, 0, 0);
  dolni->addWidget(Progress);

  auto* volba = new QHBoxLayout;
  volba->addWidget(CBCesta);
  volba->addStretch();
  volba->addWidget(BOK);
  auto* okno = new QVBoxLayout(this);
  okno->setContentsMargins(8, 8, 8, 0);
  okno->addWidget(LDotaz);
  okno->addWidget(Panel1);
  okno->addLayout(volba);
  okno->addWidget(PDolni);
  // The width is the 271-pixel preview plus the frame's 1-pixel and the window's 8-pixel margin on
  // both sides: 271 + 2 + 16 = 289.
  resize(289, 268);
}

// Defined here, where TMapa is a complete type: the header only declares it, and unique_ptr needs
// the full type to delete it.
TFViceCest::~TFViceCest() = default;

THrana* TFViceCest::VyberCestu(TOblast* oblast, TStat* stat, TUkazateleNaHrany* kandidati,
                               const TIkonyMist* ikony) {
  if (!kandidati || kandidati->Pocet() == 0) return nullptr;
  Kandidati = kandidati;
  Cesta = kandidati->Prvni();
  {
    // Clearing and filling the list would signal index changes and draw through the map left from
    // an earlier call. The signals are therefore blocked, and ZobrazNahled is called once the new
    // map is ready.
    const QSignalBlocker ticho(CBCesta);
    CBCesta->clear();
    for (qint32 i = 1; i <= kandidati->Pocet(); ++i)
      CBCesta->addItem(QString::number(i) + QStringLiteral(". cesta"));
    CBCesta->setCurrentIndex(0);
  }
  obraz_ = QImage(SirkaNahledu, VyskaNahledu, QImage::Format_RGB32);
  obraz_.fill(Qt::white);
  Nahled = std::make_unique<TMapa>();
  Nahled->Nastav(oblast, stat, &obraz_, ikony, 0, 0, obraz_.width(), obraz_.height(), 10, 1.0,
                 &prubeh_, nullptr, nullptr);
  ZobrazNahled();
  CBCesta->setFocus();
  VystredNaHlavnimOkne(*this);
  exec();
  // The caller's list seldom outlives the call: a later change of the list box must not read it.
  Kandidati = nullptr;
  return Cesta;
}

TTrasa* TFViceCest::VyberUsek(TOblast* oblast, TStat* stat, TUzel* a, TUzel* b,
                              TUkazateleNaHrany* kandidati, const TIkonyMist* ikony) {
  if (!oblast) return nullptr;
  THrana* cesta = VyberCestu(oblast, stat, kandidati, ikony);
  return UlozUsek(*oblast, a, cesta, b);
}

void TFViceCest::ZobrazNahled() {
  if (!Kandidati || !Nahled) return;
  // An index outside the candidates, such as -1 for no selection, keeps the path chosen before.
  Cesta = Prvky(*Kandidati).value(CBCesta->currentIndex(), Cesta);
  if (!Cesta) return;
  TTrasa trasa;
  trasa.Zacni(Cesta->Uzel(1));
  trasa.PridejHranu(Cesta, Cesta->Uzel(2));
  Nahled->ZobrazTrasu(&trasa);
  Nahled->NastavPosuvniky();
  Nahled->Vykresli(&trasa, nullptr, false, 0);
  // The pixmap is a copy of the image, so it must be made anew after each drawing into obraz_.
  IMapa->setPixmap(QPixmap::fromImage(obraz_));
}

void TFViceCest::CBCestaChange() { ZobrazNahled(); }

void TFViceCest::BOKClick() { accept(); }
