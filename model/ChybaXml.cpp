#include "model/ChybaXml.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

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

TChybaGps ChybaXml(const QXmlStreamReader& xml, const QByteArray& bajty) {
  const qint64 radek = xml.lineNumber(), sloupec = xml.columnNumber();
  const QString duvod = xml.errorString();
  // Ours name the element or the value at fault.
  if (xml.error() == QXmlStreamReader::CustomError) return {radek, 0, duvod};
  if (JeZkraceny(xml)) return {radek, sloupec, QString::fromUtf8("soubor končí předčasně")};
  if (JeChybaKodovani(xml)) {
    QString kodovani = xml.documentEncoding().toString();
    if (kodovani.isEmpty()) kodovani = QStringLiteral("UTF-8");
    const qint64 chybny =
        kodovani.compare(u"UTF-8", Qt::CaseInsensitive) == 0 ? RadekChybnehoZnaku(bajty) : 0;
    return {chybny > 0 ? chybny : radek, chybny > 0 ? 0 : sloupec,
            QString::fromUtf8("znak, který není v kódování %1").arg(kodovani)};
  }
  return {radek, sloupec,
          QString::fromUtf8("chybný zápis XML (podrobnosti: %1)")
              .arg(duvod.chopped(duvod.endsWith(u'.') ? 1 : 0))};
}
