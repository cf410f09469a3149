#include "model/trasa/CtenarTrasy.h"

#include "model/UkazateleNaHrany.h"
#include "model/UkazateleNaUzly.h"
#include "model/trasa/Trasa.h"

bool TCtenarTrasy::NactiPolozku(quint8 tag, const QString& hodnota) {
  switch (tag) {
    case TagIdTrasy:
      return CtiCele(hodnota, trasa_.Id);
    case TagNazvuTrasy:
      trasa_.Jmeno = hodnota;
      return true;
    case TagPoznamkyTrasy:
      trasa_.Text = hodnota;
      return true;
    case TagNarocnosti:
      return CtiCele(hodnota, trasa_.Narocnost);
    case TagTypuTrasy:
      return CtiCele(hodnota, trasa_.TypTrasy);
    case TagCesty:
      return NactiCestu(hodnota);
    default:
      return true;
  }
}

bool TCtenarTrasy::NactiCestu(const QString& hodnota) {
  // A route without places is written with an empty way.
  if (ocekava_ == CekaPrvniMisto && hodnota.isEmpty()) return true;
  qint32 id;
  if (!CtiCele(hodnota, id)) return false;
  switch (ocekava_) {
    case CekaPrvniMisto:
      PrvniUzel(uzly_.Najdi(id));
      ocekava_ = CekaHranu;
      break;
    case CekaHranu:
      hrana_ = hrany_.Najdi(id);
      ocekava_ = CekaMisto;
      break;
    case CekaMisto:
      trasa_.PridejHranu(hrana_, uzly_.Najdi(id));
      hrana_ = nullptr;
      ocekava_ = CekaHranu;
      break;
  }
  return true;
}

void TCtenarTrasy::PrvniUzel(TUzel* uzel) {
  if (trasa_.Uzly->Pocet() == 0) {
    trasa_.Zacni(uzel);
    return;
  }
  // A later record goes on from where the route ends; starting it afresh would reset the length
  // and leave two places without a path between them.
  if (uzel && uzel == trasa_.Uzly->Posledni()) return;
  trasa_.PridejHranu(nullptr, uzel);
}

void TCtenarTrasy::KonecZaznamu() {
  if (ocekava_ == CekaMisto) trasa_.PridejHranu(hrana_, nullptr);
  hrana_ = nullptr;
  ocekava_ = CekaPrvniMisto;
}

int TCtenarTrasy::Nacti(TCtecPolozek& ctec, TChybaCteni& chyba) {
  const int ridici = CtiZaznam(
      ctec, [this](quint8 tag, const QString& hodnota) { return NactiPolozku(tag, hodnota); },
      chyba);
  // Also after a broken record, so that the route keeps one path between every two places.
  KonecZaznamu();
  return ridici;
}
