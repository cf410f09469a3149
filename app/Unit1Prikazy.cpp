// The commands the main window serves itself: the close, the about box, the help file, the
// product pages and the administration mode.

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QToolButton>
#include <QUrl>

#include "app/About.h"
#include "app/Konstanty.h"
#include "app/Unit1.h"
#include "model/Slozky.h"
#include "model/Stat.h"

namespace {

// The shell's answer is not looked at: a missing help file or browser shows nothing.
void Otevri(const QUrl& adresa) { QDesktopServices::openUrl(adresa); }

}  // namespace

void TForm1::MKonecClick() { close(); }

void TForm1::MOAplikaciClick() { FAbout->Zobraz(true, &Stat->Hlavicky); }

void TForm1::MTemataNapovedyClick() {
  Otevri(QUrl::fromLocalFile(SlozkaProgramu() + SouborNapovedy));
}

void TForm1::MStrankyProduktuClick() { Otevri(QUrl(DomovskaStranka)); }
void TForm1::MAktualizaceClick() { Otevri(QUrl(StrankaStazeni)); }
void TForm1::MFAQClick() { Otevri(QUrl(StrankaOtazek)); }
void TForm1::MKontaktClick() { Otevri(QUrl(StrankaKontaktu)); }

void TForm1::MRezimAdminClick() {
  ZobrazPrikazyAdministrace();
  MAdministrace->menuAction()->setEnabled(MRezimAdmin->isChecked());
  BAdministrace->setEnabled(MRezimAdmin->isChecked());
}
