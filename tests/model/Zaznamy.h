#pragma once
// Record bytes written out by hand, as the area file holds them.

#include <QByteArray>
#include <initializer_list>

#include "model/Polozky.h"
#include "platform/Cp1250.h"

// One field: the tag, the Windows-1250 value and the control byte.
inline QByteArray Pole(int tag, const char* hodnota, int ridici = DalsiPolozka) {
  QByteArray bajty(1, char(tag));
  bajty += DoCp1250(QString::fromUtf8(hodnota));
  bajty += char(ridici);
  return bajty;
}

// One tag with several values, byte 3 between them.
inline QByteArray OpakovanePole(int tag, std::initializer_list<const char*> hodnoty) {
  QByteArray bajty(1, char(tag));
  for (const char* h : hodnoty) {
    if (bajty.size() > 1) bajty += char(DalsiHodnota);
    bajty += h;
  }
  bajty += char(DalsiPolozka);
  return bajty;
}
