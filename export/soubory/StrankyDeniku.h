#pragma once
// The pages of the diary's web site as text: a year page's opening, one trip's line, the pages'
// ending and the index of the years.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TStrankaHtml;
struct TVolbyHtml;

// "17.5.2008" as the pages show a day, "2008-05-17" as the route pages' files are named.
QString DatumStranky(const QDate& den);
QString DatumSouboru(const QDate& den);

// The head, the links to the index file and to every year's page, the heading and the trips'
// table opened.
void ZacniStrankuRoku(const TVolbyHtml& volby, int rok, const QString& index,
                      const QList<int>& roky, TStrankaHtml& stranka);

struct TRadekVyletu {
  bool Prvni = true;  // of its year: no spacer row before it
  QDate Datum;
  QString Nazev;
  QString Odkaz;      // of the route page, empty for a trip without one
  double Delka = 0;   // km of the route, shown with a link only
  QStringList Ikony;  // the pictures' paths relative to the page
  QString Popis;
};
void ZapisRadekVyletu(const TVolbyHtml& volby, const TRadekVyletu& radek, TStrankaHtml& stranka);

// The table closed, the footer, plain or centred, and the page closed.
void ZakonciStranku(bool naStred, TStrankaHtml& stranka);

struct TSouhrnRoku {
  int Rok = 0;
  int Pocet = 0;
  float Vzdalenost = 0;  // km
  float Nahoru = 0;      // m
  float Dolu = 0;        // m
};
// Which sums the index shows beside the number of trips.
struct TSloupceIndexu {
  bool Vzdalenost = false;
  bool Nahoru = false;
  bool Dolu = false;
};
// zaklad: the site folder's name, beside the index file.
void ZapisIndex(const TVolbyHtml& volby, const QString& titulek, const QString& zaklad,
                const QList<TSouhrnRoku>& roky, TSloupceIndexu sloupce, TStrankaHtml& stranka);
