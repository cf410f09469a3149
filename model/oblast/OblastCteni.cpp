#include <QFile>
#include <memory>
#include <utility>
#include <vector>

#include "model/Data.h"
#include "model/NazevSouboruOblasti.h"
#include "model/PosunPrubehu.h"
#include "model/TypyZaznamu.h"
#include "model/ZpravySouboru.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"

namespace {

template <class T>
int NactiPolozky(T& zaznam, TCtecPolozek& ctec, TChybaCteni& chyba) {
  return CtiZaznam(
      ctec, [&](quint8 tag, const QString& hodnota) { return zaznam.NastavPolozku(tag, hodnota); },
      chyba);
}

// What one area file holds, collected so that nothing reaches the area before the whole file
// has been read.
class TObsahSouboru {
 public:
  TObsahSouboru(QByteArrayView bajty, bool sit, bool hlavicka, TPrubeh* prubeh, int podil)
      : bajty_(bajty),
        ctec_(bajty),
        sit_(sit),
        hlavicka_(hlavicka),
        // The bar moves with each whole hundred bytes; a file below a hundred never moves it.
        posun_(prubeh, podil, bajty.size() / 100 * 100) {}

  // Reads to the end of the file or to a route record. False when the file is broken; a file
  // that ends inside a record loses just that record.
  bool Cti();
  // Hands what was read to the area: the header's fields, the places in order of their names,
  // the paths, media items and map objects after those the area holds.
  void Predej(TOblast& oblast);
  // Why the file was refused, or what was passed over in it; empty when neither.
  QString Zprava(const QString& soubor) const;

  // Where the route record after the record type 5 begins; -1 when the file has none.
  qsizetype ZacatekTrasy = -1;

 private:
  int CtiZaznam(quint8 typ);
  int CtiHlavicku();
  int Preskoc();
  template <class T, class FNacti>
  int Cti(std::vector<std::unique_ptr<T>>& cil, FNacti nacti);
  void Posun();

  QByteArrayView bajty_;
  TCtecPolozek ctec_;
  bool sit_;
  bool hlavicka_;
  TPosunPrubehu posun_;
  qsizetype stovek_ = 0;
  bool neniOblast_ = false;
  TChybaCteni chyba_;
  int neznamyTyp_ = -1;
  qsizetype poziceNeznamehoTypu_ = 0;

  // The header's fields are tried on a header of their own and handed on as read.
  THlavickaOblasti zkouska_;
  std::vector<std::pair<quint8, QString>> poleHlavicky_;
  std::vector<std::unique_ptr<TUzel>> uzly_;
  std::vector<std::unique_ptr<THrana>> hrany_;
  std::vector<std::unique_ptr<TData>> data_;
  std::vector<std::unique_ptr<TEntita>> entity_;
};

bool TObsahSouboru::Cti() {
  if (bajty_.isEmpty() || bajty_[0] != char(TypHlavicka)) {
    neniOblast_ = true;
    return false;
  }
  quint8 typ;
  while (ctec_.CtiBajt(typ)) {
    if (typ == TypTrasa) {
      ZacatekTrasy = ctec_.Pozice();
      return true;
    }
    if (typ > TypTrasa && neznamyTyp_ < 0) {
      neznamyTyp_ = typ;
      poziceNeznamehoTypu_ = ctec_.Pozice() - 1;
    }
    // A file that ends where a record would begin has lost nothing.
    int ridici = KonecZaznamu;
    while (ridici == KonecZaznamu && !ctec_.Konec()) {
      ridici = CtiZaznam(typ);
      Posun();
    }
    if (ridici < 0) return chyba_.Druh == TChybaCteni::Zkraceno;
  }
  return true;
}

int TObsahSouboru::CtiZaznam(quint8 typ) {
  switch (typ) {
    case TypHlavicka:
      return hlavicka_ ? CtiHlavicku() : Preskoc();
    case TypMisto:
      return sit_ ? Cti(uzly_,
                        [](TUzel& u, TCtecPolozek& c, TChybaCteni& ch) { return u.Nacti(c, ch); })
                  : Preskoc();
    case TypCesta:
      return sit_ ? Cti(hrany_,
                        [](THrana& h, TCtecPolozek& c, TChybaCteni& ch) { return h.Nacti(c, ch); })
                  : Preskoc();
    case TypMedium:
      return Cti(data_, NactiPolozky<TData>);
    case TypEntita:
      return Cti(entity_,
                 [](TEntita& e, TCtecPolozek& c, TChybaCteni& ch) { return e.Nacti(c, ch); });
    default:
      return Preskoc();
  }
}

int TObsahSouboru::CtiHlavicku() {
  return ::CtiZaznam(
      ctec_,
      [this](quint8 tag, const QString& hodnota) {
        if (!zkouska_.NastavPolozku(tag, hodnota)) return false;
        poleHlavicky_.emplace_back(tag, hodnota);
        return true;
      },
      chyba_);
}

int TObsahSouboru::Preskoc() {
  return ::CtiZaznam(
      ctec_, [](quint8, const QString&) { return true; }, chyba_);
}

template <class T, class FNacti>
int TObsahSouboru::Cti(std::vector<std::unique_ptr<T>>& cil, FNacti nacti) {
  auto zaznam = std::make_unique<T>();
  const int ridici = nacti(*zaznam, ctec_, chyba_);
  if (ridici >= 0) cil.push_back(std::move(zaznam));
  return ridici;
}

void TObsahSouboru::Posun() {
  const qsizetype stovek = ctec_.Pozice() / 100;
  if (stovek == stovek_) return;
  stovek_ = stovek;
  posun_.Nastav(stovek * 100);
}

void TObsahSouboru::Predej(TOblast& oblast) {
  for (const auto& [tag, hodnota] : poleHlavicky_) oblast.NastavPolozku(tag, hodnota);
  QList<TUzel*> uzly;
  uzly.reserve(qsizetype(uzly_.size()));
  for (auto& u : uzly_) uzly.append(u.release());
  oblast.Uzly.VlozVsePodleNazvu(uzly);
  for (auto& h : hrany_) oblast.Hrany.Pridej(h.release());
  for (auto& d : data_) oblast.Media.Pridej(d.release());
  for (auto& e : entity_) oblast.Entity.Pridej(e.release());
}

QString TObsahSouboru::Zprava(const QString& soubor) const {
  if (neniOblast_) return ZpravaNeniOblast(soubor);
  if (chyba_) return ZpravaChybyCteni(soubor, chyba_);
  if (neznamyTyp_ >= 0) return ZpravaNeznamyTyp(soubor, neznamyTyp_, poziceNeznamehoTypu_);
  return QString();
}

// The whole file; null when there is none, false when it is there but cannot be read.
bool NactiCele(const QString& cesta, std::unique_ptr<QByteArray>& obsah) {
  obsah.reset();
  QFile soubor(cesta);
  if (!soubor.exists()) return true;
  if (!soubor.open(QIODevice::ReadOnly)) return false;
  obsah = std::make_unique<QByteArray>(soubor.readAll());
  return soubor.error() == QFileDevice::NoError;
}

}  // namespace

TNacteniOblasti TOblast::Nacti(bool propojit, bool sit, const QString& soubor, TPrubeh* prubeh,
                               int podil) {
  const bool vlastni = soubor.isEmpty();
  if (vlastni && !JeNazevSouboruOblasti(Soubor)) return {false, ChybaNazvuSouboru(Soubor)};
  const QString cesta = vlastni ? Cesta(QStringLiteral(".obl")) : soubor;
  QFile f(cesta);
  if (!f.open(QIODevice::ReadOnly)) return {false, ZpravaNelzeOtevrit(cesta)};
  const QByteArray bajty = f.readAll();
  if (f.error() != QFileDevice::NoError) return {false, ZpravaNelzeOtevrit(cesta)};
  f.close();

  // Reading and linking take half the share each.
  const int polovina = podil * 3 / 6;
  TObsahSouboru obsah(bajty, sit, vlastni, prubeh, polovina);
  if (!obsah.Cti()) return {false, obsah.Zprava(cesta)};
  const bool trasa = obsah.ZacatekTrasy >= 0;
  if (trasa) {
    // Tried first against an empty area, so that a broken route leaves this one as it was.
    TCtecPolozek zkouska(bajty, obsah.ZacatekTrasy);
    const TNacteniOblasti cteni = TOblast().NactiTrasy(cesta, &zkouska, nullptr, 0);
    const std::unique_ptr<TTrasa> zkusena(cteni.Trasa);
    if (!cteni.Precteno) return cteni;
  }
  // Only the area's own file brings its media: a route file read into the open area must not
  // replace a blob holding changes not yet saved.
  std::unique_ptr<QByteArray> media;
  const QString cestaMedii = Cesta(QStringLiteral(".dat"));
  if (vlastni && !trasa && !NactiCele(cestaMedii, media))
    return {false, ZpravaNelzeOtevrit(cestaMedii)};

  obsah.Predej(*this);
  ZmenaSite();
  if (propojit && (!trasa || sit)) Propoj(prubeh, polovina);
  if (vlastni && !trasa) Data = std::move(media);
  if (!trasa) return {true, obsah.Zprava(cesta), nullptr};
  // The route's ids are resolved in the area as it now is: its own places and paths, or with
  // sit the route's copies just read and linked.
  TCtecPolozek ctec(bajty, obsah.ZacatekTrasy);
  TNacteniOblasti cteni = NactiTrasy(cesta, &ctec, prubeh, 0);
  if (cteni.Precteno) cteni.Zprava = obsah.Zprava(cesta);
  return cteni;
}
