#include "model/SpojOblasti.h"

#include "model/Polozky.h"

namespace {

const QString PismenaStran = QStringLiteral("SJZV");

// One piece without its ";": the neighbour id, then the side letter, then the clip flag. Area
// ids have three digits, but the id is read up to its last digit so that any id written reads
// back the same instead of swallowing the side letter.
bool CtiSpoj(const QString& kus, TSpojOblast& spoj) {
  qsizetype delka = kus.startsWith(u'-') ? 1 : 0;
  while (delka < kus.size() && kus[delka] >= u'0' && kus[delka] <= u'9') ++delka;
  if (!CtiCele(kus.left(delka), spoj.Soused)) return false;
  if (delka < kus.size())
    spoj.Strana = qint32(qMax<qsizetype>(PismenaStran.indexOf(kus[delka]), 0));
  if (delka + 1 < kus.size()) spoj.Orezat = kus[delka + 1] != u'0';
  return true;
}

}  // namespace

bool TSpojOblasti::ZTextu(const QString& text) {
  if (!text.isEmpty() && !text.endsWith(u';')) return false;
  TSeznam nove;
  for (const QString& kus : TextNaSeznam(text)) {
    auto spoj = std::make_unique<TSpojOblast>();
    if (!CtiSpoj(kus, *spoj)) return false;
    nove.push_back(std::move(spoj));
  }
  spoje_ = std::move(nove);
  return true;
}

QString TSpojOblasti::NaText() const {
  QString text;
  for (const auto& spoj : spoje_) {
    // A side without a letter is written as north, which is what the reader makes of it.
    const bool znama = spoj->Strana >= 0 && spoj->Strana < PismenaStran.size();
    text += CeleNaText(spoj->Soused) + PismenaStran[znama ? spoj->Strana : StranaSever] +
            (spoj->Orezat ? u'1' : u'0') + u';';
  }
  return text;
}

void TSpojOblasti::Pridej(TSpojOblast* spoj) { spoje_.emplace_back(spoj); }

void TSpojOblasti::Odeber(TSpojOblast* spoj) {
  for (auto it = spoje_.begin(); it != spoje_.end();) {
    if (it->get() == spoj) {
      it->release();
      it = spoje_.erase(it);
    } else {
      ++it;
    }
  }
}
