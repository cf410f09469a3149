// Places from an OziExplorer waypoint file.

#include <QLocale>
#include <QStringList>

#include "model/Cisla.h"
#include "model/CteniGps.h"
#include "model/RadkyPoli.h"
#include "model/UkazateleNaUzly.h"
#include "model/Uzel.h"
#include "nazvy/NazvyKonstant.h"

namespace {

// The fields of a waypoint line, from 1.
enum : qsizetype {
  PoleJmena = 2,
  PoleSirky = 3,
  PoleDelky = 4,
  PolePopisu = 11,
  PoleVysky = 15,
};

constexpr qint64 PrvniRadekBodu = 5;
constexpr qsizetype NejviceTokenu = 10;
constexpr qint32 DruhKrizovatka = 21;
constexpr double ZadnaVyska = -777;  // feet
constexpr double MetruNaStopu = 0.3048;

// Viewpoints, lookout towers, summits and towers show their name above the pictogram and their
// elevation.
bool JeVyhled(qint32 druh) { return druh == 2 || druh == 30 || druh == 39 || druh == 43; }

// A field without its ";" and its leading blanks.
QString TextPole(QString pole) {
  pole.remove(u';');
  qsizetype k = 0;
  while (k < pole.size() && pole[k] == u' ') ++k;
  return pole.mid(k);
}

// The description's tokens: ";" separates them; blanks are dropped only before the first
// character of the whole field, so a token after "; " keeps its blank.
QStringList Tokeny(const QString& pole) {
  QStringList tokeny{QString()};
  bool zacatek = true;
  for (const QChar znak : pole) {
    if (znak == u' ' && zacatek) continue;
    if (znak == u';') {
      if (tokeny.size() == NejviceTokenu) break;
      tokeny.append(QString());
      continue;
    }
    zacatek = false;
    tokeny.last() += znak;
  }
  return tokeny;
}

// A waypoint's values as its description's tokens change them.
struct TPopis {
  QString Jmeno;
  QString Text;
  bool MaJmeno = false;
  qint32 Vyznam = 5;
  qint32 Druh = DruhKrizovatka;
  double Vyska = 0;  // metres; 0 leaves the altitude field in force
};

class TCtenarWpt {
 public:
  TCtenarWpt(QByteArrayView bajty, const TNazvyKonstant& nazvy) : radky_(bajty), nazvy_(nazvy) {}

  bool Cti(std::vector<std::unique_ptr<TUzel>>& mista);
  const TChybaGps& Chyba() const { return radky_.Chyba(); }

 private:
  bool Bod(TUzel& misto);
  bool Popis(const QString& pole, TPopis& popis);
  bool Token(const QString& token, TPopis& popis);
  bool Vyska(const TPopis& popis, double& vyska);

  TRadkyPoli radky_;
  const TNazvyKonstant& nazvy_;
  const QLocale jazyk_;
};

bool TCtenarWpt::Cti(std::vector<std::unique_ptr<TUzel>>& mista) {
  while (radky_.Dalsi()) {
    if (radky_.Radek() < PrvniRadekBodu || radky_.Prazdny()) continue;
    auto misto = std::make_unique<TUzel>();
    if (!Bod(*misto)) return false;
    mista.push_back(std::move(misto));
  }
  return true;
}

// A line cut short before its latitude or longitude fails as an empty field would.
bool TCtenarWpt::Bod(TUzel& misto) {
  TPopis popis;
  if (!radky_.Sirka(TextPole(radky_.Pole(PoleSirky)), misto.Sirka) ||
      !radky_.Delka(TextPole(radky_.Pole(PoleDelky)), misto.Delka) ||
      !Popis(radky_.Pole(PolePopisu), popis) || !Vyska(popis, misto.Vyska))
    return false;
  misto.Jmeno = popis.MaJmeno ? popis.Jmeno : TextPole(radky_.Pole(PoleJmena)).trimmed();
  misto.Text = popis.Text;
  misto.Druh = popis.Druh;
  misto.Vyznam = popis.Vyznam;
  misto.NazevNadPiktogramem = misto.ZobrazitVysku = JeVyhled(popis.Druh);
  return true;
}

bool TCtenarWpt::Popis(const QString& pole, TPopis& popis) {
  for (const QString& token : Tokeny(pole))
    if (!token.isEmpty() && !Token(token, popis)) return false;
  return true;
}

// The first rule that fits the token applies; a later token overrides an earlier one.
bool TCtenarWpt::Token(const QString& token, TPopis& popis) {
  if (token.size() == 1 && token[0] >= u'1' && token[0] <= u'5') {
    popis.Vyznam = token[0].unicode() - u'0';
    return true;
  }
  const QString maly = jazyk_.toLower(token);
  if (maly.startsWith(u"n=")) {
    popis.Jmeno = token.mid(2);
    popis.MaJmeno = true;
    return true;
  }
  // A "," would have ended the field, so the elevation has a decimal point.
  if (maly.startsWith(u"v="))
    return radky_.Cislo(token.mid(2), QString::fromUtf8("výška v popisu"), popis.Vyska);
  if (maly.startsWith(u"p=")) {
    popis.Text = token.mid(2);
    return true;
  }
  const int druhu = TNazvyKonstant::Pocet(TTabulkaNazvu::NazevTypuMista);
  for (int druh = 0; druh < druhu; ++druh)
    if (jazyk_.toLower(nazvy_.Nazev(TTabulkaNazvu::NazevTypuMista, druh)).startsWith(maly)) {
      popis.Druh = druh;
      break;
    }
  return true;
}

// The description's elevation unless it is 0, else the altitude field in feet to whole metres.
bool TCtenarWpt::Vyska(const TPopis& popis, double& vyska) {
  if (popis.Vyska != 0) {
    vyska = popis.Vyska;
    return true;
  }
  const QString pole = TextPole(radky_.Pole(PoleVysky)).trimmed();
  double stopy = ZadnaVyska;
  if (!pole.isEmpty() &&
      !radky_.Cislo(pole, QString::fromUtf8("nadmořská výška ve stopách"), stopy))
    return false;
  vyska = stopy == ZadnaVyska ? 0 : Zaokrouhli(stopy * MetruNaStopu, 0);
  return true;
}

}  // namespace

bool TUkazateleNaUzly::ImportWpt(const QString& soubor, const TNazvyKonstant& nazvy,
                                 QList<TRadekUzlu>& radky, QString& chyba) {
  QByteArray bajty;
  if (!NactiSouborGps(soubor, bajty, chyba)) return false;
  TCtenarWpt ctenar(bajty, nazvy);
  std::vector<std::unique_ptr<TUzel>> mista;
  if (!ctenar.Cti(mista)) {
    chyba = ZpravaChybyGps(soubor, ctenar.Chyba());
    return false;
  }
  if (mista.empty()) {
    chyba = ZpravaBezBodu(soubor);
    return false;
  }
  radky = PridejNovaMista(*this, mista, nazvy);
  return true;
}
