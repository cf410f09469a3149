#pragma once
// The on-line diary's two servers for a test program: a MariaDB server made in a temporary
// folder with the diary's schema and an account with a password, and a pyftpdlib FTP server
// whose root holds the folder "obr". Both listen on 127.0.0.1 at free ports; both stop when
// the object goes.

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "export/online/Pristup.h"

struct st_mysql;

class TServeryOnLine {
 public:
  TServeryOnLine();
  ~TServeryOnLine();

  // Both servers up; false with the reason when a program is missing or does not answer.
  bool Spust(QString& chyba);
  // The FTP server alone stopped, or started again: with zapis its account may write.
  void ZastavFtp();
  bool SpustFtp(bool zapis, QString& chyba);

  // As the database's administrator, in UTF-8; a NULL comes back as a null text.
  bool Proved(const QString& sql, QString& chyba);
  QList<QStringList> Radky(const QString& sql);
  // Every table of the diary emptied, the FTP folder too.
  void Vyprazdni();

  // The settings the upload takes, right for both servers.
  TPristupOnLine Pristup;
  QString SlozkaObrazku() const;

 private:
  bool SpustDatabazi(QString& chyba);

  QTemporaryDir slozka_;
  QProcess databaze_;
  QProcess ftp_;
  st_mysql* spravce_ = nullptr;
};
