/*
 * Lets the user choose what a GPX export contains and keeps the choice in two public fields.
 * Proved copies the fields into the controls, runs the dialog modally and copies the controls back
 * only if Potvrzeno was set. BOKClick alone sets it, so Storno and the window's close button both
 * leave the kept choice as it was.
 */
#include "export/okna/Exportgpx.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "komponenty/OknaProgramu.h"

// The constructor does not set this pointer; whoever creates the dialog has to.
TFExportGPX* FExportGPX = nullptr;

namespace {

// Creates a control without a parent. It gets its owner when the constructor puts it into the
// dialog's layout.
template <class T>
T* Prvek(const char* jmeno, const char16_t* titulek) {
  auto* prvek = new T(QString::fromUtf16(titulek));
  prvek->setObjectName(QString::fromLatin1(jmeno));
  return prvek;
}

constexpr int Odsazeni = 12;

}  // namespace

TFExportGPX::TFExportGPX(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FExportGPX"));
  setWindowTitle(QStringLiteral("Export do GPX"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  LExportovat = Prvek<QLabel>("LExportovat", u"Exportovat trasu do GPX jako");
  CBBody = Prvek<QCheckBox>("CBBody", u"Body (WayPoints)");
  CBStopa = Prvek<QCheckBox>("CBStopa", u"Stopu (Track)");
  CBTrasa = Prvek<QCheckBox>("CBTrasa", u"Trasu (Route)");
  RBVse = Prvek<QRadioButton>("RBVse", u"Všechny body tvaru");
  RBKrizovatky = Prvek<QRadioButton>("RBKrizovatky", u"Všechny křižovatky");
  RBPojmenovanaMista = Prvek<QRadioButton>("RBPojmenovanaMista", u"Pouze pojmenovaná místa");
  BOK = Prvek<QPushButton>("BOK", u"&OK");
  // Enter confirms the dialog. Storno has its auto-default turned off below so that it does not
  // take this role when it gains focus.
  BOK->setDefault(true);
  BStorno = Prvek<QPushButton>("BStorno", u"&Storno");
  BStorno->setAutoDefault(false);
  // The clicked signal comes only from the user, not from setChecked, so Proved has to call
  // CBTrasaClick itself.
  connect(CBTrasa, &QCheckBox::clicked, this, &TFExportGPX::CBTrasaClick);
  connect(BOK, &QPushButton::clicked, this, &TFExportGPX::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFExportGPX::BStornoClick);

  auto* sloupec = new QVBoxLayout(this);
  sloupec->setContentsMargins(8, 8, 6, 8);
  sloupec->setSpacing(2);
  sloupec->addWidget(LExportovat);
  sloupec->addSpacing(4);
  for (QCheckBox* volba : {CBBody, CBStopa, CBTrasa}) sloupec->addWidget(volba);
  // Once in the layout, the three buttons share the dialog as parent, which makes them exclude one
  // another without a button group.
  for (QRadioButton* bod : {RBVse, RBKrizovatky, RBPojmenovanaMista}) {
    auto* radek = new QHBoxLayout;
    radek->addSpacing(Odsazeni);
    radek->addWidget(bod);
    sloupec->addLayout(radek);
  }
  sloupec->addStretch();
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(BOK);
  tlacitka->addWidget(BStorno);
  sloupec->addLayout(tlacitka);
  // The tab order is set after the layout is filled, since both widgets of a pair must already be
  // in the same window.
  setTabOrder(CBBody, CBStopa);
  setTabOrder(CBStopa, CBTrasa);
  setTabOrder(CBTrasa, RBVse);
  setTabOrder(RBVse, RBKrizovatky);
  setTabOrder(RBKrizovatky, RBPojmenovanaMista);
  setTabOrder(RBPojmenovanaMista, BOK);
  setTabOrder(BOK, BStorno);
  setFixedSize(211, 187);
}

bool TFExportGPX::Proved() {
  Potvrzeno = false;
  // The array order is points, route, track, which differs from the order on screen. The default
  // {0, 1, 0} ticks only CBTrasa.
  CBBody->setChecked(KamExportovat[0]);
  CBTrasa->setChecked(KamExportovat[1]);
  CBStopa->setChecked(KamExportovat[2]);
  (CoExportovat == GpxVsechnyBody  ? RBVse
   : CoExportovat == GpxKrizovatky ? RBKrizovatky
                                   : RBPojmenovanaMista)
      ->setChecked(true);
  CBTrasaClick();
  // Centres the dialog over the main window. Its size of 211 by 187 has its centre at 105, 93, so
  // a main window centred at 800, 500 puts it at 695, 407.
  if (const QWidget* hlavni = HlavniOkno(); hlavni && hlavni != this)
    move(hlavni->frameGeometry().center() - rect().center());
  CBBody->setFocus();
  exec();
  if (Potvrzeno) {
    // A disabled radio button still reports its state, so the point choice survives even when the
    // route is switched off.
    CoExportovat = RBVse->isChecked()          ? GpxVsechnyBody
                   : RBKrizovatky->isChecked() ? GpxKrizovatky
                                               : GpxPojmenovanaMista;
    KamExportovat = {quint8(CBBody->isChecked()), quint8(CBTrasa->isChecked()),
                     quint8(CBStopa->isChecked())};
  }
  return Potvrzeno;
}

void TFExportGPX::CBTrasaClick() {
  for (QRadioButton* bod : {RBVse, RBKrizovatky, RBPojmenovanaMista})
    bod->setEnabled(CBTrasa->isChecked());
}

void TFExportGPX::BOKClick() {
  // Must be set before accept, as Proved reads it right after exec returns.
  Potvrzeno = true;
  accept();
}

void TFExportGPX::BStornoClick() { reject(); }
