#pragma once
// The headers of the routes of a stored-routes file, read without an area.

#include <QString>
#include <memory>
#include <vector>

#include "model/Polozky.h"
#include "model/trasa/HlavickaTrasy.h"

// Owns its headers.
class THlavickyTras {
 public:
  // Appends at the end; the list then owns the header.
  void Pridej(THlavickaTrasy* hlavicka);
  qint32 Pocet() const { return qint32(hlavicky_.size()); }
  // Null for an index outside 0 .. Pocet() - 1.
  THlavickaTrasy* Dej(qint32 index) const;

  // Appends one header per route record of the file, with its id, name and length. False with
  // chyba clear when the file cannot be opened (the list stays as it was), or with the reason
  // and byte position in chyba when a record is broken; the headers before it stay, and so does
  // the broken record's header with the fields read before the fault.
  bool NactiZeSouboru(const QString& soubor, TChybaCteni& chyba);

 private:
  std::vector<std::unique_ptr<THlavickaTrasy>> hlavicky_;
};
