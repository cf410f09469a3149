/*
 * Turns a place into its area-file record, a clipboard line and list rows, and reads it back from
 * the first two. Both readers, Nacti and ZRadku, go through NastavPolozku, so a tag means the same
 * field in file and line, and Uloz and NaRadek must keep to its numbers. Copying shares the paths
 * and media items with the source, while ZmenId passes a new id on to the path ends.
 */
#include "model/Uzel.h"

#include "model/Data.h"
#include "model/Hrana.h"
#include "model/Polozky.h"
#include "model/Souradnice.h"
#include "model/Texty.h"
#include "nazvy/NazvyKonstant.h"

namespace {

const QString Jedna = QStringLiteral("1");

}  // namespace

QString TUzel::Nazev() const {
  // An unnamed place with id 7 shows as "(7)".
  return Jmeno.isEmpty() ? QLatin1Char('(') + CeleNaText(Id) + QLatin1Char(')') : Jmeno;
}

QString TUzel::Poznamka() const { return KratkaPoznamka.isEmpty() ? Text : KratkaPoznamka; }

QString TUzel::SouradniceText(bool sirka) const {
  return SouradniceNaText(sirka ? Sirka : Delka, sirka);
}

bool TUzel::JeZvlastniDruh() const {
  switch (Druh) {
    case 25:
    case 56:
    case 59:
    case 60:
    case 61:
    case 69:
      return true;
    default:
      return false;
  }
}

// An unknown tag counts as taken, so a record that has one still reads; false comes only from a
// number or seams that cannot be read.
bool TUzel::NastavPolozku(quint8 tag, const THodnotaPole& hodnota) {
  switch (tag) {
    case 0:
      return CtiCele(hodnota, Id);
    case 1:
      Jmeno = hodnota.Text();
      return true;
    case 2:
      return CtiDesetinne(hodnota, Vyska);
    case 3:
      return CtiCele(hodnota, Druh);
    case 4:
      return CtiDesetinne(hodnota, Delka);
    case 5:
      return CtiDesetinne(hodnota, Sirka);
    case 6:
      Text = hodnota.Text();
      return true;
    case 7:
      return CtiCele(hodnota, Vyznam);
    case 8: {
      // Read into a local first, so a bad value adds nothing to the list; each further tag 8 adds
      // one more id.
      qint32 id;
      if (!CtiCele(hodnota, id)) return false;
      IdMedii.append(id);
      return true;
    }
    case 9:
      KratkaPoznamka = hodnota.Text();
      return true;
    case 10:
      NazevNadPiktogramem = hodnota.JeText(Jedna);
      return true;
    case 11:
      ZobrazitVysku = hodnota.JeText(Jedna);
      return true;
    case 12:
      return Svy.ZTextu(hodnota.Text());
    case 13:
      DalsiText = hodnota.Text();
      return true;
    case 14:
      // Older files wrote "0" for a place without certification.
      if (!hodnota.JeText(u"0")) CyklisteVitani = hodnota.Text();
      return true;
    case 15:
      WebOdkaz = hodnota.Text();
      return true;
    default:
      return true;
  }
}

int TUzel::Nacti(TCtecPolozek& ctec, TChybaCteni& chyba) {
  return CtiZaznamBajtu(
      ctec, [this](quint8 tag, const THodnotaPole& hodnota) { return NastavPolozku(tag, hodnota); },
      chyba);
}

void TUzel::Uloz(QByteArray& soubor, quint8 ridici) const {
  ZapisCele(0, Id, DalsiPolozka, soubor);
  ZapisPolozku(1, Jmeno, DalsiPolozka, soubor);
  ZapisDesetinne(2, Vyska, DalsiPolozka, soubor);
  ZapisCele(3, Druh, DalsiPolozka, soubor);
  ZapisDesetinne(4, Delka, DalsiPolozka, soubor);
  ZapisDesetinne(5, Sirka, DalsiPolozka, soubor);
  ZapisPolozku(6, Text, DalsiPolozka, soubor);
  ZapisPolozku(9, KratkaPoznamka, DalsiPolozka, soubor);
  // A cleared flag is passed as empty text; the reader sets the flag only for "1".
  ZapisPolozku(10, NazevNadPiktogramem ? Jedna : QString(), DalsiPolozka, soubor);
  ZapisPolozku(11, ZobrazitVysku ? Jedna : QString(), DalsiPolozka, soubor);
  ZapisPolozku(12, Svy.NaText(), DalsiPolozka, soubor);
  ZapisPolozku(13, DalsiText, DalsiPolozka, soubor);
  ZapisPolozku(14, CyklisteVitani, DalsiPolozka, soubor);
  ZapisPolozku(15, WebOdkaz, DalsiPolozka, soubor);
  QStringList idMedii;
  // The ids come from the linked items, not from IdMedii, so media added or removed since loading
  // are saved as they now stand.
  for (qint32 i = 0; i < Media->Pocet(); ++i) idMedii.append(CeleNaText(Media->Dej(i)->Id));
  ZapisOpakovanyTag(8, idMedii, soubor);
  // Importance is written last, out of tag order, because it carries the control byte that ends
  // the record.
  ZapisCele(7, Vyznam, ridici, soubor);
}

TRadekUzlu TUzel::DoPolozkySeznamu(const TNazvyKonstant& nazvy) {
  return {Nazev(),
          Druh,
          {CeleNaText(Id), nazvy.Nazev(TTabulkaNazvu::NazevTypuMista, Druh), CeleNaText(Vyznam),
           DesetinneNaText(Vyska), DesetinneNaText(Sirka), DesetinneNaText(Delka), Poznamka(),
           CeleNaText(Media->PocetFotek()), CeleNaText(Media->PocetTextu()), Svy.NaText(),
           CyklisteVitani},
          this};
}

TRadekUzlu TUzel::DoPolozkyKese() { return {Jmeno, -1, {Text}, this}; }

QString TUzel::NaRadek() const {
  const QString priznak[] = {QStringLiteral("0"), Jedna};
  // The index of each entry is its tag in NastavPolozku, since the line carries no tags: Druh
  // stands at 3 and is read by case 3. A new field must go in at its own number.
  const QString pole[] = {
      QStringLiteral("-1"),
      TextDoSchranky(Jmeno),
      DesetinneNaText(Vyska),
      CeleNaText(Druh),
      DesetinneNaText(Delka),
      DesetinneNaText(Sirka),
      TextDoSchranky(Text),
      CeleNaText(Vyznam),
      QString(),  // the media ids do not travel with the line
      TextDoSchranky(KratkaPoznamka),
      priznak[NazevNadPiktogramem],
      priznak[ZobrazitVysku],
      Svy.NaText(),
      TextDoSchranky(DalsiText),
      TextDoSchranky(CyklisteVitani),
      TextDoSchranky(WebOdkaz),
  };
  QString radek = QStringLiteral("UZEL|");
  // The last field needs its "|" too, because ZRadku takes a value only when it meets one.
  for (const QString& hodnota : pole) radek += hodnota + QLatin1Char('|');
  return radek;
}

bool TUzel::ZRadku(const QString& radek) {
  const QString cisty = BezRidicichZnaku(radek);
  quint8 tag = 0;
  QString hodnota;
  // Starts behind the five characters of "UZEL|", which the caller must have checked.
  for (qsizetype i = 5; i < cisty.size(); ++i) {
    if (cisty[i] != QLatin1Char('|')) {
      hodnota += cisty[i];
      continue;
    }
    // An empty field keeps the place's present value but still uses up its tag: in
    // "UZEL|-1|Most||3|" the elevation is left alone and 3 goes to Druh.
    if (!hodnota.isEmpty() && !NastavPolozku(tag, hodnota)) return false;
    hodnota.clear();
    // Tags beyond the known ones are ignored, so the count may stop growing there.
    if (tag < 255) ++tag;
  }
  return true;
}

void TUzel::Zkopiruj(const TUzel& zdroj, TUzel& cil, qint32 idOblasti) {
  // Only the list of paths is copied; the paths are not told, so their own ends stay as they were.
  cil.hrany_ = zdroj.hrany_;
  ++zmenyHran_;
  // A source without media leaves the target with no list; otherwise the target gets its own list
  // of the same items.
  cil.Media.reset(zdroj.Media->Pocet() > 0 ? zdroj.Media->Kopie() : nullptr);
  cil.Vyska = zdroj.Vyska;
  cil.Druh = zdroj.Druh;
  cil.Vyznam = zdroj.Vyznam;
  cil.Delka = zdroj.Delka;
  cil.Sirka = zdroj.Sirka;
  cil.Jmeno = zdroj.Jmeno;
  cil.Text = zdroj.Text;
  cil.Id = zdroj.Id;
  cil.KratkaPoznamka = zdroj.KratkaPoznamka;
  cil.DalsiText = zdroj.DalsiText;
  cil.NazevNadPiktogramem = zdroj.NazevNadPiktogramem;
  cil.ZobrazitVysku = zdroj.ZobrazitVysku;
  cil.CyklisteVitani = zdroj.CyklisteVitani;
  cil.WebOdkaz = zdroj.WebOdkaz;
  cil.Svy = zdroj.Svy.Kopie(idOblasti);
}

void TUzel::ZmenId(qint32 id) {
  for (THrana* h : hrany_) {
    // Both ends are tested, as a path may start and end at this place.
    if (h->Uzel(1) == this) h->IdUzluA = id;
    if (h->Uzel(2) == this) h->IdUzluB = id;
  }
  Id = id;
}

void TUzel::Kopiruj(TUzel& jiny, bool opacne, qint32 idOblasti) {
  if (opacne)
    Zkopiruj(jiny, *this, idOblasti);
  else
    Zkopiruj(*this, jiny, idOblasti);
}

TUzel* TUzel::Klon(qint32 idOblasti) const {
  auto* klon = new TUzel;
  Zkopiruj(*this, *klon, idOblasti);
  return klon;
}
