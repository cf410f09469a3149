#pragma once
// Where the catalogue generators write and read: one setting each, kept in the settings store's
// section "Katalog", by default in the folder "Katalog" of the program folder.

#include <QString>

class THlavickaOblasti;
class TRegistr;

struct TNastaveniKatalogu {
  // The first two and CestaSeznamuMist are followed by the area's file base name and their
  // extension.
  QString CestaMapyDetailu;
  QString CestaMapyOblasti;
  QString SouborMist;
  QString SouborInfoOblasti;
  QString CestaSeznamuMist;
  QString SouborZnamek;
  QString SouborMapyCR;
  QString SouborMapySR;

  // slozkaProgramu ends with "/".
  static TNastaveniKatalogu Vychozi(const QString& slozkaProgramu);
  static TNastaveniKatalogu Nacti(const TRegistr& registr, const QString& slozkaProgramu);
};

inline const QString SekceKatalogu = QStringLiteral("Katalog");

// The file base name of the area, without the areas joined to it.
QString ZakladOblasti(const THlavickaOblasti& oblast);
// predpona, the area's file base name and pripona (".jpg", ".txt").
QString CestaOblasti(const QString& predpona, const THlavickaOblasti& oblast,
                     const QString& pripona);
