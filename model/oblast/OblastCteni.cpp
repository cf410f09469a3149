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

// An area file read a piece at a time: no more of it is held than the record being read needs.
class TKusSouboru {
 public:
  explicit TKusSouboru(QFile& soubor) : soubor_(soubor) {}

  // The bytes from pozice on (not before the piece held so far), at least kolik of them or all
  // that the file still holds.
  void Nacti(qsizetype pozice, qsizetype kolik);
  TCtecPolozek Ctec(qsizetype pozice) const { return TCtecPolozek(bajty_, pozice, od_); }
  // Whether the piece reaches the end of the file, or the file could not be read further.
  bool DoKonce() const { return doKonce_; }
  bool Chyba() const { return chyba_; }
  qsizetype Konec() const { return od_ + bajty_.size(); }

 private:
  QFile& soubor_;
  QByteArray bajty_;
  qsizetype od_ = 0;
  bool doKonce_ = false;
  bool chyba_ = false;
};

void TKusSouboru::Nacti(qsizetype pozice, qsizetype kolik) {
  bajty_.remove(0, pozice - od_);
  od_ = pozice;
  while (!doKonce_ && bajty_.size() < kolik) {
    const qsizetype predtim = bajty_.size();
    bajty_.resize(kolik);
    const qint64 precteno = soubor_.read(bajty_.data() + predtim, kolik - predtim);
    bajty_.resize(predtim + qMax<qint64>(precteno, 0));
    chyba_ = precteno < 0;
    doKonce_ = precteno <= 0;
  }
}

// What one area file holds, collected so that nothing reaches the area before the whole file
// has been read.
class TObsahSouboru {
 public:
  TObsahSouboru(QFile& soubor, bool sit, bool hlavicka, TPrubeh* prubeh, int podil)
      : kus_(soubor),
        sit_(sit),
        hlavicka_(hlavicka),
        // The bar moves with each whole hundred bytes; a file below a hundred never moves it.
        posun_(prubeh, podil, soubor.size() / 100 * 100) {}

  // Reads to the end of the file or to a route record. False when the file is broken; a file
  // that ends inside a record loses just that record.
  bool Cti();
  // The file could not be read to its end.
  bool Neprecteno() const { return kus_.Chyba(); }
  // The route record after the record type 5, read whole.
  TCtecPolozek Trasa();
  // Hands what was read to the area: the header's fields, the places in order of their names,
  // the paths, media items and map objects after those the area holds.
  void Predej(TOblast& oblast);
  // Why the file was refused, or what was passed over in it; empty when neither.
  QString Zprava(const QString& soubor) const;

  // Where the route record after the record type 5 begins; -1 when the file has none.
  qsizetype ZacatekTrasy = -1;

 private:
  // Pieces of a megabyte keep the reads few and the memory small.
  static constexpr qsizetype Kus = qsizetype(1) << 20;

  void Nacti(qsizetype pozice, qsizetype kolik);
  bool Zbyva();
  int CtiCelyZaznam(quint8 typ);
  int CtiZaznam(quint8 typ);
  int CtiHlavicku();
  int Preskoc();
  template <class T, class FNacti>
  int Cti(std::vector<std::unique_ptr<T>>& cil, FNacti nacti);
  void Posun();

  TKusSouboru kus_;
  TCtecPolozek ctec_{QByteArrayView()};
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

void TObsahSouboru::Nacti(qsizetype pozice, qsizetype kolik) {
  kus_.Nacti(pozice, kolik);
  ctec_ = kus_.Ctec(pozice);
}

// Whether a byte is left, the next piece read when the one held is used up.
bool TObsahSouboru::Zbyva() {
  if (ctec_.Konec() && !kus_.DoKonce()) Nacti(ctec_.Pozice(), Kus);
  return !ctec_.Konec();
}

// A record that goes on beyond the piece held is read again from its start with more of the
// file, until it ends or the file does.
int TObsahSouboru::CtiCelyZaznam(quint8 typ) {
  const qsizetype zacatek = ctec_.Pozice();
  const size_t poliHlavicky = poleHlavicky_.size();
  for (;;) {
    const int ridici = CtiZaznam(typ);
    if (ridici >= 0 || chyba_.Druh != TChybaCteni::Zkraceno || kus_.DoKonce()) return ridici;
    chyba_ = {};
    poleHlavicky_.resize(poliHlavicky);
    Nacti(zacatek, 2 * (kus_.Konec() - zacatek) + Kus);
  }
}

TCtecPolozek TObsahSouboru::Trasa() {
  do {
    Nacti(ZacatekTrasy, kus_.Konec() - ZacatekTrasy + Kus);
  } while (!kus_.DoKonce());
  return ctec_;
}

bool TObsahSouboru::Cti() {
  Nacti(0, Kus);
  TCtecPolozek zacatek = ctec_;
  quint8 prvni;
  if (!zacatek.CtiBajt(prvni) || prvni != TypHlavicka) {
    neniOblast_ = !kus_.Chyba();
    return false;
  }
  quint8 typ;
  while (Zbyva() && ctec_.CtiBajt(typ)) {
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
    while (ridici == KonecZaznamu && Zbyva()) {
      ridici = CtiCelyZaznam(typ);
      Posun();
    }
    if (ridici < 0) return chyba_.Druh == TChybaCteni::Zkraceno && !kus_.Chyba();
  }
  return !kus_.Chyba();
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

// Emptied lists give their memory back at once: linking comes next and needs its own.
template <class T>
void Uvolni(std::vector<std::unique_ptr<T>>& prvky) {
  std::vector<std::unique_ptr<T>>().swap(prvky);
}

void TObsahSouboru::Predej(TOblast& oblast) {
  for (const auto& [tag, hodnota] : poleHlavicky_) oblast.NastavPolozku(tag, hodnota);
  QList<TUzel*> uzly;
  uzly.reserve(qsizetype(uzly_.size()));
  for (auto& u : uzly_) uzly.append(u.release());
  Uvolni(uzly_);
  oblast.Uzly.VlozVsePodleNazvu(uzly);
  for (auto& h : hrany_) oblast.Hrany.Pridej(h.release());
  Uvolni(hrany_);
  for (auto& d : data_) oblast.Media.Pridej(d.release());
  Uvolni(data_);
  for (auto& e : entity_) oblast.Entity.Pridej(e.release());
  Uvolni(entity_);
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

  // Reading and linking take half the share each.
  const int polovina = podil * 3 / 6;
  TObsahSouboru obsah(f, sit, vlastni, prubeh, polovina);
  const bool precteno = obsah.Cti();
  if (obsah.Neprecteno()) return {false, ZpravaNelzeOtevrit(cesta)};
  if (!precteno) return {false, obsah.Zprava(cesta)};
  const bool trasa = obsah.ZacatekTrasy >= 0;
  const TCtecPolozek ctecTrasy = trasa ? obsah.Trasa() : TCtecPolozek(QByteArrayView());
  if (obsah.Neprecteno()) return {false, ZpravaNelzeOtevrit(cesta)};
  if (trasa) {
    // Tried first against an empty area, so that a broken route leaves this one as it was.
    TCtecPolozek zkouska = ctecTrasy;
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
  TCtecPolozek ctec = ctecTrasy;
  TNacteniOblasti cteni = NactiTrasy(cesta, &ctec, prubeh, 0);
  if (cteni.Precteno) cteni.Zprava = obsah.Zprava(cesta);
  return cteni;
}
