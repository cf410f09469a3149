#pragma once
// What the writers of the area's files share: saving whole or not at all, the backup copies, the
// failure result, and the block of a record-type byte and its records.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

#include "model/Polozky.h"

// Whole or not at all: the old file stays until the new one is complete. False with the reason.
// Once saved, the temporaries of the same file that an interrupted save left beside it go.
bool UlozCele(const QString& cesta, const QByteArray& obsah, QString& chyba);
// The same for content made in pieces, which the file holds one after another.
bool UlozCele(const QString& cesta, const QList<QByteArray>& kusy, QString& chyba);
// The same for pieces written as they are made: obsah hands each to the writer it is given, in
// the file's order. Once a write failed, later pieces are not written.
using FKusSouboru = std::function<void(const QByteArray&)>;
bool UlozCele(const QString& cesta, const std::function<void(const FKusSouboru&)>& obsah,
              QString& chyba);
// The folder of the backups beside the area files.
QString SlozkaZaloh();
// The saved content written to the backup whole or not at all, the backup's folder made first,
// so that an interrupted backup leaves the old one. Failures are not reported: the save itself
// has already happened.
void Zalohuj(const QString& zaloha, const QByteArray& obsah);
void Zalohuj(const QString& zaloha, const QList<QByteArray>& kusy);
// Sets chyba, when asked for, and gives false.
bool Selhani(QString* chyba, const QString& zprava);

// The record-type byte and the records, control byte 1 between them and 0 after the last; no
// block at all without records.
template <class T, class FZapis>
void ZapisBlok(quint8 typ, const QList<T*>& zaznamy, FZapis zapis, QByteArray& soubor) {
  if (zaznamy.isEmpty()) return;
  soubor.append(char(typ));
  for (qsizetype i = 0; i < zaznamy.size(); ++i)
    zapis(*zaznamy[i], i + 1 < zaznamy.size() ? KonecZaznamu : KonecTypu);
}
