/*
 * Writes the settings as NAME=value lines into the test's temporary file and points
 * LYZOTRAK_ONLINE at it. The TSouborPristupu has to outlive the upload, since its folder goes with
 * it.
 */
#include "tests/export/online/SouborPristupu.h"

#include <QProcessEnvironment>

QByteArray RadkyPristupu(const TPristupOnLine& p) {
  QByteArray radky = "# the on-line diary's servers\n";
  const auto radek = [&](const char* nazev, const QString& hodnota) {
    // An empty text leaves its whole line out. A port of 0 becomes the text "0", so the port lines
    // are written even then.
    if (!hodnota.isEmpty()) radky += QByteArray(nazev) + '=' + hodnota.toUtf8() + '\n';
  };
  radek("LYZOTRAK_DB_SERVER", p.DbServer);
  radek("LYZOTRAK_DB_PORT", QString::number(p.DbPort));
  radek("LYZOTRAK_DB_DATABAZE", p.Databaze);
  radek("LYZOTRAK_DB_UZIVATEL", p.DbUzivatel);
  radek("LYZOTRAK_DB_HESLO", p.DbHeslo);
  radek("LYZOTRAK_FTP_SERVER", p.FtpServer);
  radek("LYZOTRAK_FTP_PORT", QString::number(p.FtpPort));
  radek("LYZOTRAK_FTP_UZIVATEL", p.FtpUzivatel);
  radek("LYZOTRAK_FTP_HESLO", p.FtpHeslo);
  return radky;
}

bool PouzijPristup(const TSouborPristupu& soubor, const TPristupOnLine& p,
                   QFile::Permissions prava) {
  // The names are a copy taken before the loop, so variables can be removed while it runs.
  for (const QString& nazev : QProcessEnvironment::systemEnvironment().keys())
    if (nazev.startsWith(QStringLiteral("LYZOTRAK_"))) qunsetenv(nazev.toLatin1().constData());
  QFile f(soubor.Cesta());
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(RadkyPristupu(p)) < 0)
    return false;
  f.close();
  qputenv("LYZOTRAK_ONLINE", soubor.Cesta().toUtf8());
  // The rights come last because a test may ask for ones that would forbid the writing itself.
  return f.setPermissions(prava);
}
