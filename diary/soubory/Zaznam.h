#pragma once
// One service record: the day of the work, the bike, the component, a description, the price
// and its currency.

#include <QDate>
#include <QString>

#include "diary/soubory/RadekSeznamu.h"

class TZaznam {
 public:
  QDate Datum = QDate::currentDate();
  QString Kolo;
  QString Komponenta;
  QString Popis;
  double Cena = 0;
  QString Mena;  // the empty text is a currency of its own

  // One field of a service log file by its code; false, with the record unchanged, for a text
  // its field cannot take. A code outside 0 to 5 is ignored.
  bool NastavPolozku(quint8 kod, const QString& text);
  void Zapis(QByteArray& soubor) const;
  // "Datum" and the cells "Kolo", "Komponenta", "Cena", "Popis".
  void VyplnPolozku(TRadekSeznamu<TZaznam>& radek);
  // Whether the record's day is on or after, on or before the given day.
  bool JeOd(const QDate& den) const { return Datum >= den; }
  bool JeDo(const QDate& den) const { return Datum <= den; }
};

// A price rounded to two decimals, a blank and the currency: "12.5 EUR", "150 ".
QString TextCeny(double cena, const QString& mena);

// The order of the service log's list by a column: 0 the day, 1 the bike, 2 the component,
// 4 the description (the locale's text order), 3 the price; any other column the day.
int PorovnejZaznamy(const TZaznam& a, const TZaznam& b, int sloupec);
