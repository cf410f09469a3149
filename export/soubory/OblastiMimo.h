#pragma once
// Points read from GPS files that lie outside the open map: the installed areas that hold them,
// and the message that names those areas.

#include <QString>
#include <QStringList>

class THlavickaOblasti;
class THlavicky;

// The box test includes the edges.
bool JeVOblasti(const THlavickaOblasti& oblast, double delka, double sirka);

class TOblastiMimo {
 public:
  TOblastiMimo(const THlavickaOblasti& otevrena, const THlavicky& instalovane)
      : otevrena_(otevrena), instalovane_(instalovane) {}

  // A point outside the open map adds the name of every installed area (id above 0) holding it,
  // once each, in the order they are found; false when the point lies in the open map.
  bool Pridej(double delka, double sirka);
  const QStringList& Nazvy() const { return nazvy_; }

 private:
  const THlavickaOblasti& otevrena_;
  const THlavicky& instalovane_;
  QStringList nazvy_;
};

// "Některé body se nachází mimo otevřenou mapu." and where they are found; empty without names.
QString ZpravaBodyMimo(const QStringList& nazvy);
// How many caches were left out as lying outside the open map and where they are found, the
// hint only with names; empty for none.
QString ZpravaKeseMimo(qint32 pocet, const QStringList& nazvy);
