/*
 * Keeps text values in an ini file through one QSettings object, encoding section and key names
 * before they reach it. Reads and writes both go through UlozenaCesta, which looks for the
 * spelling already stored, so a name in another case meets the same entry. Numbers and booleans
 * are converted and handed on to the text methods. Uloz writes out pending changes and turns the
 * resulting status into a message.
 */
#include "platform/Registr.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include "platform/CisloText.h"

namespace {

// QSettings reads "/" and "\" as group separators; escaping them (and the escape character
// itself) keeps every section one group and every key one value.
QString Zakoduj(const QString& nazev) {
  QString vysledek;
  vysledek.reserve(nazev.size());
  for (const QChar z : nazev) {
    // One pass, so an escape added here is not escaped again: "a/b" becomes "a%2Fb" while a
    // literal "a%2Fb" becomes "a%252Fb", and the two cannot collide.
    if (z == u'%')
      vysledek += QStringLiteral("%25");
    else if (z == u'/')
      vysledek += QStringLiteral("%2F");
    else if (z == u'\\')
      vysledek += QStringLiteral("%5C");
    else
      vysledek += z;
  }
  return vysledek;
}

QString Najdi(const QStringList& nazvy, const QString& hledany) {
  for (const QString& nazev : nazvy)
    if (nazev.compare(hledany, Qt::CaseInsensitive) == 0) return nazev;
  return QString();
}

}  // namespace

TRegistr::TRegistr(const QString& klic, const QString& soubor)
    : Nastaveni(soubor.isEmpty() ? SouborKlice(klic) : soubor, QSettings::IniFormat) {}

QString TRegistr::SouborKlice(const QString& klic) {
  QStringList casti;
  for (const QString& cast :
       klic.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)) {
    // A part made of dots would climb out of the configuration folder.
    if (cast.count(u'.') == cast.size()) continue;
    casti += cast;
  }
  // Tested on the first part alone, after the dot parts are gone: "Software\A\Software" gives
  // "A/Software.ini".
  if (!casti.isEmpty() &&
      casti.first().compare(QStringLiteral("Software"), Qt::CaseInsensitive) == 0)
    casti.removeFirst();
  // An empty key, or "Software" alone, would otherwise leave no file name.
  if (casti.isEmpty()) casti += QStringLiteral("Registr");
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
         casti.join(u'/') + QStringLiteral(".ini");
}

QString TRegistr::Soubor() const { return Nastaveni.fileName(); }

QString TRegistr::UlozenaSekce(const QString& sekce) const {
  const QString kod = Zakoduj(sekce);
  if (kod.isEmpty()) return kod;
  const QString ulozena = Najdi(Nastaveni.childGroups(), kod);
  return ulozena.isEmpty() ? kod : ulozena;
}

QString TRegistr::UlozenaCesta(const QString& sekce, const QString& klic) const {
  const QString kodKlice = Zakoduj(klic);
  const QString kodSekce = Zakoduj(sekce);
  const QString cesta = kodSekce.isEmpty() ? kodKlice : kodSekce + u'/' + kodKlice;
  // The whole path is tried first, since the file may hold a section in two spellings; a new key
  // then joins the stored spelling of its section. With "Okno/Sirka" stored, "OKNO" and "sirka"
  // give "Okno/Sirka", while "OKNO" and "Vyska" give "Okno/Vyska".
  const QString ulozena = Najdi(Nastaveni.allKeys(), cesta);
  if (!ulozena.isEmpty()) return ulozena;
  const QString ulozenaSekce = UlozenaSekce(sekce);
  return ulozenaSekce.isEmpty() ? kodKlice : ulozenaSekce + u'/' + kodKlice;
}

QString TRegistr::CtiText(const QString& sekce, const QString& klic, const QString& vychozi) const {
  if (klic.isEmpty()) return vychozi;
  const QVariant hodnota = Nastaveni.value(UlozenaCesta(sekce, klic));
  // A stored empty text is a valid value and does not give the default.
  if (!hodnota.isValid()) return vychozi;
  // An unquoted text with commas, typed into the file by hand, comes back as a list.
  if (hodnota.typeId() == QMetaType::QStringList)
    return hodnota.toStringList().join(QStringLiteral(", "));
  return hodnota.toString();
}

qint32 TRegistr::CtiCele(const QString& sekce, const QString& klic, qint32 vychozi) const {
  qint32 hodnota = vychozi;
  return TextNaCele(CtiText(sekce, klic, QString()), hodnota) ? hodnota : vychozi;
}

bool TRegistr::CtiBool(const QString& sekce, const QString& klic, bool vychozi) const {
  // The default travels as 1 or 0, so a missing value or a text such as "true", which is no
  // integer, gives it back unchanged.
  return CtiCele(sekce, klic, vychozi ? 1 : 0) != 0;
}

void TRegistr::ZapisText(const QString& sekce, const QString& klic, const QString& hodnota) {
  if (klic.isEmpty()) return;
  Nastaveni.setValue(UlozenaCesta(sekce, klic), hodnota);
}

void TRegistr::ZapisCele(const QString& sekce, const QString& klic, qint32 hodnota) {
  ZapisText(sekce, klic, QString::number(hodnota));
}

void TRegistr::ZapisBool(const QString& sekce, const QString& klic, bool hodnota) {
  ZapisCele(sekce, klic, hodnota ? 1 : 0);
}

void TRegistr::SmazSekci(const QString& sekce) {
  if (sekce.isEmpty()) {
    // QSettings takes an empty name in remove() as the whole current group, here the entire file,
    // so the root keys are removed one by one.
    for (const QString& klic : Nastaveni.childKeys()) Nastaveni.remove(klic);
    return;
  }
  const QString kod = Zakoduj(sekce);
  // The loop goes on after a match, so that other spellings of the section are erased too.
  for (const QString& skupina : Nastaveni.childGroups())
    if (skupina.compare(kod, Qt::CaseInsensitive) == 0) Nastaveni.remove(skupina);
}

bool TRegistr::Uloz(QString& chyba) {
  // The status is read after sync(), which is what meets the file and sets an error.
  Nastaveni.sync();
  switch (Nastaveni.status()) {
    case QSettings::NoError:
      return true;
    case QSettings::AccessError:
      chyba = Soubor() + QStringLiteral(": soubor nastavení nelze zapsat");
      return false;
    case QSettings::FormatError:
      chyba = Soubor() + QStringLiteral(": soubor nastavení má chybný formát");
      return false;
  }
  return false;
}
