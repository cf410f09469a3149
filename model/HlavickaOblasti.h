#pragma once
// What is known of an area without loading it: id, name, country, bounding box, counts and the
// links to its neighbours; the first record of the area file.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "model/Polozky.h"
#include "model/SpojOblasti.h"
#include "model/ZakladniInfo.h"

// Countries; others have no default box and stay out of the catalogue's overall box.
enum : qint32 {
  ZemeCesko = 1,
  ZemeSlovensko = 2,
};

// Text is the area's description, Id the area id and Jmeno its name; IdMedii is not used.
class THlavickaOblasti : public TRozsireneInfo {
 public:
  THlavickaOblasti() = default;
  THlavickaOblasti(const THlavickaOblasti&) = delete;
  THlavickaOblasti& operator=(const THlavickaOblasti&) = delete;
  virtual ~THlavickaOblasti() = default;

  qint32 Zeme = 0;
  QString Text14;  // kept and written back unread
  // The file name without folder and extension, not stored in the file; after joining it is
  // followed by ";" and the id of each joined area.
  QString Soubor;
  QString Text3;  // shown beside the name in the list of installed areas
  QString Text4;  // shown after it in parentheses
  double Zapad = 0;
  double Sever = 0;
  double Vychod = 0;
  double Jih = 0;
  // As counted when the file was written.
  qint32 PocetMist = 0;  // places other than geocaches
  qint32 PocetCest = 0;
  qint32 PocetLetnichFotek = 0;
  qint32 PocetZimnichFotek = 0;
  qint32 PocetTextu = 0;
  qint32 PocetEntit = 0;
  TSpojOblasti Spoje;

  qint32 PocetFotek() const { return PocetZimnichFotek; }
  // The default box of the country; a country without one keeps the box it has.
  void VychoziHranice();

  // One field of the record; false for a number or a links text that does not convert.
  bool NastavPolozku(int tag, const QString& hodnota);
  // The record, as it stands: whoever writes an area first brings its counts and box up to date.
  void Zapis(QByteArray& soubor) const;
  // Returns the record's ending control byte, or -1 with the reason in chyba.
  int Nacti(TCtecPolozek& ctec, TChybaCteni& chyba);
  // The header block that opens the bytes of an area file. False, with chyba clear, when the
  // data does not open with it, or with the reason in chyba when its record is broken.
  bool CtiHlavicku(QByteArrayView soubor, TChybaCteni& chyba);
  // Only the header of the area file of that base name, which then becomes this header's file
  // name. False, with the reason in chyba and the file name left empty, when the file cannot be
  // opened or does not open with a whole header.
  bool NactiHlavicku(const QString& nazev, QString* chyba = nullptr);
};
