#include "model/RtfText.h"

#include <QByteArray>
#include <algorithm>
#include <vector>

#include "platform/Cp1250.h"

namespace {

struct TSkupina {
  bool Preskocit = false;
  int ZnakuNahrady = 1;  // \ucN: how many characters stand in for each \uN
};

struct TSlovo {
  const char* Nazev;
  char16_t Znak;
};

// Control words that stand for text.
constexpr TSlovo znaky[] = {
    {"par", u'\n'},           {"line", u'\n'},          {"sect", u'\n'},
    {"page", u'\n'},          {"row", u'\n'},           {"tab", u'\t'},
    {"cell", u'\t'},          {"emdash", u'\u2014'},    {"endash", u'\u2013'},
    {"bullet", u'\u2022'},    {"lquote", u'\u2018'},    {"rquote", u'\u2019'},
    {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'}, {"emspace", u'\u2003'},
    {"enspace", u'\u2002'},   {"qmspace", u'\u2005'},
};

// Destinations whose content is no part of the text; newer ones are marked by \* instead.
constexpr const char* bezTextu[] = {
    "fonttbl", "colortbl", "stylesheet", "info",    "pict",    "object",  "header",   "headerl",
    "headerr", "headerf",  "footer",     "footerl", "footerr", "footerf", "footnote", "filetbl",
};

bool JePismeno(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool JeCislice(char c) { return c >= '0' && c <= '9'; }

QChar Znak1250(char bajt) {
  static const QString tabulka = [] {
    QByteArray bajty(256, 0);
    for (int i = 0; i < 256; ++i) bajty[i] = char(i);
    return ZCp1250(bajty);
  }();
  return tabulka[quint8(bajt)];
}

int Hex(char c) {
  if (JeCislice(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class TCtecRtf {
 public:
  explicit TCtecRtf(QByteArrayView rtf) : rtf_(rtf) {}

  QString Cti() {
    while (pozice_ < rtf_.size()) {
      const char c = rtf_[pozice_++];
      if (c == '{') {
        const TSkupina vnejsi = skupiny_.back();
        skupiny_.push_back(vnejsi);
      } else if (c == '}') {
        // A surplus closing brace would otherwise drop the document's own state.
        if (skupiny_.size() > 1) skupiny_.pop_back();
        nahradit_ = 0;
      } else if (c == '\\') {
        RidiciZnak();
      } else if (c != '\r' && c != '\n') {
        Pridej8Bit(c);
      }
    }
    return text_;
  }

 private:
  TSkupina& Skupina() { return skupiny_.back(); }

  void RidiciZnak() {
    if (pozice_ >= rtf_.size()) return;
    const char c = rtf_[pozice_];
    if (JePismeno(c)) return RidiciSlovo();
    ++pozice_;
    switch (c) {
      case '\'':
        return HexZnak();
      case '*':
        Skupina().Preskocit = true;
        return;
      case '~':
        return PridejZnak(u'\u00A0');
      case '_':
        return PridejZnak(u'\u2011');
      case '\r':
      case '\n':
        return PridejZnak(u'\n');
      case '\\':
      case '{':
      case '}':
        return PridejZnak(QChar::fromLatin1(c));
    }
    // Other control symbols (optional hyphen, index and formula marks) show nothing.
  }

  void RidiciSlovo() {
    const qsizetype zacatek = pozice_;
    while (pozice_ < rtf_.size() && JePismeno(rtf_[pozice_])) ++pozice_;
    const QByteArrayView slovo = rtf_.sliced(zacatek, pozice_ - zacatek);
    qint64 parametr = 0;
    const bool maParametr = Parametr(parametr);
    if (pozice_ < rtf_.size() && rtf_[pozice_] == ' ') ++pozice_;

    if (slovo == "bin") {
      // Binary data follows, of the given length, inside the document.
      pozice_ += std::clamp<qint64>(parametr, 0, rtf_.size() - pozice_);
      return;
    }
    if (slovo == "uc") {
      if (maParametr) Skupina().ZnakuNahrady = int(std::clamp<qint64>(parametr, 0, 16));
      return;
    }
    if (slovo == "u" && maParametr) {
      // A value that is no UTF-16 unit leaves its stand-ins to be shown instead.
      if (parametr < -32768 || parametr > 65535) return;
      PridejZnak(QChar(char16_t(parametr)));
      nahradit_ = Skupina().ZnakuNahrady;
      return;
    }
    for (const char* nazev : bezTextu)
      if (slovo == nazev) Skupina().Preskocit = true;
    for (const TSlovo& z : znaky)
      if (slovo == z.Nazev) PridejZnak(QChar(z.Znak));
  }

  // The optional signed number after a control word; its digits are capped so that no
  // length of input overflows it.
  bool Parametr(qint64& parametr) {
    const bool zaporny = pozice_ < rtf_.size() && rtf_[pozice_] == '-';
    if (zaporny) ++pozice_;
    const qsizetype zacatek = pozice_;
    for (; pozice_ < rtf_.size() && JeCislice(rtf_[pozice_]); ++pozice_)
      if (pozice_ - zacatek < 10) parametr = parametr * 10 + (rtf_[pozice_] - '0');
    if (zaporny) parametr = -parametr;
    return pozice_ > zacatek;
  }

  void HexZnak() {
    int hodnota = 0;
    int cislic = 0;
    for (; cislic < 2 && pozice_ < rtf_.size() && Hex(rtf_[pozice_]) >= 0; ++cislic)
      hodnota = hodnota * 16 + Hex(rtf_[pozice_++]);
    if (cislic > 0) Pridej8Bit(char(hodnota));
  }

  void Pridej8Bit(char bajt) { PridejZnak(Znak1250(bajt)); }

  // The stand-ins that follow a \uN are for readers without Unicode; they are skipped.
  void PridejZnak(QChar znak) {
    if (nahradit_ > 0) {
      --nahradit_;
      return;
    }
    if (!Skupina().Preskocit) text_.append(znak);
  }

  QByteArrayView rtf_;
  qsizetype pozice_ = 0;
  std::vector<TSkupina> skupiny_{TSkupina()};
  int nahradit_ = 0;  // stand-ins of the last \uN still to be skipped
  QString text_;
};

}  // namespace

QString RtfNaText(QByteArrayView rtf) {
  if (!rtf.startsWith("{\\rtf")) return ZCp1250(rtf);
  return TCtecRtf(rtf).Cti();
}
