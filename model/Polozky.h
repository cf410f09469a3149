#pragma once
// The tagged-text field scheme of the program's own files: tag byte, Windows-1250 value, control
// byte.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include "platform/CisloText.h"

class TBody;

// Control bytes after a value.
enum : quint8 {
  KonecTypu = 0,     // the record ends; a record-type byte follows
  KonecZaznamu = 1,  // the record ends; another record of the same type follows
  DalsiPolozka = 2,  // a tag follows
  DalsiHodnota = 3,  // another value of the same tag follows, without a tag
};

// A text value is written without the bytes 0 to 3, which would end it inside the record; the
// rest of it reads back as it was. An empty value with control byte 2 writes nothing: the field
// is simply absent, and so is a value of nothing but those bytes.
void ZapisPolozku(quint8 tag, const QString& hodnota, quint8 ridici, QByteArray& soubor);

// A list as one repeated tag: values separated by byte 3, then byte 2; nothing when empty. The
// values, too, lose the bytes 0 to 3.
void ZapisOpakovanyTag(quint8 tag, const QStringList& hodnoty, QByteArray& soubor);

// Number fields written straight into the file's bytes, as ZapisPolozku writes CeleNaText and
// DesetinneNaText of them.
void ZapisCele(quint8 tag, qint32 x, quint8 ridici, QByteArray& soubor);
void ZapisDesetinne(quint8 tag, double x, quint8 ridici, QByteArray& soubor);
// A list of integers as one text with ";" after each, as ZapisPolozku writes that text.
void ZapisSeznamCelych(quint8 tag, const QList<qint32>& hodnoty, quint8 ridici, QByteArray& soubor);
// A point list as one repeated tag of x and y in turn, as ZapisOpakovanyTag writes their texts.
void ZapisSouradnice(quint8 tag, const TBody& body, QByteArray& soubor);

// A list as one text with ";" after every element ("3;5;"), and its elements back.
QString SeznamNaText(const QStringList& prvky);
QStringList TextNaSeznam(const QString& text);

// Number values: integers in decimal, doubles in the 15-digit general form with ".".
inline QString CeleNaText(qint32 x) { return QString::number(x); }
QString DesetinneNaText(double x);
bool CtiCele(const QString& hodnota, qint32& cil);
// A first "," that does not open the value counts as ".", so "1234,5" reads as 1234.5.
bool CtiDesetinne(const QString& hodnota, double& cil);

// A field's value as the record readers take it: the Windows-1250 bytes of a file, which become
// a text only where the record keeps text, or a text such as a clipboard field. Borrows either.
class THodnotaPole {
 public:
  THodnotaPole(const QString& text) : text_(&text) {}  // NOLINT: a text is a value as it stands
  explicit THodnotaPole(QByteArrayView bajty, qint32 hodnot = 0) : bajty_(bajty), hodnot_(hodnot) {}

  QString Text() const;
  bool JeText(QStringView text) const;
  // The bytes of a file's field; null for a text.
  const QByteArrayView* Bajty() const { return text_ ? nullptr : &bajty_; }
  // The number conversions above, with the same results for the same characters.
  bool Cele(qint32& cil) const;
  bool Desetinne(double& cil) const;
  // How many values of its tag the field holds when this is its first, this one included, so
  // that a list can be made whole at once; 0 when that is not known.
  qint32 Hodnot() const { return hodnot_; }

 private:
  const QString* text_ = nullptr;
  QByteArrayView bajty_;
  qint32 hodnot_ = 0;
};

inline bool CtiCele(const THodnotaPole& hodnota, qint32& cil) { return hodnota.Cele(cil); }
inline bool CtiDesetinne(const THodnotaPole& hodnota, double& cil) {
  return hodnota.Desetinne(cil);
}

struct TPolozka {
  quint8 Tag = 0;
  QString Hodnota;
  quint8 Ridici = KonecTypu;
  qsizetype Pozice = 0;  // where the field's value starts in the data
};

// The same field with its value left as the bytes of the data.
struct TPolozkaBajtu {
  quint8 Tag = 0;
  QByteArrayView Hodnota;
  quint8 Ridici = KonecTypu;
  qsizetype Pozice = 0;
  // The field's number of values, counted at its first one; 0 at the values after it.
  qint32 Hodnot = 0;
};

// Why a record could not be read, and where.
struct TChybaCteni {
  enum TDruh { Zadna, Zkraceno, SpatnaHodnota };
  TDruh Druh = Zadna;
  qsizetype Pozice = 0;
  quint8 Tag = 0;
  QString Hodnota;
  explicit operator bool() const { return Druh != Zadna; }
};

// One pass over the bytes of a file, a field at a time.
class TCtecPolozek {
 public:
  explicit TCtecPolozek(QByteArrayView data, qsizetype zacatek = 0)
      : data_(data), pozice_(zacatek) {}
  // Over a piece of a file whose first byte stands at od in the file; positions are the file's.
  TCtecPolozek(QByteArrayView kus, qsizetype zacatek, qsizetype od)
      : data_(kus), pozice_(zacatek - od), od_(od) {}

  bool Konec() const { return pozice_ >= data_.size(); }
  qsizetype Pozice() const { return od_ + pozice_; }

  // A byte outside any field, such as a record-type byte.
  bool CtiBajt(quint8& bajt) {
    if (Konec()) return false;
    bajt = quint8(data_[pozice_++]);
    return true;
  }

  // The next field: after control byte 3 the value continues the same tag.
  // False, with nothing consumed beyond the end, when the data ends before the control byte.
  bool CtiPolozku(TPolozka& polozka);
  bool CtiPolozku(TPolozkaBajtu& polozka);
  // Within a list of numbers, after a value of it, the values that follow and are followed by
  // another one, each handed to cislo as a double while it has the form BajtyNaProsteCislo
  // takes: the many thousands of values of shapes and outlines, without a field at a time. The
  // list's last value, and a value of any other form, are left to the next field.
  template <class F>
  void CtiDalsiCisla(F&& cislo);

 private:
  // The first control byte from i on; the end of the data when there is none.
  qsizetype KonecHodnoty(qsizetype i) const;
  // The bytes 3 from od on up to the end of the list.
  qint32 PocetDalsichHodnot(qsizetype od) const;

  QByteArrayView data_;
  qsizetype pozice_;
  qsizetype od_ = 0;
  int tagSeznamu_ = -1;
};

template <class F>
void TCtecPolozek::CtiDalsiCisla(F&& cislo) {
  while (tagSeznamu_ >= 0) {
    const qsizetype konec = KonecHodnoty(pozice_);
    if (konec >= data_.size() || quint8(data_[konec]) != DalsiHodnota) return;
    double x;
    if (!BajtyNaProsteCislo(data_.sliced(pozice_, konec - pozice_), x)) return;
    cislo(x);
    pozice_ = konec + 1;
  }
}

// After a value of a list of coordinates, the values that CtiDalsiCisla takes, added to the
// points as PridejSouradnici adds them.
void CtiDalsiSouradnice(TCtecPolozek& ctec, TBody& body);

// Hands every field of one record to nactiPolozku(tag, value), which returns false for a value
// it cannot take, until control byte 1 or 0 ends the record. Returns that control byte, or -1
// with the reason in chyba.
template <class F>
int CtiZaznam(TCtecPolozek& ctec, F&& nactiPolozku, TChybaCteni& chyba) {
  TPolozka p;
  for (;;) {
    if (!ctec.CtiPolozku(p)) {
      chyba = {TChybaCteni::Zkraceno, ctec.Pozice(), p.Tag, p.Hodnota};
      return -1;
    }
    if (!nactiPolozku(p.Tag, p.Hodnota)) {
      chyba = {TChybaCteni::SpatnaHodnota, p.Pozice, p.Tag, p.Hodnota};
      return -1;
    }
    if (p.Ridici == KonecZaznamu || p.Ridici == KonecTypu) return p.Ridici;
  }
}

// The same with every value handed on as a THodnotaPole of its bytes, for the records that an area
// file holds by the hundred thousand.
template <class F>
int CtiZaznamBajtu(TCtecPolozek& ctec, F&& nactiPolozku, TChybaCteni& chyba) {
  TPolozkaBajtu p;
  for (;;) {
    if (!ctec.CtiPolozku(p)) {
      chyba = {TChybaCteni::Zkraceno, ctec.Pozice(), p.Tag, THodnotaPole(p.Hodnota).Text()};
      return -1;
    }
    if (!nactiPolozku(p.Tag, THodnotaPole(p.Hodnota, p.Hodnot))) {
      chyba = {TChybaCteni::SpatnaHodnota, p.Pozice, p.Tag, THodnotaPole(p.Hodnota).Text()};
      return -1;
    }
    if (p.Ridici == KonecZaznamu || p.Ridici == KonecTypu) return p.Ridici;
  }
}
