// The diary window's import of an old diary: its trips appended, each bound to the installed map
// of its map's name and to that map's stored route of its route's name.

#include <QAction>
#include <QProgressBar>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include "diary/okna/Denik.h"
#include "diary/okna/RadkySeznamu.h"
#include "diary/soubory/StaryDenik.h"
#include "model/HlavickaOblasti.h"
#include "model/Slozky.h"
#include "model/Zprava.h"
#include "model/oblast/Stat.h"
#include "model/trasa/HlavickyTras.h"
#include "platform/IniSoubor.h"

namespace {

// The map and route ids a trip of an old diary is bound to: the first of each by exact name.
void Sviz(TVylet& vylet, const TStaryVylet& stary, const TStat* stat) {
  if (!stat) return;
  const THlavicky& oblasti = stat->Hlavicky;
  for (qint32 i = 0; i < oblasti.Pocet(); ++i) {
    const THlavickaOblasti* oblast = oblasti.Hlavicka(i);
    if (oblast->Jmeno != stary.Oblast) continue;
    vylet.IdOblasti = oblast->Id;
    THlavickyTras trasy;
    TChybaCteni chyba;
    trasy.NactiZeSouboru(SlozkaTras() + oblast->Soubor + QStringLiteral(".lzk"), chyba);
    for (qint32 j = 0; j < trasy.Pocet(); ++j)
      if (trasy.Dej(j)->Jmeno == stary.Trasa) {
        vylet.IdTrasy = trasy.Dej(j)->Id;
        break;
      }
    return;
  }
}

}  // namespace

void TFDenik::MImportClick() {
  Timer->stop();
  const QString soubor = DialogSouboru(false);
  if (soubor.isEmpty()) return;
  const TIniSoubor ini(soubor);
  if (!ini.Precteno()) {
    FZprava.Zobraz(ini.Chyba(), TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    return;
  }
  const TStaryDenik stary = NactiStaryDenik(ini);
  bool pridano = false;
  for (const TStaryVylet& s : stary.Vylety) {
    auto vylet = std::make_unique<TVylet>();
    vylet->Datum = s.Datum;
    vylet->PrumernaRychlost = s.PrumernaRychlost;
    vylet->Delka = s.Delka;
    vylet->Text = s.Popis;
    vylet->Jmeno = s.Oblast + QStringLiteral(": ") + s.Trasa;
    Sviz(*vylet, s, stat_);
    TRadekSeznamu<TVylet> data;
    vylet->VyplnPolozku(data);
    denik_->Pridej(vylet.release());
    {
      const QSignalBlocker ticho(LVVylety);
      VyplnRadek(new QTreeWidgetItem(LVVylety), data, ILPocasiVetry);
    }
    pridano = true;
    Progress->setValue(int(qint64(s.Oddil) * 100 / stary.Pocet));
  }
  // Trips added before a broken section are changes like any other.
  if (!NazevDeniku.isEmpty() && (pridano || stary.Chyba.isEmpty())) MUlozit->setEnabled(true);
  Serad();
  PovolExport();
  Progress->setValue(0);
  if (!stary.Chyba.isEmpty())
    FZprava.Zobraz(stary.Chyba, TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
}
