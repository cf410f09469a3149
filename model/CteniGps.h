#pragma once
// What the readers of GPS files share: the file's bytes, where and why a file could not be read,
// and appending what was read once the whole file has been read.

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "model/ZpravySouboru.h"

class THrana;
class TNazvyKonstant;
class TUkazateleNaHrany;
class TUkazateleNaUzly;
class TUzel;
struct TRadekUzlu;

// Where and why a GPS file could not be read.
struct TChybaGps {
  qint64 Radek = 0;    // from 1
  qint64 Sloupec = 0;  // from 1; 0 when the line is enough
  QString Popis;
};

// The whole file; false with the message when it cannot be read.
bool NactiSouborGps(const QString& soubor, QByteArray& obsah, QString& chyba);

// The file, the place in it and the reason (ZpravySouboru.h).
QString ZpravaChybyGps(const QString& soubor, const TChybaGps& chyba);
// The file that ended early, and where.
QString ZpravaGpsZkraceny(const QString& soubor, const TChybaGps& chyba);

// Reasons for TChybaGps::Popis; co names the value, such as NazevSirky.
QString NazevSirky();
QString NazevDelky();
QString PopisNeniCislo(const QString& co, const QString& hodnota);
QString PopisMimoRozsah(const QString& co, const QString& hodnota);
QString PopisChybi(const QString& co);

// Degrees of a latitude within ±90 and of a longitude within ±180.
bool PlatnaSirka(double x);
bool PlatnaDelka(double x);

// Appends the places one by one, each with the next id of the list (TUkazateleNaUzly::NoveId),
// and returns their administration rows.
QList<TRadekUzlu> PridejNovaMista(TUkazateleNaUzly& seznam,
                                  std::vector<std::unique_ptr<TUzel>>& mista,
                                  const TNazvyKonstant& nazvy);

// Appends the paths with consecutive ids from prvniId in their order. False, with the message and
// nothing appended, when there are none or their ids would pass the largest id.
bool PridejNoveHrany(TUkazateleNaHrany& seznam, std::vector<std::unique_ptr<THrana>>& hrany,
                     qint32 prvniId, const QString& soubor, QString& chyba);
