/*
 * Turns an area's named nodes into text lines, one set for a table and one for an SQL insert.
 * ProKazdeMisto walks the node list and hands the named ones to a lambda that builds the lines,
 * which are then appended to the table or written as a new file.
 */
#include "export/katalog/SeznamyMist.h"

#include "export/katalog/SouborKatalogu.h"
#include "export/soubory/BunkaCsv.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "platform/CisloText.h"

namespace {

// The places with a name, in list order.
template <class F>
void ProKazdeMisto(TOblast& oblast, F udelej) {
  // The list itself keeps the position, so udelej must not start another walk over Uzly.
  for (TUzel* u = oblast.Uzly.Prvni(); u; u = oblast.Uzly.Dalsi())
    if (!u->Jmeno.isEmpty()) udelej(*u);
}

}  // namespace

bool PridejMistaDoTabulky(TOblast& oblast, const QString& soubor, QString& chyba) {
  QStringList radky;
  ProKazdeMisto(oblast, [&](const TUzel& u) {
    radky << QStringList{QString::number(u.Id), BunkaCsv(u.Jmeno), CisloNaText(u.Sirka),
                         CisloNaText(u.Delka), CisloNaText(u.Vyska)}
                 .join(u';');
  });
  return PripojRadky(soubor, radky, chyba);
}

bool ZapisSeznamMist(TOblast& oblast, const QString& soubor, QStringList& vynechana,
                     QString& chyba) {
  QStringList radky{QStringLiteral("INSERT INTO `mista` (`nazev`, `oblast`) VALUES")};
  // The area's id as a number: nothing of a file name reaches the statement.
  const QString id = QString::number(oblast.Id);
  ProKazdeMisto(oblast, [&](const TUzel& u) {
    if (u.Jmeno.contains(u'\'')) {
      vynechana << u.Jmeno;
      return;
    }
    // Both arguments go in at once, so a name holding %2 stays as it is; A\B is written as A\\B.
    radky << QStringLiteral("('%1', %2),")
                 .arg(QString(u.Jmeno).replace(u'\\', QStringLiteral("\\\\")), id);
  });
  return ZapisRadky(soubor, radky, chyba);
}
