// The commands the main window serves itself: the close, the about box, the help file, the
// product and partner pages, the administration mode and the marking objects.

#include <QAction>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QUrl>

#include "app/hlavni/FiltrUdalosti.h"
#include "app/hlavni/Unit1.h"
#include "app/okna/About.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "model/Slozky.h"
#include "model/oblast/Stat.h"
#include "nazvy/Konstanty.h"
#include "route/profil/Profil.h"

namespace {

// The shell's answer is not looked at: a missing help file or browser shows nothing.
void Otevri(const QUrl& adresa) { QDesktopServices::openUrl(adresa); }

constexpr int PodilMapyRezimu = 30;
constexpr int PodilProfiluRezimu = 20;
constexpr int PodilSeznamuRezimu = 50;

}  // namespace

void TForm1::PropojPrikazy() {
  connect(MZobrazovatOznaceni, &QAction::triggered, this, &TForm1::MZobrazovatOznaceniClick);
  TFiltrUdalosti::Nainstaluj(IOrvenda, [this](QEvent* u) {
    if (u->type() != QEvent::MouseButtonRelease) return false;
    IOrvendaClick();
    return true;
  });
}

void TForm1::MKonecClick() { close(); }

void TForm1::MOAplikaciClick() { FAbout->Zobraz(true, &Stat->Hlavicky); }

void TForm1::MTemataNapovedyClick() {
  const QString napoveda = SlozkaProgramu() + SouborNapovedy;
  if (QFileInfo::exists(napoveda)) Otevri(QUrl::fromLocalFile(napoveda));
}

void TForm1::MStrankyProduktuClick() { Otevri(QUrl(DomovskaStranka)); }
void TForm1::MAktualizaceClick() { Otevri(QUrl(StrankaStazeni)); }
void TForm1::MFAQClick() { Otevri(QUrl(StrankaOtazek)); }
void TForm1::MKontaktClick() { Otevri(QUrl(StrankaKontaktu)); }

void TForm1::IOrvendaClick() { Otevri(QUrl(StrankaPartnera)); }

void TForm1::MRezimAdminClick() {
  const bool rezim = MRezimAdmin->isChecked();
  if (Oblast && Mapa) {
    ZrusMereniPravitka();
    Progress->Nastav(0);
    Mapa->Zobrazeni.RezimAdmin = rezim;
    Mapa->Vykresli(Trasa, nullptr, false, PodilMapyRezimu);
    UkazMapu();
    // Crossings and unnamed places get their pictograms and labels in the administration.
    if (Trasa && Profil) {
      Profil->NastavDetail(rezim);
      VykresliProfil(Progress, PodilProfiluRezimu);
    }
    // Every place is listed in the administration, only the named ones otherwise.
    NaplnSeznamMist(PodilSeznamuRezimu);
    Progress->Nastav(0);
  }
  ZobrazPrikazyAdministrace();
  MAdministrace->menuAction()->setEnabled(rezim);
  BAdministrace->setEnabled(rezim);
}

void TForm1::MZobrazovatOznaceniClick() {
  if (!Oblast || !Mapa) return;
  ZrusMereniPravitka();
  Mapa->Zobrazeni.ZobrazovatOznaceni = MZobrazovatOznaceni->isChecked();
  Mapa->Vykresli(Trasa, nullptr, false, 100);
  UkazMapu();
  Progress->Nastav(0);
}
