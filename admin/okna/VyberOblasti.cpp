/*
 * Fills an id field from the area chooser and checks such fields, stopping at the first bad one so
 * that the user gets one message at a time.
 */
#include "admin/okna/VyberOblasti.h"

#include <QLineEdit>

#include "admin/PoleCisel.h"
#include "komponenty/Otevrioblast.h"
#include "model/Zprava.h"
#include "model/oblast/Stat.h"

void VyberOblast(TStat* stat, QLineEdit* pole) {
  if (!stat || !FOblast) return;
  if (FOblast->VyberMapu(stat->Hlavicky)) pole->setText(FOblast->KodOblasti);
}

bool JsouCelaCisla(std::initializer_list<QLineEdit*> pole) {
  for (QLineEdit* p : pole) {
    qint32 cislo = 0;
    // The number itself is discarded; just the success of the conversion matters.
    if (CtiCeleNeboNic(p->text(), cislo)) continue;
    FZprava.Zobraz(NeniCislo(p->text()), TFZprava::IkonaChyba, TFZprava::TlacitkaOK);
    p->setFocus();
    p->selectAll();
    return false;
  }
  return true;
}
