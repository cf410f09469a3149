#include "model/CtenarGpx.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include "platform/CisloText.h"

namespace {

// A file cut inside a character: the bytes of that character are dropped, so that the cut reads
// as the end it is rather than as a wrong encoding.
QByteArray BezNedokoncenehoZnaku(const QByteArray& bajty) {
  const auto pokracovani = [](char b) { return (quint8(b) & 0xC0) == 0x80; };
  qsizetype zacatek = bajty.size();
  while (zacatek > 0 && bajty.size() - zacatek < 3 && pokracovani(bajty[zacatek - 1])) --zacatek;
  if (zacatek == 0) return bajty;
  const quint8 prvni = quint8(bajty[zacatek - 1]);
  const qsizetype delka = prvni >= 0xF0 ? 4 : prvni >= 0xE0 ? 3 : prvni >= 0xC0 ? 2 : 1;
  const qsizetype mame = bajty.size() - zacatek + 1;
  return delka > 1 && mame < delka ? bajty.left(zacatek - 1) : bajty;
}

// The line, from 1, of the first byte that is no UTF-8; 0 when there is none. A character's
// bytes never hold a line end, so each line is decoded on its own.
qint64 RadekChybnehoZnaku(const QByteArray& bajty) {
  qint64 radek = 1;
  for (const QByteArray& text : bajty.split('\n')) {
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder decodes only when its result is taken.
    const QString znaky = dekoder.decode(text);
    if (dekoder.hasError()) return radek;
    ++radek;
  }
  return 0;
}

// The reader decodes the whole document at once when it starts, and names that place for any
// wrong byte; the reason's text is the reader's own.
bool JeChybaKodovani(const QXmlStreamReader& xml) {
  return xml.errorString() ==
         QCoreApplication::translate("QXmlStream", "Encountered incorrectly encoded content.");
}

}  // namespace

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
      jmennyProstor_ = xml_.namespaceUri().toString();
      Gpx();
    } else {
      xml_.raiseError(QString::fromUtf8("soubor není GPX, začíná prvkem <%1>")
                          .arg(xml_.qualifiedName().toString()));
    }
  }
  if (!xml_.hasError()) return true;
  PopisChybuCteni();
  return false;
}

void TCtenarGpx::PopisChybuCteni() {
  const qint64 radek = xml_.lineNumber(), sloupec = xml_.columnNumber();
  const QString duvod = xml_.errorString();
  switch (xml_.error()) {
    case QXmlStreamReader::CustomError:
      // Ours name the element or the value at fault.
      chyba_ = {radek, 0, duvod};
      return;
    case QXmlStreamReader::PrematureEndOfDocumentError:
      zkraceny_ = true;
      chyba_ = {radek, sloupec, QString::fromUtf8("soubor končí předčasně")};
      return;
    default:
      break;
  }
  if (JeChybaKodovani(xml_)) {
    QString kodovani = xml_.documentEncoding().toString();
    if (kodovani.isEmpty()) kodovani = QStringLiteral("UTF-8");
    const qint64 chybny =
        kodovani.compare(u"UTF-8", Qt::CaseInsensitive) == 0 ? RadekChybnehoZnaku(bajty_) : 0;
    chyba_ = {chybny > 0 ? chybny : radek, chybny > 0 ? 0 : sloupec,
              QString::fromUtf8("znak, který není v kódování %1").arg(kodovani)};
    return;
  }
  chyba_ = {radek, sloupec,
            QString::fromUtf8("chybný zápis XML (podrobnosti: %1)")
                .arg(duvod.chopped(duvod.endsWith(u'.') ? 1 : 0))};
}

bool TCtenarGpx::Je(QStringView jmeno) const {
  return xml_.name() == jmeno && xml_.namespaceUri() == jmennyProstor_;
}

void TCtenarGpx::Gpx() {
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
  if (!Souradnice(true, bod.Sirka) || !Souradnice(false, bod.Delka)) return false;
  while (xml_.readNextStartElement()) {
    if (Je(u"ele")) {
      const QString text = xml_.readElementText().trimmed();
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
