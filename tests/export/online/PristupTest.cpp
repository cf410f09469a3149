// The upload's settings read from the environment and an owner-only file, without servers.

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>

#include <unistd.h>

#include "export/online/Pristup.h"
#include "export/online/RadkyOnLine.h"
#include "tests/export/online/SouborPristupu.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// FtpPort is left alone to show its default. The database password holds an equals sign, quotes, a
// space and a backslash, which a careless reader of the file would cut or change.
TPristupOnLine Uplny() {
  TPristupOnLine p;
  p.DbServer = U("db.example");
  p.DbPort = 3307;
  p.Databaze = U("denik");
  p.DbUzivatel = U("lyzar");
  p.DbHeslo = U("a=b'c\"d \\e");
  p.FtpServer = U("ftp.example");
  p.FtpUzivatel = U("nahravac");
  p.FtpHeslo = U("tajné");
  return p;
}

}  // namespace

TEST(PristupOnLine, TheFileGivesEveryValueAndTheEnvironmentWinsOverIt) {
  TSouborPristupu soubor;
  ASSERT_TRUE(PouzijPristup(soubor, Uplny()));
  QProcessEnvironment prostredi;
  // NactiPristup gets its variables in this object, so the test does not depend on the environment
  // it is run in.
  prostredi.insert(U("LYZOTRAK_ONLINE"), soubor.Cesta());
  TPristupOnLine p;
  QString chyba;
  ASSERT_TRUE(NactiPristup(prostredi, p, chyba)) << chyba.toStdString();
  EXPECT_EQ(p.DbHeslo, Uplny().DbHeslo);
  EXPECT_EQ(p.FtpHeslo, Uplny().FtpHeslo);
  EXPECT_EQ(p.DbPort, 3307);
  // Uplny does not set this port, so 21 is the default.
  EXPECT_EQ(p.FtpPort, 21);
  // The file still says "tajné" and 3307; the variables must win value by value, without the file
  // being changed.
  prostredi.insert(U("LYZOTRAK_FTP_HESLO"), U("jiné"));
  prostredi.insert(U("LYZOTRAK_DB_PORT"), U("4000"));
  ASSERT_TRUE(NactiPristup(prostredi, p, chyba));
  EXPECT_EQ(p.FtpHeslo, U("jiné"));
  EXPECT_EQ(p.DbPort, 4000);
}

TEST(PristupOnLine, BadSettingsAreNamedWithoutTheirValues) {
  const struct {
    const char* nazev;
    // Null means that no variable is set and the file's permissions are the fault.
    const char* promenna;
    const char* hodnota;
    QFile::Permissions prava;
    const char* zprava;
  } cases[] = {
      {"readable by others", nullptr, nullptr,
       QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther, "chmod 600"},
      {"a port that is no number", "LYZOTRAK_FTP_PORT", "dvacet", QFile::ReadOwner,
       "LYZOTRAK_FTP_PORT"},
      {"a port too high", "LYZOTRAK_DB_PORT", "70000", QFile::ReadOwner, "LYZOTRAK_DB_PORT"},
      {"an empty password", "LYZOTRAK_DB_HESLO", "", QFile::ReadOwner, "LYZOTRAK_DB_HESLO"},
  };
  for (const auto& c : cases) {
    TSouborPristupu soubor;
    ASSERT_TRUE(PouzijPristup(soubor, Uplny(), c.prava));
    QProcessEnvironment prostredi;
    prostredi.insert(U("LYZOTRAK_ONLINE"), soubor.Cesta());
    // The file itself is complete. The bad value comes from the environment and must be refused,
    // not quietly replaced by the good one in the file; this holds for the empty password too.
    if (c.promenna) prostredi.insert(U(c.promenna), U(c.hodnota));
    TPristupOnLine p;
    QString chyba;
    EXPECT_FALSE(NactiPristup(prostredi, p, chyba)) << c.nazev;
    EXPECT_TRUE(chyba.contains(U(c.zprava))) << c.nazev << ": " << chyba.toStdString();
    // The file's passwords were read before the fault was reported, so they could slip into the
    // message.
    EXPECT_FALSE(chyba.contains(Uplny().DbHeslo)) << c.nazev;
    EXPECT_FALSE(chyba.contains(U("tajné"))) << c.nazev;
  }
}

TEST(PristupOnLine, NoFileAndNoVariablesNameEverySetting) {
  QProcessEnvironment prostredi;
  prostredi.insert(U("LYZOTRAK_ONLINE"), U("/nonexistent/online"));
  TPristupOnLine p;
  QString chyba;
  EXPECT_FALSE(NactiPristup(prostredi, p, chyba));
  // All the missing names come in one message, so the user need not find them one run at a time.
  // The ports are not asked for here.
  for (const char* nazev :
       {"LYZOTRAK_DB_SERVER", "LYZOTRAK_DB_DATABAZE", "LYZOTRAK_DB_UZIVATEL", "LYZOTRAK_DB_HESLO",
        "LYZOTRAK_FTP_SERVER", "LYZOTRAK_FTP_UZIVATEL", "LYZOTRAK_FTP_HESLO"})
    EXPECT_TRUE(chyba.contains(U(nazev))) << nazev;
}

TEST(PristupOnLine, ServerMessagesLoseAccountsPasswordsAndHosts) {
  const TPristupOnLine p = Uplny();
  const QString zprava =
      BezPristupu(U("Access denied for user 'lyzar'@'db.example' (a=b'c\"d \\e) lyzarka"), p);
  // The user name goes only where it stands as a word of its own: "lyzarka" merely begins with it
  // and stays.
  EXPECT_EQ(zprava, U("Access denied for user '***'@'***' (***) lyzarka"));
}

TEST(PristupOnLine, MessagesKeepTheirWordsAndLoseOnlyTheSecrets) {
  const struct {
    const char* nazev;
    const char* heslo;
    const char* zprava;
    // Null means that the message must come back unchanged.
    const char* cekano;
  } cases[] = {
      {"a one-letter password inside words", "h",
       "Can't connect to local server through socket '/run/mysqld/mysqld.sock' (2)",
       "Can't connect to local server through socket '/run/mysqld/mysqld.sock' (2)"},
      {"a password that is part of a word", "heslo", "Neplatné heslové pole", nullptr},
      {"the password as a word of its own", "h", "password h refused", "password *** refused"},
      {"the account and host the server names, whatever they are", "x",
       "Access denied for user 'jiny'@'10.0.0.7' (using password: YES)",
       "Access denied for user '***'@'***' (using password: YES)"},
      {"an account of Czech letters", "x", "Access denied for user 'lyžař'@'localhost' to database",
       "Access denied for user '***'@'***' to database"},
      {"a URL's user part", "x", "Failed to log in to ftp://někdo:p@ss@ftp.jinde.cz/obr/",
       "Failed to log in to ftp://***@ftp.jinde.cz/obr/"},
      {"the settings' password with a slash in a URL", "Ftp'\"@:/tajne",
       "Failed to log in to ftp://nahravac:Ftp'\"@:/tajne@ftp.example/obr/",
       "Failed to log in to ftp://***@***/obr/"},
      {"an account inside a longer Czech word", "x", "lyzarčin účet", nullptr},
  };
  for (const auto& c : cases) {
    TPristupOnLine p = Uplny();
    // Only the database password changes from case to case; the other values stay those of Uplny,
    // so its user names and hosts are hidden in these messages as well.
    p.DbHeslo = U(c.heslo);
    // Compared as UTF-8, so that a failure prints readable letters.
    EXPECT_EQ(BezPristupu(U(c.zprava), p).toStdString(), c.cekano ? c.cekano : c.zprava) << c.nazev;
  }
}

TEST(PristupOnLine, AFileOfAnotherOwnerIsRefusedAsSuchWithoutAdviceOnItsRights) {
  TSouborPristupu soubor;
  ASSERT_TRUE(PouzijPristup(soubor, Uplny()));
  // Only root can give a file away; anyone else finds one of root's.
  QString cesta = QStringLiteral("/etc/passwd");
  // Root owns /etc/passwd, so for root that file would not be a stranger's; it gives its own file
  // to user 65534 instead.
  if (geteuid() == 0) {
    cesta = soubor.Cesta();
    ASSERT_EQ(chown(cesta.toLocal8Bit().constData(), 65534, 65534), 0);
  }
  QProcessEnvironment prostredi;
  prostredi.insert(U("LYZOTRAK_ONLINE"), cesta);
  TPristupOnLine p;
  QString chyba;
  EXPECT_FALSE(NactiPristup(prostredi, p, chyba));
  EXPECT_TRUE(chyba.contains(U("patří jinému uživateli"))) << chyba.toStdString();
  // Only the owner can change a file's permissions, so the advice would be of no use. As
  // /etc/passwd is usually readable by everyone, the owner has to be checked before the
  // permissions.
  EXPECT_FALSE(chyba.contains(U("chmod"))) << chyba.toStdString();
}

TEST(PristupOnLine, PictureNamesCarryTenDigitsNeverStartingWithZero) {
  const QRegularExpression deset(QStringLiteral("^[1-9][0-9]{9}$"));
  // A fixed seed gives the same thousand names in each run, so a failure can be repeated.
  QRandomGenerator generator(7);
  for (int i = 0; i < 1000; ++i) {
    const QString id = IdentifikatorObrazku(generator);
    ASSERT_TRUE(deset.match(id).hasMatch()) << id.toStdString();
  }
  EXPECT_EQ(SouborMapy(U("1234567890")), U("mapa-1234567890.jpg"));
  EXPECT_EQ(SouborProfilu(U("1234567890")), U("profil-1234567890.jpg"));
  // Two draws from the system's generator must differ; among nine billion possible names a chance
  // match is negligible.
  EXPECT_NE(IdentifikatorObrazku(*QRandomGenerator::system()),
            IdentifikatorObrazku(*QRandomGenerator::system()));
}
