/*
 * Turns a semicolon-separated table into places of an area. CtiProdejniMista feeds the decoded
 * text by characters to TCtenarTabulky, which gathers a field in pole_, files it in misto_ by its
 * column and appends the record when the line ends. PridejProdejniMista then gives each record
 * inside the area's box to the stamp place with its number or to a new place.
 * ImportujProdejniMista runs the two in that order and leaves the area alone when reading fails or
 * finds no record.
 */
#include "admin/ProdejniMista.h"

#include <QDir>

#include <limits>
#include <memory>

#include "model/CteniGps.h"
#include "model/Prubeh.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "platform/CisloText.h"
#include "platform/Cp1250.h"

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

constexpr int RadkuHlavicky = 4;
constexpr int SloupecMista = 5;
constexpr int PrvniSloupecPodrobnosti = 6;
constexpr int PosledniSloupecPodrobnosti = 28;
constexpr int SloupecSirky = 29;
constexpr int SloupecDelky = 30;
constexpr qint32 VyznamZnamky = 6;

QString PredponaMista() { return T(u"Prodejní místo: "); }

// The table's one character by one: its quotes, fields, columns and lines.
class TCtenarTabulky {
 public:
  // Both references are kept, so the list and the error must outlive the reader.
  TCtenarTabulky(QList<TProdejniMisto>& mista, TChybaGps& chyba) : mista_(mista), chyba_(chyba) {}

  bool Znak(QChar z);
  // The last line, when the file does not end with its line feed.
  bool Konec();

 private:
  bool KonecPole();
  bool KonecRadku();
  bool Uloz(int sloupec, const QString& hodnota);
  bool Chyba(const QString& co, const QString& hodnota);

  QList<TProdejniMisto>& mista_;
  TChybaGps& chyba_;
  TProdejniMisto misto_;
  int radkuHlavicky_ = 0;
  qint64 radek_ = 1;         // of the file, for the messages
  qint64 radekZaznamu_ = 1;  // where the record began
  int sloupec_ = 0;
  QString pole_;
  bool uvozovky_ = false;
  bool rozepsany_ = false;  // the line has a character
};

bool TCtenarTabulky::Znak(QChar z) {
  if (z == u'\n') ++radek_;
  // Header lines are counted by line feeds alone, quotes ignored. After the fourth, radek_ is 5
  // and the first record begins there.
  if (radkuHlavicky_ < RadkuHlavicky) {
    if (z == u'\n') {
      ++radkuHlavicky_;
      radekZaznamu_ = radek_;
    }
    return true;
  }
  rozepsany_ = true;
  // Between quotes semicolons and line feeds are data, so a field may span several lines of the
  // file.
  if (uvozovky_) {
    if (z == u'"')
      uvozovky_ = false;
    else
      pole_.append(z);
    return true;
  }
  if (z == u'"')
    uvozovky_ = true;
  else if (z == u';')
    return KonecPole();
  else if (z == u'\n')
    return KonecRadku();
  else
    pole_.append(z);
  return true;
}

bool TCtenarTabulky::Konec() { return !rozepsany_ || KonecRadku(); }

bool TCtenarTabulky::KonecPole() {
  // An empty field is not stored and leaves the record's default, 0 for a coordinate, but its
  // column still counts.
  if (!pole_.isEmpty() && !Uloz(sloupec_, pole_)) return false;
  ++sloupec_;
  pole_.clear();
  return true;
}

bool TCtenarTabulky::KonecRadku() {
  // The longitude may end the line without a semicolon, and is then still waiting in pole_. If a
  // semicolon followed it, KonecPole has stored it and the column is already 31.
  if (!pole_.isEmpty() && sloupec_ == SloupecDelky && !Uloz(sloupec_, pole_)) return false;
  mista_.append(misto_);
  misto_ = TProdejniMisto();
  sloupec_ = 0;
  pole_.clear();
  uvozovky_ = false;
  rozepsany_ = false;
  // Znak has counted the line feed already, so radek_ is the line on which the next record begins.
  radekZaznamu_ = radek_;
  return true;
}

// Columns 2 to 4 and those past 30 are passed over.
bool TCtenarTabulky::Uloz(int sloupec, const QString& hodnota) {
  if (sloupec == 0) {
    if (!TextNaCele(hodnota.trimmed(), misto_.Cislo))
      return Chyba(T(u"číslo turistické známky"), hodnota);
  } else if (sloupec == 1) {
    misto_.Jmeno = hodnota;
  } else if (sloupec == SloupecSirky || sloupec == SloupecDelky) {
    QString text = hodnota.trimmed();
    // A decimal comma is accepted: "50,5" is read as 50.5.
    text.replace(u',', u'.');
    double& cil = sloupec == SloupecSirky ? misto_.Sirka : misto_.Delka;
    if (!TextNaCislo(text, cil))
      return Chyba(sloupec == SloupecSirky ? NazevSirky() : NazevDelky(), hodnota);
  } else if (sloupec == SloupecMista ||
             (sloupec >= PrvniSloupecPodrobnosti && sloupec <= PosledniSloupecPodrobnosti)) {
    if (sloupec == SloupecMista) {
      misto_.KratkaPoznamka = PredponaMista() + hodnota;
      misto_.DalsiText = misto_.KratkaPoznamka;
    }
    // Even columns are indented by two blanks, so 6 and 7 give an indented line followed by a
    // flush one. Column 5 opens the text without an indent.
    if (sloupec % 2 == 0) misto_.Text += QStringLiteral("  ");
    misto_.Text += hodnota + u'\n';
  }
  return true;
}

bool TCtenarTabulky::Chyba(const QString& co, const QString& hodnota) {
  // The line where the record began, which differs from the current one when a quoted field holds
  // line feeds.
  chyba_.Radek = radekZaznamu_;
  chyba_.Sloupec = 0;
  chyba_.Popis = PopisNeniCislo(co, hodnota);
  return false;
}

// Strict on all four sides, so a place on the border is outside. A record without coordinates sits
// at 0, 0 and normally falls out here.
bool VBoxu(const TOblast& oblast, const TProdejniMisto& m) {
  return m.Delka > oblast.Zapad && m.Delka < oblast.Vychod && m.Sirka > oblast.Jih &&
         m.Sirka < oblast.Sever;
}

// The stamp number is compared with Vyska, where PridejProdejniMista puts it for new places.
TUzel* ZnamkaCislo(TOblast& oblast, qint32 cislo) {
  for (TUzel* u = oblast.Uzly.Prvni(); u; u = oblast.Uzly.Dalsi())
    if (u->Druh == DruhTuristickaZnamka && u->Vyska == cislo) return u;
  return nullptr;
}

void PrevezmiTexty(TUzel& u, const TProdejniMisto& m) {
  u.Jmeno = m.Jmeno;
  u.Text = m.Text;
  u.KratkaPoznamka = m.KratkaPoznamka;
  u.DalsiText = m.DalsiText;
}

QString ZpravaBezZaznamu(const QString& soubor) {
  return T(u"Soubor „%1“ neobsahuje žádné prodejní místo. Nic nebylo přidáno.")
      .arg(QDir::toNativeSeparators(soubor));
}

}  // namespace

bool CtiProdejniMista(QByteArrayView obsah, QList<TProdejniMisto>& mista, TChybaGps& chyba,
                      TPrubeh* prubeh) {
  const QString text = ZCp1250(obsah);
  // Records gather here first, so mista is left as it was when a line fails.
  QList<TProdejniMisto> precteno;
  TCtenarTabulky ctenar(precteno, chyba);
  const qint64 velikost = obsah.size() + 1;
  int pozice = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar z = text[i];
    // The old DOS end-of-file character; whatever follows it is ignored.
    if (z == QChar(0x1A)) break;
    // Carriage returns never reach the reader, so a Windows line end counts as one line feed.
    if (z != u'\r' && !ctenar.Znak(z)) return false;
    const int nova = int((i + 1) * 100 / velikost);
    // The bar is set only when the percentage changes; starting from -1 lets 0 through as well.
    if (prubeh && nova != pozice) prubeh->Nastav(pozice = nova);
  }
  if (!ctenar.Konec()) return false;
  mista = std::move(precteno);
  return true;
}

TVysledekProdejnichMist ImportujProdejniMista(TOblast& oblast, const QString& soubor,
                                              TPrubeh* prubeh) {
  TVysledekProdejnichMist vysledek;
  QByteArray obsah;
  if (!NactiSouborGps(soubor, obsah, vysledek.Chyba)) return vysledek;
  QList<TProdejniMisto> mista;
  TChybaGps chyba;
  if (!CtiProdejniMista(obsah, mista, chyba, prubeh)) {
    vysledek.Chyba = ZpravaChybyGps(soubor, chyba);
    return vysledek;
  }
  if (mista.isEmpty()) {
    vysledek.Chyba = ZpravaBezZaznamu(soubor);
    return vysledek;
  }
  vysledek.Precteno = true;
  PridejProdejniMista(oblast, mista, vysledek);
  return vysledek;
}

void PridejProdejniMista(TOblast& oblast, const QList<TProdejniMisto>& mista,
                         TVysledekProdejnichMist& vysledek) {
  // The id to try next, or -1 when there is none and the list has to choose.
  qint32 dalsiId = -1;
  for (const TProdejniMisto& m : std::as_const(mista)) {
    if (!VBoxu(oblast, m)) continue;
    if (TUzel* u = ZnamkaCislo(oblast, m.Cislo)) {
      PrevezmiTexty(*u, m);
      // Taken out and put back because the new name may change its position in the list.
      oblast.Uzly.Odeber(u);
      oblast.Uzly.VlozPodleNazvu(u);
      // A number that occurs twice in the table finds the place made for its first record; that
      // place stays in Nove and is not listed as changed too.
      if (!vysledek.Nove.contains(u) && !vysledek.Zmenene.contains(u)) vysledek.Zmenene << u;
      continue;
    }
    auto u = std::make_unique<TUzel>();
    PrevezmiTexty(*u, m);
    u->Vyska = m.Cislo;
    u->Sirka = m.Sirka;
    u->Delka = m.Delka;
    u->Druh = DruhTuristickaZnamka;
    u->Vyznam = VyznamZnamky;
    // Past the largest id the list's own choice finds a gap.
    u->Id = dalsiId >= 0 && !oblast.Uzly.Najdi(dalsiId) ? dalsiId : oblast.Uzly.NoveId();
    // Adding 1 to the largest qint32 would overflow, so the next record asks NoveId instead.
    dalsiId = u->Id < std::numeric_limits<qint32>::max() ? u->Id + 1 : -1;
    vysledek.Nove << u.get();
    oblast.Uzly.VlozPodleNazvu(u.release());
  }
  // Called once after all records, and not at all when none of them fell inside the box.
  if (!vysledek.Nove.isEmpty() || !vysledek.Zmenene.isEmpty()) oblast.ZmenaSite();
}
