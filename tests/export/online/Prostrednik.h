#pragma once
// A go-between of a test (Prostrednik.py) in front of one of the test servers, cutting the link
// where the test wants it to fail; it stops when the object goes.

#include <QProcess>
#include <QString>

class TProstrednik {
 public:
  // The COMMIT carried out by the database, its reply never passed on; or the FTP control
  // connection closed after the first finished transfer.
  enum TRez { PoPotvrzeni, PoPrenosu };

  ~TProstrednik();

  // Listening on Port for the server's port; with jedno it takes no second connection. False
  // with the reason when it does not start.
  bool Spust(quint16 cil, TRez rez, bool jedno, QString& chyba);

  quint16 Port = 0;

 private:
  QProcess proces_;
};
