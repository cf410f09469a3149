/*
 * Shows a message with an icon character and a few buttons, and returns the result tied to the
 * button pressed. ZobrazOknoZpravy builds the dialog from a TDotaz, centres it and runs it; the
 * constructor creates the controls and Rozloz then places them by hand from the height of the
 * text. The result starts as the preset and is replaced when a button is clicked.
 */
#include "app/okna/ZpravaOkno.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "komponenty/Vystredeni.h"

TFZpravaOkno* FZpravaOkno = nullptr;

TFZpravaOkno::TFZpravaOkno(TFZprava& zprava) : Zprava(zprava) {
  setObjectName(QStringLiteral("FZprava"));
}

namespace {

constexpr int Okraj = 10;
constexpr int VelikostIkony = 50;
constexpr int SirkaTextu = 200;
constexpr int MinVyskaTextu = 13;
constexpr int MaxVyskaTextu = 300;
constexpr int SirkaTlacitka = 75;
constexpr int VyskaTlacitka = 25;
constexpr int Mezera = 10;

// Red is in the lowest byte, then green, then blue: 0x0000FF gives pure red, not blue.
QColor ZTColor(quint32 barva) {
  return QColor(int(barva & 0xFF), int((barva >> 8) & 0xFF), int((barva >> 16) & 0xFF));
}

}  // namespace

TZpravaOkno::TZpravaOkno(const TDotaz& dotaz, QWidget* parent)
    : QDialog(parent), dotaz_(dotaz), vysledek_(dotaz.Predvolba) {
  setWindowTitle(dotaz_.Titulek);
  QFont pismo = font();
  pismo.setPixelSize(11);
  setFont(pismo);

  panel_ = new QLabel(dotaz_.ZnakIkony, this);
  panel_->setObjectName(QStringLiteral("Panel"));
  panel_->setGeometry(Okraj, Okraj, VelikostIkony, VelikostIkony);
  panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel_->setAlignment(Qt::AlignCenter);
  QFont pismoIkony(QStringLiteral("Times New Roman"));
  pismoIkony.setBold(true);
  pismoIkony.setPixelSize(48);
  panel_->setFont(pismoIkony);
  QPalette paleta = panel_->palette();
  paleta.setColor(QPalette::Window, ZTColor(dotaz_.BarvaIkony));
  paleta.setColor(QPalette::WindowText, ZTColor(dotaz_.BarvaZnaku));
  panel_->setPalette(paleta);
  // Without this a label does not paint its own background, and the icon colour set above would
  // not show.
  panel_->setAutoFillBackground(true);

  // Plain text: a message quoting a file name or a place must not be read as markup.
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("LText"));
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text_->setText(dotaz_.Text);

  // Buttons beyond the size of the fixed array are dropped. Unused places still get a hidden
  // button, so the array holds no empty pointers.
  pocet_ = std::min(int(dotaz_.Tlacitka.size()), int(tlacitka_.size()));
  for (int i = 0; i < int(tlacitka_.size()); ++i) {
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("B%1").arg(i + 1));
    b->setVisible(i < pocet_);
    if (i < pocet_) {
      b->setText(dotaz_.Tlacitka[i].Popis);
      connect(b, &QPushButton::clicked, this, [this, i] {
        vysledek_ = dotaz_.Tlacitka[i].Vysledek;
        accept();
      });
    }
    tlacitka_[i] = b;
  }
  tlacitka_[0]->setDefault(true);
  tlacitka_[0]->setFocus();
  Rozloz();
}

void TZpravaOkno::Rozloz() {
  // With a text 120 high the buttons start at 140 and the window is 175 high; up to 50 the icon
  // decides and the fixed 70 and 103 apply.
  const int vyska = std::clamp(text_->heightForWidth(SirkaTextu), MinVyskaTextu, MaxVyskaTextu);
  text_->setGeometry(VelikostIkony + 2 * Okraj, Okraj, SirkaTextu, vyska);

  const bool vysoky = vyska > VelikostIkony;
  const int horniTlacitek = vysoky ? vyska + 20 : 70;
  const int sirka = VelikostIkony + SirkaTextu + 30;
  setFixedSize(sirka, vysoky ? vyska + VyskaTlacitka + 30 : 103);

  // Centres the row: two buttons in a width of 280 start at (280 - 150 - 10) / 2 = 60, the second
  // at 145.
  int vlevo = (sirka - pocet_ * SirkaTlacitka - (pocet_ - 1) * Mezera) / 2;
  for (int i = 0; i < pocet_; ++i) {
    tlacitka_[i]->setGeometry(vlevo, horniTlacitek, SirkaTlacitka, VyskaTlacitka);
    vlevo += SirkaTlacitka + Mezera;
  }
}

void TZpravaOkno::keyPressEvent(QKeyEvent* udalost) {
  // Esc clicks the cancel button, so its own result counts rather than the preset.
  if (udalost->matches(QKeySequence::Cancel) && dotaz_.Zruseni >= 0 && dotaz_.Zruseni < pocet_) {
    tlacitka_[dotaz_.Zruseni]->click();
    return;
  }
  // Without a valid cancel button Esc closes the dialog here, and the preset remains the result.
  QDialog::keyPressEvent(udalost);
}

int ZobrazOknoZpravy(const TDotaz& dotaz) {
  TZpravaOkno okno(dotaz, QApplication::activeWindow());
  VystredNaHlavnimOkne(okno);
  okno.exec();
  return okno.Vysledek();
}
