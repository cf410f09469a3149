/*
 * Opens a route file in a target area. The route's area list is obtained first; unless the target
 * already has that area's file name, the area is checked and read, and only then the route. The
 * result carries the route, the name of a missing area and a message, the last two empty on
 * success.
 */
#include <QDir>

#include "model/Oblast.h"
#include "model/OblastiTrasy.h"
#include "model/Stat.h"

namespace {

QString ZpravaNenainstalovana(const QString& oblast) {
  return QString::fromUtf8("Oblast %1 není nainstalována.").arg(oblast);
}

QString ZpravaSpojeni(const QString& soubor, const QString& seznam) {
  return QString::fromUtf8("Trasu „%1“ nelze otevřít: potřebuje spojit oblasti %2.")
      .arg(QDir::toNativeSeparators(soubor), seznam);
}

}  // namespace

QString TStat::NactiSeznamOblastiTrasy(const QString& soubor, QString* chyba) {
  const TOblastiTrasy oblasti = OblastiSouboruTrasy(soubor);
  if (chyba) *chyba = oblasti.Zprava;
  return oblasti.Seznam;
}

TOtevrenaTrasa TStat::OtevriTrasu(const QString& soubor, TOblast& cil, TPrubeh* prubeh) {
  QString chyba;
  const QString seznam = NactiSeznamOblastiTrasy(soubor, &chyba);
  // The refusals from here to NastavSoubor come before the target is touched, so they leave cil as
  // it was.
  if (seznam.isEmpty()) return {nullptr, QString(), chyba};

  if (seznam != cil.Soubor) {
    const QString chybi = NajdiChybejiciOblast(seznam);
    // Only this failure fills the second field, which lets the caller tell a missing area from
    // other errors.
    if (!chybi.isEmpty()) return {nullptr, chybi, ZpravaNenainstalovana(chybi)};
    const QStringList nazvy = seznam.split(QLatin1Char(';'));
    // Any further area would have to be joined into the target, which this reading cannot do.
    if (cil.Id != -1 || nazvy.size() > 1)
      return {nullptr, QString(), ZpravaSpojeni(soubor, seznam)};
    cil.NastavSoubor(nazvy.first());
    // The area's share of the progress: a three-digit id gives (3 + 1) / 4 = 1, the same share as
    // the route gets below.
    const int podil = int((seznam.size() + 1) / 4);
    const TNacteniOblasti oblast = cil.Nacti(true, true, QString(), prubeh, podil);
    if (!oblast.Precteno) return {nullptr, QString(), oblast.Zprava};
  }

  // The ending decides the reader, in either letter case: ".t" is read as a single route, anything
  // else by NactiTrasy.
  const bool jednaTrasa = soubor.right(2).toLower() == QStringLiteral(".t");
  const TNacteniOblasti trasa = jednaTrasa ? cil.Nacti(false, false, soubor, prubeh, 1)
                                           : cil.NactiTrasy(soubor, nullptr, prubeh, 1);
  return {trasa.Trasa, QString(), trasa.Precteno ? QString() : trasa.Zprava};
}
