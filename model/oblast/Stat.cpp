/*
 * Loads what is known of the whole country: the headers of the area files in the areas' folder,
 * the box around them and the world outline. Problems come back to the caller as text, and one
 * unreadable area file does not stop the others from being listed.
 */
#include "model/oblast/Stat.h"

#include <QDir>
#include <QFile>
#include <limits>

#include "model/HlavickaOblasti.h"
#include "model/NazevSouboruOblasti.h"
#include "model/Slozky.h"
#include "model/ZpravySouboru.h"
#include "model/oblast/ObrysSveta.h"

namespace {

QString ZpravaObrysu(const QString& soubor, const TChybaCteni& chyba) {
  return QString::fromUtf8("Soubor „%1“ je poškozen: číslo „%2“ na pozici %3 nelze přečíst.")
      .arg(QDir::toNativeSeparators(soubor), chyba.Hodnota, QString::number(chyba.Pozice));
}

}  // namespace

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
    // The header is loaded by file name without its four-character ".obl" ending. One that loads
    // but has an empty name is dropped too, with a message only if the reading left one.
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
  // Starts as an inverted box, so the first header counted sets all four sides; if none counts, it
  // stays inverted.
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
  // Cleared only once the file has been opened, so a failure to open it keeps the outline held
  // before.
  Obrys.SmazVse();
  TChybaCteni duvod;
  if (CtiObrysSveta(bajty, Obrys, duvod)) return true;
  if (chyba) *chyba = ZpravaObrysu(cesta, duvod);
  return false;
}

QString TStat::NajdiChybejiciOblast(const QString& seznam) {
  for (const QString& nazev : seznam.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // The name is tried before a path is built from it, so an unfit name is returned as missing
    // without a look at the disk.
    if (!JeNazevSouboruOblasti(nazev) ||
        !QFile::exists(SlozkaOblasti() + nazev + QStringLiteral(".obl")))
      return nazev;
  }
  return QString();
}
