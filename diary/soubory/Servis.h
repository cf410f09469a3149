#pragma once
// A service log: its records in the order read or added; it owns them. The window keeps its
// file name.

#include <QDate>
#include <QList>
#include <QString>

#include "diary/soubory/Zaznam.h"
#include "diary/soubory/ZaznamySouboru.h"

// Which records a list or a total takes: the days from od to do, both included, and the bike
// and component when given, as whole texts whatever their letter case.
struct TVyberZaznamu {
  QDate Od;
  QDate Do;
  QString Kolo;
  QString Komponenta;
};

// One currency's running total.
struct TCena {
  double Castka = 0;
  QString Mena;
};

class TServis : public TZaznamySouboru<TZaznam> {
 public:
  // The selected records' rows, in log order.
  QList<TRadekSeznamu<TZaznam>> VyplnSeznam(const TVyberZaznamu& vyber) const;
  // The selected records' prices summed per currency: the empty currency first, the others in
  // the order they first occur, sums of 0 left out, joined by " + "; "0" when nothing is left.
  QString CelkovaCena(const TVyberZaznamu& vyber) const;

 private:
  template <class F>
  void ProVybrane(const TVyberZaznamu& vyber, F f) const;
};

// A log's name the Save as prompt may take: not empty, without "/" and "\\", not beginning
// with "." (which would hide the file or lead out of the folder).
bool PlatnyNazevServisu(const QString& nazev);
