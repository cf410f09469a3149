/*
 * Builds the settings dialog and runs it over a settings object held by reference. The constructor
 * creates the tabs, the buttons and the shared colour and font dialogs, then Propoj connects the
 * signals and FormCreate hides what is not offered. Proved is the entry for each run: it fills the
 * controls, waits for the user and, after OK, copies the controls back and stores the object. The
 * handlers keep dependent controls consistent, and since they follow toggles rather than clicks
 * they also run while the controls are being filled.
 */
#include "app/okna/NastaveniOkno.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

#include "app/nastaveni/Nastaveni.h"
#include "app/nastaveni/RegistrProgramu.h"
#include "komponenty/BarevnyPanel.h"
#include "komponenty/Komponenty.h"
#include "model/Zprava.h"
#include "model/kresba/BarvaQt.h"
#include "model/kresba/PismoQt.h"

TFNastOkno* FNastOkno = nullptr;

namespace {

// The itinerary columns of the paths between places, listed only with unnamed junctions.
constexpr int PrvniSloupecCesty = 8;
// Inclusive, counted from 0 like the rows of CLBItinerar, so six rows are affected.
constexpr int PosledniSloupecCesty = 13;

// A click on the sample field opens the colour dialog for the font's colour.
class TKlikNaUkazku : public QObject {
 public:
  // The owner becomes the QObject parent and deletes the filter, so the action may capture it.
  TKlikNaUkazku(QObject* vlastnik, std::function<void()> akce)
      : QObject(vlastnik), akce_(std::move(akce)) {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override {
    if (udalost->type() == QEvent::MouseButtonRelease) {
      akce_();
      return true;
    }
    return QObject::eventFilter(objekt, udalost);
  }

 private:
  std::function<void()> akce_;
};

}  // namespace

TFNastOkno::TFNastOkno(TFNast& nastaveni, QWidget* parent)
    : QDialog(parent), nastaveni_(nastaveni) {
  setObjectName(QStringLiteral("FNast"));
  setWindowTitle(QString::fromUtf16(u"Nastavení"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  auto* rozlozeni = new QVBoxLayout(this);
  // Ties the dialog to its layout's size hint, so it resizes itself when controls appear or vanish
  // and the user cannot resize it.
  rozlozeni->setSizeConstraint(QLayout::SetFixedSize);
  PC = Pojmenuj(new QTabWidget, QStringLiteral("PC"));
  TSTrasa = VytvorTrasu();
  TSProfil = VytvorProfil();
  TSMapa = VytvorMapu();
  TSItinerar = VytvorItinerar();
  TSProstredi = VytvorProstredi();
  PC->addTab(TSTrasa, QString::fromUtf16(u"Vyhledávání trasy"));
  PC->addTab(TSProfil, QString::fromUtf16(u"Výškový profil"));
  PC->addTab(TSMapa, QStringLiteral("Mapa"));
  PC->addTab(TSItinerar, QString::fromUtf16(u"Itinerář"));
  PC->addTab(TSProstredi, QString::fromUtf16(u"Prostředí"));
  rozlozeni->addWidget(PC);

  auto* tlacitka = new QHBoxLayout;
  BitBtn1 =
      Pojmenuj(new QPushButton(QString::fromUtf16(u"&Přednastavené")), QStringLiteral("BitBtn1"));
  BOK = Pojmenuj(new QPushButton(QStringLiteral("&OK")), QStringLiteral("BOK"));
  BStorno = Pojmenuj(new QPushButton(QStringLiteral("&Storno")), QStringLiteral("BStorno"));
  BOK->setDefault(true);
  tlacitka->addWidget(BitBtn1);
  tlacitka->addStretch();
  tlacitka->addWidget(BOK);
  tlacitka->addWidget(BStorno);
  rozlozeni->addLayout(tlacitka);

  CD = Pojmenuj(new QColorDialog(this), QStringLiteral("CD"));
  CD->setOptions(QColorDialog::DontUseNativeDialog);
  FD = Pojmenuj(new QFontDialog(this), QStringLiteral("FD"));
  FD->setOptions(QFontDialog::DontUseNativeDialog);

  // Propoj takes the addresses of the tabs' controls, so all the tabs must have been built by now.
  Propoj();
  FormCreate();
}

// Hidden controls stay in use: they are still filled, read back and counted by the click rules, so
// their options pass through the dialog.
void TFNastOkno::FormCreate() {
  // This edition offers none of the cycling options.
  for (QWidget* w : std::initializer_list<QWidget*>{CBPTypCesty, RBTSilnice, RBTMTB, CBTZakaz,
                                                    CBPPohostin, CBMPohostin})
    w->setVisible(false);
  CBTZimniZnaceniCest->setVisible(true);
}

void TFNastOkno::Propoj() {
  connect(BOK, &QPushButton::clicked, this, &TFNastOkno::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtn1, &QPushButton::clicked, this, &TFNastOkno::BitBtn1Click);
  for (TBarevnyPanel* panel :
       {PPBarvaPodkladu, PPBarvaMrizek, PPBarvaOs, PPBarvaNebe1, PPBarvaNebe2, PPBarvaZeme1,
        PPBarvaZeme2, PPBarvaKrivky, PPBarvaPodkladuNazvu, PMBarvaTrasy, PMBarvaMista,
        PMBarvaPodkladuNazvu, PMBarvaStopy, PMBarvaBodu})
    connect(panel, &TBarevnyPanel::Klik, this, [this, panel] { PPBarvaNebeClick(panel); });
  connect(BPFont, &QPushButton::clicked, this, &TFNastOkno::BPFontClick);
  connect(BMFont, &QPushButton::clicked, this, &TFNastOkno::BMFontClick);
  // The filter edits the dialog's working copy of the font; the settings object gets it only after
  // OK.
  EPUkazkovyText->installEventFilter(
      new TKlikNaUkazku(this, [this] { VyberBarvuPisma(pismoProfilu_, EPUkazkovyText); }));
  EMUkazkovyText->installEventFilter(
      new TKlikNaUkazku(this, [this] { VyberBarvuPisma(pismoMapy_, EMUkazkovyText); }));

  // Like the form library's click events, these also follow changes the program makes.
  connect(CBPZeme, &QCheckBox::toggled, this, &TFNastOkno::CBPZemeClick);
  connect(CBPKrivka, &QCheckBox::toggled, this, &TFNastOkno::CBPKrivkaClick);
  connect(CBPTypCesty, &QCheckBox::toggled, this, &TFNastOkno::CBPTypCestyClick);
  // Switching a pair toggles both its buttons and runs the handler twice, which makes no
  // difference because it works out the visibility afresh.
  for (QRadioButton* p :
       {RBPJednaBarvaNebe, RBPBarevnyPrechodNebe, RBPJednaBarvaZeme, RBPBarevnyPrechodZeme})
    connect(p, &QRadioButton::toggled, this, &TFNastOkno::RBPBarevnyPrechodClick);
  connect(CBINepojmenovane, &QCheckBox::toggled, this, &TFNastOkno::CBINepojmenovaneClick);

  connect(CBTZimniZnaceniCest, &QCheckBox::toggled, this, &TFNastOkno::CBTZimniZnaceniCestClick);
  for (QListWidget* seznam : {CLBTrasaTyp, CLBTrasaZnaceniSport})
    connect(seznam, &QListWidget::itemChanged, this, &TFNastOkno::ZmenaHledani);
  for (QRadioButton* p : {RBTVzdalenost, RBTNastoupani, RBTSilnice, RBTMTB})
    connect(p, &QRadioButton::toggled, this, &TFNastOkno::ZmenaHledani);
  connect(CBTZakaz, &QCheckBox::toggled, this, &TFNastOkno::ZmenaHledani);
}

// The languages have to be listed before NaplnOvladace, which selects the current one by searching
// that list. Potvrzeno is cleared first, so every way of closing other than OK counts as a
// refusal.
bool TFNastOkno::Proved() {
  nastaveni_.Potvrzeno = false;
  NaplnJazyky();
  NaplnOvladace();
  PC->setCurrentWidget(TSTrasa);
  // A reset to the defaults in an earlier run may have left it disabled.
  BStorno->setEnabled(true);
  // Filling the controls fires the change signals and may set this flag, so it is cleared
  // afterwards; from here on it records what happens while the dialog is open.
  nastaveni_.ZmenaHledani = false;
  // Centred on the window it was opened from.
  if (QWidget* okno = QApplication::activeWindow(); okno && okno != this) {
    // The size must be final before centring. For a window 1000 wide at x 100 and a dialog 400
    // wide, the centres 599 and 199 put the left edge at 400.
    adjustSize();
    move(okno->geometry().center() - rect().center());
  }
  exec();
  if (nastaveni_.Potvrzeno) {
    PrevezmiOvladace();
    TRegistrProgramu registr;
    nastaveni_.Uloz(registr);
    // A failed store is only reported: the object keeps the new values and the result is still
    // true.
    if (QString chyba; !registr.Uloz(chyba))
      FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
  }
  return nastaveni_.Potvrzeno;
}

void TFNastOkno::keyPressEvent(QKeyEvent* udalost) {
  // Once the defaults are in force there is nothing left to cancel.
  if (udalost->key() == Qt::Key_Escape && !BStorno->isEnabled()) {
    udalost->accept();
    return;
  }
  QDialog::keyPressEvent(udalost);
}

void TFNastOkno::BOKClick() {
  nastaveni_.Potvrzeno = true;
  accept();
}

// The reset changes the settings object and stores it at once, without waiting for OK, then
// refills the controls from it.
void TFNastOkno::BitBtn1Click() {
  if (FZprava.Zobraz(Texty.Prednastavene, TFZprava::IkonaDotaz, TFZprava::TlacitkaAnoNe) !=
      TFZprava::Ano)
    return;
  TRegistrProgramu registr;
  nastaveni_.Prednastav(registr);
  // No marking is never an allowed marking while the program runs.
  nastaveni_.TrasaZnaceni[0] = false;
  if (QString chyba; !registr.Uloz(chyba))
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
  NaplnOvladace();
  // keyPressEvent reads this state to ignore Escape as well; Proved enables the button again for
  // the next run.
  BStorno->setEnabled(false);
}

// Serves all fourteen colour panels wired in Propoj, not just those of the sky. The choice stays
// in the panel until PrevezmiOvladace reads it.
void TFNastOkno::PPBarvaNebeClick(TBarevnyPanel* panel) {
  CD->setCurrentColor(BarvaZTColor(panel->Barva()));
  if (CD->exec() == QDialog::Accepted) panel->NastavBarvu(TColorZBarvy(CD->currentColor()));
}

void TFNastOkno::BPFontClick() { VyberPismo(pismoProfilu_, EPUkazkovyText); }

void TFNastOkno::BMFontClick() { VyberPismo(pismoMapy_, EMUkazkovyText); }

void TFNastOkno::VyberPismo(TPismo& pismo, QLineEdit* ukazka) {
  FD->setCurrentFont(FontZPisma(pismo));
  if (FD->exec() != QDialog::Accepted) return;
  const QFont vybrane = FD->selectedFont();
  pismo.Nazev = vybrane.family();
  // A font sized in pixels reports a point size of -1; the previous size is then kept.
  if (vybrane.pointSize() > 0) pismo.Velikost = vybrane.pointSize();
  UkazPismo(pismo, ukazka);
}

void TFNastOkno::VyberBarvuPisma(TPismo& pismo, QLineEdit* ukazka) {
  CD->setCurrentColor(BarvaZTColor(pismo.Barva));
  if (CD->exec() != QDialog::Accepted) return;
  pismo.Barva = TColorZBarvy(CD->currentColor());
  UkazPismo(pismo, ukazka);
}

void TFNastOkno::UkazPismo(const TPismo& pismo, QLineEdit* ukazka) {
  ukazka->setFont(FontZPisma(pismo));
  // The sum runs from 0 to 765 and is split near the middle: dark blue (0, 70, 140) gives 210 and
  // a white field, yellow (255, 255, 0) gives 510 and a black one.
  const int soucet =
      CervenaSlozka(pismo.Barva) + ZelenaSlozka(pismo.Barva) + ModraSlozka(pismo.Barva);
  // A dark font on white, a light one on black.
  QPalette paleta = ukazka->palette();
  paleta.setColor(QPalette::Text, BarvaZTColor(pismo.Barva));
  paleta.setColor(QPalette::Base, soucet < 384 ? Qt::white : Qt::black);
  ukazka->setPalette(paleta);
}

// At least one of the ground, the path-class band and the curve stays checked, and the band
// and the curve exclude each other.
void TFNastOkno::CBPZemeClick() {
  if (!CBPZeme->isChecked() && !CBPTypCesty->isChecked() && !CBPKrivka->isChecked())
    CBPKrivka->setChecked(true);
}

// Falls back to the ground, where the other two handlers fall back to the curve: checking the
// curve again here would undo the click that cleared it.
void TFNastOkno::CBPKrivkaClick() {
  if (!CBPZeme->isChecked() && !CBPTypCesty->isChecked() && !CBPKrivka->isChecked())
    CBPZeme->setChecked(true);
  // Clearing the band runs CBPTypCestyClick inside this call; it finds the curve checked and the
  // band clear, so the chain ends there.
  if (CBPKrivka->isChecked() && CBPTypCesty->isChecked()) CBPTypCesty->setChecked(false);
}

void TFNastOkno::CBPTypCestyClick() {
  if (!CBPZeme->isChecked() && !CBPTypCesty->isChecked() && !CBPKrivka->isChecked())
    CBPKrivka->setChecked(true);
  if (CBPKrivka->isChecked() && CBPTypCesty->isChecked()) CBPKrivka->setChecked(false);
}

void TFNastOkno::RBPBarevnyPrechodClick() {
  // A hidden second colour keeps its value and is still read back on OK, so it returns when the
  // gradient is switched on again.
  PPBarvaNebe2->setVisible(RBPBarevnyPrechodNebe->isChecked());
  // The layout puts the first ground colour under the second, or in its place when alone.
  PPBarvaZeme2->setVisible(RBPBarevnyPrechodZeme->isChecked());
}

void TFNastOkno::CBTZimniZnaceniCestClick() {
  ZmenaHledani();
  CLBTrasaZnaceniSport->setEnabled(CBTZimniZnaceniCest->isChecked());
}

void TFNastOkno::CBINepojmenovaneClick() {
  const bool zapnuto = CBINepojmenovane->isChecked();
  // The second bound guards a list shorter than the range: with 10 rows only 8 and 9 are touched.
  for (int i = PrvniSloupecCesty; i <= PosledniSloupecCesty && i < CLBItinerar->count(); ++i) {
    QListWidgetItem* polozka = CLBItinerar->item(i);
    polozka->setFlags(zapnuto ? polozka->flags() | Qt::ItemIsEnabled
                              : polozka->flags() & ~Qt::ItemIsEnabled);
    // The checks are lost, not remembered: switching the option on again enables the rows but
    // leaves them unchecked.
    if (!zapnuto) polozka->setCheckState(Qt::Unchecked);
  }
}

// Only raises the flag; putting a control back to its former state does not lower it.
void TFNastOkno::ZmenaHledani() { nastaveni_.ZmenaHledani = true; }
