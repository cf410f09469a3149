#pragma once
// The on-line diary's picture folder "/obr/" on its FTP server: one logged-in connection kept
// for the run, no proxy, files asked for by size, deleted and stored.

#include <QString>

#include "export/online/Pristup.h"

class TFtpOnLine {
 public:
  TFtpOnLine() = default;
  ~TFtpOnLine();
  TFtpOnLine(const TFtpOnLine&) = delete;
  TFtpOnLine& operator=(const TFtpOnLine&) = delete;

  // Every method: false with the client's message, which names no account, password or host.
  // Logs in and enters the folder.
  bool Pripoj(const TPristupOnLine& pristup, QString& chyba);
  // The size of the folder's file; -1 when there is no such file.
  bool Velikost(const QString& soubor, qint64& velikost, QString& chyba);
  bool Smaz(const QString& soubor, QString& chyba);
  // The local file stored under the name, as a new file.
  bool Nahraj(const QString& mistni, const QString& soubor, QString& chyba);
  void Zavri();

 private:
  bool Proved(const QString& soubor, QString& chyba, int* kod = nullptr);

  void* curl_ = nullptr;
  TPristupOnLine pristup_;
  QString adresa_;
  char zprava_[256] = {};
};
