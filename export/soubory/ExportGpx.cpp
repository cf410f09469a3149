/*
 * Turns a route into GPX text in memory and passes the finished bytes to UlozCele. KrokyTrasy
 * first flattens the route into steps; each requested section then walks those same steps and
 * picks the points it needs. The sections share one stream writer, so each must close the elements
 * it opened before the next one begins.
 */
#include "export/soubory/ExportGpx.h"

#include <QByteArray>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include "export/soubory/CisloXml.h"
#include "export/soubory/KrokyTrasy.h"
#include "export/soubory/Pripona.h"
#include "model/Body.h"
#include "model/Uzel.h"
#include "model/ZapisSouboru.h"
#include "model/trasa/Trasa.h"
#include "nazvy/Konstanty.h"

namespace {

const QString Konec = QStringLiteral("\r\n");

// XML 1.0 has no form for most control characters, not even as a character reference, so
// they are left out; the writer escapes the rest.
QString BezZakazanych(const QString& text) {
  QString cisty;
  cisty.reserve(text.size());
  for (const QChar z : text) {
    const char16_t u = z.unicode();
    // The test runs on UTF-16 units. The halves of a surrogate pair lie outside these ranges, so
    // characters above U+FFFF pass whole.
    if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
      continue;
    cisty.append(z);
  }
  return cisty;
}

// Serves one document: Zapis appends to obsah_ without clearing it. The steps point into the
// route, which must outlive the object.
class TZapisGpx {
 public:
  TZapisGpx(const TTrasa& trasa, const QString& soubor, qint32 rezim)
      : trasa_(trasa), soubor_(soubor), rezim_(rezim), kroky_(KrokyTrasy(trasa)), w_(&obsah_) {}

  QByteArray Zapis(const TSekceGpx& sekce) {
    w_.writeStartDocument(QStringLiteral("1.0"));
    Koren();
    if (sekce[0]) Body();
    if (sekce[1]) Trasa();
    if (sekce[2]) Stopa();
    w_.writeEndElement();
    w_.writeCharacters(Konec);
    return obsah_;
  }

 private:
  void Koren() {
    w_.writeStartElement(QStringLiteral("gpx"));
    w_.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.topografix.com/GPX/1/1"));
    w_.writeAttribute(QStringLiteral("xmlns:xsi"),
                      QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    w_.writeAttribute(QStringLiteral("creator"), BezZakazanych(IdentifikacniText()));
    w_.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    w_.writeAttribute(QStringLiteral("xsi:schemaLocation"),
                      QStringLiteral("http://www.topografix.com/GPX/1/1 "
                                     "http://www.topografix.com/GPX/1/1/gpx.xsd"));
    w_.writeCharacters(Konec);
  }

  // A named place gets the next number in each section that lists it.
  void Body() {
    // Trasa counts anew, yet its numbers agree with these, as both sections write every named
    // place in the same order. A place the route passes twice gets two waypoints and two numbers.
    qint32 n = 0;
    for (const TKrokTrasy& k : kroky_) {
      if (!k.Uzel || k.Uzel->Jmeno.isEmpty()) continue;
      Souradnice(QStringLiteral("wpt"), k.Uzel->Delka, k.Uzel->Sirka);
      Text(QStringLiteral("ele"), CisloDoXml(k.Uzel->Vyska));
      Jmeno(++n, *k.Uzel);
      Radek();
    }
  }

  void Trasa() {
    Zacatek(QStringLiteral("rte"));
    // An unnamed route takes the file name without its last suffix: "vylet.jih.gpx" gives
    // "vylet.jih".
    const QString jmeno =
        trasa_.Jmeno.isEmpty() ? QFileInfo(soubor_).completeBaseName() : trasa_.Jmeno;
    Text(QStringLiteral("name"), jmeno);
    w_.writeCharacters(Konec);
    Text(QStringLiteral("cmt"), IdentifikacniText());
    w_.writeCharacters(Konec);
    qint32 n = 0;
    for (const TKrokTrasy& k : kroky_) {
      // A step's shape points come before its place, since the place lies at the far end of the
      // path.
      if (rezim_ == GpxVsechnyBody)
        for (const TBod* b : k.Tvar) BodTvaru(QStringLiteral("rtept"), *b);
      if (!k.Uzel) continue;
      const bool pojmenovane = !k.Uzel->Jmeno.isEmpty();
      // The address test finds the first step, so k must stay a reference. In mode 3, a route of
      // named A, an unnamed place, named C and an unnamed last place lists A as WP 1, C as WP 2
      // and the last place without a name.
      if (&k == &kroky_.first() || rezim_ < GpxPojmenovanaMista || pojmenovane || k.Posledni) {
        Misto(QStringLiteral("rtept"), *k.Uzel);
        if (pojmenovane) Jmeno(++n, *k.Uzel);
        Radek();
      }
    }
    Radek();
  }

  // The mode plays no part here: the track takes every shape point and every place, in one
  // segment.
  void Stopa() {
    Zacatek(QStringLiteral("trk"));
    Text(QStringLiteral("name"), trasa_.Jmeno.isEmpty() ? QStringLiteral("Trasa") : trasa_.Jmeno);
    w_.writeCharacters(Konec);
    Text(QStringLiteral("cmt"), IdentifikacniText());
    w_.writeCharacters(Konec);
    Zacatek(QStringLiteral("trkseg"));
    for (const TKrokTrasy& k : kroky_) {
      for (const TBod* b : k.Tvar) BodTvaru(QStringLiteral("trkpt"), *b);
      if (!k.Uzel) continue;
      Misto(QStringLiteral("trkpt"), *k.Uzel);
      Radek();
    }
    Radek();
    Radek();
  }

  void Zacatek(const QString& prvek) {
    w_.writeStartElement(prvek);
    w_.writeCharacters(Konec);
  }
  // Ends the open element and its line.
  void Radek() {
    w_.writeEndElement();
    w_.writeCharacters(Konec);
  }
  // Leaves the element open so that callers can add children and then close it with Radek.
  // Longitude comes first in the arguments, latitude first in the output.
  void Souradnice(const QString& prvek, double delka, double sirka) {
    w_.writeStartElement(prvek);
    w_.writeAttribute(QStringLiteral("lat"), CisloDoXml(sirka));
    w_.writeAttribute(QStringLiteral("lon"), CisloDoXml(delka));
  }
  // Shape points have no elevation; the empty text keeps a start and an end tag.
  void BodTvaru(const QString& prvek, const TBod& bod) {
    Souradnice(prvek, bod.x, bod.y);
    w_.writeCharacters({});
    Radek();
  }
  void Misto(const QString& prvek, const TUzel& uzel) {
    Souradnice(prvek, uzel.Delka, uzel.Sirka);
    Text(QStringLiteral("ele"), CisloDoXml(uzel.Vyska));
  }
  // GPX 1.1 fixes the order of a point's children, ele before name before cmt, so this must follow
  // the elevation.
  void Jmeno(qint32 n, const TUzel& uzel) {
    Text(QStringLiteral("name"), QStringLiteral("WP ") + QString::number(n));
    Text(QStringLiteral("cmt"), uzel.Jmeno);
  }
  void Text(const QString& prvek, const QString& text) {
    w_.writeTextElement(prvek, BezZakazanych(text));
  }

  const TTrasa& trasa_;
  const QString soubor_;
  const qint32 rezim_;
  const QList<TKrokTrasy> kroky_;
  // Must be declared before w_, which takes its address on construction and is destroyed first.
  QByteArray obsah_;
  QXmlStreamWriter w_;
};

}  // namespace

bool ExportujGpx(const TTrasa& trasa, const QString& soubor, qint32 coExportovat,
                 const TSekceGpx& kamExportovat, QString& chyba) {
  const QString cesta = SPriponou(soubor, u".gpx");
  return UlozCele(cesta, TZapisGpx(trasa, cesta, coExportovat).Zapis(kamExportovat), chyba);
}
