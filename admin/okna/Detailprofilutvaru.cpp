/*
 * Edits a pair of numbers as decimals or, for a geographic point, also in minutes or seconds. The
 * result is read from E1 and E2 whichever notation is shown; Zapis supplies the other two panels
 * and fills them. A caller editing a point sets E1 and E2 before Proved, which prepares the views,
 * blocks in exec and returns Potvrzeno. zapis_ remembers the last notation accepted, so a failed
 * switch can go back to it.
 */
#include "admin/okna/Detailprofilutvaru.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "admin/okna/FiltrKlaves.h"
#include "admin/okna/TlacitkaDialogu.h"
#include "admin/okna/ZapisPolohy.h"
#include "komponenty/Komponenty.h"

TFProfilTvar* FProfilTvar = nullptr;

namespace {

QLineEdit* DesetinnePole(const char* jmeno) {
  auto* pole = Pojmenuj(new QLineEdit, QString::fromLatin1(jmeno));
  pole->setFixedWidth(110);
  FiltrujKlavesy(pole, TDruhPole::Desetinne);
  return pole;
}

}  // namespace

TFProfilTvar::TFProfilTvar(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FProfilTvar"));
  setWindowTitle(Texty.UpravaBoduTvaru);

  LZapis = Pojmenuj(new QLabel(QString::fromUtf16(u"Zápis")), QStringLiteral("LZapis"));
  CZapis = Pojmenuj(new QComboBox, QStringLiteral("CZapis"));
  CZapis->addItems(
      {QStringLiteral("Desetiny"), QStringLiteral("Minuty"), QString::fromUtf16(u"Vteřiny")});
  LZapis->setBuddy(CZapis);
  L1 = Pojmenuj(new QLabel, QStringLiteral("L1"));
  L2 = Pojmenuj(new QLabel, QStringLiteral("L2"));
  NastavTag(L1, TagBezPrekladu);
  NastavTag(L2, TagBezPrekladu);

  // A notation chosen before the first call (the kept window state) has numbers to show.
  E1 = DesetinnePole("E1");
  E1->setText(QStringLiteral("0.0"));
  E2 = DesetinnePole("E2");
  E2->setText(QStringLiteral("0.0"));
  PDesetiny = Pojmenuj(new QWidget, QStringLiteral("PDesetiny"));
  auto* desetiny = new QVBoxLayout(PDesetiny);
  desetiny->setContentsMargins(0, 0, 0, 0);
  desetiny->addWidget(E1);
  desetiny->addWidget(E2);
  // Takes E1 and E2, so both must exist by now, and the layout below needs the two panels it
  // creates.
  Zapis = new TZapisPolohy(E1, E2, aktualizace_, this);
  PMinuty = Zapis->PMinuty;
  PVteriny = Zapis->PVteriny;

  auto* mrizka = new QGridLayout;
  mrizka->addWidget(LZapis, 0, 0);
  mrizka->addWidget(CZapis, 0, 1, Qt::AlignLeft);
  auto* popisky = new QVBoxLayout;
  popisky->addWidget(L1);
  popisky->addWidget(L2);
  mrizka->addLayout(popisky, 1, 0);
  auto* panely = new QHBoxLayout;
  for (QWidget* panel : {PDesetiny, PMinuty, PVteriny}) panely->addWidget(panel);
  panely->addStretch();
  mrizka->addLayout(panely, 1, 1);
  const TTlacitkaDialogu tlacitka = RozlozDialog(this, mrizka);
  BOK = tlacitka.BOK;
  BStorno = tlacitka.BStorno;

  for (QLineEdit* pole : {E1, E2})
    connect(pole, &QLineEdit::textChanged, this, [this, pole] { E1Change(pole); });
  // Connected after the items are in: the first item added moves the index from -1 to 0, and
  // CZapisChange would then run before Zapis exists.
  connect(CZapis, &QComboBox::currentIndexChanged, this, [this] { CZapisChange(); });
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  connect(BStorno, &QPushButton::clicked, this, [this] { BStornoClick(); });
  UkazPanely();
  resize(430, 150);
}

bool TFProfilTvar::Proved(bool tvar, bool uprava) {
  Potvrzeno = false;
  tvar_ = tvar;
  // A notation chosen while the window was closed (the kept window state) counts from now.
  zapis_ = CZapis->currentIndex();
  LZapis->setVisible(tvar);
  CZapis->setVisible(tvar);
  UkazPanely();
  // An edited point keeps the texts already in E1 and E2. The reset of a new one has to precede
  // the filling of the views, which are made from these fields.
  if (!uprava) {
    E1->setText(QStringLiteral("0.0"));
    E2->setText(QStringLiteral("0.0"));
  }
  if (!VyplnVteriny() || !VyplnMinuty()) return false;
  // The window is not open yet, so visibility is asked relative to it; with isVisible the focus
  // would go to the last branch whatever the notation.
  if (PDesetiny->isVisibleTo(this))
    E1->setFocus();
  else if (PVteriny->isVisibleTo(this))
    Zapis->ESirka1->setFocus();
  else
    Zapis->ESirka5->setFocus();
  if (tvar) {
    setWindowTitle(uprava ? Texty.UpravaBoduTvaru : Texty.NovyBodTvaru);
    L1->setText(Texty.Sirka);
    L2->setText(Texty.Delka);
  } else {
    setWindowTitle(uprava ? Texty.UpravaBoduProfilu : Texty.NovyBodProfilu);
    L1->setText(Texty.Vzdalenost);
    L2->setText(Texty.Vyska);
  }
  exec();
  return Potvrzeno;
}

bool TFProfilTvar::VyplnVteriny() { return Zapis->VyplnVteriny(); }

bool TFProfilTvar::VyplnMinuty() { return Zapis->VyplnMinuty(); }

void TFProfilTvar::E1Change(QLineEdit* pole) {
  // Only a text that is exactly "." is completed, to "0." with the cursor after the point, so
  // typing 5 next gives "0.5". setText signals again, but the new text fails this test and the
  // recursion ends.
  if (aktualizace_ || pole->text() != u".") return;
  pole->setText(QStringLiteral("0."));
  pole->setCursorPosition(2);
}

void TFProfilTvar::CZapisChange() {
  // Without a number to show, the decimal fields stay and so does the choice that shows them.
  if (!Zapis->Vypln(CZapis->currentIndex())) {
    // Without the blocker, putting the index back would signal and run CZapisChange again from
    // inside itself.
    const QSignalBlocker ticho(CZapis);
    CZapis->setCurrentIndex(zapis_);
    return;
  }
  zapis_ = CZapis->currentIndex();
  UkazPanely();
}

// A profile point gets the decimal panel whatever zapis_ holds, so the notation chosen for shapes
// is not lost by editing a profile.
void TFProfilTvar::UkazPanely() { Zapis->UkazPanel(tvar_ ? zapis_ : ZapisDesetin, PDesetiny); }

void TFProfilTvar::BOKClick() {
  Potvrzeno = true;
  accept();
}

void TFProfilTvar::BStornoClick() { reject(); }
