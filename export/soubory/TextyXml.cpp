#include "export/soubory/TextyXml.h"

#include <QByteArrayView>
#include <QList>

namespace {

bool PovolenyZnak(char32_t z) {
  return z == 0x9 || z == 0xA || z == 0xD || (z >= 0x20 && z <= 0xD7FF) ||
         (z >= 0xE000 && z <= 0xFFFD) || (z >= 0x10000 && z <= 0x10FFFF);
}

QString Escapuj(const QString& text, bool atribut) {
  QString vysledek;
  vysledek.reserve(text.size());
  for (const char32_t z : text.toUcs4()) {
    if (!PovolenyZnak(z)) continue;
    switch (z) {
      case U'&':
        vysledek += QStringLiteral("&amp;");
        break;
      case U'<':
        vysledek += QStringLiteral("&lt;");
        break;
      case U'>':
        vysledek += QStringLiteral("&gt;");
        break;
      case U'"':
        vysledek += atribut ? QStringLiteral("&quot;") : QStringLiteral("\"");
        break;
      // A reader makes bare line ends "\n", and blanks of them in attribute values.
      case U'\r':
        vysledek += QStringLiteral("&#13;");
        break;
      case U'\n':
        vysledek += atribut ? QStringLiteral("&#10;") : QStringLiteral("\n");
        break;
      case U'\t':
        vysledek += atribut ? QStringLiteral("&#9;") : QStringLiteral("\t");
        break;
      default:
        vysledek += QString::fromUcs4(&z, 1);
    }
  }
  return vysledek;
}

// The reference that starts at i: "&#digits;", "&#xhex;" or one of the five entities.
bool JeOdkaz(QByteArrayView xml, qsizetype i) {
  static const char* const entity[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
  const QByteArrayView zbytek = xml.sliced(i);
  for (const char* e : entity)
    if (zbytek.startsWith(QByteArrayView(e))) return true;
  if (!zbytek.startsWith("&#")) return false;
  qsizetype k = 2;
  const bool hex = zbytek.size() > 2 && zbytek[2] == 'x';
  if (hex) ++k;
  const qsizetype prvni = k;
  while (k < zbytek.size() && (hex ? isxdigit(uchar(zbytek[k])) : isdigit(uchar(zbytek[k])))) ++k;
  return k > prvni && k < zbytek.size() && zbytek[k] == ';';
}

// Just after the CDATA section or comment that starts at i, or the end of the data when it is
// never closed; -1 when none starts there.
qsizetype KonecDoslovneSekce(QByteArrayView xml, qsizetype i) {
  for (const auto& [zacatek, konec] : {std::pair{"<![CDATA[", "]]>"}, std::pair{"<!--", "-->"}}) {
    if (!xml.sliced(i).startsWith(QByteArrayView(zacatek))) continue;
    const qsizetype k = xml.indexOf(QByteArrayView(konec), i + qsizetype(qstrlen(zacatek)));
    return k < 0 ? xml.size() : k + qsizetype(qstrlen(konec));
  }
  return -1;
}

}  // namespace

QString TextXml(const QString& text) { return Escapuj(text, false); }

QString AtributXml(const QString& text) { return Escapuj(text, true); }

QString CdataXml(const QString& text) {
  QString cisty;
  for (const char32_t z : text.toUcs4())
    if (PovolenyZnak(z)) cisty += QString::fromUcs4(&z, 1);
  // A carriage return cannot pass through a CDATA section, so it goes between two of them.
  return QStringLiteral("<![CDATA[") +
         cisty.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"))
             .replace(u'\r', QStringLiteral("]]>&#13;<![CDATA[")) +
         QStringLiteral("]]>");
}

QByteArray OpravHoleAmpersandy(const QByteArray& xml) {
  QByteArray vysledek;
  vysledek.reserve(xml.size());
  const QByteArrayView v(xml);
  qsizetype i = 0;
  while (i < v.size()) {
    const qsizetype konec = KonecDoslovneSekce(v, i);
    if (konec >= 0) {
      vysledek += v.sliced(i, konec - i);
      i = konec;
      continue;
    }
    if (v[i] == '&' && !JeOdkaz(v, i))
      vysledek += "&amp;";
    else
      vysledek += v[i];
    ++i;
  }
  return vysledek;
}
