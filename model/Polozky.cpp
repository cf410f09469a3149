#include "model/Polozky.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/Body.h"
#include "model/Texty.h"
#include "platform/CisloText.h"
#include "platform/Cp1250.h"

namespace {

// The bytes at the end through room made for them: QByteArray's append goes through its general
// insert, which took nearly twice as long for the few bytes of a number field.
void Pripoj(QByteArray& soubor, const char* bajty, qsizetype pocet) {
  const qsizetype zacatek = soubor.size();
  soubor.resize(zacatek + pocet);
  std::memcpy(soubor.data() + zacatek, bajty, size_t(pocet));
}

// A text's bytes at the end, without the bytes 0 to 3: inside a value one would end it and
// split the record, whatever way the text came in. Returns how many bytes stayed. Nearly no
// text holds one, so the bytes are moved only when one is there.
qsizetype PridejText(QByteArray& soubor, QStringView text) {
  const qsizetype zacatek = soubor.size();
  PridejCp1250(soubor, text);
  char* const od = soubor.data() + zacatek;
  char* const konec = soubor.data() + soubor.size();
  // The least byte, which the compiler finds many bytes at a time.
  quint8 nejmensi = 0xFF;
  for (const char* b = od; b != konec; ++b) nejmensi = std::min(nejmensi, quint8(*b));
  if (nejmensi <= DalsiHodnota)
    soubor.resize(std::remove_if(od, konec, [](char b) { return quint8(b) <= DalsiHodnota; }) -
                  soubor.constData());
  return soubor.size() - zacatek;
}

}  // namespace

void ZapisPolozku(quint8 tag, const QString& hodnota, quint8 ridici, QByteArray& soubor) {
  if (hodnota.isEmpty() && ridici == DalsiPolozka) return;
  soubor.append(char(tag));
  // A value of framing bytes alone is as empty as an empty one.
  if (PridejText(soubor, hodnota) == 0 && ridici == DalsiPolozka) {
    soubor.chop(1);
    return;
  }
  soubor.append(char(ridici));
}

void ZapisOpakovanyTag(quint8 tag, const QStringList& hodnoty, QByteArray& soubor) {
  if (hodnoty.isEmpty()) return;
  soubor.append(char(tag));
  for (qsizetype i = 0; i < hodnoty.size(); ++i) {
    if (i > 0) soubor.append(char(DalsiHodnota));
    PridejText(soubor, hodnoty[i]);
  }
  soubor.append(char(DalsiPolozka));
}

void ZapisCele(quint8 tag, qint32 x, quint8 ridici, QByteArray& soubor) {
  char pole[16];
  pole[0] = char(tag);
  char* konec = std::to_chars(pole + 1, pole + sizeof pole - 1, x).ptr;
  *konec++ = char(ridici);
  Pripoj(soubor, pole, konec - pole);
}

void ZapisSeznamCelych(quint8 tag, const QList<qint32>& hodnoty, quint8 ridici,
                       QByteArray& soubor) {
  if (hodnoty.isEmpty() && ridici == DalsiPolozka) return;
  soubor.append(char(tag));
  for (const qint32 x : hodnoty) {
    char cislo[16];
    char* konec = std::to_chars(cislo, cislo + sizeof cislo - 1, x).ptr;
    *konec++ = ';';
    Pripoj(soubor, cislo, konec - cislo);
  }
  soubor.append(char(ridici));
}

void ZapisDesetinne(quint8 tag, double x, quint8 ridici, QByteArray& soubor) {
  char pole[NejdelsiCislo + 2];
  pole[0] = char(tag);
  char* konec = CisloDoBajtu(x, pole + 1);
  *konec++ = char(ridici);
  Pripoj(soubor, pole, konec - pole);
}

void ZapisSouradnice(quint8 tag, const TBody& body, QByteArray& soubor) {
  if (body.Pocet() == 0) return;
  // Written in place, room for the longest numbers made first.
  const qsizetype zacatek = soubor.size();
  const qsizetype nejvic = zacatek + 2 + qsizetype(body.Pocet()) * 2 * (NejdelsiCislo + 1);
  if (soubor.capacity() < nejvic) soubor.reserve(std::max(nejvic, 2 * soubor.capacity()));
  soubor.resize(nejvic);
  char* p = soubor.data() + zacatek;
  *p++ = char(tag);
  for (qint32 i = 0; i < body.Pocet(); ++i) {
    if (i > 0) *p++ = char(DalsiHodnota);
    p = CisloDoBajtu(body.BodNa(i)->x, p);
    *p++ = char(DalsiHodnota);
    p = CisloDoBajtu(body.BodNa(i)->y, p);
  }
  *p++ = char(DalsiPolozka);
  soubor.resize(p - soubor.constData());
}

QString SeznamNaText(const QStringList& prvky) {
  QString text;
  for (const QString& p : prvky) text += p + QLatin1Char(';');
  return text;
}

QStringList TextNaSeznam(const QString& text) {
  QStringList prvky = text.split(QLatin1Char(';'));
  // Every element is followed by ";", so the piece after the last one is no element.
  prvky.removeLast();
  return prvky;
}

QString DesetinneNaText(double x) { return CisloNaText(x); }

bool CtiCele(const QString& hodnota, qint32& cil) { return TextNaCele(hodnota, cil); }

bool CtiDesetinne(const QString& hodnota, double& cil) {
  // A comma never converts, so the text is tried as it is first: nearly every value has none,
  // and looking for it or building the replaced copy cost the area reader a tenth of its time.
  if (TextNaCislo(hodnota, cil)) return true;
  return hodnota.indexOf(u',') > 0 &&
         TextNaCislo(NahradPrvni(hodnota, QStringLiteral(","), QStringLiteral(".")), cil);
}

QString THodnotaPole::Text() const { return text_ ? *text_ : ZCp1250(bajty_); }

bool THodnotaPole::JeText(QStringView text) const {
  if (text_) return *text_ == text;
  // Below 128 the bytes are the characters.
  return bajty_.size() == text.size() &&
         std::equal(bajty_.begin(), bajty_.end(), text.begin(),
                    [](char b, QChar z) { return quint8(b) < 128 && z.unicode() == quint8(b); });
}

bool THodnotaPole::Cele(qint32& cil) const {
  return text_ ? CtiCele(*text_, cil) : BajtyNaCele(bajty_, cil);
}

bool THodnotaPole::Desetinne(double& cil) const {
  if (text_) return CtiDesetinne(*text_, cil);
  // As with a text: the bytes as they are first, then with their first "," as ".".
  if (BajtyNaCislo(bajty_, cil)) return true;
  const qsizetype carka = bajty_.indexOf(',');
  if (carka <= 0) return false;
  QByteArray tecka = bajty_.toByteArray();
  tecka[carka] = '.';
  return BajtyNaCislo(tecka, cil);
}

void CtiDalsiSouradnice(TCtecPolozek& ctec, TBody& body) {
  ctec.CtiDalsiCisla([&body](double x) { PridejSouradnici(body, x); });
}

bool TCtecPolozek::CtiPolozku(TPolozka& polozka) {
  TPolozkaBajtu bajty;
  const bool cela = CtiPolozku(bajty);
  polozka.Tag = bajty.Tag;
  ZCp1250(bajty.Hodnota, polozka.Hodnota);
  polozka.Ridici = bajty.Ridici;
  polozka.Pozice = bajty.Pozice;
  return cela;
}

bool TCtecPolozek::CtiPolozku(TPolozkaBajtu& polozka) {
  const bool prvni = tagSeznamu_ < 0;
  if (!prvni) {
    polozka.Tag = quint8(tagSeznamu_);
  } else if (!CtiBajt(polozka.Tag)) {
    return false;
  }
  const qsizetype zacatek = pozice_;
  const qsizetype konec = KonecHodnoty(zacatek);
  polozka.Pozice = od_ + zacatek;
  polozka.Hodnota = data_.sliced(zacatek, konec - zacatek);
  pozice_ = konec;
  if (!CtiBajt(polozka.Ridici)) return false;
  tagSeznamu_ = polozka.Ridici == DalsiHodnota ? polozka.Tag : -1;
  polozka.Hodnot = prvni ? 1 : 0;
  // Every value after the first but the last ends with byte 3 as well.
  if (prvni && polozka.Ridici == DalsiHodnota) polozka.Hodnot = 2 + PocetDalsichHodnot(pozice_);
  return true;
}

qsizetype TCtecPolozek::KonecHodnoty(qsizetype i) const {
#if defined(__SSE2__)
  // Most values are numbers of up to a dozen digits: one step finds their end.
  const __m128i tri = _mm_set1_epi8(char(DalsiHodnota));
  for (; i + 16 <= data_.size(); i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data_.data() + i));
    if (const int ridici = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(x, tri), x)))
      return i + std::countr_zero(unsigned(ridici));
  }
#endif
  while (i < data_.size() && quint8(data_[i]) > DalsiHodnota) ++i;
  return i;
}

qint32 TCtecPolozek::PocetDalsichHodnot(qsizetype od) const {
  // Lists of coordinates make most of an area file; whole runs of 64 bytes without the list's
  // end are counted in one go, which the compiler does many bytes at a time.
  constexpr qsizetype Beh = 64;
  qint32 pocet = 0;
  qsizetype i = od;
  for (; i + Beh <= data_.size(); i += Beh) {
    // Byte-wide sums, as many as a run has bytes, let the compiler take a run in a few steps.
    const char* beh = data_.data() + i;
    quint8 trojek = 0, konci = 0;
    for (qsizetype k = 0; k < Beh; ++k) {
      const quint8 b = quint8(beh[k]);
      trojek += quint8(b == DalsiHodnota);
      konci |= quint8(b < DalsiHodnota);
    }
    if (konci) break;
    pocet += trojek;
  }
  for (; i < data_.size(); ++i) {
    const quint8 b = quint8(data_[i]);
    if (b == DalsiHodnota)
      ++pocet;
    else if (b < DalsiHodnota)
      break;
  }
  return pocet;
}
