#include "model/Svy.h"

#include "model/Polozky.h"

void TSvy::Pridej(TSev* sev) { svy_.Zmen().emplace_back(sev); }

void TSvy::Smaz(const TSev* sev) {
  if (JePrazdny()) return;
  std::erase_if(svy_.Zmen(), [sev](const std::unique_ptr<TSev>& s) { return s.get() == sev; });
  if (JePrazdny()) svy_.reset();
}

void TSvy::SmazVse() {
  if (JePrazdny()) return;
  TSeznam& svy = svy_.Zmen();
  while (!svy.empty()) svy.pop_back();
  svy_.reset();
}

QString TSvy::NaText() const {
  QString text;
  for (const auto& sev : *svy_)
    text +=
        CeleNaText(sev->IdOblasti) + QLatin1Char('-') + CeleNaText(sev->IdUzlu) + QLatin1Char(';');
  return text;
}

bool TSvy::ZTextu(const QString& text) {
  SmazVse();
  qsizetype zacatek = 0;
  while (zacatek < text.size()) {
    qsizetype konec = text.indexOf(QLatin1Char(';'), zacatek);
    // A remainder without ";" is an empty piece, which is no seam.
    if (konec < 0) konec = zacatek;
    const QString kus = text.mid(zacatek, konec - zacatek);
    // The writer puts a negative area id before the separator, so the separator is sought
    // after the first character.
    const qsizetype pomlcka = kus.indexOf(QLatin1Char('-'), 1);
    auto sev = std::make_unique<TSev>();
    if (pomlcka < 0 || !CtiCele(kus.left(pomlcka), sev->IdOblasti) ||
        !CtiCele(kus.mid(pomlcka + 1), sev->IdUzlu))
      return false;
    svy_.Zmen().push_back(std::move(sev));
    zacatek = konec + 1;
  }
  return true;
}

TSvy TSvy::Kopie(qint32 idOblasti) const {
  TSvy kopie;
  for (const auto& sev : *svy_)
    kopie.Pridej(new TSev{sev->IdOblasti, sev->IdUzlu,
                          sev->IdVlastnika >= 0 ? sev->IdVlastnika : idOblasti});
  return kopie;
}
