/*
 * Turns track files into map objects in two stages. Useky picks a reader by extension and brings
 * each kind of file to one form, lists of (longitude, latitude); ImportujObjekty then makes a
 * TEntita of each list that DostBodu accepts. A file fails only in the first stage, before the
 * area is touched, and the loop then goes on with the next file.
 */
#include "admin/ImportObjektu.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <memory>

#include "admin/TextOblasti.h"
#include "model/Body.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/UkazateleNaHrany.h"
#include "model/oblast/Oblast.h"
#include "platform/CisloText.h"

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

// Halves go away from zero: 14.12345678 becomes 14123456.78, then 14123457, then 14.123457.
double Na6Mist(double x) { return std::round(x * 1e6) / 1e6; }

bool Cislo(const QByteArray& pole, qint32 radek, double& x, QString& chyba) {
  if (TextNaCislo(QString::fromLatin1(pole), x)) return true;
  chyba = T(u"řádek %1: \"%2\" není číslo").arg(radek).arg(QString::fromLatin1(pole));
  return false;
}

// Whatever is not EntitaPlocha is held to the limit for lines.
bool DostBodu(quint8 druh, qsizetype pocet) { return pocet > (druh == EntitaPlocha ? 2 : 1); }

// The segments of a file by its extension, each of which uses an id; false with the
// reason for a file read in no part.
bool Useky(const QString& soubor, quint8 druh, QList<QList<QPointF>>& useky, QString& chyba) {
  const QString pripona = QFileInfo(soubor).suffix().toLower();
  if (pripona == QLatin1String("gps")) {
    TBody body;
    if (!body.NactiBodyZeSouboru2(soubor, true, chyba)) return false;
    QList<QPointF> usek;
    for (qint32 i = 0; i < body.Pocet(); ++i) usek << QPointF(body.BodNa(i)->x, body.BodNa(i)->y);
    // The whole file is one segment, even when it has no points; the caller then drops it and
    // names the file.
    useky << usek;
    return true;
  }
  if (pripona == QLatin1String("gpx")) {
    TUkazateleNaHrany cesty;
    // The reader can return true and still leave a text in chyba, for a file that ended early. The
    // paths read until then have to be deleted here as well.
    if (!cesty.ImportGpx(soubor, 0, 0, chyba) || !chyba.isEmpty()) {
      cesty.SmazVse();
      return false;
    }
    // Only the tracks with enough points count: the ids follow on among them.
    for (THrana* h : Prvky(cesty)) {
      QList<QPointF> usek;
      for (qint32 i = 0; i < h->Tvar->Pocet(); ++i)
        usek << QPointF(h->Tvar->BodNa(i)->x, h->Tvar->BodNa(i)->y);
      if (DostBodu(druh, usek.size())) useky << usek;
    }
    cesty.SmazVse();
    return true;
  }
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly)) {
    chyba = f.errorString();
    return false;
  }
  return NactiPlt(f.readAll(), useky, chyba);
}

}  // namespace

bool NactiPlt(const QByteArray& obsah, QList<QList<QPointF>>& useky, QString& chyba) {
  QList<QList<QPointF>> nove;
  const QList<QByteArray> radky = obsah.split('\n');
  for (qint32 i = 6; i < radky.size(); ++i) {
    QByteArray radek = radky[i];
    if (radek.endsWith('\r')) radek.chop(1);
    radek.replace(' ', QByteArray());
    const QList<QByteArray> pole = radek.replace('\t', ',').split(',');
    double sirka = 0, delka = 0;
    // Numbers are checked before the field count: two fields have their latitude checked, three
    // have both, and neither line gives a point. The empty piece after the last line feed is a
    // single field and passes unchecked.
    if (pole.size() > 1 && !Cislo(pole[0], i + 1, sirka, chyba)) return false;
    if (pole.size() > 2 && !Cislo(pole[1], i + 1, delka, chyba)) return false;
    if (pole.size() < 4) continue;
    if (pole[2] == "1" || i == 6 || nove.isEmpty()) nove.append(QList<QPointF>());
    nove.last() << QPointF(Na6Mist(delka), Na6Mist(sirka));
  }
  // Handed over only here, so a bad number leaves the caller's list as it was.
  useky << nove;
  return true;
}

qint32 NoveId(TOblast& oblast) {
  qint32 nejvyssi = -1;
  for (const TEntita* e : Prvky(oblast.Entity))
    if (e) nejvyssi = qMax(nejvyssi, e->Id);
  return nejvyssi + 1;
}

TVysledekImportuObjektu ImportujObjekty(TOblast& oblast, const QStringList& soubory,
                                        const TVolbyImportuObjektu& volby) {
  TVysledekImportuObjektu vysledek;
  for (const QString& soubor : soubory) {
    QList<QList<QPointF>> useky;
    QString chyba;
    if (!Useky(soubor, volby.Druh, useky, chyba)) {
      vysledek.Chyby << soubor + QStringLiteral(": ") + chyba;
      continue;
    }
    const QString zaklad = QFileInfo(soubor).completeBaseName();
    const QString jmeno = TextOblasti(volby.NazevZeSouboru ? zaklad : volby.Nazev);
    const QString poznamka = PoznamkaOblasti(volby.PoznamkaZeSouboru ? zaklad : volby.Poznamka);
    // Taken anew for each file, after the objects of the file before were added. With 9 the
    // highest id, line segments of 5, 1 and 4 points use 10, 11 and 12, and 11 stays empty.
    qint32 id = NoveId(oblast);
    qint32 pridano = 0;
    for (const QList<QPointF>& usek : useky) {
      const qint32 mojeId = id++;
      if (!DostBodu(volby.Druh, usek.size())) continue;
      auto* e = new TEntita;
      e->Id = mojeId;
      e->Druh = volby.Druh;
      e->Typ = volby.Typ;
      e->ZpusobPopisu = VychoziZpusobPopisu(volby.Druh, volby.Typ);
      e->Jmeno = jmeno;
      e->Text = poznamka;
      for (const QPointF& b : usek) e->Body->Pridej(new TBod{b.x(), b.y()});
      oblast.Entity.Pridej(e);
      vysledek.Nove << e;
      ++pridano;
    }
    if (pridano == 0) vysledek.Chyby << soubor + T(u": žádná stopa nemá dost bodů");
  }
  if (!vysledek.Nove.isEmpty()) oblast.ZmenaSite();
  return vysledek;
}
