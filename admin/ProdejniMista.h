#pragma once
// The table of tourist-stamp points of sale, ";"-separated in Windows-1250 after four header
// lines, as stamp places of an area: a stamp number the area holds already renames its place,
// any other becomes a new place. The whole file is read before any of it reaches the area.

#include <QByteArrayView>
#include <QList>
#include <QString>

class TOblast;
class TPrubeh;
class TUzel;
struct TChybaGps;

// One record of the table, as its place will hold it.
struct TProdejniMisto {
  qint32 Cislo = 0;  // the stamp number, kept in the place's elevation field
  QString Jmeno;
  QString Text;
  QString KratkaPoznamka;
  QString DalsiText;
  double Sirka = 0;
  double Delka = 0;
};

// The records of the table's bytes, each line's last field taken also at the end of the file.
// prubeh, when given, goes from 0 to 100 over the bytes. False, with the line and the reason in
// chyba and no record, at a stamp number that is no integer or a coordinate that is no number.
bool CtiProdejniMista(QByteArrayView obsah, QList<TProdejniMisto>& mista, TChybaGps& chyba,
                      TPrubeh* prubeh = nullptr);

struct TVysledekProdejnichMist {
  // Not read: the file could not be read whole, holds no record or a bad number; the area is
  // as it was and Chyba names the file and why.
  bool Precteno = false;
  QString Chyba;
  QList<TUzel*> Nove;     // added, owned by the area
  QList<TUzel*> Zmenene;  // stamp places that took a record's name and texts
};

// The records in their order, those outside the area's box passed over: a stamp number that a
// stamp place of the area holds renames that place, any other makes a tourist stamp of
// importance 6 with the next free id. New and renamed places go into the place list by display
// name. Sets only Nove and Zmenene.
void PridejProdejniMista(TOblast& oblast, const QList<TProdejniMisto>& mista,
                         TVysledekProdejnichMist& vysledek);

// The file read whole, then its records added as PridejProdejniMista adds them.
TVysledekProdejnichMist ImportujProdejniMista(TOblast& oblast, const QString& soubor,
                                              TPrubeh* prubeh = nullptr);
