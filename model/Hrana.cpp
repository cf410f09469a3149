#include "model/Hrana.h"

#include <optional>

#include "model/Texty.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"
#include "platform/CisloText.h"

namespace {

const QString ZnackaSchranky = QStringLiteral("HRANA|");

// Clipboard fields and record tags share their numbers.
enum : quint8 {
  PoleUzelA = 1,
  PoleUzelB = 2,
  PoleProfil = 8,
  PoleTvar = 9,
};

QStringList Souradnice(const TBody& body) {
  QStringList souradnice;
  for (qint32 i = 0; i < body.Pocet(); ++i)
    souradnice << DesetinneNaText(body.BodNa(i)->x) << DesetinneNaText(body.BodNa(i)->y);
  return souradnice;
}

QString KonecDoSchranky(const TUzel* uzel) {
  if (!uzel) return QString();
  return DesetinneNaText(uzel->Delka) + QLatin1Char(';') + DesetinneNaText(uzel->Sirka);
}

// The nearest qualifying place to the "lon;lat" of a clipboard end, or null when the list has
// none. False when the value holds no coordinates.
bool NajdiKonec(const QString& hodnota, TUkazateleNaUzly& uzly, TUzel*& uzel) {
  const qsizetype strednik = hodnota.indexOf(QLatin1Char(';'));
  double x, y;
  if (strednik < 0 || !TextNaCislo(QStringView(hodnota).first(strednik), x) ||
      !TextNaCislo(QStringView(hodnota).sliced(strednik + 1), y))
    return false;
  uzel = uzly.NejblizsiUzel(x, y);
  return true;
}

}  // namespace

THrana::THrana() : Profil(std::make_unique<TBody>()), Tvar(std::make_unique<TBody>()) {}

TUzel* THrana::Uzel(qint32 konec) const {
  return konec == 1 || konec == 2 ? uzly_[konec - 1] : nullptr;
}

void THrana::NastavUzel(qint32 konec, TUzel* uzel) {
  PripojKonec(konec, uzel);
  TUzel::ZmenaHran();
}

void THrana::PripojKonec(qint32 konec, TUzel* uzel) {
  if (konec == 1 || konec == 2) uzly_[konec - 1] = uzel;
}

qint32 THrana::Znaceni(qint32 rodina) const {
  return rodina >= RodinaCyklo && rodina <= RodinaLyze ? znaceni_[rodina - 1] : 0;
}

void THrana::NastavZnaceni(qint32 rodina, qint32 hodnota) {
  if (rodina >= RodinaCyklo && rodina <= RodinaLyze) znaceni_[rodina - 1] = hodnota;
}

TZnaceni* THrana::SeznamZnaceni(qint32 rodina) const {
  return rodina >= RodinaCyklo && rodina <= RodinaLyze ? &seznamy_[rodina - 1] : nullptr;
}

bool THrana::NastavPolozku(quint8 tag, const THodnotaPole& hodnota) {
  const auto hlavni = [&](qint32 rodina) {
    qint32& cil = znaceni_[rodina - 1];
    if (!CtiCele(hodnota, cil)) return false;
    // Records written before the lists existed carry only the main value; a list text later in
    // the record replaces it.
    if (cil >= 1) seznamy_[rodina - 1].append(cil);
    return true;
  };
  const auto seznam = [&](qint32 rodina) {
    TZnaceni precteny;
    const bool platny = precteny.ZTextu(hodnota);
    // A text that holds no marking ("0;") leaves the list as the main value made it, as an
    // absent text does: the empty list would be saved as no text, and read back as the main
    // value.
    if (!platny || !precteny.isEmpty()) seznamy_[rodina - 1] = precteny;
    return platny;
  };
  const auto souradnice = [&](TBody& body) {
    double x;
    if (!CtiDesetinne(hodnota, x)) return false;
    PridejSouradnici(body, x, hodnota.Hodnot());
    return true;
  };
  switch (tag) {
    case 0:
      return CtiCele(hodnota, Id);
    case 1:
      return CtiCele(hodnota, IdUzluA);
    case 2:
      return CtiCele(hodnota, IdUzluB);
    case 3:
      return CtiDesetinne(hodnota, Delka);
    case 4:
      return CtiCele(hodnota, TypCesty);
    case 5:
      return hlavni(RodinaCyklo);
    case 6:
      return hlavni(RodinaPesi);
    case 7:
      Text = hodnota.Text();
      return true;
    case 8:
      return souradnice(*Profil);
    case 9:
      return souradnice(*Tvar);
    case 10:
      return hlavni(RodinaLyze);
    case 11: {
      qint32 tyce;
      if (!CtiCele(hodnota, tyce)) return false;
      if (tyce != 0) Druh = CestaTycoveZnaceni;
      return true;
    }
    case 12:
      Poznamka = hodnota.Text();
      return true;
    case 13:
      Text13 = hodnota.Text();
      return true;
    case 14:
      Oznaceni = hodnota.Text();
      return true;
    case 15:
      return CtiCele(hodnota, Druh);
    case 16:
      Text16 = hodnota.Text();
      return true;
    case 17:
      return seznam(RodinaPesi);
    case 18:
      Text18 = hodnota.Text();
      return true;
    case 19:
      return seznam(RodinaCyklo);
    case 20:
      return seznam(RodinaLyze);
    default:
      return true;
  }
}

int THrana::Nacti(TCtecPolozek& ctec, TChybaCteni& chyba) {
  const int ridici = CtiZaznamBajtu(
      ctec,
      [this, &ctec](quint8 tag, const THodnotaPole& hodnota) {
        if (!NastavPolozku(tag, hodnota)) return false;
        if (tag == 8 || tag == 9) CtiDalsiSouradnice(ctec, tag == 8 ? *Profil : *Tvar);
        return true;
      },
      chyba);
  // An odd number of coordinates would otherwise keep a point at the placeholder y and write
  // it into the next save.
  ZahodNedokoncenyBod(*Profil);
  ZahodNedokoncenyBod(*Tvar);
  return ridici;
}

void THrana::Uloz(QByteArray& soubor, quint8 ridici) const {
  ZapisCele(0, Id, DalsiPolozka, soubor);
  ZapisCele(1, IdUzluA, DalsiPolozka, soubor);
  ZapisCele(2, IdUzluB, DalsiPolozka, soubor);
  ZapisDesetinne(3, Delka, DalsiPolozka, soubor);
  ZapisCele(5, Znaceni(RodinaCyklo), DalsiPolozka, soubor);
  ZapisCele(6, Znaceni(RodinaPesi), DalsiPolozka, soubor);
  ZapisCele(10, Znaceni(RodinaLyze), DalsiPolozka, soubor);
  ZapisCele(11, Druh == CestaTycoveZnaceni, DalsiPolozka, soubor);
  ZapisPolozku(12, Poznamka, DalsiPolozka, soubor);
  ZapisPolozku(13, Text13, DalsiPolozka, soubor);
  ZapisPolozku(14, Oznaceni, DalsiPolozka, soubor);
  ZapisCele(15, Druh, DalsiPolozka, soubor);
  ZapisPolozku(16, Text16, DalsiPolozka, soubor);
  ZapisSeznamCelych(17, *SeznamZnaceni(RodinaPesi), DalsiPolozka, soubor);
  ZapisPolozku(18, Text18, DalsiPolozka, soubor);
  ZapisSeznamCelych(19, *SeznamZnaceni(RodinaCyklo), DalsiPolozka, soubor);
  ZapisSeznamCelych(20, *SeznamZnaceni(RodinaLyze), DalsiPolozka, soubor);
  ZapisSouradnice(PoleProfil, *Profil, soubor);
  ZapisCele(4, TypCesty, DalsiPolozka, soubor);
  ZapisSouradnice(PoleTvar, *Tvar, soubor);
  ZapisPolozku(7, Text, ridici, soubor);
}

QString THrana::NaRadek() const {
  const QString pole[] = {
      QStringLiteral("-1"),
      KonecDoSchranky(uzly_[0]),
      KonecDoSchranky(uzly_[1]),
      DesetinneNaText(Delka),
      CeleNaText(TypCesty),
      CeleNaText(Znaceni(RodinaCyklo)),
      CeleNaText(Znaceni(RodinaPesi)),
      TextDoSchranky(Text),
      Souradnice(*Profil).join(QLatin1Char('\\')),
      Souradnice(*Tvar).join(QLatin1Char('\\')),
      CeleNaText(Znaceni(RodinaLyze)),
      QString(),  // the pole flag travels in the kind
      TextDoSchranky(Poznamka),
      TextDoSchranky(Text13),
      TextDoSchranky(Oznaceni),
      CeleNaText(Druh),
      TextDoSchranky(Text16),
      SeznamZnaceni(RodinaPesi)->NaText(),
      TextDoSchranky(Text18),
      SeznamZnaceni(RodinaCyklo)->NaText(),
      SeznamZnaceni(RodinaLyze)->NaText(),
  };
  QString radek = ZnackaSchranky;
  for (const QString& hodnota : pole) radek += hodnota + QLatin1Char('|');
  return radek;
}

bool THrana::ZRadku(const QString& radek, TUkazateleNaUzly& uzly) {
  if (!radek.startsWith(ZnackaSchranky)) return false;
  TUzel* konce[2] = {};
  bool precteno = true;
  quint8 pole = 0;
  QString hodnota;
  for (const QChar z : BezRidicichZnaku(radek.mid(ZnackaSchranky.size()))) {
    const bool dalsiPole = z == u'|';
    // Only the point lists hold several values in one field, so a "\" of a text stays in it.
    const bool dalsiHodnota = z == u'\\' && (pole == PoleProfil || pole == PoleTvar);
    if (!dalsiPole && !dalsiHodnota) {
      hodnota += z;
      continue;
    }
    if (!hodnota.isEmpty()) {
      precteno = pole == PoleUzelA || pole == PoleUzelB
                     ? NajdiKonec(hodnota, uzly, konce[pole - PoleUzelA])
                     : NastavPolozku(pole, hodnota);
      if (!precteno) break;
    }
    hodnota.clear();
    // Fields beyond the known ones are ignored, so the count may stop growing there.
    if (dalsiPole && pole < 255) ++pole;
  }
  ZahodNedokoncenyBod(*Profil);
  ZahodNedokoncenyBod(*Tvar);
  // A path the caller discards must leave no pointer behind in a place, so neither end is
  // attached until both are known.
  if (!precteno || !konce[0] || !konce[1]) {
    IdUzluA = IdUzluB = -1;
    return false;
  }
  for (qint32 k = 0; k < 2; ++k) {
    uzly_[k] = konce[k];
    konce[k]->PridejHranu(this);
  }
  IdUzluA = konce[0]->Id;
  IdUzluB = konce[1]->Id;
  return true;
}

TBod* THrana::BodSmeremKUzlu(qint32 i, const TBody& body, const TUzel* uzel) const {
  const qint32 n = body.Pocet();
  if (i < 1 || i > n) return nullptr;
  return body.BodNa(uzel == uzly_[1] ? i - 1 : n - i);
}

double THrana::Stoupani(const TUzel* uzel) const {
  const TUzel* vzdaleny = uzel == uzly_[1] ? uzly_[0] : uzly_[1];
  // An end without a place has no elevation to climb from or to.
  std::optional<double> h;
  if (vzdaleny) h = vzdaleny->Vyska;
  double stoupani = 0;
  for (qint32 i = 1; i <= Profil->Pocet(); ++i) {
    const double y = BodSmeremKUzlu(i, *Profil, uzel)->y;
    if (h && y > *h) stoupani += y - *h;
    h = y;
  }
  if (uzel && h && uzel->Vyska > *h) stoupani += uzel->Vyska - *h;
  return stoupani;
}

TRadekHrany THrana::DoPolozkySeznamu() {
  TRadekHrany radek;
  radek.Titulek = CeleNaText(Id);
  radek.Hrana = this;
  const auto pridej = [&](const QString& text, int obrazek = -1) {
    radek.Podpolozky.append(text);
    radek.Obrazky.append(obrazek);
  };
  const auto obrazek = [](qint32 hodnota, int prvni) { return hodnota > 0 ? hodnota + prvni : -1; };
  for (const TUzel* uzel : uzly_) pridej(uzel ? uzel->Nazev() : QString());
  pridej(DesetinneNaText(Delka));
  // The image columns stay in place for a path without a class or marking, keeping the
  // columns after them aligned.
  pridej(QString(), obrazek(TypCesty, 122));
  pridej(QString(), obrazek(Znaceni(RodinaPesi), 101));
  pridej(QString(), obrazek(Znaceni(RodinaLyze), 113));
  pridej(Oznaceni);
  pridej(Poznamka);
  pridej(CeleNaText(Profil->Pocet()));
  pridej(CeleNaText(Tvar->Pocet()));
  return radek;
}

void THrana::Zkopiruj(const THrana& zdroj, THrana& cil) {
  for (qint32 k = 0; k < 3; ++k) {
    cil.znaceni_[k] = zdroj.znaceni_[k];
    cil.seznamy_[k] = zdroj.seznamy_[k];
  }
  cil.Profil.reset(zdroj.Profil->Kopie());
  cil.Tvar.reset(zdroj.Tvar->Kopie());
  cil.uzly_[0] = zdroj.uzly_[0];
  cil.uzly_[1] = zdroj.uzly_[1];
  TUzel::ZmenaHran();
  cil.IdUzluA = zdroj.IdUzluA;
  cil.IdUzluB = zdroj.IdUzluB;
  cil.Delka = zdroj.Delka;
  cil.TypCesty = zdroj.TypCesty;
  cil.Text = zdroj.Text;
  cil.Poznamka = zdroj.Poznamka;
  cil.Text16 = zdroj.Text16;
  cil.Id = zdroj.Id;
  cil.Text13 = zdroj.Text13;
  cil.Oznaceni = zdroj.Oznaceni;
  cil.Text18 = zdroj.Text18;
  cil.Druh = zdroj.Druh;
}

void THrana::Kopiruj(THrana& jina, bool opacne) {
  if (opacne)
    Zkopiruj(jina, *this);
  else
    Zkopiruj(*this, jina);
}

THrana* THrana::Klon() const {
  auto* klon = new THrana;
  Zkopiruj(*this, *klon);
  return klon;
}
