/*
 * Gathers the installed areas that hold points outside the open map and words the messages about
 * them. TOblastiMimo takes points one at a time and keeps the area names, a list in the form both
 * message functions accept. Those two share Najdete for the closing hint.
 */
#include "export/soubory/OblastiMimo.h"

#include "model/HlavickaOblasti.h"
#include "model/oblast/Hlavicky.h"

bool JeVOblasti(const THlavickaOblasti& oblast, double delka, double sirka) {
  return oblast.Zapad <= delka && delka <= oblast.Vychod && oblast.Jih <= sirka &&
         sirka <= oblast.Sever;
}

bool TOblastiMimo::Pridej(double delka, double sirka) {
  if (JeVOblasti(otevrena_, delka, sirka)) return false;
  for (qint32 i = 0; i < instalovane_.Pocet(); ++i) {
    const THlavickaOblasti* h = instalovane_.Hlavicka(i);
    // Many points may fall in one area, so a name already listed is not added again.
    if (h->Id > 0 && JeVOblasti(*h, delka, sirka) && !nazvy_.contains(h->Jmeno)) nazvy_ += h->Jmeno;
  }
  // True also when no installed area holds the point, so the names may stay empty.
  return true;
}

namespace {

// The hint naming the areas: jednotne for one, mnozne for several; empty without names.
QString Najdete(const QStringList& nazvy, const char* jednotne, const char* mnozne) {
  if (nazvy.isEmpty()) return {};
  return QString::fromUtf8(nazvy.size() == 1 ? jednotne : mnozne) +
         nazvy.join(QStringLiteral(", ")) + u'.';
}

}  // namespace

QString ZpravaBodyMimo(const QStringList& nazvy) {
  if (nazvy.isEmpty()) return {};
  return QString::fromUtf8("Některé body se nachází mimo otevřenou mapu.") +
         Najdete(nazvy, "\n\nNajdete je v oblasti ", "\n\nNajdete je v oblastech ");
}

QString ZpravaKeseMimo(qint32 pocet, const QStringList& nazvy) {
  if (pocet <= 0) return {};
  // The count is filled in before the hint is joined on, so a "%1" in an area's name stays as it
  // is.
  return QString::fromUtf8("Některé cache (%1) se nacházejí mimo otevřenou mapu.").arg(pocet) +
         Najdete(nazvy, "\n\nNajdete je v mapě ", "\n\nNajdete je v mapách ");
}
