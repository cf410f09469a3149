/*
 * Filters an address by validity, host and scheme, then passes it to QDesktopServices and returns
 * its answer.
 */
#include "komponenty/WebovaStranka.h"

#include <QDesktopServices>
#include <QUrl>

bool OtevriWebovouStranku(const QUrl& adresa) {
  const QString schema = adresa.scheme().toLower();
  if (!adresa.isValid() || adresa.host().isEmpty() || (schema != u"http" && schema != u"https"))
    return false;
  return QDesktopServices::openUrl(adresa);
}
