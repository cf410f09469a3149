// The maker's catalogue generators: map images, place lists and the include file of the open
// area or of all areas, the overview maps with the frames of all areas, and the tourist stamps'
// points of sale imported into every area.

#include <QAction>

#include "admin/ProdejniMista.h"
#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/nastaveni/RegistrProgramu.h"
#include "app/nastaveni/ZobrazeniZNastaveni.h"
#include "export/katalog/InfoOblasti.h"
#include "export/katalog/MapyOblasti.h"
#include "export/katalog/NastaveniKatalogu.h"
#include "export/katalog/PrehledKatalogu.h"
#include "export/katalog/SeznamyMist.h"
#include "export/okna/Exportobr.h"
#include "komponenty/Otevrioblast.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/Progress.h"
#include "model/Slozky.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"

namespace {

TNastaveniKatalogu NastaveniKatalogu() {
  return TNastaveniKatalogu::Nacti(TRegistrProgramu(), SlozkaProgramu());
}

void Vysledek(bool zapsano, const QString& chyba) {
  if (!zapsano) FZprava.Zobraz(chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}

}  // namespace

void TForm1::PropojKatalog() {
  connect(Vygenerujmapy1, &QAction::triggered, this, &TForm1::Vygenerujmapy1Click);
  connect(Vygenerujinfoooblastech1, &QAction::triggered, this,
          &TForm1::Vygenerujinfoooblastech1Click);
  connect(Vygenerujcelkovoumapu1, &QAction::triggered, this, &TForm1::Vygenerujcelkovoumapu1Click);
  connect(Vygenerujseznammst1, &QAction::triggered, this, &TForm1::Vygenerujseznammst1Click);
  connect(VygenerujCSV1, &QAction::triggered, this, &TForm1::VygenerujCSV1Click);
  connect(Vygenerujvechnytrasy1, &QAction::triggered, this, &TForm1::Vygenerujvechnytrasy1Click);
  connect(NatidovechoblastTZ1, &QAction::triggered, this, &TForm1::NatidovechoblastTZ1Click);
}

void TForm1::Vygenerujmapy1Click() {
  if (!Oblast || !FExportObr || !FNast) return;
  const TNastaveniKatalogu n = NastaveniKatalogu();
  const QString jpg = QStringLiteral(".jpg");
  QString chyba;
  TPlochaObrazu* obrazek = FExportObr->Image;
  const bool zapsano = VygenerujMapyOblasti(
      *Oblast, Stat, &ILItinerar, ZobrazeniMapyExportu(*FNast, &PismoMapy), obrazek->Bitmapa(),
      Progress, CestaOblasti(n.CestaMapyDetailu, *Oblast, jpg),
      CestaOblasti(n.CestaMapyOblasti, *Oblast, jpg), chyba);
  // The export dialog's picture stays at the last size drawn.
  obrazek->resize(obrazek->Bitmapa().size());
  Vysledek(zapsano, chyba);
}

void TForm1::VygenerujCSV1Click() {
  if (!Oblast) return;
  QString chyba;
  Vysledek(PridejMistaDoTabulky(*Oblast, NastaveniKatalogu().SouborMist, chyba), chyba);
}

void TForm1::Vygenerujinfoooblastech1Click() {
  QString chyba;
  Vysledek(ZapisInfoOblasti(SeznamyVolby(Stat->Hlavicky), SlozkaOblasti(),
                            NastaveniKatalogu().SouborInfoOblasti, chyba),
           chyba);
}

void TForm1::Vygenerujseznammst1Click() {
  if (!Oblast) return;
  QStringList vynechana;
  QString chyba;
  const bool zapsano = ZapisSeznamMist(
      *Oblast, CestaOblasti(NastaveniKatalogu().CestaSeznamuMist, *Oblast, QStringLiteral(".txt")),
      vynechana, chyba);
  for (const QString& jmeno : vynechana)
    FZprava.Zobraz(jmeno, TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
  Vysledek(zapsano, chyba);
}

void TForm1::Vygenerujcelkovoumapu1Click() {
  if (!FOblast) return;
  const TNastaveniKatalogu n = NastaveniKatalogu();
  NakresliRamecky(FOblast->IMapaCR, Stat->Hlavicky, ZemeCesko, HraniceCeska);
  NakresliRamecky(FOblast->IMapaSR, Stat->Hlavicky, ZemeSlovensko, HraniceSlovenska);
  QString chyba;
  Vysledek(UlozPrehled(FOblast->IMapaCR, n.SouborMapyCR, chyba) &&
               UlozPrehled(FOblast->IMapaSR, n.SouborMapySR, chyba),
           chyba);
}

void TForm1::NatidovechoblastTZ1Click() {
  if (!DotazUlozitOblast() || !DotazUlozitTrasu()) return;
  const QString znamky = NastaveniKatalogu().SouborZnamek;
  const QString otevrena = Oblast ? Oblast->Soubor : QString();
  // Opening an area may renew the catalogue's headers; the names are taken first.
  QStringList oblasti;
  for (qint32 i = 0; i < Stat->Hlavicky.Pocet(); ++i) oblasti << Stat->Hlavicky.Hlavicka(i)->Soubor;
  if (Oblast) ZavriOblast();
  for (const QString& nazev : oblasti) {
    // An area read only in part is not saved over its file.
    QString vynechano;
    const bool precteno = OtevriOblast(nazev, &vynechano);
    if (!precteno || !vynechano.isEmpty()) {
      ZavriOblast();
      // Opening reported a failure itself, not what it passed over.
      if (precteno) Vysledek(false, vynechano);
      continue;
    }
    const TVysledekProdejnichMist vysledek = ImportujProdejniMista(*Oblast, znamky, Progress);
    Progress->Nastav(0);
    if (!vysledek.Precteno) {
      // The same table would fail in every area.
      ZavriOblast();
      Vysledek(false, vysledek.Chyba);
      break;
    }
    QString chyba;
    Vysledek(Oblast->Uloz(&chyba), chyba);
    ZavriOblast();
  }
  if (!otevrena.isEmpty()) OtevriOblasti(otevrena);
}
