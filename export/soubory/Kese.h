#pragma once
// Geocache files: Groundspeak ".loc" files and GPX files of geocache waypoints, read into caches
// and written from them. These files are the caches' only store.

#include <QByteArray>
#include <QList>
#include <QString>

// A cache as its files hold it.
struct TKes {
  QString Kod;    // the cache code, such as "GC7FA4"
  QString Text;   // its title or description
  QString Odkaz;  // the address of its web page; empty when not known
  double Sirka = 0;
  double Delka = 0;
  bool operator==(const TKes&) const = default;
};

// A name whose lower-cased form ends with ".loc" is a .loc file; any other a GPX file.
bool JeSouborLoc(const QString& soubor);

// The caches of the file in file order: the waypoints of a .loc file, or those of a GPX file
// whose symbol begins "Geocache"; their texts as the code page holds them, and chyba empty.
// False with the message (file, line, reason) and no caches when it cannot be read whole. A
// file that ends early gives the caches it closed before its end, chyba then saying where it
// ended; with none closed, it is a file that cannot be read.
bool NactiKese(const QString& soubor, QList<TKes>& kese, QString& chyba);
// The same for bytes read from the file soubor.
bool CtiKese(const QByteArray& bajty, const QString& soubor, QList<TKes>& kese, QString& chyba);

// A GPX cache's page, from a description that ends with its code in parentheses, "(GC...)";
// empty otherwise.
QString OdkazZPopisu(const QString& popis);

// The file's bytes in UTF-8 with CR LF line ends.
QByteArray KeseDoLoc(const QList<TKes>& kese);
QByteArray KeseDoGpx(const QList<TKes>& kese);
// Written whole or not at all; false with the reason.
bool UlozKese(const QString& soubor, bool loc, const QList<TKes>& kese, QString& chyba);
