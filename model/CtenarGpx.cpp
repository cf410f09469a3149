/*
 * Walks a GPX document once, from the root through waypoints, tracks and routes down to single
 * points. Each element method starts with the reader on its start tag and, unless an error stops
 * it, leaves the reader on the matching end tag, so the caller's loop goes on with the next
 * sibling. Failures travel in the reader's error state: once an error is raised, further reads
 * find no element, the loops unwind, and the entry method turns that state into a place and a
 * reason.
 */
#include "model/CtenarGpx.h"

#include "platform/CisloText.h"

// xml_ reads bajty_, so bajty_ must stay declared before it. Whitespace alone counts as an empty
// document.
TCtenarGpx::TCtenarGpx(const QByteArray& bajty, TCastGpx cast)
    : bajty_(BezNedokoncenehoZnaku(bajty)),
      xml_(bajty_),
      cast_(cast),
      prazdny_(QByteArrayView(bajty).trimmed().isEmpty()) {}

bool TCtenarGpx::Cti() {
  // An empty file is an empty document rather than a broken one.
  if (prazdny_) return true;
  if (xml_.readNextStartElement()) {
    if (xml_.name() == u"gpx") {
      // The root's namespace is what Je compares with, so it must be set before any child is read.
      jmennyProstor_ = xml_.namespaceUri().toString();
      Gpx();
    } else {
      xml_.raiseError(QString::fromUtf8("soubor není GPX, začíná prvkem <%1>")
                          .arg(xml_.qualifiedName().toString()));
    }
  }
  if (!xml_.hasError()) return true;
  chyba_ = ChybaXml(xml_, bajty_);
  return false;
}

bool TCtenarGpx::Je(QStringView jmeno) const {
  return xml_.name() == jmeno && xml_.namespaceUri() == jmennyProstor_;
}

void TCtenarGpx::Gpx() {
  // Vse leaves both flags true. An element skipped here must still be well-formed XML, but its
  // coordinates go unchecked.
  const bool body = cast_ != TCastGpx::Stopy, stopy = cast_ != TCastGpx::Body;
  while (xml_.readNextStartElement()) {
    if (body && Je(u"wpt"))
      Wpt();
    else if (stopy && Je(u"trk"))
      Trk();
    else if (stopy && Je(u"rte"))
      Rte();
    else
      xml_.skipCurrentElement();
  }
}

void TCtenarGpx::Wpt() {
  TBodGpx bod;
  if (Bod(bod)) Body.append(bod);
}

void TCtenarGpx::Trk() {
  TStopaGpx stopa;
  while (xml_.readNextStartElement()) {
    if (Je(u"trkseg"))
      Trkseg(stopa);
    else if (Je(u"name"))
      stopa.Jmeno = xml_.readElementText();
    else
      xml_.skipCurrentElement();
  }
  // One cut off before its end tag is not whole.
  if (!xml_.hasError()) Stopy.append(stopa);
}

void TCtenarGpx::Trkseg(TStopaGpx& stopa) { CtiBody(u"trkpt", stopa); }

void TCtenarGpx::Rte() {
  TStopaGpx stopa;
  stopa.Trasa = true;
  // A route's name is a sibling of its points, so one loop collects both; a track segment passes
  // no name pointer.
  CtiBody(u"rtept", stopa, &stopa.Jmeno);
  if (!xml_.hasError()) Stopy.append(stopa);
}

void TCtenarGpx::CtiBody(QStringView prvek, TStopaGpx& stopa, QString* jmeno) {
  while (xml_.readNextStartElement()) {
    TBodGpx bod;
    if (jmeno && Je(u"name"))
      *jmeno = xml_.readElementText();
    else if (!Je(prvek))
      xml_.skipCurrentElement();
    else if (Bod(bod))
      stopa.append(bod);
  }
}

bool TCtenarGpx::Bod(TBodGpx& bod) {
  // The attributes belong to the start tag, so they are read before the loop moves the reader on.
  if (!Souradnice(true, bod.Sirka) || !Souradnice(false, bod.Delka)) return false;
  while (xml_.readNextStartElement()) {
    if (Je(u"ele")) {
      const QString text = xml_.readElementText().trimmed();
      // An empty elevation leaves Vyska unset, which differs from a height of 0.
      if (text.isEmpty()) continue;
      double vyska;
      if (!TextNaCislo(text, vyska)) {
        xml_.raiseError(PopisNeniCislo(QString::fromUtf8("nadmořská výška"), text));
        return false;
      }
      bod.Vyska = vyska;
    } else if (Je(u"name")) {
      bod.Jmeno = xml_.readElementText();
    } else if (Je(u"cmt")) {
      bod.Komentar = xml_.readElementText();
    } else if (Je(u"desc")) {
      bod.Popis = xml_.readElementText();
    } else if (Je(u"sym")) {
      bod.Symbol = xml_.readElementText();
    } else {
      xml_.skipCurrentElement();
    }
  }
  return !xml_.hasError();
}

bool TCtenarGpx::Souradnice(bool sirka, double& x) {
  const QString jmeno = sirka ? QStringLiteral("lat") : QStringLiteral("lon");
  const QString co = sirka ? NazevSirky() : NazevDelky();
  const QXmlStreamAttributes atributy = xml_.attributes();
  if (!atributy.hasAttribute(jmeno)) {
    xml_.raiseError(
        QString::fromUtf8("bodu <%1> chybí %2").arg(xml_.qualifiedName().toString(), co));
    return false;
  }
  const QString text = atributy.value(jmeno).toString().trimmed();
  if (!TextNaCislo(text, x))
    xml_.raiseError(PopisNeniCislo(co, text));
  else if (!(sirka ? PlatnaSirka(x) : PlatnaDelka(x)))
    xml_.raiseError(PopisMimoRozsah(co, text));
  return !xml_.hasError();
}
