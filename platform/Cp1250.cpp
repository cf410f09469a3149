#include "platform/Cp1250.h"

#include <QStringDecoder>
#include <array>

namespace {

struct TTabulky {
  std::array<char16_t, 256> naZnak{};
  std::array<quint8, 65536> naBajt{};

  TTabulky() {
    QByteArray vsechny(256, '\0');
    for (int i = 0; i < 256; ++i) vsechny[i] = char(i);
    const QString znaky = QStringDecoder("windows-1250").decode(vsechny);
    naBajt.fill('?');
    for (int i = 0; i < 256; ++i) {
      // A decoder without the code page would give U+FFFD; keep the byte's own value then.
      const char16_t z = i < znaky.size() && znaky[i] != QChar::ReplacementCharacter
                             ? znaky[i].unicode()
                             : char16_t(i);
      naZnak[i] = z;
      naBajt[z] = quint8(i);
    }
  }
};

const TTabulky& Tabulky() {
  static const TTabulky tabulky;
  return tabulky;
}

}  // namespace

QString ZCp1250(QByteArrayView bajty) {
  QString text;
  ZCp1250(bajty, text);
  return text;
}

void ZCp1250(QByteArrayView bajty, QString& cil) {
  const auto& t = Tabulky();
  cil.resize(bajty.size());
  QChar* z = cil.data();
  for (const char b : bajty) *z++ = QChar(t.naZnak[quint8(b)]);
}

void PridejCp1250(QByteArray& cil, QStringView text) {
  const auto& t = Tabulky();
  // Written in place rather than appended a byte at a time, which took a fifth of the time of
  // saving an area.
  const qsizetype zacatek = cil.size();
  cil.resize(zacatek + text.size());
  char* b = cil.data() + zacatek;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar z = text[i];
    // A character outside the basic plane is one "?", not one per surrogate half.
    if (z.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    *b++ = char(t.naBajt[z.unicode()]);
  }
  cil.resize(b - cil.data());
}

QByteArray DoCp1250(QStringView text) {
  QByteArray bajty;
  PridejCp1250(bajty, text);
  return bajty;
}

QString VCp1250(QStringView text) { return ZCp1250(DoCp1250(text)); }
