#pragma once
// The outside tools that read back what the exports write: xmllint against the GPX schema,
// gpsbabel, and the points of a GPX document as a list.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// Texts as text in the failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

inline const QString SchemaGpx = QStringLiteral(SHARED_TESTDATA_DIR "/gps/gpx11.xsd");

inline QByteArray Obsah(const QString& cesta) {
  QFile f(cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray Fixture(const char* jmeno) {
  return Obsah(QStringLiteral(TEST_DATA_DIR "/export/") + QLatin1String(jmeno));
}

// The program's output, or a failure naming the program, its exit code and its messages.
inline ::testing::AssertionResult Spust(const QString& program, const QStringList& argumenty,
                                        QByteArray* vystup = nullptr) {
  const QString cesta = QStandardPaths::findExecutable(program);
  if (cesta.isEmpty())
    return ::testing::AssertionFailure() << program.toStdString() << " not found";
  QProcess proces;
  proces.start(cesta, argumenty);
  if (!proces.waitForFinished(60000))
    return ::testing::AssertionFailure() << program.toStdString() << " did not finish";
  const QByteArray chyby = proces.readAllStandardError();
  if (vystup) *vystup = proces.readAllStandardOutput();
  if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0)
    return ::testing::AssertionFailure() << program.toStdString() << " failed ("
                                         << proces.exitCode() << "): " << chyby.toStdString();
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult PlatneGpx(const QString& soubor) {
  return Spust(QStringLiteral("xmllint"),
               {QStringLiteral("--noout"), QStringLiteral("--schema"), SchemaGpx, soubor});
}

// One point of a GPX document: its element, coordinates and the texts of its children.
struct TZapsanyBodGpx {
  QString Prvek;
  double Sirka = 0;
  double Delka = 0;
  QString Vyska;
  QString Jmeno;
  QString Komentar;
};

// Every wpt, rtept and trkpt in document order; the names of the rte and trk sections go to
// sekce when given.
inline QList<TZapsanyBodGpx> BodyGpx(const QByteArray& gpx, QStringList* sekce = nullptr) {
  QList<TZapsanyBodGpx> body;
  QXmlStreamReader r(gpx);
  const QStringList bodove = {QStringLiteral("wpt"), QStringLiteral("rtept"),
                              QStringLiteral("trkpt")};
  QString rodic;
  while (!r.atEnd()) {
    if (r.readNext() != QXmlStreamReader::StartElement) continue;
    const QString jmeno = r.name().toString();
    if (bodove.contains(jmeno)) {
      TZapsanyBodGpx b;
      b.Prvek = jmeno;
      b.Sirka = r.attributes().value(QStringLiteral("lat")).toDouble();
      b.Delka = r.attributes().value(QStringLiteral("lon")).toDouble();
      body.append(b);
      rodic = jmeno;
    } else if (jmeno == u"rte" || jmeno == u"trk") {
      rodic = jmeno;
    } else if (jmeno == u"ele" || jmeno == u"name" || jmeno == u"cmt") {
      const QString text = r.readElementText();
      if (bodove.contains(rodic) && !body.isEmpty()) {
        TZapsanyBodGpx& b = body.last();
        (jmeno == u"ele" ? b.Vyska : jmeno == u"name" ? b.Jmeno : b.Komentar) = text;
      } else if (jmeno == u"name" && sekce) {
        sekce->append(rodic + u' ' + text);
      }
    }
  }
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return body;
}

// "rtept WP 1=Horní Lhota": the element, the name and the comment, as far as the point has them.
inline QStringList Podpis(const QList<TZapsanyBodGpx>& body) {
  QStringList podpis;
  for (const TZapsanyBodGpx& b : body) {
    QString p = b.Prvek;
    if (!b.Jmeno.isEmpty()) p += u' ' + b.Jmeno;
    if (!b.Komentar.isEmpty()) p += u'=' + b.Komentar;
    podpis << p;
  }
  return podpis;
}

// gpsbabel's unicsv output: one map of column to value per point.
inline QList<QMap<QString, QString>> TabulkaGpsbabel(const QByteArray& csv) {
  QStringList radky = QString::fromUtf8(csv).split(u'\n');
  radky.removeAll(QString());
  QList<QMap<QString, QString>> body;
  if (radky.isEmpty()) return body;
  const QStringList sloupce = radky.takeFirst().trimmed().split(u',');
  for (const QString& radek : radky) {
    const QStringList pole = radek.trimmed().split(u',');
    QMap<QString, QString> bod;
    for (qsizetype i = 0; i < sloupce.size() && i < pole.size(); ++i)
      bod[sloupce[i]] = QString(pole[i]).remove(u'"');
    body << bod;
  }
  return body;
}

inline ::testing::AssertionResult PlatneXml(const QString& soubor) {
  return Spust(QStringLiteral("xmllint"), {QStringLiteral("--noout"), soubor});
}
