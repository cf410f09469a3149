/*
 * Builds the Czech text of the file messages from UTF-8 templates and returns it; no state is
 * kept, so the calls may come in any order. Paths pass through one helper that gives them the
 * platform's separators, and a value taken from a broken file through another that shortens it.
 * Where a GPS file added nothing, a shared closing sentence is appended once the template is
 * filled.
 */
#include "model/ZpravySouboru.h"

#include <QDir>

namespace {

// Every message fills its placeholders in one call, so a "%1" inside a file name or a value
// stays as it is.
QString Nazev(const QString& soubor) { return QDir::toNativeSeparators(soubor); }

// A value of a broken file may be long or hold line breaks; the message shows its start.
QString Ukazka(const QString& hodnota) {
  constexpr qsizetype Nejvic = 40;
  // Cut before the whitespace is collapsed, so a huge value costs no more than its first 40
  // characters; the result may come out shorter than 40.
  QString ukazka = hodnota.left(Nejvic).simplified();
  // Judged by the original length: 41 characters end with the ellipsis, 40 do not, even if
  // collapsing shortened them.
  if (hodnota.size() > Nejvic) ukazka += QChar(0x2026);
  return ukazka;
}

// The leading space separates it from the sentence it is appended to.
QString NicNepridano() { return QString::fromUtf8(" Nic nebylo přidáno."); }

}  // namespace

QString ZpravaNelzeOtevrit(const QString& soubor) {
  return QString::fromUtf8("Soubor „%1“ nelze otevřít.").arg(Nazev(soubor));
}

QString ZpravaNelzeUlozit(const QString& soubor, const QString& duvod) {
  // The reason closes the message as given, with no full stop added.
  return QString::fromUtf8("Soubor „%1“ nelze uložit: %2").arg(Nazev(soubor), duvod);
}

QString ZpravaChybyCteni(const QString& soubor, const TChybaCteni& chyba) {
  // A cut-off record has only its position to report; Hodnota and Tag are used just for the other
  // kinds.
  if (chyba.Druh == TChybaCteni::Zkraceno)
    return QString::fromUtf8("Soubor „%1“ končí uprostřed záznamu na pozici %2; ten nebyl načten.")
        .arg(Nazev(soubor), QString::number(chyba.Pozice));
  return QString::fromUtf8(
             "Soubor „%1“ je poškozen: hodnotu „%2“ položky %3 na pozici %4 nelze "
             "přečíst.")
      .arg(Nazev(soubor), Ukazka(chyba.Hodnota), QString::number(chyba.Tag),
           QString::number(chyba.Pozice));
}

QString ZpravaNeniOblast(const QString& soubor) {
  return QString::fromUtf8("Soubor „%1“ není soubor oblasti: nezačíná hlavičkou (pozice 0).")
      .arg(Nazev(soubor));
}

QString ZpravaNeznamyTyp(const QString& soubor, int typ, qsizetype pozice) {
  return QString::fromUtf8("Soubor „%1“: záznamy neznámého typu %2 na pozici %3 byly přeskočeny.")
      .arg(Nazev(soubor), QString::number(typ), QString::number(pozice));
}

QString ZpravaTrasyNenacteny(const QString& soubor) {
  return QString::fromUtf8("Uložené trasy nebyly načteny; soubor „%1“ se nepřepíše.")
      .arg(Nazev(soubor));
}

QString ZpravaTrasyNeuplne(const QString& soubor) {
  return QString::fromUtf8(
             "Uložené trasy ze souboru „%1“ nebyly načteny celé a jeho kopii se nepodařilo "
             "uschovat. Aby se trasy, které se nenačetly, neztratily, soubor se nepřepíše; "
             "opravte jej nebo odstraňte a oblast otevřete znovu.")
      .arg(Nazev(soubor));
}

QString ZpravaTrasyUschovany(const QString& soubor, const QString& kopie) {
  return QString::fromUtf8(
             "Uložené trasy ze souboru „%1“ nebyly načteny celé. Než se soubor přepsal, jeho "
             "původní obsah se uschoval do souboru „%2“; trasy, které se nenačetly, jsou v "
             "něm.")
      .arg(Nazev(soubor), Nazev(kopie));
}

QString ZpravaBezOblastiTrasy(const QString& soubor) {
  return QString::fromUtf8("Soubor trasy „%1“ neuvádí oblasti, které potřebuje.")
      .arg(Nazev(soubor));
}

QString ZpravaChybyGps(const QString& soubor, qint64 radek, qint64 sloupec, const QString& duvod) {
  QString misto = QString::fromUtf8("řádek %1").arg(radek);
  if (sloupec > 0) misto += QString::fromUtf8(", sloupec %1").arg(sloupec);
  QString popis = duvod;
  // The template puts its own full stop after the reason, so one at the reason's end is dropped to
  // avoid two.
  if (popis.endsWith(u'.')) popis.chop(1);
  return QString::fromUtf8("Soubor „%1“ nelze načíst, %2: %3.").arg(Nazev(soubor), misto, popis) +
         NicNepridano();
}

// The place is worded anew because the Czech sentence needs another case than in ZpravaChybyGps.
// The closing sentence about nothing being added is left out, as the points before the break were
// kept.
QString ZpravaGpsZkraceny(const QString& soubor, qint64 radek, qint64 sloupec) {
  QString misto = QString::fromUtf8("na řádku %1").arg(radek);
  if (sloupec > 0) misto += QString::fromUtf8(", sloupci %1").arg(sloupec);
  return QString::fromUtf8("Soubor „%1“ končí předčasně (%2), nejspíš nebyl dopsán.")
      .arg(Nazev(soubor), misto);
}

QString ZpravaBezBodu(const QString& soubor) {
  return QString::fromUtf8("Soubor „%1“ neobsahuje žádné waypointy.").arg(Nazev(soubor)) +
         NicNepridano();
}

QString ZpravaJenStopy(const QString& soubor) {
  return QString::fromUtf8(
             "Soubor „%1“ neobsahuje žádné waypointy, jen stopy nebo trasy; ty se načítají "
             "jako cesty.")
             .arg(Nazev(soubor)) +
         NicNepridano();
}

QString ZpravaBezStop(const QString& soubor) {
  return QString::fromUtf8("Soubor „%1“ neobsahuje žádnou stopu ani trasu s body.")
             .arg(Nazev(soubor)) +
         NicNepridano();
}

QString ZpravaBezSouradnic(const QString& soubor) {
  return QString::fromUtf8("V souboru „%1“ nejsou žádné dvojice souřadnic.").arg(Nazev(soubor)) +
         NicNepridano();
}

QString ZpravaDosloId(const QString& soubor) {
  return QString::fromUtf8("Cesty ze souboru „%1“ by dostaly čísla nad největší možné.")
             .arg(Nazev(soubor)) +
         NicNepridano();
}
