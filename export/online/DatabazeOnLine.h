#pragma once
// The on-line diary's database: one connection in Windows-1250, its rows sent as parameters of
// prepared statements only, each route with its trip in a transaction that Potvrd ends.

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

#include "export/online/Pristup.h"
#include "export/online/RadkyOnLine.h"

struct st_mysql;

class TDatabazeOnLine {
 public:
  // A host that takes the connection but does not answer within the limit counts as refusing it.
  explicit TDatabazeOnLine(std::chrono::seconds limitPripojeni = std::chrono::seconds(10))
      : limitPripojeni_(limitPripojeni) {}
  ~TDatabazeOnLine();
  TDatabazeOnLine(const TDatabazeOnLine&) = delete;
  TDatabazeOnLine& operator=(const TDatabazeOnLine&) = delete;

  // Every method: false with the client's message, which names no account, password or host.
  bool Pripoj(const TPristupOnLine& pristup, QString& chyba);
  // Each table must exist in a transactional engine, or a rollback would keep its rows.
  bool OverTabulky(const QStringList& tabulky, QString& chyba);
  // Nezname when the connection went while the commit was under way: the server may have carried
  // it out or not.
  enum class TPotvrzeni { Potvrzeno, Odmitnuto, Nezname };
  TPotvrzeni Potvrd(QString& chyba);
  // Whether a route row names the map picture: after a commit of unknown outcome, looked up on a
  // new connection, whether the route went in.
  bool NajdiTrasu(const QString& souborMapy, bool& nalezena, QString& chyba);
  // Whatever the transaction sent is dropped; nothing to report when that fails too.
  void Vrat();
  bool VlozTrasu(const TRadekTrasyOnLine& radek, qint64& klic, QString& chyba);
  // In as few statements as the protocol's 65535 parameters allow: one for any usual route.
  bool VlozItinerar(qint64 trasa, const QList<TMistoOnLine>& radky, QString& chyba);
  bool VlozVylet(const TVyletOnLine& radek, std::optional<qint64> trasa, QString& chyba);
  void Zavri();

 private:
  class TPrikaz;
  bool Chyba(const QString& zprava, QString& chyba) const;
  bool Chyba(QString& chyba) const;

  std::chrono::seconds limitPripojeni_;
  st_mysql* spojeni_ = nullptr;
  TPristupOnLine pristup_;
};
