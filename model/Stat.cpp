/*
 * Loads the data the program keeps about all areas: the header of each area file, the box around
 * them and the world outline. It also finds the first area of a list that has no file, and reads
 * the area list at the head of a route file. Failures come back as message texts through chyba or
 * the returned list, and chyba may be null.
 */
#include "model/Stat.h"

#include <QDir>
#include <QFile>
#include <limits>

#include "model/HlavickaOblasti.h"
#include "model/NazevSouboruOblasti.h"
#include "model/ObrysSveta.h"
#include "model/SeznamOblasti.h"
#include "model/Slozky.h"
#include "model/ZpravySouboru.h"

namespace {

// Returns an empty text, so a caller can store the message and leave in one statement.
QString Selhani(QString* chyba, const QString& zprava) {
  if (chyba) *chyba = zprava;
  return QString();
}

QString ZpravaNeniTrasa(const QString& soubor) {
  return QString::fromUtf8("Soubor „%1“ není soubor trasy: nezačíná seznamem oblastí (pozice 0).")
      .arg(QDir::toNativeSeparators(soubor));
}

// The texts go in through one arg call, so a "%1" inside a file name or a damaged list is not
// taken for a placeholder. The list is cut to 40 characters to keep the message short.
QString ZpravaSeznamu(const QString& soubor, const QString& seznam, qsizetype pozice) {
  return QString::fromUtf8(
             "Soubor „%1“: seznam oblastí „%2“ na pozici %3 neuvádí jen čísla oblastí.")
      .arg(QDir::toNativeSeparators(soubor), seznam.left(40), QString::number(pozice));
}

QString ZpravaObrysu(const QString& soubor, const TChybaCteni& chyba) {
  return QString::fromUtf8("Soubor „%1“ je poškozen: číslo „%2“ na pozici %3 nelze přečíst.")
      .arg(QDir::toNativeSeparators(soubor), chyba.Hodnota, QString::number(chyba.Pozice));
}

}  // namespace

// The old headers are deleted first, so pointers to them must not be kept across this call. A
// header that fails to load or has no name is deleted here; only one with a message is reported.
// The box is computed last, from the headers kept.
QStringList TStat::NactiHlavickyOblasti() {
  Hlavicky.SmazVse();
  QStringList vynechane;
  const QStringList soubory =
      QDir(SlozkaOblasti())
          .entryList({QStringLiteral("*.obl")}, QDir::Files | QDir::Hidden | QDir::System,
                     QDir::Name | QDir::IgnoreCase);
  for (const QString& soubor : soubory) {
    auto* h = new THlavickaOblasti;
    QString chyba;
    if (h->NactiHlavicku(soubor.chopped(4), &chyba) && !h->Jmeno.isEmpty()) {
      Hlavicky.Pridej(h);
      continue;
    }
    if (!chyba.isEmpty()) vynechane.append(chyba);
    delete h;
  }
  SpoctiHranice();
  return vynechane;
}

void TStat::SpoctiHranice() {
  // The box starts inside out, so the first counted header sets all four sides. With none counted
  // it stays so, with Zapad greater than Vychod.
  Zapad = Jih = std::numeric_limits<float>::max();
  Vychod = Sever = -Zapad;
  for (qint32 i = 0; i < Hlavicky.Pocet(); ++i) {
    const THlavickaOblasti* h = Hlavicky.Hlavicka(i);
    if (!h || h->Zeme > ZemeSlovensko) continue;
    if (h->Zapad < Zapad) Zapad = h->Zapad;
    if (h->Vychod > Vychod) Vychod = h->Vychod;
    if (h->Sever > Sever) Sever = h->Sever;
    if (h->Jih < Jih) Jih = h->Jih;
  }
}

bool TStat::NactiObrysSveta(QString* chyba) {
  const QString cesta = SlozkaProgramu() + QStringLiteral("svet.map");
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::ReadOnly)) {
    if (chyba) *chyba = ZpravaNelzeOtevrit(cesta);
    return false;
  }
  const QByteArray bajty = soubor.readAll();
  // Cleared only once the file is open: a missing file leaves the old outline, a damaged one does
  // not.
  Obrys.SmazVse();
  TChybaCteni duvod;
  if (CtiObrysSveta(bajty, Obrys, duvod)) return true;
  if (chyba) *chyba = ZpravaObrysu(cesta, duvod);
  return false;
}

// Empty means nothing is missing, also for an empty list. The name is checked before it becomes
// part of a path.
QString TStat::NajdiChybejiciOblast(const QString& seznam) {
  for (const QString& nazev : NazvySeznamuOblasti(seznam)) {
    if (!JeNazevSouboruOblasti(nazev) ||
        !QFile::exists(SlozkaOblasti() + nazev + QStringLiteral(".obl")))
      return nazev;
  }
  return QString();
}

QString TStat::NactiSeznamOblastiTrasy(const QString& soubor, QString* chyba) {
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly)) return Selhani(chyba, ZpravaNelzeOtevrit(soubor));
  const QByteArray bajty = f.readAll();
  if (bajty.isEmpty() || bajty[0] != char(KonecTypu))
    return Selhani(chyba, ZpravaNeniTrasa(soubor));
  TCtecPolozek ctec(bajty, 1);
  TPolozka p;
  QString seznam;
  qsizetype pozice = 1;
  // Reads only the first record, up to its end or the end of its type. A repeated item with tag 0
  // replaces the earlier one; without any, seznam stays empty and the check below refuses it.
  do {
    if (!ctec.CtiPolozku(p))
      return Selhani(chyba, ZpravaChybyCteni(
                                soubor, {TChybaCteni::Zkraceno, ctec.Pozice(), p.Tag, p.Hodnota}));
    if (p.Tag == 0) {
      seznam = p.Hodnota;
      pozice = p.Pozice;
    }
  } while (p.Ridici != KonecZaznamu && p.Ridici != KonecTypu);
  if (!JeSeznamOblasti(seznam)) return Selhani(chyba, ZpravaSeznamu(soubor, seznam, pozice));
  return seznam;
}
