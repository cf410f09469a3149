#pragma once
// Where the records of an area file end, found from the field scheme alone (a tag byte, none
// after control byte 3; value bytes above 3; a control byte), so that whole records can be handed
// out to be read before any of them is.

#include <QByteArrayView>
#include <QtGlobal>

// A place between two records: a record-type byte stands there, or a record of the type Typ.
struct TMeziZaznamy {
  qsizetype Pozice = 0;
  bool NaTypu = true;
  quint8 Typ = 0;
};

struct TRezZaznamu {
  // After the last record that ends within the bytes walked.
  TMeziZaznamy Konec;
  // Just after a route record-type byte, where the walk stops: the rest is the route's; -1 when
  // none was met.
  qsizetype Trasa = -1;
  // The first record type beyond the route met, at its byte; -1 when none was.
  int NeznamyTyp = -1;
  qsizetype PoziceNeznamehoTypu = 0;
};

// Walks the bytes of a file whose first byte stands at od in the file, from the place between
// records zacatek on, to their end or to a route record-type byte.
TRezZaznamu RezZaznamu(QByteArrayView bajty, qsizetype od, const TMeziZaznamy& zacatek);
