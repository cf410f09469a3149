#include "model/Polozky.h"

#include <algorithm>
#include <charconv>

#include "model/Body.h"
#include "model/Texty.h"
#include "platform/CisloText.h"
#include "platform/Cp1250.h"

void ZapisPolozku(quint8 tag, const QString& hodnota, quint8 ridici, QByteArray& soubor) {
  if (hodnota.isEmpty() && ridici == DalsiPolozka) return;
  soubor.append(char(tag));
  PridejCp1250(soubor, hodnota);
  soubor.append(char(ridici));
}

void ZapisOpakovanyTag(quint8 tag, const QStringList& hodnoty, QByteArray& soubor) {
  if (hodnoty.isEmpty()) return;
  soubor.append(char(tag));
  for (qsizetype i = 0; i < hodnoty.size(); ++i) {
    if (i > 0) soubor.append(char(DalsiHodnota));
    PridejCp1250(soubor, hodnoty[i]);
  }
  soubor.append(char(DalsiPolozka));
}

namespace {

void PridejCislo(QByteArray& soubor, double x) {
  char text[NejdelsiCislo];
  soubor.append(text, CisloDoBajtu(x, text) - text);
}

}  // namespace

void ZapisCele(quint8 tag, qint32 x, quint8 ridici, QByteArray& soubor) {
  char text[16];
  const char* konec = std::to_chars(text, text + sizeof text, x).ptr;
  soubor.append(char(tag));
  soubor.append(text, konec - text);
  soubor.append(char(ridici));
}

void ZapisDesetinne(quint8 tag, double x, quint8 ridici, QByteArray& soubor) {
  soubor.append(char(tag));
  PridejCislo(soubor, x);
  soubor.append(char(ridici));
}

void ZapisSouradnice(quint8 tag, const TBody& body, QByteArray& soubor) {
  if (body.Pocet() == 0) return;
  soubor.append(char(tag));
  for (qint32 i = 0; i < body.Pocet(); ++i) {
    if (i > 0) soubor.append(char(DalsiHodnota));
    PridejCislo(soubor, body.BodNa(i)->x);
    soubor.append(char(DalsiHodnota));
    PridejCislo(soubor, body.BodNa(i)->y);
  }
  soubor.append(char(DalsiPolozka));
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

QString THodnota::Text() const { return text_ ? *text_ : ZCp1250(bajty_); }

bool THodnota::JeText(QStringView text) const {
  if (text_) return *text_ == text;
  // Below 128 the bytes are the characters.
  return bajty_.size() == text.size() &&
         std::equal(bajty_.begin(), bajty_.end(), text.begin(),
                    [](char b, QChar z) { return quint8(b) < 128 && z.unicode() == quint8(b); });
}

bool THodnota::Cele(qint32& cil) const {
  return text_ ? CtiCele(*text_, cil) : BajtyNaCele(bajty_, cil);
}

bool THodnota::Desetinne(double& cil) const {
  if (text_) return CtiDesetinne(*text_, cil);
  // As with a text: the bytes as they are first, then with their first "," as ".".
  if (BajtyNaCislo(bajty_, cil)) return true;
  const qsizetype carka = bajty_.indexOf(',');
  if (carka <= 0) return false;
  QByteArray tecka = bajty_.toByteArray();
  tecka[carka] = '.';
  return BajtyNaCislo(tecka, cil);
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
  qsizetype konec = zacatek;
  while (konec < data_.size() && quint8(data_[konec]) > DalsiHodnota) ++konec;
  polozka.Pozice = zacatek;
  polozka.Hodnota = data_.sliced(zacatek, konec - zacatek);
  pozice_ = konec;
  if (!CtiBajt(polozka.Ridici)) return false;
  tagSeznamu_ = polozka.Ridici == DalsiHodnota ? polozka.Tag : -1;
  polozka.Hodnot = prvni ? 1 : 0;
  if (prvni && polozka.Ridici == DalsiHodnota) {
    // Every value after the first but the last ends with byte 3 as well.
    polozka.Hodnot = 2;
    for (qsizetype i = pozice_; i < data_.size(); ++i) {
      const quint8 b = quint8(data_[i]);
      if (b == DalsiHodnota)
        ++polozka.Hodnot;
      else if (b < DalsiHodnota)
        break;
    }
  }
  return true;
}
