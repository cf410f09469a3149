// The database connection as it is made: a host that takes the connection and never answers,
// and "localhost" with a port of its own.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "export/online/DatabazeOnLine.h"
#include "tests/export/online/ProstrediServeru.h"
#include "tests/export/online/ServeryOnLine.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// Listening is enough: the system takes the connection, nobody ever reads or answers it.
struct TMlciServer {
  // Port 0 lets the system choose, and the number can be read only after bind. If any call fails,
  // Port stays 0, which the test checks before using it.
  TMlciServer() {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t delka = sizeof a;
    if (bind(soket, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(soket, 4) == 0 &&
        getsockname(soket, reinterpret_cast<sockaddr*>(&a), &delka) == 0)
      Port = ntohs(a.sin_port);
  }
  ~TMlciServer() { close(soket); }
  // A copy would close the same descriptor a second time.
  TMlciServer(const TMlciServer&) = delete;
  TMlciServer& operator=(const TMlciServer&) = delete;

  // Initialised before the constructor's body runs, so bind already has an open socket.
  int soket = socket(AF_INET, SOCK_STREAM, 0);
  quint16 Port = 0;
};

}  // namespace

TEST(SpojeniOnLine, AHostThatNeverAnswersEndsInTheDatabasesMessage) {
  TServeryOnLine* servery = ServeryTestu();
  ASSERT_NE(servery, nullptr) << ChybaServeru().toStdString();
  const TMlciServer mlci;
  ASSERT_NE(mlci.Port, 0);
  // A copy, so the wrong port does not reach the other tests that share these servers.
  TPristupOnLine p = servery->Pristup;
  p.DbPort = mlci.Port;
  // The one-second limit is what ends the wait, as the connection itself succeeds and no greeting
  // follows.
  TDatabazeOnLine databaze(std::chrono::seconds(1));
  QString chyba;
  EXPECT_FALSE(databaze.Pripoj(p, chyba));
  EXPECT_TRUE(chyba.startsWith(U("Databáze on-line deníku: "))) << chyba.toStdString();
  // The message may be shown to the user, so it must not carry the password, account or host.
  for (const QString& tajne : {p.DbHeslo, p.DbUzivatel, p.DbServer})
    EXPECT_FALSE(chyba.contains(tajne)) << chyba.toStdString();
}

TEST(SpojeniOnLine, LocalhostWithAPortIsReachedOnThatPort) {
  TServeryOnLine* servery = ServeryTestu();
  ASSERT_NE(servery, nullptr) << ChybaServeru().toStdString();
  servery->Vyprazdni();
  TPristupOnLine p = servery->Pristup;
  // MySQL clients normally take "localhost" as the local socket and ignore the port; the test
  // server's socket lies in its own folder, so success here means that the port was used.
  p.DbServer = QStringLiteral("localhost");
  TDatabazeOnLine databaze;
  QString chyba;
  ASSERT_TRUE(databaze.Pripoj(p, chyba)) << chyba.toStdString();
  qint64 klic = 0;
  ASSERT_TRUE(databaze.VlozTrasu({U("přes localhost"), {}, 1, 0, 0, "m.jpg", "p.jpg"}, klic, chyba))
      << chyba.toStdString();
  // Radky reads through another connection, which sees the route only once it is committed.
  ASSERT_EQ(databaze.Potvrd(chyba), TDatabazeOnLine::TPotvrzeni::Potvrzeno) << chyba.toStdString();
  EXPECT_EQ(servery->Radky(QStringLiteral("SELECT `nazev` FROM `trasa`")),
            QList<QStringList>({{U("přes localhost")}}));
  servery->Vyprazdni();
}
