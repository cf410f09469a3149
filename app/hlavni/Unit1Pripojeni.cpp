// Joining neighbouring areas into the open one, and the two run-time submenus: "Připojit mapu"
// with the neighbours that can be joined and "Stránka mapy" with the web page of each open area.

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QToolButton>
#include <QUrl>

#include <memory>

#include "app/hlavni/Unit1.h"
#include "komponenty/Komponenty.h"
#include "komponenty/Progress.h"
#include "nazvy/Konstanty.h"

#include "komponenty/WebovaStranka.h"
#include "mapview/Mapa.h"
#include "mapview/okna/Pravitko.h"
#include "model/Zprava.h"
#include "model/oblast/Hlavicky.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"

namespace {

constexpr int PodilCteni = 20;
constexpr int PodilSeznamu = 5;

}  // namespace

void TForm1::PripojOblast(const QString& nazev) {
  if (!Oblast) return;
  ZrusMereniPravitka();
  if (!DotazUlozitOblast() || !DotazUlozitTrasu()) return;
  ZavriTrasu(true);
  if (FPravitko && FPravitko->isVisible()) FPravitko->close();

  // The open area changes only when the neighbour could be read and joined whole.
  auto soused = std::make_unique<TOblast>();
  soused->NastavSoubor(nazev);
  const TNacteniOblasti nacteni = soused->Nacti(false, true, {}, Progress, PodilCteni);
  QString chyba = nacteni.Zprava;
  if (!nacteni.Precteno || !Oblast->Pripoj(*soused, IdSpojenychOblasti, Trasa, Progress, &chyba)) {
    Progress->Nastav(0);
    FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return;
  }
  // Joined areas are never saved; until the join went ahead the open area keeps its edits, and
  // its mark, to be saved.
  NastavZmenuOblasti(false);

  SpojeneOblasti = true;
  setWindowTitle(TitulekOkna());
  MRezimAdmin->setChecked(false);
  MRezimAdmin->setEnabled(false);
  ZobrazPrikazyAdministrace();
  MAdministrace->menuAction()->setEnabled(false);
  BAdministrace->setEnabled(false);
  for (QAction* a : {MOtevritReg, MUlozitReg}) a->setEnabled(false);
  BOtevritReg->setEnabled(false);
  TrasaOblasti = false;

  PridejStrankuOblasti(*soused);
  NaplnPripojitOblast();
  Mapa->Zobrazeni.RezimAdmin = false;
  NakresliCelouOblast();
  NaplnSeznamMist(PodilSeznamu);
  Progress->Nastav(0);
}

void TForm1::NaplnPripojitOblast() {
  // Deleted later: the item clicked may be among them.
  for (QAction* a : MPripojitOblast->actions()) {
    MPripojitOblast->removeAction(a);
    a->deleteLater();
  }
  if (Oblast) {
    QSet<qint32> nabidnute;
    for (const auto& spoj : Oblast->Spoje) {
      if (nabidnute.contains(spoj->Soused)) continue;
      nabidnute.insert(spoj->Soused);
      const THlavickaOblasti* hlavicka = Stat->Hlavicky.NajdiHlavicku(spoj->Soused);
      if (!hlavicka) continue;
      QAction* polozka = MPripojitOblast->addAction(hlavicka->Jmeno);
      NastavTag(polozka, hlavicka->Id);
      connect(polozka, &QAction::triggered, this, [this, polozka] { MPripojOblastClick(polozka); });
    }
  }
  MPripojitOblast->menuAction()->setVisible(!MPripojitOblast->actions().isEmpty());
}

void TForm1::MPripojOblastClick(const QAction* polozka) {
  PripojOblast(QString::number(Tag(polozka)));
  MenuOtevreno = false;
}

void TForm1::PridejStrankuOblasti(const THlavickaOblasti& hlavicka) {
  if (hlavicka.Id <= 0) return;
  QAction* polozka = MStrankaOblasti->addAction(hlavicka.Jmeno);
  NastavTag(polozka, hlavicka.Id);
  connect(polozka, &QAction::triggered, this, [this, polozka] { MStrankaOblastiClick(polozka); });
  MStrankaOblasti->menuAction()->setEnabled(true);
}

void TForm1::MStrankaOblastiClick(const QAction* polozka) {
  // Only a web page is handed to the system, whatever the id makes of the address.
  const QUrl adresa(StrankaOblasti(Tag(polozka)), QUrl::StrictMode);
  OtevriWebovouStranku(adresa);
}
