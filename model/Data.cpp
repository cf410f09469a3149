/*
 * Keeps one media item's record in step with its bytes in the shared blob. The record holds only
 * an offset and a size, so whatever needs the bytes cuts them from the blob through one bounds
 * check. Appending puts the bytes at the blob's end and fills the record; removing closes the gap
 * and leaves the other items' offsets to the caller. Text is decoded only when it is shown.
 */
#include "model/Data.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <limits>

#include "model/Polozky.h"
#include "model/RtfText.h"
#include "model/Texty.h"
#include "platform/Cp1250.h"

namespace {

// These numbers identify the fields in a stored record, so changing one would make existing area
// files read wrongly.
enum : quint8 {
  TagId = 0,
  TagOffset = 1,
  TagVelikost = 2,
  TagTyp = 3,
  TagSoubor = 4,
  TagPoznamka = 5
};

bool CtiTyp(const QString& hodnota, quint8& typ) {
  qint32 cislo = 0;
  // Without the range check the narrowing would wrap: 260 would become 4, a winter picture.
  if (!CtiCele(hodnota, cislo) || cislo < 0 || cislo > 255) return false;
  typ = quint8(cislo);
  return true;
}

// The type a file gets by its extension; other extensions keep the item's type.
quint8 TypSouboru(const QString& cesta, quint8 dosavadni) {
  const QString pripona = QFileInfo(cesta).suffix().toLower();
  if (pripona == u"jpg" || pripona == u"jpeg") return TypZimniFoto;
  if (pripona == u"txt") return TypText;
  if (pripona == u"rtf") return TypRtf;
  return dosavadni;
}

QString ProstyText(const QByteArray& bajty) {
  // Text is taken as UTF-8 only when it starts with this three-byte mark, which is dropped;
  // otherwise it is decoded as CP1250.
  static constexpr char bom[] = "\xEF\xBB\xBF";
  if (bajty.startsWith(bom)) return QString::fromUtf8(bajty.sliced(3));
  return ZCp1250(bajty);
}

}  // namespace

bool TData::NastavPolozku(quint8 tag, const QString& hodnota) {
  switch (tag) {
    case TagId:
      return CtiCele(hodnota, Id);
    case TagOffset:
      return CtiCele(hodnota, Offset);
    case TagVelikost:
      return CtiCele(hodnota, Velikost);
    case TagTyp:
      return CtiTyp(hodnota, Typ);
    case TagSoubor:
      Soubor = hodnota;
      return true;
    case TagPoznamka:
      Poznamka = hodnota;
      return true;
  }
  // An unknown tag is passed over, so it does not make the record fail.
  return true;
}

void TData::Zapis(QByteArray& soubor, quint8 ridici) const {
  ZapisPolozku(TagId, CeleNaText(Id), DalsiPolozka, soubor);
  ZapisPolozku(TagOffset, CeleNaText(Offset), DalsiPolozka, soubor);
  ZapisPolozku(TagVelikost, CeleNaText(Velikost), DalsiPolozka, soubor);
  ZapisPolozku(TagTyp, CeleNaText(Typ), DalsiPolozka, soubor);
  ZapisPolozku(TagPoznamka, Poznamka, DalsiPolozka, soubor);
  // The file name goes last and carries the record's closing byte. Reading goes by tag, so tag 5
  // may stand before tag 4.
  ZapisPolozku(TagSoubor, Soubor, ridici, soubor);
}

QString TData::NazevTypu() const {
  switch (Typ) {
    case TypLetniFoto:
      return QStringLiteral("jpg letní");
    case TypText:
      return QStringLiteral("txt");
    case TypRtf:
      return QStringLiteral("rtf");
    case TypZimniFoto:
      return QStringLiteral("jpg zimní");
  }
  return QString();
}

QStringList TData::VyplnPolozku() const {
  return {Soubor, CeleNaText(Id), CeleNaText(Offset), CeleNaText(Velikost), NazevTypu(), Poznamka};
}

bool TData::LeziV(const QByteArray& data) const {
  // Offsets and sizes come from the area file and may not match the media file beside it.
  return Offset >= 0 && Velikost >= 0 && qint64(Offset) + Velikost <= data.size();
}

QByteArray TData::Bajty(const QByteArray& data) const {
  return LeziV(data) ? data.sliced(Offset, Velikost) : QByteArray();
}

bool TData::PripojSoubor(QByteArray& data, const QString& cesta, qint32 id, QString& chyba) {
  QByteArray obsah;
  // The blob is touched only after the whole file has been read.
  return CtiSoubor(cesta, obsah, chyba) && PripojObsah(data, obsah, cesta, id, chyba);
}

bool TData::CtiSoubor(const QString& cesta, QByteArray& obsah, QString& chyba) {
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::ReadOnly)) {
    chyba = cesta + QStringLiteral(": ") + soubor.errorString();
    return false;
  }
  obsah = soubor.readAll();
  if (soubor.error() != QFile::NoError) {
    chyba = cesta + QStringLiteral(": ") + soubor.errorString();
    return false;
  }
  return true;
}

bool TData::PripojObsah(QByteArray& data, const QByteArray& obsah, const QString& cesta,
                        qint32 id, QString& chyba) {
  // Offsets are 32-bit in the area file; a larger blob could not be addressed.
  if (qint64(data.size()) + obsah.size() > std::numeric_limits<qint32>::max()) {
    chyba = cesta + QStringLiteral(": soubor médií by přesáhl 2 GB");
    return false;
  }
  // The old blob size is the new item's offset, so it must be taken before the append below.
  Offset = qint32(data.size());
  Velikost = qint32(obsah.size());
  // The name is cleaned first because control bytes separate the fields of the record.
  Soubor = BezRidicichZnaku(QFileInfo(cesta).fileName());
  Id = id;
  Typ = TypSouboru(cesta, Typ);
  data.append(obsah);
  return true;
}

// The caller must lower the offset of every item behind this one. With items at 0, 100 and 150,
// removing the 50 bytes at 100 returns 50, and the last item moves to 100. This item's own fields
// stay as they were.
qint32 TData::VyjmiZeSouboru(QByteArray& data) const {
  if (!LeziV(data)) return 0;
  data.remove(Offset, Velikost);
  return Velikost;
}

bool TData::UlozDoSouboru(const QString& soubor, const QByteArray* data, QString& chyba) const {
  // An empty chyba with a false result tells the caller that there was no blob, not that writing
  // failed.
  chyba.clear();
  if (!data) return false;
  // QSaveFile replaces the target only on commit, so a failed write keeps the earlier file.
  QSaveFile cil(soubor);
  if (!cil.open(QIODevice::WriteOnly) || cil.write(Bajty(*data)) < 0 || !cil.commit()) {
    chyba = soubor + QStringLiteral(": ") + cil.errorString();
    return false;
  }
  return true;
}

TZobrazenyText TData::ZobrazText(const QByteArray* data) const {
  if (!data) return {};
  switch (Typ) {
    case TypText:
      return {TZobrazenyText::Prosty, ProstyText(Bajty(*data))};
    case TypRtf:
      return {TZobrazenyText::Formatovany, RtfNaText(Bajty(*data))};
  }
  // Pictures and untyped items get the default result, whose window is Zadne.
  return {};
}
