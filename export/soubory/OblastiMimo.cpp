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
    if (h->Id > 0 && JeVOblasti(*h, delka, sirka) && !nazvy_.contains(h->Jmeno))
      nazvy_ += h->Jmeno;
  }
  return true;
}

QString ZpravaBodyMimo(const QStringList& nazvy) {
  if (nazvy.isEmpty()) return {};
  const QString kde = nazvy.size() == 1 ? QString::fromUtf8("\n\nNajdete je v oblasti ")
                                        : QString::fromUtf8("\n\nNajdete je v oblastech ");
  return QString::fromUtf8("Některé body se nachází mimo otevřenou mapu.") + kde +
         nazvy.join(QStringLiteral(", ")) + u'.';
}
