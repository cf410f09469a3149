/*
 * Runs a Python go-between as a child process: Spust passes it the target port and the moment to
 * cut, then reads from its output the port to connect to, and the destructor kills it.
 */
#include "tests/export/online/Prostrednik.h"

TProstrednik::~TProstrednik() {
  proces_.kill();
  proces_.waitForFinished(5000);
}

bool TProstrednik::Spust(quint16 cil, TRez rez, bool jedno, QString& chyba) {
  QStringList argumenty = {QStringLiteral(PROSTREDNIK), QString::number(cil),
                           rez == PoPotvrzeni ? QStringLiteral("commit") : QStringLiteral("ftp")};
  if (jedno) argumenty << QStringLiteral("jedno");
  proces_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  proces_.start(QStringLiteral(FTP_PYTHON), argumenty);
  // It prints its port once it listens.
  while (!proces_.canReadLine() && proces_.waitForReadyRead(30000)) {
  }
  bool cislo = false;
  Port = quint16(proces_.readLine().trimmed().toUInt(&cislo));
  // No line at all also ends here, as an empty text is no number.
  if (!cislo || Port == 0) {
    chyba = QStringLiteral("Prostrednik.py did not start: ") + proces_.errorString();
    return false;
  }
  return true;
}
