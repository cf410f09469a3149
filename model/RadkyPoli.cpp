/*
 * Dalsi cuts the next line into fields, and the readers work on that line until it is called
 * again. Number and range checks fail through Selhani, which overwrites the previous reason and
 * stamps the current line number.
 */
#include "model/RadkyPoli.h"

#include "platform/CisloText.h"
#include "platform/Cp1250.h"

bool TRadkyPoli::Dalsi() {
  if (pozice_ >= bajty_.size()) return false;
  ++radek_;
  // Even an empty line holds one empty field, so Prazdny expects exactly one; a lone "," gives two
  // and is not blank.
  pole_ = {QByteArray()};
  for (; pozice_ < bajty_.size(); ++pozice_) {
    const char bajt = bajty_[pozice_];
    if (bajt == '\n') {
      ++pozice_;
      break;
    }
    if (bajt == '\r') continue;
    if (bajt == ',' || bajt == '\t')
      pole_.append(QByteArray());
    else
      pole_.last().append(bajt);
  }
  return true;
}

bool TRadkyPoli::Prazdny() const { return pole_.size() == 1 && pole_.front().trimmed().isEmpty(); }

QString TRadkyPoli::Pole(qsizetype k) const {
  return k >= 1 && k <= pole_.size() ? ZCp1250(pole_[k - 1]) : QString();
}

QString TRadkyPoli::PoleBezMezer(qsizetype k) const { return Pole(k).remove(u' '); }

bool TRadkyPoli::Cislo(const QString& text, const QString& co, double& x) {
  if (TextNaCislo(text.trimmed(), x)) return true;
  return Selhani(text.trimmed().isEmpty() ? PopisChybi(co) : PopisNeniCislo(co, text));
}

bool TRadkyPoli::Sirka(const QString& text, double& x) {
  const QString co = NazevSirky();
  // Selhani returns false, so a number out of range records its reason and fails here.
  return Cislo(text, co, x) && (PlatnaSirka(x) || Selhani(PopisMimoRozsah(co, text.trimmed())));
}

bool TRadkyPoli::Delka(const QString& text, double& x) {
  const QString co = NazevDelky();
  return Cislo(text, co, x) && (PlatnaDelka(x) || Selhani(PopisMimoRozsah(co, text.trimmed())));
}

bool TRadkyPoli::Selhani(const QString& popis) {
  chyba_ = {radek_, 0, popis};
  return false;
}
