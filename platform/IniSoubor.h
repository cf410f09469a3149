#pragma once
// A Windows ini file: "[section]" lines, "key=value" lines, Windows-1250 text; read the way the
// Windows profile functions read it, and updated in place with its other lines kept.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <optional>

// Sections and keys compare without regard to case. Keys and values are trimmed of blanks and a
// value loses one pair of enclosing quotes ('...' or "..."); of repeated keys the first counts,
// and a section that appears twice reads as one. Lines without "=", ";" comments and keys
// before the first section are kept but not read. A file starting with a Unicode byte-order
// mark (UTF-8, UTF-16, UTF-32) is read and written in that encoding.
class TIniSoubor {
 public:
  // Larger files are not read: they read as empty and are never overwritten.
  static constexpr qint64 NejvetsiSoubor = 16 * 1024 * 1024;

  // A missing file reads as empty.
  explicit TIniSoubor(const QString& soubor);

  const QString& Soubor() const { return Cesta; }
  // False when the file exists but could not be read; Chyba() says why.
  bool Precteno() const { return Chyba().isEmpty(); }
  const QString& Chyba() const { return ChybaCteni; }

  QString CtiText(const QString& sekce, const QString& klic, const QString& vychozi) const;
  bool ObsahujeSekci(const QString& sekce) const;
  bool ObsahujeKlic(const QString& sekce, const QString& klic) const;
  // Names in the spelling and order of their first appearance.
  QStringList Sekce() const;
  QStringList Klice(const QString& sekce) const;

  // Replaces the key's line, or adds it at the end of the section's keys, or adds the section
  // at the end of the file. A value is one line: it ends at its first line break, and it is
  // quoted when blanks or quotes at its ends would be lost on reading. False, with nothing
  // written, for a name that could not be read back (empty, blanks at its ends, a line break,
  // "]" in a section, "=" in a key or a key starting with ";" or "[").
  bool ZapisText(const QString& sekce, const QString& klic, const QString& hodnota);

  // Writes the file atomically, lines ended by CR LF.
  bool Uloz(QString& chyba) const;

 private:
  struct TKlic {
    QString Nazev;
    QString Hodnota;
    qsizetype Radek;
  };
  struct TSekce {
    QString Nazev;
    QStringList Radky;  // the section's lines as they stand in the file, its header first
    QList<TKlic> Klice;
    QHash<QString, qsizetype> IndexKlicu;
  };

  void Nacti(const QString& text);
  void PridejRadek(const QString& radek);
  const TKlic* Najdi(const QString& sekce, const QString& klic) const;

  QString Cesta;
  QString ChybaCteni;
  std::optional<QStringConverter::Encoding> Kodovani;  // none: Windows-1250
  QList<TSekce> SekceSouboru;  // the first one holds the lines before any section header
  QHash<QString, QList<qsizetype>> IndexSekci;
};
