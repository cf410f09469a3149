#pragma once
// A map object: a filled outline (forest, lake, ski slope) or a line (border, railway, stream)
// drawn beneath the path network, with its area-file record and its clipboard line.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "model/Barva.h"
#include "model/Body.h"
#include "model/Polozky.h"
#include "model/ZakladniInfo.h"
#include "nazvy/NazvyKonstant.h"

class QPainter;

// Kinds of map objects.
enum : quint8 {
  EntitaPlocha = 0,
  EntitaLinie = 1,
};

// How an object's name is drawn.
enum : quint8 {
  PopisNerozhodnut = 0,  // the type's default replaces it when an area file is read
  PopisZadny = 1,
  PopisVodorovne = 2,   // horizontally at the centre of the object
  PopisPodelLinie = 3,  // rotated along the line
};

// The label mode of an object of this kind and type that nobody chose one for.
quint8 VychoziZpusobPopisu(quint8 druh, qint32 typ);

class TEntita;

// One row of the administration's map-object list: the caption, the sub-item texts and the
// object the row stands for.
struct TRadekEntity {
  QString Titulek;
  QStringList Podpolozky;
  TEntita* Entita = nullptr;
};

class TEntita : public TZakladniInfo {
 public:
  TEntita();
  TEntita(const TEntita&) = delete;
  TEntita& operator=(const TEntita&) = delete;

  quint8 Druh = EntitaPlocha;
  qint32 Typ = 0;  // 0..19 for area objects, 0..11 for line objects
  quint8 ZpusobPopisu = PopisNerozhodnut;
  QString Jmeno;  // the object's own name, drawn as its label
  // Longitude in x, latitude in y; an area object's outline is open, its last point not repeated.
  std::unique_ptr<TBody> Body;

  // The name, or the id in parentheses when the name is empty.
  QString Nazev() const;
  // The type's name from the names table; empty when there is none.
  QString NazevTypu(const TNazvyKonstant& nazvy) const;

  // The row: id, kind name, type name, number of points and text, under the display name.
  TRadekEntity VyplnPolozku(const TNazvyKonstant& nazvy);

  // One field of the record; each coordinate arrives on its own, longitude and latitude in turn.
  // False for a number that does not convert.
  bool NastavPolozku(int tag, const THodnotaPole& hodnota);
  // The record, its last field ended by ridici (1 when another object follows, else 0).
  void Zapis(QByteArray& soubor, quint8 ridici) const;
  // Reads one record into this new object and decides a label mode left at 0. Returns the
  // ending control byte, or -1 with the reason in chyba.
  int Nacti(TCtecPolozek& ctec, TChybaCteni& chyba);

  // "ENTITA|-1|name|kind|type|lon;lat;...|text|label mode|"; the id is never copied.
  QString DoSchranky() const;
  // Fills this new object from such a line, keeping the line's label mode. False when the line
  // lacks the prefix or a number does not convert.
  bool ZeSchranky(const QString& radek);

  // Sets the painter's pen, and for an area object its brush, for drawing this object: pozadi is
  // the map's background colour, which some area types take; z (the zoom term) and f (the size
  // factor) scale the width of a line object. A type outside its kind's range leaves an area
  // object only a one-pixel solid pen and a line object the painter unchanged, as does a kind
  // other than area or line. Defined in model_kresba.
  void NastavPero(QPainter& malir, TColor pozadi, double z, double f) const;

  // With opacne clear copies this object into druha, with it set druha into this one.
  void Kopiruj(TEntita& druha, bool opacne);
  static TEntita* Klon(TEntita& zdroj);
};
