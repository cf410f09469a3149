#include "model/oblast/HraniceZaznamu.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/Polozky.h"
#include "model/TypyZaznamu.h"

namespace {

// The bytes below 3 (the control bytes that end a field, or tag and type bytes that happen to be
// that small) found a run of 64 at a time: the values between them, and the bytes 3 between the
// values of one tag, are skipped in a few steps.
class THledaniRidicich {
 public:
  explicit THledaniRidicich(QByteArrayView bajty) : bajty_(bajty.data()), n_(bajty.size()) {}

  // The first such byte from p on; the end of the bytes when there is none.
  qsizetype Dalsi(qsizetype p) {
    for (;;) {
      if (p >= beh_ + Beh) Nacti(p);
      if (const quint64 dalsi = maska_ >> (p - beh_)) return p + std::countr_zero(dalsi);
      p = beh_ + Beh;
      if (p >= n_) return n_;
    }
  }

 private:
  static constexpr qsizetype Beh = 64;

  void Nacti(qsizetype p) {
    beh_ = p;
    maska_ = 0;
    if (p + Beh > n_) {
      for (qsizetype i = p; i < n_; ++i)
        maska_ |= quint64(quint8(bajty_[i]) <= DalsiPolozka) << (i - p);
      return;
    }
#if defined(__SSE2__)
    const __m128i dva = _mm_set1_epi8(char(DalsiPolozka));
    for (int k = 0; k < 4; ++k) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bajty_ + p + 16 * k));
      const __m128i male = _mm_cmpeq_epi8(_mm_min_epu8(x, dva), x);
      maska_ |= quint64(quint32(_mm_movemask_epi8(male)) & 0xFFFFu) << (16 * k);
    }
#else
    for (qsizetype i = 0; i < Beh; ++i)
      maska_ |= quint64(quint8(bajty_[p + i]) <= DalsiPolozka) << i;
#endif
  }

  const char* bajty_;
  qsizetype n_;
  qsizetype beh_ = -Beh;
  quint64 maska_ = 0;
};

}  // namespace

TRezZaznamu RezZaznamu(QByteArrayView bajty, qsizetype od, const TMeziZaznamy& zacatek) {
  TRezZaznamu rez;
  rez.Konec = zacatek;
  const qsizetype n = bajty.size();
  THledaniRidicich ridici(bajty);
  qsizetype p = zacatek.Pozice - od;
  quint8 typ = zacatek.Typ;
  bool naTypu = zacatek.NaTypu;
  for (;;) {
    if (naTypu) {
      if (p >= n) return rez;
      typ = quint8(bajty[p++]);
      if (typ == TypTrasa) {
        rez.Trasa = od + p;
        return rez;
      }
      if (typ > TypTrasa && rez.NeznamyTyp < 0) {
        rez.NeznamyTyp = typ;
        rez.PoziceNeznamehoTypu = od + p - 1;
      }
    }
    // A field: its tag byte, then everything up to its control byte; the values after byte 3
    // have no tag of their own, so no byte below 3 stands among them but the one that ends them.
    quint8 konec;
    do {
      if (++p > n) return rez;
      const qsizetype q = ridici.Dalsi(p);
      if (q >= n) return rez;
      konec = quint8(bajty[q]);
      p = q + 1;
    } while (konec == DalsiPolozka);
    naTypu = konec == KonecTypu;
    rez.Konec = {od + p, naTypu, typ};
  }
}
