/*
 * Opens a route file into an area: the areas it needs are worked out first, then checked while the
 * target is still untouched, and loaded before the route that runs through them. A target that
 * already carries exactly the needed list skips the checks and the loading. A failed step ends the
 * call with its message, and a missing area is also named on its own.
 */
#include <QDir>
#include <QSet>

#include "model/oblast/Oblast.h"
#include "model/oblast/OblastiTrasy.h"
#include "model/oblast/Stat.h"

namespace {

QString ZpravaNenainstalovana(const QString& oblast) {
  return QString::fromUtf8("Oblast %1 není nainstalována.").arg(oblast);
}

// The open areas fill %2 and the needed ones %3, so the arguments are not in parameter order.
QString ZpravaJineOblasti(const QString& soubor, const QString& seznam, const QString& otevrene) {
  return QString::fromUtf8("Trasu „%1“ nelze otevřít do oblastí %2: potřebuje oblasti %3.")
      .arg(QDir::toNativeSeparators(soubor), otevrene, seznam);
}

QString ZpravaDvakrat(const QString& soubor, const QString& oblast) {
  return QString::fromUtf8("Trasa „%1“ uvádí oblast %2 dvakrát.")
      .arg(QDir::toNativeSeparators(soubor), oblast);
}

// The first area that the list names twice; empty when none.
QString Opakovana(const QStringList& nazvy) {
  QSet<QString> videne;
  // The name returned is the one whose repeat comes first: 012;034;034;012 gives 034.
  for (const QString& nazev : nazvy) {
    if (videne.contains(nazev)) return nazev;
    videne.insert(nazev);
  }
  return QString();
}

// The areas of the list read into the empty target, the first one linked, each further one
// read apart and joined into it.
QString NactiOblasti(const QStringList& nazvy, int podil, TOblast& cil, TPrubeh* prubeh) {
  QList<qint32> spojene;
  for (const QString& nazev : nazvy) {
    // An Id of -1 marks a target that holds no area yet. The further names reach the joining below
    // because the first read has set Id.
    if (cil.Id == -1) {
      cil.NastavSoubor(nazev);
      const TNacteniOblasti cteni = cil.Nacti(true, true, QString(), prubeh, podil);
      if (!cteni.Precteno) return cteni.Zprava;
      continue;
    }
    TOblast dalsi;
    dalsi.NastavSoubor(nazev);
    const TNacteniOblasti cteni = dalsi.Nacti(false, true, QString(), prubeh, podil);
    if (!cteni.Precteno) return cteni.Zprava;
    QString chyba;
    if (!cil.Pripoj(dalsi, spojene, nullptr, prubeh, &chyba)) return chyba;
  }
  return QString();
}

}  // namespace

QString TStat::NactiSeznamOblastiTrasy(const QString& soubor, QString* chyba) {
  const TOblastiTrasy oblasti = OblastiSouboruTrasy(soubor);
  // Written on success too, so a message from an earlier call does not linger.
  if (chyba) *chyba = oblasti.Zprava;
  return oblasti.Seznam;
}

TOtevrenaTrasa TStat::OtevriTrasu(const QString& soubor, TOblast& cil, TPrubeh* prubeh) {
  QString chyba;
  const QString seznam = NactiSeznamOblastiTrasy(soubor, &chyba);
  if (seznam.isEmpty()) return {nullptr, QString(), chyba};

  // Compared as text: the same areas in another order count as different.
  if (seznam != cil.Soubor) {
    const QString chybi = NajdiChybejiciOblast(seznam);
    if (!chybi.isEmpty()) return {nullptr, chybi, ZpravaNenainstalovana(chybi)};
    // The route's ids are those of this list joined in this order, which a target holding
    // other areas does not give.
    if (cil.Id != -1) return {nullptr, QString(), ZpravaJineOblasti(soubor, seznam, cil.Soubor)};
    const QStringList nazvy = seznam.split(QLatin1Char(';'));
    const QString dvakrat = Opakovana(nazvy);
    if (!dvakrat.isEmpty()) return {nullptr, QString(), ZpravaDvakrat(soubor, dvakrat)};
    // Three-character names with a semicolon between them take 4n - 1 characters, so 012;034 has 7
    // and (7 + 1) / 4 gives 2 areas.
    const QString zprava = NactiOblasti(nazvy, int((seznam.size() + 1) / 4), cil, prubeh);
    if (!zprava.isEmpty()) return {nullptr, QString(), zprava};
  }

  const bool jednaTrasa = soubor.right(2).toLower() == QStringLiteral(".t");
  const TNacteniOblasti trasa = jednaTrasa ? cil.Nacti(false, false, soubor, prubeh, 1)
                                           : cil.NactiTrasy(soubor, nullptr, prubeh, 1);
  return {trasa.Trasa, QString(), trasa.Precteno ? QString() : trasa.Zprava};
}
