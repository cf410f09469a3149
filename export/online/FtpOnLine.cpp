/*
 * Runs the picture transfers over one libcurl handle: Pripoj sets the options all requests share
 * and logs in, and every request then goes through Proved, which appends the file name to adresa_
 * and turns a failure into a message. Options stay on the handle from one request to the next, so
 * each method sets the upload and no-body switches it needs and takes back what only it may use.
 * Without a handle, Proved reports that nothing is connected.
 */
#include "export/online/FtpOnLine.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

constexpr long CasovyLimit = 100;  // seconds without a reply or a byte moved

CURL* Curl(void* c) { return static_cast<CURL*>(c); }

// A read error aborts the upload; returning 0 instead would look like the end of the file.
size_t CtiSoubor(char* cil, size_t velikost, size_t pocet, void* soubor) {
  const qint64 precteno = static_cast<QFile*>(soubor)->read(cil, qint64(velikost * pocet));
  return precteno < 0 ? CURL_READFUNC_ABORT : size_t(precteno);
}

// A listing or a reply body is never wanted here.
size_t Zahod(char*, size_t velikost, size_t pocet, void*) { return velikost * pocet; }

}  // namespace

TFtpOnLine::~TFtpOnLine() { Zavri(); }

// An earlier connection is closed first, so the call can be repeated; after a failed login no
// handle remains.
bool TFtpOnLine::Pripoj(const TPristupOnLine& pristup, QString& chyba) {
  Zavri();
  pristup_ = pristup;
  curl_ = curl_easy_init();
  if (!curl_) {
    chyba = T("FTP on-line deníku: klienta nelze spustit.");
    return false;
  }
  QUrl url;
  url.setScheme(QStringLiteral("ftp"));
  url.setHost(pristup.FtpServer);
  url.setPort(pristup.FtpPort);
  // "%2F" makes the folder absolute, not one below the account's home folder.
  adresa_ = url.toString(QUrl::FullyEncoded) + QStringLiteral("/%2Fobr/");
  CURL* c = Curl(curl_);
  // libcurl keeps this pointer and writes up to 256 bytes there, so the buffer has to live as long
  // as the handle.
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, zprava_);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
  // An empty proxy name also overrides the proxy variables of the environment.
  curl_easy_setopt(c, CURLOPT_PROXY, "");
  // libcurl copies string options, so the temporary byte arrays may end with the statement.
  curl_easy_setopt(c, CURLOPT_USERNAME, pristup_.FtpUzivatel.toUtf8().constData());
  curl_easy_setopt(c, CURLOPT_PASSWORD, pristup_.FtpHeslo.toUtf8().constData());
  // The password goes encrypted whenever the server can; a server that offers it must prove
  // who it is.
  curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
  curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, CasovyLimit);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, CasovyLimit);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Zahod);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, CtiSoubor);
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  if (!Proved(QString(), chyba)) {
    Zavri();
    return false;
  }
  return true;
}

bool TFtpOnLine::Proved(const QString& soubor, QString& chyba, int* kod) {
  CURL* c = Curl(curl_);
  if (!c) {
    chyba = T("FTP on-line deníku: není připojeno.");
    return false;
  }
  // An empty name leaves the address of the folder itself, which Pripoj and Smaz request.
  const QByteArray url = (adresa_ + QString::fromLatin1(QUrl::toPercentEncoding(soubor))).toUtf8();
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  // Cleared because a failure may leave the buffer untouched, and the previous request's message
  // would be reported.
  zprava_[0] = 0;
  const CURLcode vysledek = curl_easy_perform(c);
  if (kod) *kod = vysledek;
  if (vysledek == CURLE_OK) return true;
  const QString zprava =
      zprava_[0] ? QString::fromUtf8(zprava_) : QString::fromUtf8(curl_easy_strerror(vysledek));
  chyba = T("FTP on-line deníku: %1").arg(BezPristupu(zprava, pristup_));
  return false;
}

bool TFtpOnLine::Velikost(const QString& soubor, qint64& velikost, QString& chyba) {
  CURL* c = Curl(curl_);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  int kod = 0;
  if (!Proved(soubor, chyba, &kod)) {
    // The result code tells a missing file, which is a valid answer, from a failed request.
    if (kod != CURLE_REMOTE_FILE_NOT_FOUND) return false;
    velikost = -1;
    chyba.clear();
    return true;
  }
  curl_off_t delka = -1;
  curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &delka);
  velikost = delka;
  return true;
}

bool TFtpOnLine::Smaz(const QString& soubor, QString& chyba) {
  CURL* c = Curl(curl_);
  curl_slist* prikazy =
      curl_slist_append(nullptr, (QStringLiteral("DELE /obr/") + soubor).toUtf8().constData());
  curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  // Quoted commands are sent after the login and before the folder is entered, hence the absolute
  // path in DELE; a refused one fails the request.
  curl_easy_setopt(c, CURLOPT_QUOTE, prikazy);
  const bool smazano = Proved(QString(), chyba);
  // Must be reset before the list is freed, or the next request would read freed memory.
  curl_easy_setopt(c, CURLOPT_QUOTE, nullptr);
  curl_slist_free_all(prikazy);
  return smazano;
}

bool TFtpOnLine::Nahraj(const QString& mistni, const QString& soubor, QString& chyba) {
  QFile f(mistni);
  if (!f.open(QIODevice::ReadOnly)) {
    chyba = T("%1: %2").arg(mistni, f.errorString());
    return false;
  }
  CURL* c = Curl(curl_);
  curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_APPEND, 0L);
  curl_easy_setopt(c, CURLOPT_READDATA, &f);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(f.size()));
  const bool nahrano = Proved(soubor, chyba);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
  // The handle outlives the local file object, so it must not keep its address.
  curl_easy_setopt(c, CURLOPT_READDATA, nullptr);
  return nahrano;
}

void TFtpOnLine::Zavri() {
  if (curl_) curl_easy_cleanup(Curl(curl_));
  curl_ = nullptr;
}
