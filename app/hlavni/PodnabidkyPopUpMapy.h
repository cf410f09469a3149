#pragma once
// The submenus of the map's pop-up menu PopUpMapa, in their order there.

enum TPodnabidka {
  PridejDoTrasy,
  InformaceOMiste,
  InformaceOCeste,
  InformaceOObjektu,
  OdstranitMisto,
  OdstranitCestu,
  OdstranitObjekt,
  RozdelitCestuMistem,
  KopirovatMisto,
  KopirovatCestu,
  KopirovatObjekt,
  OtevritRychleOblast,
  PripojitRychleOblast,
};
