#pragma once
// The record scheme of the diary and the service log: a tag byte, the value's Windows-1250
// bytes, byte 2 before the next tag and byte 1 at the record's end. Only those two bytes are
// control bytes; 0 and 3 belong to the value, unlike in the area's files.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "model/Polozky.h"
#include "platform/Cp1250.h"

enum : quint8 { KonecZaznamuDeniku = 1, DalsiPolozkaDeniku = 2 };

// How a diary or a service log file was read.
struct TNacteni {
  enum TStav {
    Cele,       // every record read
    Castecne,   // read up to a broken value or a cut; what came before it stays
    Chybi,      // no such file: a new, empty one
    Necitelne,  // there, but it cannot be read
  };
  TStav Stav = Cele;
  QString Zprava;  // why a file that is there was not read whole, naming the file
};

// The bytes of the file, or Chybi or Necitelne with the message.
TNacteni CtiSoubor(const QString& soubor, QByteArray& data);

// A record read only in part: the broken value, or the cut, with the field and the position.
QString ZpravaCteniZaznamu(const QString& soubor, const TChybaCteni& chyba);
// A file not read whole is not written over, so that the records it still holds are not lost.
QString ZpravaNeprepisu(const QString& soubor);
// Whether the two names lead to one file: the same path however it is spelled, or one file
// reached through links.
bool StejnySoubor(const QString& a, const QString& b);

// One field appended: the tag, the text without the two control bytes, the control byte.
void ZapisPoleZaznamu(quint8 tag, QStringView text, quint8 ridici, QByteArray& soubor);

// Walks the records: zacni() begins one as its first byte comes, pole(tag, text) stores a
// field and gives false for a value it cannot take, dokonci() ends a record at its end byte and
// zahod() drops a last record the file ends in before any of its fields was stored. A break
// ends the walk; its reason is returned, nothing when the bytes were read whole. A last record
// of nothing but line breaks and blanks (an editor's trailing line end) is no break.
template <class FZacni, class FPole, class FDokonci, class FZahod>
TChybaCteni CtiZaznamy(QByteArrayView data, FZacni zacni, FPole pole, FDokonci dokonci,
                       FZahod zahod) {
  const char* const zacatek = data.data();
  const qsizetype n = data.size();
  qsizetype i = 0;
  QString text;
  quint8 tag = 0;
  while (i < n) {
    zacni();
    bool ulozeno = false;
    const qsizetype zacatekZaznamu = i;
    for (;;) {
      tag = quint8(zacatek[i++]);
      const qsizetype hodnota = i;
      while (i < n && quint8(zacatek[i]) != KonecZaznamuDeniku &&
             quint8(zacatek[i]) != DalsiPolozkaDeniku)
        ++i;
      if (i >= n) {
        if (ulozeno) return {TChybaCteni::Zkraceno, n, tag, QString()};
        zahod();
        for (qsizetype j = zacatekZaznamu; j < n; ++j)
          if (!QByteArrayView(" \t\r\n").contains(zacatek[j]))
            return {TChybaCteni::Zkraceno, zacatekZaznamu, tag, QString()};
        return {};
      }
      ZCp1250(data.sliced(hodnota, i - hodnota), text);
      if (!pole(tag, text)) return {TChybaCteni::SpatnaHodnota, hodnota, tag, text};
      ulozeno = true;
      if (quint8(zacatek[i++]) == KonecZaznamuDeniku) {
        dokonci();
        break;
      }
      if (i >= n) return {TChybaCteni::Zkraceno, n, tag, QString()};
    }
  }
  return {};
}
