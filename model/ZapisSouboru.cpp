#include "model/ZapisSouboru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "model/Slozky.h"
#include "model/ZpravySouboru.h"

namespace {

// The atomic writer's temporary of a file is the file's name, a dot and six letters or digits;
// a save killed in its commit leaves it behind, a whole copy that nothing would ever remove.
void SmazDocasne(const QString& cesta) {
  const QFileInfo soubor(cesta);
  const QString predpona = soubor.fileName() + u'.';
  constexpr qsizetype Znaku = 6;
  QDir slozka = soubor.dir();
  for (const QString& jmeno : slozka.entryList(QDir::Files | QDir::Hidden)) {
    if (jmeno.size() != predpona.size() + Znaku || !jmeno.startsWith(predpona)) continue;
    const QStringView konec = QStringView(jmeno).right(Znaku);
    if (std::all_of(konec.begin(), konec.end(),
                    [](QChar z) { return z.unicode() < 128 && z.isLetterOrNumber(); }))
      slozka.remove(jmeno);
  }
}

}  // namespace

bool UlozCele(const QString& cesta, const QByteArray& obsah, QString& chyba) {
  return UlozCele(cesta, QList<QByteArray>{obsah}, chyba);
}

bool UlozCele(const QString& cesta, const QList<QByteArray>& kusy, QString& chyba) {
  return UlozCele(
      cesta,
      [&kusy](const FKusSouboru& zapis) {
        for (const QByteArray& kus : kusy) zapis(kus);
      },
      chyba);
}

bool UlozCele(const QString& cesta, const std::function<void(const FKusSouboru&)>& obsah,
              QString& chyba) {
  // Unbuffered, because a full disk takes only part of a write, and a buffered write would
  // report that part as the whole and let the short file replace the old one.
  QSaveFile soubor(cesta);
  bool zapsano = soubor.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  obsah([&](const QByteArray& kus) { zapsano = zapsano && soubor.write(kus) == kus.size(); });
  if (zapsano && soubor.commit()) {
    SmazDocasne(cesta);
    return true;
  }
  chyba = ZpravaNelzeUlozit(cesta, soubor.error() == QFileDevice::NoError
                                       ? QString::fromUtf8("zápis nebyl dokončen")
                                       : soubor.errorString());
  return false;
}

QString SlozkaZaloh() { return SlozkaOblasti() + QStringLiteral("Zaloha/"); }

void Zalohuj(const QString& zaloha, const QByteArray& obsah) {
  Zalohuj(zaloha, QList<QByteArray>{obsah});
}

void Zalohuj(const QString& zaloha, const QList<QByteArray>& kusy) {
  QDir().mkdir(QFileInfo(zaloha).path());
  QString chyba;
  UlozCele(zaloha, kusy, chyba);
}

bool Selhani(QString* chyba, const QString& zprava) {
  if (chyba) *chyba = zprava;
  return false;
}
