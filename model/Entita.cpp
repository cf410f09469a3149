/*
 * Moves a map entity, a line or an area with its points, between memory, the area file, the
 * clipboard and list rows. Reading from the file and from the clipboard both end in one setter
 * chosen by tag number, so the two formats share their field numbers. Coordinates arrive one
 * number at a time, and each reader finally drops a point left without its second number.
 */
#include "model/Entita.h"

#include <iterator>

#include "model/Texty.h"

namespace {

const QString ZnackaSchranky = QStringLiteral("ENTITA|");

QStringList Souradnice(const TBody& body) {
  QStringList souradnice;
  for (qint32 i = 0; i < body.Pocet(); ++i)
    souradnice << DesetinneNaText(body.BodNa(i)->x) << DesetinneNaText(body.BodNa(i)->y);
  return souradnice;
}

}  // namespace

quint8 VychoziZpusobPopisu(quint8 druh, qint32 typ) {
  // Every line type is labelled along its line. Area types beyond the table (18 avalanche slope,
  // 19 marking, and unknown ones) go unlabelled like most outlines.
  static const quint8 plosne[] = {1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1};
  if (druh != EntitaPlocha) return PopisPodelLinie;
  if (typ < 0 || typ >= qint32(std::size(plosne))) return PopisZadny;
  // Area types 3, 4 and 16 give 2 and the other types up to 17 give 1; type 18 is already past the
  // table.
  return plosne[typ];
}

// The other methods dereference Body without a check, so it must exist from the start and never be
// null.
TEntita::TEntita() : Body(std::make_unique<TBody>()) {}

QString TEntita::Nazev() const {
  return Jmeno.isEmpty() ? QLatin1Char('(') + CeleNaText(Id) + QLatin1Char(')') : Jmeno;
}

QString TEntita::NazevTypu(const TNazvyKonstant& nazvy) const {
  if (Druh == EntitaPlocha) return nazvy.Nazev(TTabulkaNazvu::NazevPlosneEntity, Typ);
  if (Druh == EntitaLinie) return nazvy.Nazev(TTabulkaNazvu::NazevLinioveEntity, Typ);
  return QString();
}

// The row carries a pointer to this entity, not a copy, so it is usable only while the entity
// lives.
TRadekEntity TEntita::VyplnPolozku(const TNazvyKonstant& nazvy) {
  return {Nazev(),
          {CeleNaText(Id), nazvy.Nazev(TTabulkaNazvu::NazevTypuEntity, Druh), NazevTypu(nazvy),
           CeleNaText(Body->Pocet()), Text},
          this};
}

bool TEntita::NastavPolozku(int tag, const THodnotaPole& hodnota) {
  qint32 cele = 0;
  switch (tag) {
    case 0:
      return CtiCele(hodnota, Id);
    case 1:
      Jmeno = hodnota.Text();
      return true;
    case 2:
      if (!CtiCele(hodnota, cele)) return false;
      Druh = quint8(cele);
      return true;
    case 3:
      return CtiCele(hodnota, Typ);
    case 4: {
      double x = 0;
      if (!CtiDesetinne(hodnota, x)) return false;
      // Each call brings a single number; x and y of a point come in separate calls, x first.
      PridejSouradnici(*Body, x, hodnota.Hodnot());
      return true;
    }
    case 5:
      Text = hodnota.Text();
      return true;
    case 6:
      if (!CtiCele(hodnota, cele)) return false;
      ZpusobPopisu = quint8(cele);
      return true;
    default:
      return true;
  }
}

void TEntita::Zapis(QByteArray& soubor, quint8 ridici) const {
  ZapisCele(0, Id, DalsiPolozka, soubor);
  ZapisPolozku(1, Jmeno, DalsiPolozka, soubor);
  ZapisCele(2, Druh, DalsiPolozka, soubor);
  ZapisCele(3, Typ, DalsiPolozka, soubor);
  ZapisCele(6, ZpusobPopisu, DalsiPolozka, soubor);
  ZapisSouradnice(4, *Body, soubor);
  // Text goes last because it carries the record's closing byte; the coordinates have no parameter
  // for one.
  ZapisPolozku(5, Text, ridici, soubor);
}

int TEntita::Nacti(TCtecPolozek& ctec, TChybaCteni& chyba) {
  const int ridici = CtiZaznamBajtu(
      ctec,
      [this, &ctec](quint8 tag, const THodnotaPole& hodnota) {
        if (!NastavPolozku(tag, hodnota)) return false;
        // The setter has stored the first coordinate; the rest of the run is read straight into
        // Body.
        if (tag == 4) CtiDalsiSouradnice(ctec, *Body);
        return true;
      },
      chyba);
  // A record with an odd number of coordinates would otherwise keep a point on the equator
  // and write its placeholder latitude into the next save.
  ZahodNedokoncenyBod(*Body);
  // Decided only after the whole record, since the default depends on both Druh and Typ. A mode
  // already set is kept.
  if (ZpusobPopisu == PopisNerozhodnut) ZpusobPopisu = VychoziZpusobPopisu(Druh, Typ);
  return ridici;
}

// A field's position is its tag, so the order here must match NastavPolozku: the text is 5 and the
// label mode 6. The id is sent as -1 rather than the entity's own. The final "|" is needed because
// ZeSchranky stores a value only when it meets a separator.
QString TEntita::DoSchranky() const {
  const QStringList pole = {
      QStringLiteral("-1"),         Jmeno, CeleNaText(Druh),        CeleNaText(Typ),
      Souradnice(*Body).join(u';'), Text,  CeleNaText(ZpusobPopisu)};
  return ZnackaSchranky + pole.join(u'|') + QLatin1Char('|');
}

// On false the entity may already hold the fields read before the bad one, so the caller should
// discard it.
bool TEntita::ZeSchranky(const QString& radek) {
  if (!radek.startsWith(ZnackaSchranky)) return false;
  // The field number is the record tag; fields after the label mode all count as tag 7, ignored.
  int tag = 0;
  QString hodnota;
  // A value ends at "|" or ";", but only "|" moves on to the next field.
  for (const QChar z : BezRidicichZnaku(radek.mid(ZnackaSchranky.size()))) {
    if (z != u'|' && z != u';') {
      hodnota += z;
      continue;
    }
    // Two separators in a row leave the field at its present value. For "x1;y1;x2;y2|" the tag
    // stays 4 through all four numbers and becomes 5 only after the last.
    if (!hodnota.isEmpty() && !NastavPolozku(tag, hodnota)) return false;
    hodnota.clear();
    if (z == u'|' && tag < 7) ++tag;
  }
  ZahodNedokoncenyBod(*Body);
  return true;
}

// Copies from this entity to druha, or the other way when opacne is set. The target's old Body is
// destroyed, so pointers into it become invalid.
void TEntita::Kopiruj(TEntita& druha, bool opacne) {
  TEntita& zdroj = opacne ? druha : *this;
  TEntita& cil = opacne ? *this : druha;
  cil.Body.reset(zdroj.Body->Kopie());
  cil.Druh = zdroj.Druh;
  cil.Typ = zdroj.Typ;
  cil.Text = zdroj.Text;
  cil.Id = zdroj.Id;
  cil.ZpusobPopisu = zdroj.ZpusobPopisu;
  cil.Jmeno = zdroj.Jmeno;
}

// The caller owns the clone, which has its own points but the same Id as the source.
TEntita* TEntita::Klon(TEntita& zdroj) {
  auto* klon = new TEntita;
  zdroj.Kopiruj(*klon, false);
  return klon;
}
