#pragma once
// Where the on-line diary's two servers are and the accounts the upload logs in with: taken
// from the environment, or from a file only its owner may read; never kept in the settings.

#include <QProcessEnvironment>
#include <QString>

struct TPristupOnLine {
  QString DbServer;
  quint16 DbPort = 3306;
  QString Databaze;
  QString DbUzivatel;
  QString DbHeslo;
  QString FtpServer;
  quint16 FtpPort = 21;
  QString FtpUzivatel;
  QString FtpHeslo;
};

// The variable naming the file, and the file used when it is not set.
inline constexpr char16_t PromennaSouboruPristupu[] = u"LYZOTRAK_ONLINE";
QString VychoziSouborPristupu();

// The file holds lines "NAME=value" with the names of the environment variables
// (LYZOTRAK_DB_SERVER, ..._DB_PORT, ..._DB_DATABAZE, ..._DB_UZIVATEL, ..._DB_HESLO,
// ..._FTP_SERVER, ..._FTP_PORT, ..._FTP_UZIVATEL, ..._FTP_HESLO); a variable set in the
// environment wins over the file. A file that others may read, or that is not its reader's own,
// is refused. False, with a message naming what is missing or wrong but no value, when the
// settings are not whole.
bool NactiPristup(const QProcessEnvironment& prostredi, TPristupOnLine& pristup, QString& chyba);

// A server's message with the accounts, passwords and hosts of the settings left out where they
// stand as whole words, and any account a server names in it (a refused login's, a URL's).
QString BezPristupu(QString zprava, const TPristupOnLine& pristup);
