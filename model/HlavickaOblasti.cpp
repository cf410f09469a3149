/*
 * Moves an area's header record between its fields and the tagged fields of an area file. Reading
 * by file name checks the name, opens the file and hands a growing buffer to the block reader,
 * which checks the leading type byte and passes the record on to be stored field by field by tag.
 * Writing emits the same tags from the fields as they stand. Values go straight into the object,
 * so a read that fails partway leaves the fields before the failure changed.
 */
#include "model/HlavickaOblasti.h"

#include <QFile>

#include "model/NazevSouboruOblasti.h"
#include "model/Slozky.h"
#include "model/ZpravySouboru.h"
#include "nazvy/Konstanty.h"

namespace {

// Returns false in every case, so a caller can report and leave in one statement; a null chyba
// just drops the message.
bool Selhani(QString* chyba, const QString& zprava) {
  if (chyba) *chyba = zprava;
  return false;
}

}  // namespace

void THlavickaOblasti::VychoziHranice() {
  const THraniceZeme* h = Zeme == ZemeCesko       ? &HraniceCeska
                          : Zeme == ZemeSlovensko ? &HraniceSlovenska
                                                  : nullptr;
  if (!h) return;
  Zapad = h->Zapad;
  Sever = h->Sever;
  Vychod = h->Vychod;
  Jih = h->Jih;
}

bool THlavickaOblasti::NastavPolozku(int tag, const QString& hodnota) {
  switch (tag) {
    case 0:
      return CtiCele(hodnota, Id);
    case 1:
      return CtiCele(hodnota, Zeme);
    case 2:
      Jmeno = hodnota;
      return true;
    case 3:
      Text3 = hodnota;
      return true;
    case 4:
      Text4 = hodnota;
      return true;
    case 5:
      Text = hodnota;
      return true;
    case 6:
      return CtiCele(hodnota, PocetMist);
    case 7:
      return CtiCele(hodnota, PocetCest);
    case 8:
      return CtiCele(hodnota, PocetLetnichFotek);
    case 9:
      return CtiCele(hodnota, PocetTextu);
    case 10:
      return CtiDesetinne(hodnota, Zapad);
    case 11:
      return CtiDesetinne(hodnota, Sever);
    case 12:
      return CtiDesetinne(hodnota, Vychod);
    case 13:
      return CtiDesetinne(hodnota, Jih);
    case 14:
      Text14 = hodnota;
      return true;
    case 15:
      return CtiCele(hodnota, PocetEntit);
    case 16:
      return CtiCele(hodnota, PocetZimnichFotek);
    case 17:
      return Spoje.ZTextu(hodnota);
    // An unknown tag is accepted and its value dropped, so it does not fail the record, but Zapis
    // will not write it back.
    default:
      return true;
  }
}

void THlavickaOblasti::Zapis(QByteArray& soubor) const {
  ZapisPolozku(0, CeleNaText(Id), DalsiPolozka, soubor);
  ZapisPolozku(1, CeleNaText(Zeme), DalsiPolozka, soubor);
  ZapisPolozku(2, Jmeno, DalsiPolozka, soubor);
  ZapisPolozku(3, Text3, DalsiPolozka, soubor);
  ZapisPolozku(4, Text4, DalsiPolozka, soubor);
  ZapisPolozku(5, Text, DalsiPolozka, soubor);
  ZapisPolozku(6, CeleNaText(PocetMist), DalsiPolozka, soubor);
  ZapisPolozku(7, CeleNaText(PocetCest), DalsiPolozka, soubor);
  ZapisPolozku(8, CeleNaText(PocetLetnichFotek), DalsiPolozka, soubor);
  // Tags need not ascend: 16 and 15 stand beside the other counts, and NastavPolozku picks the
  // field by tag, not by position.
  ZapisPolozku(16, CeleNaText(PocetZimnichFotek), DalsiPolozka, soubor);
  ZapisPolozku(9, CeleNaText(PocetTextu), DalsiPolozka, soubor);
  ZapisPolozku(15, CeleNaText(PocetEntit), DalsiPolozka, soubor);
  ZapisPolozku(10, DesetinneNaText(Zapad), DalsiPolozka, soubor);
  ZapisPolozku(11, DesetinneNaText(Sever), DalsiPolozka, soubor);
  ZapisPolozku(12, DesetinneNaText(Vychod), DalsiPolozka, soubor);
  ZapisPolozku(13, DesetinneNaText(Jih), DalsiPolozka, soubor);
  ZapisPolozku(14, Text14, DalsiPolozka, soubor);
  // The links close the record even when there are none: it is the only record of its block.
  ZapisPolozku(17, Spoje.NaText(), KonecTypu, soubor);
}

int THlavickaOblasti::Nacti(TCtecPolozek& ctec, TChybaCteni& chyba) {
  return CtiZaznam(
      ctec, [this](quint8 tag, const QString& hodnota) { return NastavPolozku(tag, hodnota); },
      chyba);
}

bool THlavickaOblasti::CtiHlavicku(QByteArrayView soubor, TChybaCteni& chyba) {
  chyba = {};
  TCtecPolozek ctec(soubor);
  quint8 typ = 0;
  // Empty data or another block type leaves chyba clear, which NactiHlavicku relies on to tell a
  // foreign file from a broken header.
  if (!ctec.CtiBajt(typ) || typ != 0) return false;
  return Nacti(ctec, chyba) >= 0;
}

bool THlavickaOblasti::NactiHlavicku(const QString& nazev, QString* chyba) {
  if (!JeNazevSouboruOblasti(nazev)) return Selhani(chyba, ChybaNazvuSouboru(nazev));
  const QString cesta = SlozkaOblasti() + nazev + QStringLiteral(".obl");
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::ReadOnly)) return Selhani(chyba, ZpravaNelzeOtevrit(cesta));
  // The header is a small record at the start of a file of many megabytes: read as far as it
  // goes.
  QByteArray bajty;
  TChybaCteni duvod;
  bool precteno = false;
  do {
    // Each pass doubles the buffer, to 4096, 8192, then 16384 bytes, and parses again from the
    // first byte; only a truncated record with file left to read asks for another pass.
    bajty += soubor.read(qMax<qsizetype>(4096, bajty.size()));
    precteno = CtiHlavicku(bajty, duvod);
  } while (!precteno && duvod.Druh == TChybaCteni::Zkraceno && !soubor.atEnd());
  if (!precteno)
    return Selhani(chyba, duvod ? ZpravaChybyCteni(cesta, duvod) : ZpravaNeniOblast(cesta));
  // Set only after a whole header was read, so a failure leaves the previous value.
  Soubor = nazev;
  return true;
}
