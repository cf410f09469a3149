// The GPS window's load of GPX files into the catalogue's records and the window's lists.

#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "export/okna/Gps.h"
#include "export/soubory/OblastiMimo.h"
#include "export/soubory/ZaznamyGpx.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"

bool TFGps::NactiGpx() {
  if (!mapa_ || !oblast_ || !stat_) return false;
  const QStringList soubory = VyberSoubory ? VyberSoubory() : Dialog();
  if (soubory.isEmpty()) return false;
  qint32 stop = 0;
  qint32 tras = 0;
  qint32 bodu = 0;
  TOblastiMimo mimo(*oblast_, stat_->Hlavicky);
  // Files not read, and files that ended early with what they closed before added, in the
  // dialog's order.
  QStringList zpravy;
  qsizetype nenactenych = 0;
  for (const QString& soubor : soubory) {
    TZaznamyGpx zaznamy;
    QString chyba;
    const bool nacteno = NactiZaznamyGpx(soubor, zaznamy, chyba);
    if (!chyba.isEmpty()) zpravy += chyba;
    if (!nacteno) {
      ++nenactenych;
      continue;
    }
    // Waypoints stand before routes and tracks in a GPX file, so the areas are named in the
    // order the file meets them.
    for (TBodGpxZeSouboru& b : zaznamy.Body) {
      TWpt* bod = b.Bod.release();
      stat_->Waypointy.push_back(bod);
      mimo.Pridej(bod->lon, bod->lat);
      PridejRadek(LVWpts, b.Radek, bod);
      ++bodu;
    }
    for (TStopaGpxZeSouboru& s : zaznamy.Stopy) {
      TTrack* stopa = s.Stopa.release();
      stat_->Stopy.push_back(stopa);
      for (const TPlt* bod : *stopa) mimo.Pridej(bod->lon, bod->lat);
      PridejRadek(s.Trasa ? LVRoutes : LVTracks, s.Radek, stopa);
      ++(s.Trasa ? tras : stop);
    }
  }
  const bool precteno = nenactenych < soubory.size();
  if (precteno) {
    BNovy->setEnabled(true);
    Prekresli();
    PrepniStranku(stop, tras, bodu);
    if (!mimo.Nazvy().isEmpty())
      FZprava.Zobraz(ZpravaBodyMimo(mimo.Nazvy()), TFZprava::IkonaInfo, TFZprava::TlacitkaOK);
  }
  if (!zpravy.isEmpty())
    FZprava.Zobraz(zpravy.join(QStringLiteral("\n\n")),
                   nenactenych > 0 ? TFZprava::IkonaChyba : TFZprava::IkonaVarovani,
                   TFZprava::TlacitkaOK);
  return precteno;
}

void TFGps::PrepniStranku(qint32 stop, qint32 tras, qint32 bodu) {
  QWidget* stranka = PCGpx->currentWidget();
  QWidget* nova = nullptr;
  if (stranka == TSTracks && stop == 0)
    nova = tras > 0 ? TSRoutes : bodu > 0 ? TSWpts : nullptr;
  else if (stranka == TSRoutes && tras == 0)
    nova = stop > 0 ? TSTracks : bodu > 0 ? TSWpts : nullptr;
  else if (stranka == TSWpts && bodu == 0)
    nova = stop > 0 ? TSTracks : tras > 0 ? TSRoutes : nullptr;
  if (nova) PCGpx->setCurrentWidget(nova);
}
