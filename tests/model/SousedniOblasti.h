#pragma once
// Three neighbouring areas built in code for the joining tests: 110 west of a seam along
// longitude 15.0, 111 east of it, and 112 north of both, meeting them at the corner place Roh.

#include "tests/model/OblastPomucky.h"

// Linked, its ids as the file gives them, its box 14.0 .. 15.2 by 50.0 .. 51.0. The seam places
// Jih (2), Sever (3) and Roh (6) lie on the seam; Za švem (4) beyond it within the box, Daleko
// (5) north of where the seam ends. Paths 22 and 24 run along the seam; map objects: 30 an area
// wholly beyond the seam, 31 a line across it, 32 an area reaching across. One media item.
inline void NaplnZapad(TOblast& o) {
  o.NastavSoubor("110");
  o.Id = 110;
  o.Zeme = 1;
  o.Jmeno = QString::fromUtf8("Západ");
  o.Zapad = 14.0;
  o.Vychod = 15.2;
  o.Jih = 50.0;
  o.Sever = 51.0;
  o.Spoje.ZTextu("109Z0;111V1;");
  PridejMisto(o, 1, "Západ", 14.5, 50.5)->IdMedii = {1};
  PridejMisto(o, 2, "Jih", 15.0, 50.2)->Svy.ZTextu("111-12;");
  PridejMisto(o, 3, "Sever", 15.0, 50.8)->Svy.ZTextu("111-13;");
  PridejMisto(o, 4, "Za švem", 15.1, 50.5);
  PridejMisto(o, 5, "Daleko", 15.1, 51.5);
  PridejMisto(o, 6, "Roh", 15.0, 51.0)->Svy.ZTextu("111-16;");
  PridejCestu(o, 20, 1, 2);
  PridejCestu(o, 21, 1, 3);
  PridejCestu(o, 22, 2, 3);
  PridejCestu(o, 23, 1, 4);
  PridejCestu(o, 24, 3, 6);
  PridejCestu(o, 25, 1, 5);
  PridejObjekt(o, 30, EntitaPlocha, {{15.05, 50.4}, {15.15, 50.4}, {15.15, 50.6}, {15.05, 50.6}});
  PridejObjekt(o, 31, EntitaLinie, {{14.8, 50.5}, {15.05, 50.5}, {15.1, 50.45}, {15.18, 50.4}});
  PridejObjekt(o, 32, EntitaPlocha, {{14.9, 50.4}, {15.1, 50.4}, {15.1, 50.6}});
  o.Data = std::make_unique<QByteArray>("AAAA");
  PridejMedium(o, 1, TypZimniFoto, 0, 4, "a.jpg");
  o.Propoj(nullptr, 0);
}

// Read as a join reads it: not linked. Its box 15.0 .. 16.0 by 50.0 .. 51.0. Seam places Jih
// (12), Sever (13) and Roh (16, also seamed to 112); Východ (14) inside, Přes šev (15) west of
// the seam. Path 42 runs along the seam, 43 to Přes šev; the line 50 runs west across the seam.
inline void NaplnVychod(TOblast& o) {
  o.NastavSoubor("111");
  o.Id = 111;
  o.Zeme = 1;
  o.Jmeno = QString::fromUtf8("Východ");
  o.Zapad = 15.0;
  o.Vychod = 16.0;
  o.Jih = 50.0;
  o.Sever = 51.0;
  o.Spoje.ZTextu("110Z1;112S1;");
  PridejMisto(o, 12, "Jih", 15.0, 50.2)->Svy.ZTextu("110-2;");
  PridejMisto(o, 13, "Sever", 15.0, 50.8)->Svy.ZTextu("110-3;");
  PridejMisto(o, 14, "Východ", 15.5, 50.5)->IdMedii = {2};
  PridejMisto(o, 15, "Přes šev", 14.9, 50.5);
  PridejMisto(o, 16, "Roh", 15.0, 51.0)->Svy.ZTextu("110-6;112-7;");
  PridejCestu(o, 40, 12, 14);
  PridejCestu(o, 41, 14, 13);
  PridejCestu(o, 42, 12, 13);
  PridejCestu(o, 43, 14, 15);
  PridejCestu(o, 44, 16, 14);
  PridejObjekt(o, 50, EntitaLinie, {{15.5, 50.5}, {14.95, 50.5}, {14.5, 50.5}});
  o.Data = std::make_unique<QByteArray>("BBB");
  PridejMedium(o, 2, TypZimniFoto, 0, 3, "b.jpg");
}

// Not linked; its box 14.0 .. 16.0 by 51.0 .. 52.0, linked back to 111 on the south.
inline void NaplnSever(TOblast& o) {
  o.NastavSoubor("112");
  o.Id = 112;
  o.Zeme = 1;
  o.Jmeno = QString::fromUtf8("Sever");
  o.Zapad = 14.0;
  o.Vychod = 16.0;
  o.Jih = 51.0;
  o.Sever = 52.0;
  o.Spoje.ZTextu("111J1;");
  PridejMisto(o, 7, "Roh", 15.0, 51.0)->Svy.ZTextu("111-16;");
  PridejMisto(o, 8, "Hora", 15.5, 51.5);
  PridejCestu(o, 9, 7, 8);
}
