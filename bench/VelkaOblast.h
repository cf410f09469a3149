#pragma once
// The benchmarks' large generated area: 100,000 places on a network of 400 x 250, without media
// or stored routes, made once per run.

#include "model/oblast/Oblast.h"
#include "tools/VzorovaOblast.h"

inline TOblast& VelkaOblast() {
  static const TVzorovaOblast vzor = GenerujVelkouOblast();
  return *vzor.Oblast;
}
