#pragma once
// The program's settings store: named values in sections under one key path, like the Windows
// registry key it stands for, kept in an ini file; the empty section holds the key's root values.

#include <QSettings>
#include <QString>

// Section and key names compare without regard to case, as registry names do; a name may hold
// any character, "/" and "\" included. Every value is stored as text: numbers in decimal and
// booleans as the integers 0 and 1. Writes reach the file by Uloz() or when the store is
// destroyed; other stores on the same file in this process see them at once.
class TRegistr {
 public:
  // An empty soubor takes the file SouborKlice(klic).
  explicit TRegistr(const QString& klic, const QString& soubor = QString());
  TRegistr(const TRegistr&) = delete;
  TRegistr& operator=(const TRegistr&) = delete;

  // "Software\TORVE Software\Lyzotrak" -> <user config folder>/TORVE Software/Lyzotrak.ini:
  // the leading "Software" is dropped, the other parts become folders and the file's base name.
  static QString SouborKlice(const QString& klic);

  QString Soubor() const;

  // A missing value, and any value under an empty key name, gives the default.
  QString CtiText(const QString& sekce, const QString& klic, const QString& vychozi) const;
  // A text that is not a decimal 32-bit integer gives the default.
  qint32 CtiCele(const QString& sekce, const QString& klic, qint32 vychozi) const;
  // Read as an integer: any value but 0 is true.
  bool CtiBool(const QString& sekce, const QString& klic, bool vychozi) const;

  // Writes under an empty key name are ignored.
  void ZapisText(const QString& sekce, const QString& klic, const QString& hodnota);
  void ZapisCele(const QString& sekce, const QString& klic, qint32 hodnota);
  void ZapisBool(const QString& sekce, const QString& klic, bool hodnota);

  // Erases the section and all its values; the empty section erases the root values only.
  void SmazSekci(const QString& sekce);

  bool Uloz(QString& chyba);

 private:
  QString UlozenaSekce(const QString& sekce) const;
  QString UlozenaCesta(const QString& sekce, const QString& klic) const;

  QSettings Nastaveni;
};
