#include "model/ZapisSouboru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "model/Slozky.h"
#include "model/ZpravySouboru.h"

bool UlozCele(const QString& cesta, const QByteArray& obsah, QString& chyba) {
  // Unbuffered, because a full disk takes only part of a write, and a buffered write would
  // report that part as the whole and let the short file replace the old one.
  QSaveFile soubor(cesta);
  if (soubor.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
      soubor.write(obsah) == obsah.size() && soubor.commit())
    return true;
  chyba = ZpravaNelzeUlozit(cesta, soubor.error() == QFileDevice::NoError
                                       ? QString::fromUtf8("zápis nebyl dokončen")
                                       : soubor.errorString());
  return false;
}

QString SlozkaZaloh() { return SlozkaOblasti() + QStringLiteral("Zaloha/"); }

void Zalohuj(const QString& soubor, const QString& zaloha) {
  QDir().mkdir(QFileInfo(zaloha).path());
  QFile::remove(zaloha);
  QFile::copy(soubor, zaloha);
}

bool Selhani(QString* chyba, const QString& zprava) {
  if (chyba) *chyba = zprava;
  return false;
}
