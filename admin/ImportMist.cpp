#include "admin/ImportMist.h"

#include <QFileInfo>

#include <memory>

#include "model/Prvky.h"
#include "model/UkazateleNaUzly.h"
#include "model/oblast/Oblast.h"

TVysledekImportuMist ImportujMista(TOblast& oblast, const QString& soubor,
                                   const TNazvyKonstant& nazvy) {
  TVysledekImportuMist vysledek;
  const QString pripona = QFileInfo(soubor).suffix().toLower();
  if (pripona != QLatin1String("wpt") && pripona != QLatin1String("gpx")) return vysledek;
  // The readers give the new places the ids after the area's highest and append them, so they
  // read into a copy of the area's list, whose tail is then what the file brought.
  const std::unique_ptr<TUkazateleNaUzly> kopie(oblast.Uzly.Kopie());
  const qint32 puvodne = kopie->Pocet();
  QList<TRadekUzlu> radky;
  QString chyba;
  const bool precteno = pripona == QLatin1String("wpt")
                            ? kopie->ImportWpt(soubor, nazvy, radky, chyba)
                            : kopie->ImportGpx(soubor, nazvy, radky, chyba);
  const QList<TUzel*> nove = Prvky(*kopie).mid(puvodne);
  if (!precteno || !chyba.isEmpty()) {
    qDeleteAll(nove);
    // A reader that says only where the file ended has added what stood before.
    vysledek.Chyba = precteno ? chyba + QString::fromUtf16(u" Nic nebylo přidáno.") : chyba;
    return vysledek;
  }
  oblast.Uzly.VlozVsePodleNazvu(nove);
  oblast.ZmenaSite();
  vysledek.Precteno = true;
  vysledek.Radky = radky;
  return vysledek;
}
