/*
 * Runs a private MariaDB server and a pyftpdlib server as child processes, with all their data in
 * one temporary folder. Spust brings up the database, then the FTP server; each start picks a free
 * port, writes it into Pristup, launches the program and polls until it answers or CekaniMs runs
 * out. Tests copy Pristup to reach the servers as the upload would, while Proved, Radky and
 * Vyprazdni go through spravce_, a root connection over the local socket. That connection exists
 * only after the database start has got an answer.
 */
#include "tests/export/online/ServeryOnLine.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <mysql.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char* const Databaze = "denik";
// The limit for the installer and, separately, for each server's first answer. It is only an upper
// bound: the polling loops leave as soon as the server answers.
constexpr int CekaniMs = 30000;

// A port nobody listens on now.
quint16 VolnyPort() {
  // The zeroed address asks for port 0, so the system picks a free one in bind and getsockname
  // reads it back. The socket is closed before returning because the server must bind the same
  // port itself. A failed bind or getsockname gives 0.
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t delka = sizeof a;
  quint16 port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &delka) == 0)
    port = ntohs(a.sin_port);
  close(s);
  return port;
}

// Makes a real TCP connection and drops it at once, so true means that the port accepts
// connections, not that a login would work.
bool Nasloucha(quint16 port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  const bool spojeno = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(s);
  return spojeno;
}

// The system folders are tried first because server programs often sit in /usr/sbin, which an
// ordinary user's PATH may lack. The result is empty when the program is found nowhere.
QString Program(const QString& nazev) {
  QString cesta = QStandardPaths::findExecutable(nazev, {"/usr/sbin", "/usr/bin"});
  return cesta.isEmpty() ? QStandardPaths::findExecutable(nazev) : cesta;
}

// MariaDB refuses to run as root unless told so by this option; for any other user the list is
// empty and adds nothing to the command line.
QStringList JakoRoot() {
  return geteuid() == 0 ? QStringList{QStringLiteral("--user=root")} : QStringList{};
}

// Reading takes the text out of the process's buffers, so a second call gives only what came
// later.
QString Vystup(QProcess& p) {
  return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
}

// Asks politely first, giving the server ten seconds to shut down, and kills it only after that. A
// process not running is left alone, so stopping one twice does no harm.
void Zastav(QProcess& p) {
  if (p.state() == QProcess::NotRunning) return;
  p.terminate();
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished(5000);
  }
}

}  // namespace

// The ports are not known yet: each is filled in when its server starts.
TServeryOnLine::TServeryOnLine() {
  Pristup.DbServer = Pristup.FtpServer = QStringLiteral("127.0.0.1");
  Pristup.Databaze = QString::fromLatin1(Databaze);
  Pristup.DbUzivatel = QStringLiteral("lyzar");
  // Characters that a password pasted into a statement or a URL would break on.
  Pristup.DbHeslo = QStringLiteral("Tajn\u00E9'\"\\;@:/heslo");
  Pristup.FtpUzivatel = QStringLiteral("nahravac");
  Pristup.FtpHeslo = QStringLiteral("Ftp'\"@:/tajne");
}

// The connection goes before its server. The temporary folder is a member, so it is removed only
// after this body, when both servers have been told to stop.
TServeryOnLine::~TServeryOnLine() {
  if (spravce_) mysql_close(spravce_);
  Zastav(ftp_);
  Zastav(databaze_);
}

QString TServeryOnLine::SlozkaObrazku() const {
  return slozka_.filePath(QStringLiteral("ftp/obr"));
}

// The first failure ends the start: with no database the FTP server is not tried, and chyba keeps
// the database's reason.
bool TServeryOnLine::Spust(QString& chyba) {
  if (!slozka_.isValid()) {
    chyba = QStringLiteral("no temporary folder");
    return false;
  }
  return SpustDatabazi(chyba) && SpustFtp(true, chyba);
}

// Creates the data folder, starts the server on it, connects as root and then builds the database,
// the upload's account and the tables. Each step needs the one before, so the first failure
// returns with its reason.
bool TServeryOnLine::SpustDatabazi(QString& chyba) {
  const QString instalace = Program(QStringLiteral("mariadb-install-db"));
  const QString server = Program(QStringLiteral("mariadbd"));
  if (instalace.isEmpty() || server.isEmpty()) {
    chyba = QStringLiteral("mariadb-install-db or mariadbd not found: install mariadb-server");
    return false;
  }
  const QString data = slozka_.filePath(QStringLiteral("db"));
  const QString soket = slozka_.filePath(QStringLiteral("db.sock"));
  // Both the bootstrap and the server clear the temporary tables they find in their temporary
  // folder: in the machine's shared one they would delete those of another test's server.
  const QString docasna = slozka_.filePath(QStringLiteral("db.tmp"));
  if (!QDir().mkpath(docasna)) {
    chyba = QStringLiteral("no temporary folder for the database");
    return false;
  }
  // Small logs and buffers: the server holds a few rows for a minute.
  const QStringList male = {QStringLiteral("--innodb-log-file-size=4M"),
                            QStringLiteral("--innodb-buffer-pool-size=8M"),
                            QStringLiteral("--tmpdir=") + docasna};
  QProcess instalator;
  // MariaDB's programs take --no-defaults only as the first argument; it keeps the machine's own
  // configuration out. The "normal" method leaves root without a password, which the connection
  // below relies on.
  instalator.start(instalace,
                   QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                               QStringLiteral("--auth-root-authentication-method=normal"),
                               QStringLiteral("--skip-test-db")} +
                       JakoRoot() + male);
  if (!instalator.waitForFinished(CekaniMs) || instalator.exitCode() != 0) {
    chyba = QStringLiteral("mariadb-install-db failed: ") + Vystup(instalator);
    return false;
  }
  // Chosen after the slow installation, right before the start, so that another program has little
  // time to take the port.
  Pristup.DbPort = VolnyPort();
  databaze_.setProcessChannelMode(QProcess::MergedChannels);
  databaze_.setStandardOutputFile(slozka_.filePath(QStringLiteral("db.log")));
  databaze_.start(
      server,
      QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                  QStringLiteral("--socket=") + soket, QStringLiteral("--bind-address=127.0.0.1"),
                  QStringLiteral("--port=%1").arg(Pristup.DbPort),
                  QStringLiteral("--skip-name-resolve"),
                  QStringLiteral("--pid-file=") + slozka_.filePath("db.pid")} +
          JakoRoot() + male);
  const QDeadlineTimer konec(CekaniMs);
  while (!spravce_) {
    if (databaze_.state() == QProcess::NotRunning || konec.hasExpired()) {
      QFile log(slozka_.filePath(QStringLiteral("db.log")));
      log.open(QIODevice::ReadOnly);
      chyba = QStringLiteral("mariadbd did not answer: ") + QString::fromLocal8Bit(log.readAll());
      return false;
    }
    // Each attempt gets a fresh handle, with the character set given before connecting. A failed
    // handle is closed, and the next attempt comes 100 ms later.
    MYSQL* m = mysql_init(nullptr);
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // The null host means the local socket, so this login does not depend on the TCP port.
    // Multiple statements must be allowed because the schema and Vyprazdni send several in one
    // query.
    if (mysql_real_connect(m, nullptr, "root", nullptr, nullptr, 0, soket.toLocal8Bit().constData(),
                           CLIENT_MULTI_STATEMENTS))
      spravce_ = m;
    else {
      mysql_close(m);
      QThread::msleep(100);
    }
  }
  QFile schema(QStringLiteral(TEST_DATA_DIR "/online/schema.sql"));
  if (!schema.open(QIODevice::ReadOnly)) {
    chyba = QStringLiteral("schema.sql not readable");
    return false;
  }
  // Escaping can double every byte and adds a closing zero, hence twice the length plus one. This
  // password has 18 bytes in UTF-8, so the buffer has 37; its two quotes and the backslash are
  // escaped and 21 remain after the resize.
  QByteArray heslo(Pristup.DbHeslo.toUtf8().size() * 2 + 1, '\0');
  const QByteArray h = Pristup.DbHeslo.toUtf8();
  heslo.resize(
      qsizetype(mysql_real_escape_string(spravce_, heslo.data(), h.constData(), h.size())));
  const QString ucet = QStringLiteral("'%1'@'%'").arg(Pristup.DbUzivatel);
  // The order matters: the account needs to exist before the grant, and USE must come before the
  // schema so that its tables land in this database. The account gets only SELECT and INSERT, so
  // emptying tables is left to the root connection.
  return Proved(QStringLiteral("CREATE DATABASE `%1`").arg(Databaze), chyba) &&
         Proved(QStringLiteral("CREATE USER %1 IDENTIFIED BY '%2'")
                    .arg(ucet, QString::fromUtf8(heslo)),
                chyba) &&
         Proved(QStringLiteral("GRANT SELECT, INSERT ON `%1`.* TO %2").arg(Databaze, ucet),
                chyba) &&
         Proved(QStringLiteral("USE `%1`").arg(Databaze), chyba) &&
         Proved(QString::fromUtf8(schema.readAll()), chyba);
}

// Also serves as a restart: the running server is stopped first and the new one gets a new port,
// so a copy of Pristup taken earlier holds the old number. Files already in "obr" stay.
bool TServeryOnLine::SpustFtp(bool zapis, QString& chyba) {
  Zastav(ftp_);
  const QString koren = slozka_.filePath(QStringLiteral("ftp"));
  QDir().mkpath(koren + QStringLiteral("/obr"));
  if (!QFile::exists(QStringLiteral(FTP_PYTHON))) {
    chyba = QStringLiteral(FTP_PYTHON " not found: install python3-pyftpdlib");
    return false;
  }
  Pristup.FtpPort = VolnyPort();
  QStringList argumenty = {QStringLiteral("-m"), QStringLiteral("pyftpdlib"),
                           QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                           QStringLiteral("-p"), QString::number(Pristup.FtpPort),
                           QStringLiteral("-d"), koren,
                           QStringLiteral("-u"), Pristup.FtpUzivatel,
                           QStringLiteral("-P"), Pristup.FtpHeslo};
  if (zapis) argumenty << QStringLiteral("-w");
  ftp_.setProcessChannelMode(QProcess::MergedChannels);
  ftp_.setStandardOutputFile(slozka_.filePath(QStringLiteral("ftp.log")));
  ftp_.start(QStringLiteral(FTP_PYTHON), argumenty);
  const QDeadlineTimer konec(CekaniMs);
  while (!Nasloucha(Pristup.FtpPort)) {
    if (ftp_.state() == QProcess::NotRunning || konec.hasExpired()) {
      QFile log(slozka_.filePath(QStringLiteral("ftp.log")));
      log.open(QIODevice::ReadOnly);
      chyba = QStringLiteral("pyftpdlib did not answer: ") + QString::fromLocal8Bit(log.readAll());
      return false;
    }
    QThread::msleep(50);
  }
  return true;
}

// Pristup keeps the port of the stopped server, so an upload still tries that number.
void TServeryOnLine::ZastavFtp() { Zastav(ftp_); }

bool TServeryOnLine::Proved(const QString& sql, QString& chyba) {
  if (!spravce_ || mysql_query(spravce_, sql.toUtf8().constData())) {
    chyba = spravce_ ? QString::fromUtf8(mysql_error(spravce_)) : QStringLiteral("no server");
    return false;
  }
  // Each statement of a script answers; all are read so the next query may go.
  do {
    if (MYSQL_RES* r = mysql_store_result(spravce_)) mysql_free_result(r);
  } while (mysql_next_result(spravce_) == 0);
  // The loop ends both when no result is left and when a later statement fails; only the error
  // number tells the two apart.
  if (mysql_errno(spravce_)) {
    chyba = QString::fromUtf8(mysql_error(spravce_));
    return false;
  }
  return true;
}

// Takes a single statement that returns rows. A failed query gives an empty list, just like one
// that finds nothing.
QList<QStringList> TServeryOnLine::Radky(const QString& sql) {
  QList<QStringList> radky;
  if (!spravce_ || mysql_query(spravce_, sql.toUtf8().constData())) return radky;
  MYSQL_RES* vysledek = mysql_store_result(spravce_);
  if (!vysledek) return radky;
  const unsigned sloupcu = mysql_num_fields(vysledek);
  while (MYSQL_ROW r = mysql_fetch_row(vysledek)) {
    // The lengths belong to the row just fetched, so they are asked for again each time. With them
    // a text holding a zero byte is not cut short.
    const unsigned long* delky = mysql_fetch_lengths(vysledek);
    QStringList radek;
    for (unsigned k = 0; k < sloupcu; ++k)
      radek << (r[k] ? QString::fromUtf8(r[k], qsizetype(delky[k])) : QString());
    radky << radek;
  }
  mysql_free_result(vysledek);
  return radky;
}

void TServeryOnLine::Vyprazdni() {
  QString chyba;
  // InnoDB refuses to truncate a table that a foreign key refers to, so the checks are off for
  // these statements and then on again for this connection.
  Proved(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0; TRUNCATE `vylet`; TRUNCATE `itinerar`; "
                        "TRUNCATE `trasa`; SET FOREIGN_KEY_CHECKS = 1"),
         chyba);
  QDir obr(SlozkaObrazku());
  for (const QString& f : obr.entryList(QDir::Files)) obr.remove(f);
}
