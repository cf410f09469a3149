#include <QDir>

#include "model/Oblast.h"
#include "model/SeznamOblasti.h"
#include "model/Stat.h"

namespace {

QString Nazev(const QString& soubor) { return QDir::toNativeSeparators(soubor); }

QString ZpravaNazvuTrasy(const QString& soubor) {
  return QString::fromUtf8("Název souboru trasy „%1“ nekončí číslem oblasti.").arg(Nazev(soubor));
}

QString ZpravaNenainstalovana(const QString& oblast) {
  return QString::fromUtf8("Oblast %1 není nainstalována.").arg(oblast);
}

QString ZpravaSpojeni(const QString& soubor, const QString& seznam) {
  return QString::fromUtf8("Trasu „%1“ nelze otevřít: potřebuje spojit oblasti %2.")
      .arg(Nazev(soubor), seznam);
}

}  // namespace

TOtevrenaTrasa TStat::OtevriTrasu(const QString& soubor, TOblast& cil, TPrubeh* prubeh) {
  const bool jednaTrasa = soubor.right(2).toLower() == QStringLiteral(".t");
  QString chyba;
  const QString seznam = jednaTrasa ? NactiSeznamOblastiTrasy(soubor, &chyba) : soubor.right(3);
  if (!JeSeznamOblasti(seznam))
    return {nullptr, QString(), jednaTrasa ? chyba : ZpravaNazvuTrasy(soubor)};

  // A list ending in ";" names the same areas as the target's file base name without it.
  if (BezKoncovehoStredniku(seznam) != cil.Soubor) {
    const QString chybi = NajdiChybejiciOblast(seznam);
    if (!chybi.isEmpty()) return {nullptr, chybi, ZpravaNenainstalovana(chybi)};
    const QStringList nazvy = NazvySeznamuOblasti(seznam);
    // Any further area would have to be joined into the target, which this reading cannot do.
    if (cil.Id != -1 || nazvy.size() > 1)
      return {nullptr, QString(), ZpravaSpojeni(soubor, seznam)};
    cil.NastavSoubor(nazvy.first());
    const int podil = int((seznam.size() + 1) / 4);
    const TNacteniOblasti oblast = cil.Nacti(true, true, QString(), prubeh, podil);
    if (!oblast.Precteno) return {nullptr, QString(), oblast.Zprava};
  }

  if (!jednaTrasa) return {cil.NactiTrasy(soubor, nullptr, prubeh, 1), QString(), QString()};
  const TNacteniOblasti trasa = cil.Nacti(false, false, soubor, prubeh, 1);
  return {trasa.Trasa, QString(), trasa.Precteno ? QString() : trasa.Zprava};
}
