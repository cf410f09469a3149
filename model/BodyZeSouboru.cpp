// Coordinate pairs picked out of any text file.

#include <QByteArray>
#include <vector>

#include "model/Body.h"
#include "model/CteniGps.h"
#include "platform/CisloText.h"

namespace {

// How a file writes its pairs: each number an integer part of one to four characters (with its
// sign), a decimal separator and exactly six decimals, ended by a fixed byte; blanks may stand
// between the two numbers.
struct TZapisDvojic {
  char Desetinna;
  char ZaCislem;
  bool Polokoule;  // N and E begin a positive number, S and W a negative one, in place of "-"
};

constexpr TZapisDvojic ZapisOzi{'.', ',', false};
constexpr TZapisDvojic ZapisGpsUtility{',', ' ', true};

bool JeCislice(char bajt) { return bajt >= '0' && bajt <= '9'; }

// One pass over the bytes; a byte that breaks a pair is consumed, and looking starts afresh.
class TSkenerDvojic {
 public:
  explicit TSkenerDvojic(const TZapisDvojic& zapis) : zapis_(zapis) {}

  void Cti(QByteArrayView bajty) {
    for (const char bajt : bajty) Bajt(bajt);
  }
  std::vector<TBod> Body;

 private:
  enum TStav { HledaPrvni, CelaPrvni, DesetinnaPrvni, HledaDruhe, CelaDruha, DesetinnaDruha };

  void Bajt(char bajt) {
    switch (stav_) {
      case HledaPrvni:
        if (Zacni(bajt, celaA_)) stav_ = CelaPrvni;
        return;
      case CelaPrvni:
        if (!Pripoj(bajt, celaA_))
          stav_ = Oddelovac(bajt, celaA_, desetinnaA_) ? DesetinnaPrvni : HledaPrvni;
        return;
      case DesetinnaPrvni:
        if (!Pripoj(bajt, desetinnaA_)) stav_ = Konec(bajt, desetinnaA_) ? HledaDruhe : HledaPrvni;
        return;
      case HledaDruhe:
        if (bajt != ' ') stav_ = Zacni(bajt, celaB_) ? CelaDruha : HledaPrvni;
        return;
      case CelaDruha:
        if (!Pripoj(bajt, celaB_))
          stav_ = Oddelovac(bajt, celaB_, desetinnaB_) ? DesetinnaDruha : HledaPrvni;
        return;
      case DesetinnaDruha:
        if (Pripoj(bajt, desetinnaB_)) return;
        if (Konec(bajt, desetinnaB_)) Pridej();
        stav_ = HledaPrvni;
        return;
    }
  }

  // A number begins with a digit or a sign; it starts its integer part.
  bool Zacni(char bajt, QByteArray& cela) const {
    if (JeCislice(bajt)) {
      cela = QByteArray(1, bajt);
      return true;
    }
    const bool zaporne = zapis_.Polokoule ? bajt == 'S' || bajt == 'W' : bajt == '-';
    if (zaporne || (zapis_.Polokoule && (bajt == 'N' || bajt == 'E'))) {
      cela = zaporne ? QByteArray("-") : QByteArray();
      return true;
    }
    return false;
  }

  static bool Pripoj(char bajt, QByteArray& cislice) {
    if (!JeCislice(bajt)) return false;
    cislice += bajt;
    return true;
  }

  // The decimals follow when the integer part may stand before the separator.
  bool Oddelovac(char bajt, const QByteArray& cela, QByteArray& desetinna) const {
    if (bajt != zapis_.Desetinna || cela.isEmpty() || cela.size() > 4 || cela == "-") return false;
    desetinna.clear();
    return true;
  }

  bool Konec(char bajt, const QByteArray& desetinna) const {
    return bajt == zapis_.ZaCislem && desetinna.size() == 6;
  }

  void Pridej() {
    TBod bod;
    // Both numbers are well formed by now, so they convert.
    TextNaCislo(QString::fromLatin1(celaB_ + '.' + desetinnaB_), bod.x);
    TextNaCislo(QString::fromLatin1(celaA_ + '.' + desetinnaA_), bod.y);
    Body.push_back(bod);
  }

  const TZapisDvojic& zapis_;
  TStav stav_ = HledaPrvni;
  QByteArray celaA_, desetinnaA_, celaB_, desetinnaB_;
};

bool NactiBody(TBody& body, const QString& soubor, const TZapisDvojic& zapis, bool krajni,
               QString& chyba) {
  QByteArray bajty;
  if (!NactiSouborGps(soubor, bajty, chyba)) return false;
  TSkenerDvojic skener(zapis);
  skener.Cti(bajty);
  const size_t vynechat = krajni ? 0 : 1;
  if (skener.Body.size() <= 2 * vynechat) {
    chyba = ZpravaBezSouradnic(soubor);
    return false;
  }
  for (size_t k = vynechat; k + vynechat < skener.Body.size(); ++k)
    body.Pridej(new TBod(skener.Body[k]));
  return true;
}

}  // namespace

bool TBody::NactiBodyZeSouboru(const QString& soubor, bool krajni, QString& chyba) {
  return NactiBody(*this, soubor, ZapisOzi, krajni, chyba);
}

bool TBody::NactiBodyZeSouboru2(const QString& soubor, bool krajni, QString& chyba) {
  return NactiBody(*this, soubor, ZapisGpsUtility, krajni, chyba);
}
