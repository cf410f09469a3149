#pragma once
// The benchmarks' large generated area: 100,000 places on a network of 400 x 250, without media
// or stored routes, made once per run.

#include "model/oblast/Oblast.h"
#include "tools/Teren.h"
#include "tools/VzorovaOblast.h"

inline TOblast& VelkaOblast() {
  static const TVzorovaOblast vzor = [] {
    TZadaniOblasti z;
    z.Id = 120;
    z.Jmeno = QStringLiteral("Velká oblast");
    z.Sit = {13.0, 49.0, 15.75, 50.25, 400, 250, 1.5};
    z.Media = false;
    z.PocetTras = 0;
    return GenerujOblast(z, TTeren(20140214));
  }();
  return *vzor.Oblast;
}
