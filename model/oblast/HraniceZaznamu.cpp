#include "model/oblast/HraniceZaznamu.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/Polozky.h"
#include "model/TypyZaznamu.h"

namespace {

// Each byte of a file is a record-type byte, a tag byte, a byte of a value (control byte 3
// included: the value goes on), or a control byte 0, 1 or 2. A tag follows control byte 1 or 2;
// a type byte and a tag follow control byte 0. Only a control byte, a tag or a type byte can be
// below 3, so the walk looks at those alone.
class TRezBajtu {
 public:
  TRezBajtu(QByteArrayView bajty, qsizetype od, const TMeziZaznamy& zacatek)
      : bajty_(bajty.data()), n_(bajty.size()), od_(od), typ_(zacatek.Typ) {
    rez_.Konec = zacatek;
    ceka_ = zacatek.NaTypu ? Typ : Tag;
  }

  TRezZaznamu Projdi() {
    qsizetype i = rez_.Konec.Pozice - od_;
    while (i < n_) {
      if (ceka_ != Typ && i + Beh <= n_ && CelyBeh(i)) {
        i += Beh;
        continue;
      }
      for (const qsizetype konec = std::min(i + Beh, n_); i < konec; ++i)
        if (!Bajt(i)) return rez_;
    }
    return rez_;
  }

 private:
  static constexpr qsizetype Beh = 64;
  static constexpr quint64 Sude = 0x5555555555555555ULL;
  static constexpr quint64 Liche = ~Sude;

  // What the next byte is when it is not part of a value.
  enum TCeka { Nic, Tag, Typ };

  // The bytes of a run of 64 below 3, those equal to 1 and those equal to 0, a bit each.
  struct TMasky {
    quint64 Male = 0;
    quint64 Jednicky = 0;
    quint64 Nuly = 0;
  };

  TMasky Masky(qsizetype i) const {
    TMasky m;
#if defined(__SSE2__)
    const __m128i dva = _mm_set1_epi8(char(DalsiPolozka));
    const __m128i jedna = _mm_set1_epi8(char(KonecZaznamu));
    const __m128i nula = _mm_setzero_si128();
    for (int k = 0; k < 4; ++k) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bajty_ + i + 16 * k));
      const auto bity = [k](__m128i y) { return quint64(quint32(_mm_movemask_epi8(y))) << (16 * k); };
      m.Male |= bity(_mm_cmpeq_epi8(_mm_min_epu8(x, dva), x));
      m.Jednicky |= bity(_mm_cmpeq_epi8(x, jedna));
      m.Nuly |= bity(_mm_cmpeq_epi8(x, nula));
    }
#else
    for (int k = 0; k < Beh; ++k) {
      const quint8 b = quint8(bajty_[i + k]);
      m.Male |= quint64(b <= DalsiPolozka) << k;
      m.Jednicky |= quint64(b == KonecZaznamu) << k;
      m.Nuly |= quint64(b == KonecTypu) << k;
    }
#endif
    return m;
  }

  // The run of 64 bytes from i at once, unless a control byte 0 stands in it. Among the small
  // bytes, a control byte makes the small byte after it a tag, and a tag makes the next one a
  // control byte again: in each row of small bytes side by side they alternate from its first, a
  // control byte, unless the run's first byte is the tag of a control byte before it. The rows
  // that start on an even bit are found by adding their first bits, which carries through them.
  bool CelyBeh(qsizetype i) {
    const TMasky m = Masky(i);
    const quint64 tagNaZacatku = ceka_ == Tag ? 1 : 0;
    const quint64 zacatky = m.Male & ~(m.Male << 1) & ~tagNaZacatku;
    const quint64 odSudeho = m.Male & ~(m.Male + (zacatky & Sude));
    const quint64 tagy = (odSudeho & Liche) | (m.Male & ~odSudeho & Sude);
    const quint64 ridici = m.Male & ~tagy;
    if (ridici & m.Nuly) return false;
    if (const quint64 konce = ridici & m.Jednicky)
      rez_.Konec = {od_ + i + Beh - std::countl_zero(konce), false, typ_};
    ceka_ = ridici >> (Beh - 1) ? Tag : Nic;
    return true;
  }

  // One byte; false at a route record-type byte, where the walk ends.
  bool Bajt(qsizetype i) {
    const quint8 b = quint8(bajty_[i]);
    switch (ceka_) {
      case Typ:
        if (b == TypTrasa) {
          rez_.Trasa = od_ + i + 1;
          return false;
        }
        if (b > TypTrasa && rez_.NeznamyTyp < 0) {
          rez_.NeznamyTyp = b;
          rez_.PoziceNeznamehoTypu = od_ + i;
        }
        typ_ = b;
        ceka_ = Tag;
        return true;
      case Tag:
        ceka_ = Nic;
        return true;
      case Nic:
        if (b > DalsiPolozka) return true;
        ceka_ = b == KonecTypu ? Typ : Tag;
        if (b != DalsiPolozka) rez_.Konec = {od_ + i + 1, b == KonecTypu, typ_};
        return true;
    }
    return true;
  }

  const char* bajty_;
  qsizetype n_;
  qsizetype od_;
  quint8 typ_;
  TCeka ceka_;
  TRezZaznamu rez_;
};

}  // namespace

TRezZaznamu RezZaznamu(QByteArrayView bajty, qsizetype od, const TMeziZaznamy& zacatek) {
  return TRezBajtu(bajty, od, zacatek).Projdi();
}
