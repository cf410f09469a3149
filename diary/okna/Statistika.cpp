/*
 * Builds the statistics dialog and redraws its chart whenever a control that matters changes. The
 * constructor lays out the controls, connects them and sets today's date; Zobraz then stores the
 * diary and runs the dialog, and showEvent makes the first calculation. The handlers lead to
 * Prepocitej, some only in the mode their control belongs to. Prepocitej reads the controls
 * through Filtr, has SectiObdobi sum the diary into periods, and paints two images: the fixed
 * value axes and the scrolled bars.
 */
#include "diary/okna/Statistika.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "diary/okna/SkupinaPolozek.h"
#include "diary/okna/Soucasti.h"
#include "diary/soubory/SeznamPolozek.h"
#include "komponenty/BarevnyPanel.h"
#include "komponenty/PlochaObrazu.h"
#include "model/Datum.h"

TFStatistika* FStatistika = nullptr;

namespace {

// The position in this array is the combo index that Filtr passes on as Graf to SectiObdobi and
// GrafJePrumer, so the order must agree with theirs.
const char16_t* const Grafy[] = {
    u"Průměrná rychlost [km/h]", u"Čas jízdy [h]", u"Nastoupaná výška [m]",
    u"Sjetá výška [m]",          u"Energie [kJ]",  u"Kadence šlapání [*/min]",
    u"Průměrný tep [*/min]",
};

QSpinBox* Rok(const char* jmeno) {
  auto* rok = Jmeno(new QSpinBox, jmeno);
  rok->setRange(1900, 2100);
  rok->setFixedWidth(70);
  return rok;
}

TBarevnyPanel* Legenda(const char* jmeno, TColor barva) {
  auto* panel = new TBarevnyPanel(QString::fromLatin1(jmeno));
  panel->setFixedSize(25, 17);
  panel->NastavBarvu(barva);
  return panel;
}

}  // namespace

TFStatistika::TFStatistika(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FStatistika"));
  setWindowTitle(T(u"Statistika deníku"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  auto* panel = Jmeno(new QWidget, "Panel1");
  panel->setFixedHeight(123);
  VytvorOvladani(panel);

  IOsa = new TPlochaObrazu(QStringLiteral("IOsa"));
  IOsa->setFixedSize(65, 290);
  IOsa->Bitmapa() = QImage(65, 290, QImage::Format_RGB32);
  IGraf = new TPlochaObrazu(QStringLiteral("IGraf"));
  // The 281 rows plus the margin of 9 above the scroll area make 290, the height of the axis
  // image, so both images end on the same row. The width of 1 is only a start; PripravGraf sets
  // the real one.
  IGraf->setFixedSize(1, 281);
  IGraf->Bitmapa() = QImage(1, 281, QImage::Format_RGB32);
  const QColor plocha = palette().color(QPalette::Button);
  for (TPlochaObrazu* obraz : {IOsa, IGraf}) obraz->Bitmapa().fill(plocha);
  SB = Jmeno(new QScrollArea, "SB");
  // A frame would push the bars down by its own width and off the rows of the axis.
  SB->setFrameShape(QFrame::NoFrame);
  SB->setWidget(IGraf);
  SB->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* graf = new QHBoxLayout;
  graf->setContentsMargins(8, 0, 8, 8);
  graf->setSpacing(0);
  graf->addWidget(IOsa, 0, Qt::AlignTop);
  auto* posun = new QVBoxLayout;
  // The bars' zero line lies on the axis' zero row.
  posun->setContentsMargins(0, 9, 0, 0);
  posun->addWidget(SB);
  graf->addLayout(posun, 1);
  auto* okno = new QVBoxLayout(this);
  okno->setContentsMargins(0, 0, 0, 0);
  okno->setSpacing(0);
  okno->addWidget(panel);
  okno->addLayout(graf, 1);

  setMinimumWidth(455);
  setFixedHeight(470);
  resize(780, 470);
  // The signals are connected before FormCreate sets the starting values, which is why FormCreate
  // blocks the controls it fills.
  Propoj();
  FormCreate();
}

void TFStatistika::VytvorOvladani(QWidget* panel) {
  RBCelkova = Jmeno(new QRadioButton(T(u"Celková statistika")), "RBCelkova");
  RBCelkova->setChecked(true);
  CBKDatu = Jmeno(new QCheckBox(T(u"v každém roce pouze k datu")), "CBKDatu");
  DTDatum = Jmeno(new QDateEdit, "DTDatum");
  DTDatum->setDisplayFormat(QStringLiteral("d.M."));
  DTDatum->setFixedWidth(70);
  RBRocni = Jmeno(new QRadioButton(T(u"Statistika za rok")), "RBRocni");
  CSRok1 = Rok("CSRok1");
  RBMesicni = Jmeno(new QRadioButton(T(u"Statistika za měsíc ")), "RBMesicni");
  CMesic = Jmeno(new QComboBox, "CMesic");
  Label1 = Jmeno(new QLabel(T(u"v roce")), "Label1");
  CSRok2 = Rok("CSRok2");
  Label2 = Jmeno(new QLabel(T(u"Červený graf je")), "Label2");
  CGraf = Jmeno(new QComboBox, "CGraf");
  CGraf->setMinimumContentsLength(22);
  for (const char16_t* g : Grafy) CGraf->addItem(T(g));
  Label3 = Jmeno(new QLabel(T(u"Pouze pro kolo")), "Label3");
  CKolo = Jmeno(new QComboBox, "CKolo");
  NastavUpravitelnyBox(CKolo);
  LBarva1 = Jmeno(new QLabel(T(u"Vzdálenost [km]")), "LBarva1");
  PBarva1 = Legenda("PBarva1", BarvaRGB(0, 0, 128));
  // CGraf got its entries before its signal was connected, so CGrafChange has not run and the
  // first caption is copied by hand.
  LBarva2 = Jmeno(new QLabel(CGraf->itemText(0)), "LBarva2");
  PBarva2 = Legenda("PBarva2", BarvaRGB(255, 0, 0));
  for (QLabel* l : {LBarva1, LBarva2}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  BZavrit = Jmeno(new QPushButton(T(u"&Zavřít")), "BZavrit");

  // The layout makes the controls children of the panel; the three radio buttons exclude one
  // another because they share that parent.
  auto* mrizka = new QGridLayout(panel);
  mrizka->setContentsMargins(8, 6, 8, 6);
  mrizka->setVerticalSpacing(2);
  mrizka->setHorizontalSpacing(8);
  mrizka->addWidget(RBCelkova, 0, 0, 1, 2);
  mrizka->addWidget(CBKDatu, 1, 0);
  mrizka->addWidget(DTDatum, 1, 1);
  mrizka->addWidget(RBRocni, 2, 0);
  mrizka->addWidget(CSRok1, 2, 1);
  mrizka->addWidget(RBMesicni, 3, 0);
  auto* mesic = new QHBoxLayout;
  mesic->addWidget(CMesic);
  mesic->addWidget(Label1);
  mesic->addWidget(CSRok2);
  mrizka->addLayout(mesic, 3, 1);
  mrizka->addWidget(Label2, 0, 2);
  mrizka->addWidget(CGraf, 1, 2);
  mrizka->addWidget(Label3, 2, 2);
  mrizka->addWidget(CKolo, 3, 2);
  for (auto [radek, popis, barva] :
       {std::tuple{0, LBarva1, PBarva1}, std::tuple{1, LBarva2, PBarva2}}) {
    mrizka->addWidget(popis, radek, 3);
    mrizka->addWidget(barva, radek, 4);
  }
  mrizka->addWidget(BZavrit, 3, 3, 1, 2, Qt::AlignRight);
  mrizka->setColumnStretch(3, 1);
}

void TFStatistika::Propoj() {
  // The clicked signal comes once for a user's choice, whereas toggled would also come from the
  // button being switched off and cause a second calculation.
  for (QRadioButton* volba : {RBCelkova, RBRocni, RBMesicni})
    connect(volba, &QRadioButton::clicked, this, &TFStatistika::FormShow);
  connect(CBKDatu, &QCheckBox::clicked, this, &TFStatistika::FormShow);
  connect(CKolo, &QComboBox::editTextChanged, this, &TFStatistika::FormShow);
  connect(CSRok1, &QSpinBox::valueChanged, this, &TFStatistika::CSRok1Change);
  // Year and month of the monthly mode share one handler, since either one changes the same
  // period.
  connect(CSRok2, &QSpinBox::valueChanged, this, &TFStatistika::CSMesicChange);
  connect(CMesic, &QComboBox::currentIndexChanged, this, &TFStatistika::CSMesicChange);
  connect(DTDatum, &QDateEdit::dateChanged, this, &TFStatistika::DTDatumChange);
  connect(CGraf, &QComboBox::currentIndexChanged, this, &TFStatistika::CGrafChange);
  connect(BZavrit, &QPushButton::clicked, this, &TFStatistika::BZavritClick);
}

int TFStatistika::Zobraz(const TDenik* denik) {
  AktualniDenik = denik;
  // The bike list is read again for each run, and the text chosen last time stays. The box's
  // signals are blocked meanwhile, so the calculation waits for showEvent.
  NactiDoBoxu(CKolo, SouborKol);
  return exec();
}

void TFStatistika::FormCreate() {
  // Clearing and filling the box move its current index, which would otherwise call CSMesicChange
  // with a half-filled list.
  const QSignalBlocker ticho(CMesic);
  CMesic->clear();
  for (int m = 1; m <= 12; ++m) CMesic->addItem(NazevMesice(m));
  const QDate dnes = QDate::currentDate();
  const QSignalBlocker tichoDatum(DTDatum);
  const QSignalBlocker tichoRok1(CSRok1);
  const QSignalBlocker tichoRok2(CSRok2);
  DTDatum->setDate(dnes);
  CSRok1->setValue(dnes.year());
  CSRok2->setValue(dnes.year());
  // Months count from 1 and entries from 0: March is month 3 and entry 2, and Filtr adds the 1
  // back.
  CMesic->setCurrentIndex(dnes.month() - 1);
}

void TFStatistika::showEvent(QShowEvent* udalost) {
  QDialog::showEvent(udalost);
  // Calculating on each showing picks up the diary that Zobraz has just set.
  FormShow();
}

void TFStatistika::FormShow() { Prepocitej(); }

void TFStatistika::CSRok1Change() {
  // The two year boxes belong to different modes; a change in the one not in use leaves the chart
  // as it is.
  if (RBRocni->isChecked()) Prepocitej();
}

void TFStatistika::CSMesicChange() {
  if (RBMesicni->isChecked()) Prepocitej();
}

void TFStatistika::DTDatumChange() {
  // The day and month limit goes with the overall statistics, so a new date redraws only when that
  // mode and its check box are both on.
  if (CBKDatu->isChecked() && RBCelkova->isChecked()) Prepocitej();
}

void TFStatistika::CGrafChange() {
  // The legend beside the red sample names the quantity drawn, so it changes together with the
  // chart.
  LBarva2->setText(CGraf->currentText());
  Prepocitej();
}

void TFStatistika::BZavritClick() { close(); }

TFiltrStatistiky TFStatistika::Filtr() const {
  TFiltrStatistiky f;
  f.Rezim = RBCelkova->isChecked() ? TFiltrStatistiky::Celkova
            : RBRocni->isChecked() ? TFiltrStatistiky::Rocni
                                   : TFiltrStatistiky::Mesicni;
  f.KDatu = CBKDatu->isChecked();
  f.MesicDatumu = DTDatum->date().month();
  f.DenDatumu = DTDatum->date().day();
  // Outside the yearly mode the year comes from CSRok2, in the overall mode too.
  f.Rok = f.Rezim == TFiltrStatistiky::Rocni ? CSRok1->value() : CSRok2->value();
  f.Mesic = CMesic->currentIndex() + 1;
  // With nothing selected the index is -1, which becomes 0, the first quantity; the month above
  // becomes 0 in the same case.
  f.Graf = std::max(0, CGraf->currentIndex());
  f.Kolo = CKolo->currentText();
  return f;
}

void TFStatistika::Prepocitej() {
  const TFiltrStatistiky filtr = Filtr();
  Prumer = GrafJePrumer(filtr.Graf);
  // Without a diary this stays false; otherwise SectiObdobi reports through it whether there is
  // anything to draw.
  bool prosel = false;
  TObdobi obdobi;
  if (AktualniDenik) obdobi = SectiObdobi(*AktualniDenik, filtr, prosel);
  const QColor plocha = palette().color(QPalette::Button);
  // Both axes are painted on this one image, so the old ones are wiped before either is drawn, and
  // also when no chart follows.
  IOsa->Bitmapa().fill(plocha);
  IOsa->update();
  if (!prosel) {
    IGraf->Bitmapa().fill(plocha);
    IGraf->update();
    return;
  }
  // The keys of the periods: years over the same range as the year boxes, months 1 to 12, or days
  // 1 to 31 whatever the month's length.
  const auto [od, po] = filtr.Rezim == TFiltrStatistiky::Celkova ? std::pair{1900, 2100}
                        : filtr.Rezim == TFiltrStatistiky::Rocni ? std::pair{1, 12}
                                                                 : std::pair{1, 31};
  // This must precede the drawing: it sizes the bar image and sets MaxDelka and MaxHodnota, which
  // scale the two axes below.
  PripravGraf(obdobi, od, po);
  KresliOsu(60, QColor(0, 0, 128), float(MaxDelka), true);
  KresliOsu(30, Qt::red, float(MaxHodnota), false);
  KresliSloupce(obdobi, od, po);
}
