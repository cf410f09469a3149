#include "model/oblast/ObsahSouboru.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "model/BazenJader.h"
#include "model/HlavickaOblasti.h"
#include "model/TypyZaznamu.h"
#include "model/ZpravySouboru.h"
#include "model/oblast/Oblast.h"

// Records cut from the file whole, and what parsing them gave. Only the thread that took it
// touches a batch until it is done.
struct TDavkaZaznamu {
  enum TStav { Ceka, Bezi, Hotova, Zrusena };

  QByteArray Kus;  // the piece it was cut from, until it is copied for reading
  qsizetype Od = 0;  // where Kus stands in the file
  TMeziZaznamy Zacatek;
  qsizetype Konec = 0;

  TZaznamyOblasti Zaznamy;
  // Where the records read ended, the broken one included: the bar moves after each, to the
  // hundred of bytes it ended in; of the records that end in one hundred only the first is kept.
  std::vector<qsizetype> Konce;
  TChybaCteni Chyba;
  std::atomic<int> Stav{Ceka};
  // The share it was given to; null when the calling thread reads it.
  const TPodilVlakna* Podil = nullptr;

  // Whether this thread takes the batch, which no other has taken.
  bool Vezmi() {
    int ceka = Ceka;
    return Stav.compare_exchange_strong(ceka, Bezi);
  }
  void Hotovo() {
    Stav.store(Hotova);
    Stav.notify_all();
  }
};

// One thread's share of the batches: every one of so many in turn, so that each thread makes
// about the same share of the records however busy the machine is, and what one reading freed in
// the heap of a thread serves the next reading there instead of lying unused beside new memory.
struct TPodilVlakna {
  std::mutex Zamek;
  std::condition_variable Prisla;
  std::deque<std::shared_ptr<TDavkaZaznamu>> Davky;
  bool Konec = false;
  // The pool has started the thread's task.
  std::atomic<bool> Bezi{false};
  // Where the thread copies the batch it reads.
  QByteArray Kopie;
};

namespace {

// Parses the records of a batch, touching nothing but the batch, into lists of its own that the
// batch gets whole at the end: batches read on other threads lie beside it in memory, and
// writing into it record by record would pass their cache lines back and forth.
class TCteniDavky {
 public:
  // The batch's bytes are read from a copy in kopie, a buffer of the reading thread's own: the
  // copy fetches them from the cache of the thread that read the file in a few wide moves, and
  // the many small reads of the fields then find them at hand.
  TCteniDavky(TDavkaZaznamu& davka, bool sit, bool hlavicka, QByteArray& kopie)
      : d_(davka),
        sit_(sit),
        hlavicka_(hlavicka),
        ctec_(Zkopiruj(davka, kopie), davka.Zacatek.Pozice, davka.Od) {}

  void Cti() {
    Projdi();
    // Each list cut down to what it holds: the lists of every batch stay until the area takes
    // the records, and their spare room would add up.
    zaznamy_.Uzly.shrink_to_fit();
    zaznamy_.Hrany.shrink_to_fit();
    zaznamy_.Entity.shrink_to_fit();
    d_.Zaznamy = std::move(zaznamy_);
    d_.Chyba = std::move(chyba_);
  }

 private:
  void Projdi() {
    quint8 typ = d_.Zacatek.Typ;
    bool naTypu = d_.Zacatek.NaTypu;
    while (!ctec_.Konec()) {
      if (naTypu) {
        ctec_.CtiBajt(typ);
        naTypu = false;
        continue;
      }
      const int ridici = CtiZaznam(typ);
      if (d_.Konce.empty() || d_.Konce.back() / 100 != ctec_.Pozice() / 100)
        d_.Konce.push_back(ctec_.Pozice());
      if (ridici < 0) return;
      naTypu = ridici == KonecTypu;
    }
  }

  // The piece goes as soon as it is copied, so that only the batches still waiting for their
  // threads hold bytes of the file.
  static QByteArrayView Zkopiruj(TDavkaZaznamu& davka, QByteArray& kopie) {
    const qsizetype delka = davka.Konec - davka.Od;
    kopie.resize(delka);
    std::memcpy(kopie.data(), davka.Kus.constData(), size_t(delka));
    davka.Kus = QByteArray();
    return kopie;
  }

  int CtiZaznam(quint8 typ) {
    switch (typ) {
      case TypHlavicka:
        return hlavicka_ ? CtiHlavicku() : Preskoc();
      case TypMisto:
        return sit_ ? Cti(zaznamy_.Uzly) : Preskoc();
      case TypCesta:
        return sit_ ? Cti(zaznamy_.Hrany) : Preskoc();
      case TypMedium:
        return CtiMedium();
      case TypEntita:
        return Cti(zaznamy_.Entity);
      default:
        return Preskoc();
    }
  }

  int CtiHlavicku() {
    if (!zkouska_) zkouska_ = std::make_unique<THlavickaOblasti>();
    return ::CtiZaznam(
        ctec_,
        [this](quint8 tag, const QString& hodnota) {
          if (!zkouska_->NastavPolozku(tag, hodnota)) return false;
          zaznamy_.PoleHlavicky.emplace_back(tag, hodnota);
          return true;
        },
        chyba_);
  }

  int Preskoc() {
    return ::CtiZaznam(
        ctec_, [](quint8, const QString&) { return true; }, chyba_);
  }

  int CtiMedium() {
    auto medium = std::make_unique<TData>();
    const int ridici = ::CtiZaznam(
        ctec_,
        [&medium](quint8 tag, const QString& hodnota) {
          return medium->NastavPolozku(tag, hodnota);
        },
        chyba_);
    if (ridici >= 0) zaznamy_.Data.push_back(std::move(medium));
    return ridici;
  }

  template <class T>
  int Cti(std::vector<std::unique_ptr<T>>& cil) {
    auto zaznam = std::make_unique<T>();
    const int ridici = zaznam->Nacti(ctec_, chyba_);
    if (ridici >= 0) cil.push_back(std::move(zaznam));
    return ridici;
  }

  TDavkaZaznamu& d_;
  TZaznamyOblasti zaznamy_;
  TChybaCteni chyba_;
  bool sit_;
  bool hlavicka_;
  TCtecPolozek ctec_;
  std::unique_ptr<THlavickaOblasti> zkouska_;
};

void CtiPodil(TPodilVlakna& podil, bool sit, bool hlavicka) {
  podil.Bezi.store(true);
  for (;;) {
    std::shared_ptr<TDavkaZaznamu> davka;
    {
      std::unique_lock<std::mutex> zamek(podil.Zamek);
      podil.Prisla.wait(zamek, [&podil] { return podil.Konec || !podil.Davky.empty(); });
      if (podil.Davky.empty()) return;
      davka = std::move(podil.Davky.front());
      podil.Davky.pop_front();
    }
    if (!davka->Vezmi()) continue;
    TCteniDavky(*davka, sit, hlavicka, podil.Kopie).Cti();
    davka->Hotovo();
  }
}

template <class T>
void PripojVektor(std::vector<T>& cil, std::vector<T>& dalsi) {
  if (cil.empty()) {
    cil.swap(dalsi);
    return;
  }
  cil.insert(cil.end(), std::make_move_iterator(dalsi.begin()),
             std::make_move_iterator(dalsi.end()));
  std::vector<T>().swap(dalsi);
}

// Emptied lists give their memory back at once: linking comes next and needs its own.
template <class T>
void Uvolni(std::vector<std::unique_ptr<T>>& prvky) {
  std::vector<std::unique_ptr<T>>().swap(prvky);
}

}  // namespace

void TZaznamyOblasti::Pripoj(TZaznamyOblasti& dalsi) {
  PripojVektor(PoleHlavicky, dalsi.PoleHlavicky);
  PripojVektor(Uzly, dalsi.Uzly);
  PripojVektor(Hrany, dalsi.Hrany);
  PripojVektor(Data, dalsi.Data);
  PripojVektor(Entity, dalsi.Entity);
}

void TObsahSouboru::TKus::Nacti(qsizetype pozice, qsizetype kolik) {
  const qsizetype zustava = Konec() - pozice;
  // Room for no more than the file holds, and one byte more, whose read finds the file's end: a
  // piece may be asked for far beyond it.
  kolik = std::min<qint64>(kolik, std::max<qint64>(soubor_.size() - pozice, zustava) + 1);
  QByteArray novy;
  novy.reserve(std::max(kolik, zustava));
  novy.append(bajty_.constData() + (pozice - od_), zustava);
  bajty_ = std::move(novy);
  od_ = pozice;
  while (!doKonce_ && bajty_.size() < kolik) {
    const qsizetype predtim = bajty_.size();
    bajty_.resize(kolik);
    const qint64 precteno = soubor_.read(bajty_.data() + predtim, kolik - predtim);
    bajty_.resize(predtim + std::max<qint64>(precteno, 0));
    chyba_ = precteno < 0;
    doKonce_ = precteno <= 0;
  }
}

TObsahSouboru::TObsahSouboru(QFile& soubor, bool sit, bool hlavicka, TPrubeh* prubeh, int podil,
                             TRozdeleniCteni rozdeleni)
    : kus_(soubor),
      sit_(sit),
      hlavicka_(hlavicka),
      // The bar moves with each whole hundred bytes; a file below a hundred never moves it.
      posun_(prubeh, podil, soubor.size() / 100 * 100),
      kusBajtu_(std::max<qsizetype>(rozdeleni.Kus, 1)),
      // One share for every thread of the pool: with fewer, each reading would put its records
      // into the heaps of other threads, and the heaps would grow by what lies unused in the rest.
      vlaken_(rozdeleni.Vlaken > 0 ? rozdeleni.Vlaken
                                   : std::max(1, BazenJader().maxThreadCount())) {}

TObsahSouboru::~TObsahSouboru() { Zrus(); }

bool TObsahSouboru::Cti() {
  kus_.Nacti(0, kusBajtu_);
  if (kus_.Bajty().isEmpty() || quint8(kus_.Bajty()[0]) != TypHlavicka) {
    neniOblast_ = !kus_.Chyba();
    return false;
  }
  TMeziZaznamy mezi;
  qsizetype trasa = -1;
  for (;;) {
    const TRezZaznamu rez = RezZaznamu(kus_.Bajty(), kus_.Od(), mezi);
    if (rez.NeznamyTyp >= 0 && neznamyTyp_ < 0) {
      neznamyTyp_ = rez.NeznamyTyp;
      poziceNeznamehoTypu_ = rez.PoziceNeznamehoTypu;
    }
    trasa = rez.Trasa;
    const bool posledni = trasa >= 0 || kus_.DoKonce();
    // The record that the end of the file cuts off goes with the last batch, whose reading then
    // says where the file ended.
    const qsizetype konec = trasa < 0 && posledni ? kus_.Konec() : rez.Konec.Pozice;
    if (konec > mezi.Pozice) Odesli(mezi, konec, posledni);
    if (posledni) break;
    if (rez.Konec.Pozice == mezi.Pozice) {
      // A record longer than the piece: more of the file, until it ends or the file does.
      kus_.Nacti(mezi.Pozice, 2 * (kus_.Konec() - mezi.Pozice) + kusBajtu_);
      continue;
    }
    mezi = rez.Konec;
    if (!Prevezmi(false)) break;
    kus_.Nacti(mezi.Pozice, kusBajtu_);
  }
  if (!chyba_) Prevezmi(true);
  Zrus();
  if (chyba_) return chyba_.Druh == TChybaCteni::Zkraceno && !kus_.Chyba();
  ZacatekTrasy = trasa;
  return !kus_.Chyba();
}

bool TObsahSouboru::Neprecteno() const {
  return kus_.Chyba() && (!chyba_ || chyba_.Druh == TChybaCteni::Zkraceno);
}

void TObsahSouboru::Odesli(const TMeziZaznamy& zacatek, qsizetype konec, bool posledni) {
  auto davka = std::make_shared<TDavkaZaznamu>();
  davka->Kus = kus_.Bajty();
  davka->Od = kus_.Od();
  davka->Zacatek = zacatek;
  davka->Konec = konec;
  // Room for an end in every hundred of bytes, made here so that the calling thread, which lets
  // the batch go, gives the memory back to its own heap.
  davka->Konce.reserve(size_t((konec - zacatek.Pozice) / 100 + 2));
  davky_.push_back(davka);
  if (vlaken_ <= 1) return;
  const size_t i = size_t(odeslano_++ % vlaken_);
  if (i == podily_.size()) {
    // The calling thread reads a last batch itself rather than start a thread for it.
    if (posledni) return;
    auto podil = std::make_shared<TPodilVlakna>();
    podily_.push_back(podil);
    BazenJader().start(
        [podil, sit = sit_, hlavicka = hlavicka_] { CtiPodil(*podil, sit, hlavicka); });
  }
  TPodilVlakna& podil = *podily_[i];
  davka->Podil = &podil;
  {
    const std::lock_guard<std::mutex> zamek(podil.Zamek);
    podil.Davky.push_back(std::move(davka));
  }
  podil.Prisla.notify_one();
}

// Takes the batches read in file order, and those not read yet too while more than six for each
// thread are out (all of them with vse). False at the first fault. With fewer out, a thread that
// the machine holds back for a moment stops the cutting of batches for all the others.
bool TObsahSouboru::Prevezmi(bool vse) {
  const size_t naJednou = vlaken_ <= 1 ? 0 : 6 * size_t(vlaken_);
  while (!davky_.empty()) {
    TDavkaZaznamu& davka = *davky_.front();
    if (davka.Stav.load() != TDavkaZaznamu::Hotova) {
      if (!vse && davky_.size() <= naJednou) return true;
      Dokonci(davka);
    }
    casti_.push_back(std::move(davka.Zaznamy));
    for (const qsizetype konec : davka.Konce) Posun(konec);
    chyba_ = davka.Chyba;
    davky_.pop_front();
    if (chyba_) return false;
  }
  return true;
}

// Waits for the batch. The calling thread reads it itself only when its thread has not started,
// the pool being busy with other work: the records of a share read elsewhere would land in
// another heap.
void TObsahSouboru::Dokonci(TDavkaZaznamu& davka) {
  if (!(davka.Podil && davka.Podil->Bezi.load()) && davka.Vezmi()) {
    TCteniDavky(davka, sit_, hlavicka_, kopie_).Cti();
    davka.Hotovo();
    return;
  }
  while (davka.Stav.load() != TDavkaZaznamu::Hotova) davka.Stav.wait(TDavkaZaznamu::Bezi);
}

// The batches after a fault are dropped, what a thread is still reading is waited for and
// deleted here, and the threads are let go.
void TObsahSouboru::Zrus() {
  for (const auto& davka : davky_) {
    int ceka = TDavkaZaznamu::Ceka;
    if (!davka->Stav.compare_exchange_strong(ceka, TDavkaZaznamu::Zrusena))
      while (davka->Stav.load() == TDavkaZaznamu::Bezi) davka->Stav.wait(TDavkaZaznamu::Bezi);
    davka->Zaznamy = {};
    davka->Kus = QByteArray();
  }
  davky_.clear();
  for (const auto& podil : podily_) {
    {
      const std::lock_guard<std::mutex> zamek(podil->Zamek);
      podil->Konec = true;
      podil->Davky.clear();
    }
    podil->Prisla.notify_one();
  }
  podily_.clear();
}

TCtecPolozek TObsahSouboru::Trasa() {
  do {
    kus_.Nacti(ZacatekTrasy, kus_.Konec() - ZacatekTrasy + kusBajtu_);
  } while (!kus_.DoKonce());
  return TCtecPolozek(kus_.Bajty(), ZacatekTrasy, kus_.Od());
}

void TObsahSouboru::Posun(qsizetype pozice) {
  const qsizetype stovek = pozice / 100;
  if (stovek == stovek_) return;
  stovek_ = stovek;
  posun_.Nastav(stovek * 100);
}

const TZaznamyOblasti& TObsahSouboru::Zaznamy() {
  if (casti_.empty()) casti_.emplace_back();
  for (size_t i = 1; i < casti_.size(); ++i) casti_.front().Pripoj(casti_[i]);
  casti_.resize(1);
  return casti_.front();
}

void TObsahSouboru::Predej(TOblast& oblast) {
  for (const TZaznamyOblasti& cast : casti_)
    for (const auto& [tag, hodnota] : cast.PoleHlavicky) oblast.NastavPolozku(tag, hodnota);
  // The records of every part as one list of their own, each let go by its holder.
  const auto vydej = [this]<class T>(std::vector<std::unique_ptr<T>> TZaznamyOblasti::*zaznamy) {
    size_t pocet = 0;
    for (const TZaznamyOblasti& cast : casti_) pocet += (cast.*zaznamy).size();
    QList<T*> prvky;
    prvky.reserve(qsizetype(pocet));
    for (TZaznamyOblasti& cast : casti_) {
      for (auto& z : cast.*zaznamy) prvky.append(z.release());
      Uvolni(cast.*zaznamy);
    }
    return prvky;
  };
  oblast.Uzly.VlozVsePodleNazvu(vydej(&TZaznamyOblasti::Uzly));
  oblast.Hrany.PridejVse(vydej(&TZaznamyOblasti::Hrany));
  for (TData* d : vydej(&TZaznamyOblasti::Data)) oblast.Media.Pridej(d);
  oblast.Entity.PridejVse(vydej(&TZaznamyOblasti::Entity));
}

QString TObsahSouboru::Zprava(const QString& soubor) const {
  if (neniOblast_) return ZpravaNeniOblast(soubor);
  if (chyba_) return ZpravaChybyCteni(soubor, chyba_);
  if (neznamyTyp_ >= 0) return ZpravaNeznamyTyp(soubor, neznamyTyp_, poziceNeznamehoTypu_);
  return QString();
}
