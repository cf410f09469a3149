#pragma once
// An installed area's header for a catalogue built in a test: id, name and box.

#include <QString>

#include "model/HlavickaOblasti.h"

inline THlavickaOblasti* HlavickaOblasti(qint32 id, const char* jmeno, double zapad, double jih,
                                         double vychod, double sever) {
  auto* h = new THlavickaOblasti;
  h->Id = id;
  h->Jmeno = QString::fromUtf8(jmeno);
  h->Zapad = zapad;
  h->Jih = jih;
  h->Vychod = vychod;
  h->Sever = sever;
  return h;
}
