// The area file as the program opens an area: read and linked, its place list filled, its box
// computed, and the route searched between its first and last places both ways. Then saved and
// read again: what the program writes it must read back as the same area, or a save would lose
// or change what the area holds. Read first in pieces of a few bytes on several threads as well,
// which must give what one pass gives.

#include <QFile>
#include <QList>
#include <QSet>
#include <algorithm>

#include "fuzz/Vstup.h"
#include "model/Data.h"
#include "model/Prubeh.h"
#include "model/Prvky.h"
#include "model/Slozky.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/ObsahSouboru.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "route/FiltrHledani.h"

namespace {

// Every class and marking, so that the search walks whatever paths the file has.
TFiltrHledani VseProjde() {
  TFiltrHledani filtr;
  filtr.Typy.fill(1);
  filtr.Znaceni.fill(1);
  filtr.PouzeZnacene = false;
  return filtr;
}

bool VUsecich(TOblast& oblast, const TTrasa* trasa) {
  for (const TTrasa* r = oblast.Useky->Prvni(); r; r = oblast.Useky->Dalsi())
    if (r == trasa) return true;
  return false;
}

void Hledej(TOblast& oblast, TUzel* a, TUzel* b) {
  TUkazateleNaHrany prime;
  TTrasa* trasa = oblast.NajdiTrasu(a, b, VseProjde(), prime, nullptr, 0);
  if (trasa && !VUsecich(oblast, trasa)) delete trasa;
}

// A geocache is never saved with the area, so a path that ends at one is dropped when the file
// is read back, or ends at the place that shares the cache's id: a file can only bring such a
// path in by naming a cache place, which no editor offers as a path's end. Such paths are left
// out of the comparison in both readings, by the ids of the caches of the first.
QSet<qint32> IdKesi(TOblast& oblast) {
  QSet<qint32> kese;
  for (const TUzel* u : Prvky(oblast.Uzly))
    if (u && u->Druh == DruhKes) kese.insert(u->Id);
  return kese;
}

bool KonciUKese(const THrana& h, const QSet<qint32>& kese) {
  for (qint32 konec = 1; konec <= 2; ++konec)
    if (const TUzel* u = h.Uzel(konec); u && (u->Druh == DruhKes || kese.contains(u->Id)))
      return true;
  return false;
}

// What a save writes of the area, the places sorted by their records: equal names keep no
// fixed order between readings.
QByteArray Obsah(TOblast& oblast, const QSet<qint32>& kese) {
  QByteArray obsah;
  oblast.Zapis(obsah);
  QList<QByteArray> mista;
  for (const TUzel* u : Prvky(oblast.Uzly))
    if (u && u->Druh != DruhKes) u->Uloz(mista.emplace_back(), KonecZaznamu);
  std::sort(mista.begin(), mista.end());
  for (const QByteArray& m : mista) obsah += m;
  for (const THrana* h : Prvky(oblast.Hrany))
    if (h && !KonciUKese(*h, kese)) h->Uloz(obsah, KonecZaznamu);
  for (qint32 i = 0; i < oblast.Media.Pocet(); ++i)
    if (const TData* d = oblast.Media.Dej(i)) d->Zapis(obsah, KonecZaznamu);
  for (const TEntita* e : Prvky(oblast.Entity))
    if (e) e->Zapis(obsah, KonecZaznamu);
  return obsah;
}

class TZaznamPrubehu : public TPrubeh {
 public:
  int Pozice() const override { return pozice_; }
  void Nastav(int pozice) override {
    pozice_ = pozice;
    Hodnoty += QByteArray::number(pozice) + ' ';
  }
  QByteArray Hodnoty;

 private:
  int pozice_ = 0;
};

// All that one reading of the file gives, as bytes: whether it read, the message, where the
// route begins, the records and the bar's positions.
QByteArray Cteni(const QString& soubor, const TRozdeleniCteni& rozdeleni) {
  QFile f(soubor);
  if (!f.open(QIODevice::ReadOnly)) Selhani(QStringLiteral("the input file does not open"));
  TZaznamPrubehu prubeh;
  TObsahSouboru obsah(f, true, true, &prubeh, 50, rozdeleni);
  QByteArray vysledek = QByteArray::number(obsah.Cti()) + QByteArray::number(obsah.Neprecteno()) +
                        obsah.Zprava(soubor).toUtf8() + QByteArray::number(obsah.ZacatekTrasy);
  const TZaznamyOblasti& z = obsah.Zaznamy();
  for (const auto& [tag, hodnota] : z.PoleHlavicky) ZapisPolozku(tag, hodnota, 2, vysledek);
  for (const auto& u : z.Uzly) u->Uloz(vysledek, KonecZaznamu);
  for (const auto& h : z.Hrany) h->Uloz(vysledek, KonecZaznamu);
  for (const auto& d : z.Data) d->Zapis(vysledek, KonecZaznamu);
  for (const auto& e : z.Entity) e->Zapis(vysledek, KonecZaznamu);
  return vysledek + prubeh.Hodnoty;
}

void OverRozdeleni(const QString& soubor) {
  if (Cteni(soubor, {qsizetype(1) << 30, 1}) != Cteni(soubor, {3, 3}))
    Selhani(QStringLiteral("the file read in parts gives what one pass does not"));
}

void OverUlozeni(TOblast& oblast) {
  oblast.ZalohovatOblast = false;
  QString chyba;
  if (!oblast.Uloz(&chyba)) Selhani(QStringLiteral("the area read could not be saved: ") + chyba);
  TOblast znovu;
  znovu.NastavSoubor(QStringLiteral("110"));
  const TNacteniOblasti cteni = znovu.Nacti(true, true, QString(), nullptr, 0);
  delete cteni.Trasa;
  if (!cteni.Precteno) Selhani(QStringLiteral("the saved area does not read: ") + cteni.Zprava);
  const QSet<qint32> kese = IdKesi(oblast);
  if (Obsah(znovu, kese) != Obsah(oblast, kese))
    Selhani(QStringLiteral("the saved area reads as another area"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PripravSlozkuProgramu();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t velikost) {
  ZapisVstup(SlozkaOblasti() + QStringLiteral("110.obl"), data, velikost);
  OverRozdeleni(SlozkaOblasti() + QStringLiteral("110.obl"));
  TOblast oblast;
  oblast.NastavSoubor(QStringLiteral("110"));
  const TNacteniOblasti cteni = oblast.Nacti(true, true, QString(), nullptr, 0);
  delete cteni.Trasa;
  if (!cteni.Precteno) return 0;
  oblast.NaplnSeznamMist(false, nullptr, 0);
  oblast.SpoctiHranice();
  TUzel* prvni = oblast.Uzly.Prvni();
  TUzel* posledni = oblast.Uzly.Posledni();
  if (prvni && posledni && prvni != posledni) {
    Hledej(oblast, prvni, posledni);
    Hledej(oblast, posledni, prvni);
  }
  OverUlozeni(oblast);
  return 0;
}
