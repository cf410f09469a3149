#include "export/online/Pristup.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <unistd.h>

#include <map>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

struct TPolozka {
  const char* Nazev;
  QString TPristupOnLine::*Text;
  quint16 TPristupOnLine::*Port;
};

const TPolozka Polozky[] = {
    {"LYZOTRAK_DB_SERVER", &TPristupOnLine::DbServer, nullptr},
    {"LYZOTRAK_DB_PORT", nullptr, &TPristupOnLine::DbPort},
    {"LYZOTRAK_DB_DATABAZE", &TPristupOnLine::Databaze, nullptr},
    {"LYZOTRAK_DB_UZIVATEL", &TPristupOnLine::DbUzivatel, nullptr},
    {"LYZOTRAK_DB_HESLO", &TPristupOnLine::DbHeslo, nullptr},
    {"LYZOTRAK_FTP_SERVER", &TPristupOnLine::FtpServer, nullptr},
    {"LYZOTRAK_FTP_PORT", nullptr, &TPristupOnLine::FtpPort},
    {"LYZOTRAK_FTP_UZIVATEL", &TPristupOnLine::FtpUzivatel, nullptr},
    {"LYZOTRAK_FTP_HESLO", &TPristupOnLine::FtpHeslo, nullptr},
};

// The file's values by name; a missing file gives none. False for a file others may read or
// write, one of another owner, or one that cannot be read.
bool CtiSoubor(const QString& soubor, std::map<QString, QString>& hodnoty, QString& chyba) {
  const QFileInfo info(soubor);
  if (!info.exists()) return true;
  constexpr QFile::Permissions Cizi = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  // Someone else's file is no reader's to set the rights of: it is refused for what it is.
  if (info.ownerId() != uint(geteuid())) {
    chyba = T("Soubor přístupu k on-line deníku %1 patří jinému uživateli; nebyl použit. "
              "Použijte soubor vlastní, který smíte číst jen vy.")
                .arg(soubor);
    return false;
  }
  if (info.permissions() & Cizi) {
    chyba = T("Soubor přístupu k on-line deníku %1 smí číst jen jeho vlastník (chmod 600); "
              "nebyl použit.")
                .arg(soubor);
    return false;
  }
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly)) {
    chyba = T("Soubor přístupu k on-line deníku %1 nelze číst: %2").arg(soubor, f.errorString());
    return false;
  }
  for (const QString& radek : QString::fromUtf8(f.readAll()).split(u'\n')) {
    QString r = radek;
    if (r.endsWith(u'\r')) r.chop(1);
    const qsizetype rovnitko = r.indexOf(u'=');
    if (r.trimmed().startsWith(u'#') || rovnitko < 0) continue;
    hodnoty[r.left(rovnitko).trimmed()] = r.mid(rovnitko + 1);
  }
  return true;
}

}  // namespace

QString VychoziSouborPristupu() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Lyzotrak/online");
}

bool NactiPristup(const QProcessEnvironment& prostredi, TPristupOnLine& pristup, QString& chyba) {
  const QString promenna = QString::fromUtf16(PromennaSouboruPristupu);
  const QString soubor =
      prostredi.contains(promenna) ? prostredi.value(promenna) : VychoziSouborPristupu();
  std::map<QString, QString> hodnoty;
  if (!CtiSoubor(soubor, hodnoty, chyba)) return false;
  TPristupOnLine p;
  QStringList chybi, spatne;
  for (const TPolozka& polozka : Polozky) {
    const QString nazev = QString::fromLatin1(polozka.Nazev);
    const auto zeSouboru = hodnoty.find(nazev);
    const QString hodnota = prostredi.contains(nazev)    ? prostredi.value(nazev)
                            : zeSouboru != hodnoty.end() ? zeSouboru->second
                                                         : QString();
    if (polozka.Text) {
      if (hodnota.isEmpty())
        chybi << nazev;
      else
        p.*polozka.Text = hodnota;
    } else if (!hodnota.isEmpty()) {
      bool cislo = false;
      const uint port = hodnota.toUInt(&cislo);
      if (!cislo || port == 0 || port > 65535)
        spatne << nazev;
      else
        p.*polozka.Port = quint16(port);
    }
  }
  if (!chybi.isEmpty() || !spatne.isEmpty()) {
    QStringList zpravy;
    if (!chybi.isEmpty())
      zpravy << T("Chybí nastavení on-line deníku: %1.").arg(chybi.join(QStringLiteral(", ")));
    if (!spatne.isEmpty())
      zpravy << T("Port není číslo 1 až 65535: %1.").arg(spatne.join(QStringLiteral(", ")));
    zpravy << T("Nastavte je v prostředí nebo v souboru %1 (jen pro vlastníka).").arg(soubor);
    chyba = zpravy.join(u'\n');
    return false;
  }
  pristup = p;
  return true;
}

QString BezPristupu(QString zprava, const TPristupOnLine& p) {
  constexpr auto Unicode = QRegularExpression::UseUnicodePropertiesOption;
  // Each secret only as a whole word: masked inside other words it would garble the message
  // and show where its letters stand. The passwords go first, a name may be part of one.
  for (const QString* tajne :
       {&p.DbHeslo, &p.FtpHeslo, &p.DbUzivatel, &p.FtpUzivatel, &p.DbServer, &p.FtpServer}) {
    if (tajne->isEmpty()) continue;
    const QRegularExpression slovo(QStringLiteral("(?<![\\w.-])") +
                                       QRegularExpression::escape(*tajne) +
                                       QStringLiteral("(?![\\w.-])"),
                                   Unicode);
    zprava.replace(slovo, QStringLiteral("***"));
  }
  // Where the servers name an account, whichever: the one a login was refused for, with its
  // host, and a URL's user part.
  static const QRegularExpression ucet(QStringLiteral("'[^']*'@'[^']*'"));
  static const QRegularExpression url(QStringLiteral("\\b([a-z][a-z0-9+.-]*://)[^\\s/]*@"),
                                      QRegularExpression::CaseInsensitiveOption | Unicode);
  zprava.replace(ucet, QStringLiteral("'***'@'***'"));
  zprava.replace(url, QStringLiteral("\\1***@"));
  return zprava;
}
