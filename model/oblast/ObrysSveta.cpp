/*
 * Collects bytes into a number until the separator, converts it and adds it as the next
 * coordinate, dropping a half-finished point on either way out.
 */
#include "model/oblast/ObrysSveta.h"

#include <QByteArray>

#include "platform/Cp1250.h"

bool CtiObrysSveta(QByteArrayView bajty, TBody& obrys, TChybaCteni& chyba) {
  QByteArray cislo;
  qsizetype zacatek = 0;
  for (qsizetype i = 0; i < bajty.size(); ++i) {
    const char bajt = bajty[i];
    if (bajt == 0 || bajt == 1) continue;
    if (bajt != DalsiHodnota) {
      if (cislo.isEmpty()) zacatek = i;
      cislo += bajt;
      continue;
    }
    const QString text = ZCp1250(cislo);
    double hodnota;
    if (!CtiDesetinne(text.trimmed(), hodnota)) {
      ZahodNedokoncenyBod(obrys);
      // With no digits collected, zacatek would still point at an earlier number, so the
      // separator's own position is reported.
      chyba = {TChybaCteni::SpatnaHodnota, cislo.isEmpty() ? i : zacatek, 0, text};
      return false;
    }
    PridejSouradnici(obrys, hodnota);
    cislo.clear();
  }
  ZahodNedokoncenyBod(obrys);
  return true;
}
