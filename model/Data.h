#pragma once
// A media item of an area: one picture or text lying in the area's media blob, and its record
// in the area file.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QPainter;
class QRect;

// Item types as the area file stores them.
enum : quint8 {
  TypNezadany = 0,
  TypLetniFoto = 1,  // JPEG; kept and written back, never listed or shown
  TypText = 2,
  TypRtf = 3,
  TypZimniFoto = 4,  // JPEG; the picture type of this edition
};

// What a text item shows: in which of the two text views, and the text itself.
struct TZobrazenyText {
  enum TOkno { Zadne, Prosty, Formatovany };
  TOkno Okno = Zadne;
  QString Text;
};

// The blob is the whole media file; a null blob means the area has none.
class TData {
 public:
  qint32 Id = -1;
  qint32 Offset = 0;
  qint32 Velikost = 0;
  QString Soubor;  // the name of the file the item was appended from, without folder
  QString Poznamka;
  quint8 Typ = TypNezadany;

  // One field of the record; false for a number that does not convert.
  bool NastavPolozku(quint8 tag, const QString& hodnota);
  // The record; ridici ends it (1 when another item follows, 0 after the last).
  void Zapis(QByteArray& soubor, quint8 ridici) const;

  QString NazevTypu() const;
  // The media library's row: file name, id, offset, size, type name, note.
  QStringList VyplnPolozku() const;
  // A copy owned by the caller.
  TData* Klon() const { return new TData(*this); }

  // Whether the item lies wholly inside the blob; its bytes, empty when it does not.
  bool LeziV(const QByteArray& data) const;
  QByteArray Bajty(const QByteArray& data) const;

  // Appends the file to the blob and makes this item describe it. On failure, with the
  // reason in chyba, neither the blob nor the item changes.
  bool PripojSoubor(QByteArray& data, const QString& cesta, qint32 id, QString& chyba);
  // The two steps of PripojSoubor, for a caller that must know the file reads before it
  // changes the blob: the whole file, and its bytes appended as read from that path.
  static bool CtiSoubor(const QString& cesta, QByteArray& obsah, QString& chyba);
  bool PripojObsah(QByteArray& data, const QByteArray& obsah, const QString& cesta, qint32 id,
                   QString& chyba);
  // Removes this item's bytes from the blob and returns their number, by which the caller
  // lowers the later offsets; none are removed when the item does not lie wholly inside.
  qint32 VyjmiZeSouboru(QByteArray& data) const;
  // Writes the item's bytes into the file; false when there is no blob or the file fails.
  bool UlozDoSouboru(const QString& soubor, const QByteArray* data, QString& chyba) const;

  // A plain text item shows as Prosty, a rich text item as Formatovany, anything else not.
  TZobrazenyText ZobrazText(const QByteArray* data) const;
  // Draws the JPEG picture centred in the box: a landscape picture wider than the box is
  // fitted to its width, a portrait one taller than the box to its height, none is enlarged.
  // False when there is no blob or the bytes are no picture. Defined in model_kresba.
  bool Vykresli(QPainter& platno, const QRect& ramecek, const QByteArray* data) const;
};
