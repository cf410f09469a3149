// The writers of geocache files, line by line as other programs expect them.

#include "export/soubory/CisloXml.h"
#include "export/soubory/Kese.h"
#include "export/soubory/TextyXml.h"
#include "model/ZapisSouboru.h"
#include "nazvy/Konstanty.h"

namespace {

// The lines come without ends; each gets CR LF, the last included. The UTF-8 conversion must match
// the encoding both document headers declare.
QByteArray Radky(const QStringList& radky) {
  return (radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QString Poloha(const TKes& k) {
  return QStringLiteral("lat=\"") + CisloDoXml(k.Sirka) + QStringLiteral("\" lon=\"") +
         CisloDoXml(k.Delka) + u'"';
}

}  // namespace

// The code goes into an attribute, the title into CDATA and the link into plain content, each
// through the helper for that context. An empty list still gives a complete document without
// waypoints.
QByteArray KeseDoLoc(const QList<TKes>& kese) {
  QStringList r = {QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"),
                   QStringLiteral("<loc version=\"1.0\" src=\"Groundspeak\">")};
  for (const TKes& k : kese)
    r << QStringLiteral("<waypoint>")
      << QStringLiteral("<name id=\"") + AtributXml(k.Kod) + QStringLiteral("\">") +
             CdataXml(k.Text) + QStringLiteral("</name>")
      << QStringLiteral("<coord ") + Poloha(k) + QStringLiteral("/>")
      << QStringLiteral("<type>Geocache</type>")
      << QStringLiteral("<link text=\"Cache Details\">") + TextXml(k.Odkaz) +
             QStringLiteral("</link>")
      << QStringLiteral("</waypoint>");
  r << QStringLiteral("</loc>");
  return Radky(r);
}

// The link is not written. CtiKese rebuilds it from a text ending in the code, so "Dub (GC7FA4)"
// gets its page back, while any other text is read with an empty link. The symbol must keep
// starting with "Geocache", since the reader skips other waypoints.
QByteArray KeseDoGpx(const QList<TKes>& kese) {
  const QString prostor = QStringLiteral("http://www.topografix.com/GPX/1/1");
  QStringList r = {
      QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>"),
      QStringLiteral("<gpx xmlns=\"") + prostor +
          QStringLiteral("\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" creator=\"") +
          AtributXml(IdentifikacniText()) +
          QStringLiteral("\" version=\"1.1\" xsi:schemaLocation=\"") + prostor + u' ' + prostor +
          QStringLiteral("/gpx.xsd\">"),
      QStringLiteral("<metadata/>")};
  for (const TKes& k : kese)
    r << QStringLiteral("<wpt ") + Poloha(k) + u'>'
      << QStringLiteral("<name>") + TextXml(k.Kod) + QStringLiteral("</name>")
      << QStringLiteral("<cmt>") + TextXml(k.Text) + QStringLiteral("</cmt>")
      << QStringLiteral("<desc>") + TextXml(k.Text) + QStringLiteral("</desc>")
      << QStringLiteral("<sym>Geocache</sym>") << QStringLiteral("<type>Geocache</type>")
      << QStringLiteral("</wpt>");
  r << QStringLiteral("</gpx>");
  return Radky(r);
}

// loc alone picks the format, but CtiKese picks its reader by the name's ending, so pass true
// exactly for the names JeSouborLoc accepts.
bool UlozKese(const QString& soubor, bool loc, const QList<TKes>& kese, QString& chyba) {
  return UlozCele(soubor, loc ? KeseDoLoc(kese) : KeseDoGpx(kese), chyba);
}
