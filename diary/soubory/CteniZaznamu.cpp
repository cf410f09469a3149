/*
 * Supplies the file-level helpers for the diary and service log: reading a file's bytes with a
 * status, wording the messages for partial reads, comparing file names, and appending one encoded
 * field. The field writer keeps to the same two control bytes that the record walker in the header
 * splits on.
 */
#include "diary/soubory/CteniZaznamu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/ZpravySouboru.h"

TNacteni CtiSoubor(const QString& soubor, QByteArray& data) {
  const QFileInfo info(soubor);
  // A link whose target is gone does not count as existing, yet it is not reported as Chybi; it
  // goes on to the open below and ends as Necitelne.
  if (!info.exists() && !info.isSymLink()) return {TNacteni::Chybi, QString()};
  QFile f(soubor);
  if (info.isDir() || !f.open(QIODevice::ReadOnly)) return {TNacteni::Necitelne, ZpravaNelzeOtevrit(soubor)};
  data = f.readAll();
  // readAll() returns whatever it got before a failure, so only error() tells a broken read from a
  // complete one.
  if (f.error() != QFileDevice::NoError) return {TNacteni::Necitelne, ZpravaNelzeOtevrit(soubor)};
  return {};
}

QString ZpravaCteniZaznamu(const QString& soubor, const TChybaCteni& chyba) {
  if (chyba.Druh != TChybaCteni::Zkraceno) return ZpravaChybyCteni(soubor, chyba);
  return QString::fromUtf8(
             "Soubor „%1“ končí uprostřed záznamu, v položce %2 na pozici %3; záznam zůstal "
             "načten jen zčásti.")
      .arg(QDir::toNativeSeparators(soubor), QString::number(chyba.Tag),
           QString::number(chyba.Pozice));
}

QString ZpravaNeprepisu(const QString& soubor) {
  return QString::fromUtf8(
             "Soubor „%1“ nebyl načten celý. Aby se záznamy, které se nenačetly, neztratily, "
             "soubor se nepřepíše; uložte jej pod jiným názvem.")
      .arg(QDir::toNativeSeparators(soubor));
}

bool StejnySoubor(const QString& a, const QString& b) {
  // The cleaned absolute paths are compared first, which also works for files that do not exist
  // yet: "x/../a" equals "a".
  if (QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
      QDir::cleanPath(QFileInfo(b).absoluteFilePath()))
    return true;
  // The device and the inode: symbolic and hard links alike; false when either is not there.
  std::error_code chyba;
  return std::filesystem::equivalent(QFile::encodeName(a).toStdString(),
                                     QFile::encodeName(b).toStdString(), chyba);
}

void ZapisPoleZaznamu(quint8 tag, QStringView text, quint8 ridici, QByteArray& soubor) {
  soubor.append(char(tag));
  // Taken after the tag, so the filtering below covers only the text and never the tag byte.
  const qsizetype od = soubor.size();
  PridejCp1250(soubor, text);
  // A control byte inside a text would end its field early and shift every later one.
  const auto jeRidici = [](char b) {
    return quint8(b) == KonecZaznamuDeniku || quint8(b) == DalsiPolozkaDeniku;
  };
  char* const zacatek = soubor.data();
  char* const konec = zacatek + soubor.size();
  // The kept bytes move forward over the removed ones and the leftover tail is cut off: "a", byte
  // 2, "b" becomes "ab". The terminating control byte is added only afterwards, or it would be
  // filtered out too.
  soubor.truncate(std::remove_if(zacatek + od, konec, jeRidici) - zacatek);
  soubor.append(char(ridici));
}
