#include "diary/soubory/HodnotyZaznamu.h"

#include <QList>

#include <cmath>

namespace {

constexpr qint64 MsZaDen = 24LL * 60 * 60 * 1000;

// The parts of a text split at the separator, each 1 to nejvic ASCII digits.
bool Casti(QStringView text, QChar oddelovac, int nejvic, QList<int>& casti) {
  casti.clear();
  for (const QStringView cast : text.split(oddelovac)) {
    if (cast.isEmpty() || cast.size() > nejvic) return false;
    int hodnota = 0;
    for (const QChar z : cast) {
      if (z < u'0' || z > u'9') return false;
      hodnota = hodnota * 10 + (z.unicode() - u'0');
    }
    casti.append(hodnota);
  }
  return true;
}

}  // namespace

QString DenNaText(const QDate& den) {
  return QStringLiteral("%1.%2.%3")
      .arg(den.day())
      .arg(den.month())
      .arg(den.year(), 4, 10, QLatin1Char('0'));
}

bool TextNaDen(QStringView text, QDate& den) {
  QList<int> casti;
  if (!Casti(text, u'.', 4, casti) || casti.size() != 3 || casti[2] == 0) return false;
  const QDate d(casti[2], casti[1], casti[0]);
  if (!d.isValid()) return false;
  den = d;
  return true;
}

QString DenRadku(const QDate& den) { return den.toString(QStringLiteral("dd.MM.yyyy")); }

QString CasNaText(double zlomekDne) {
  if (!std::isfinite(zlomekDne)) return QStringLiteral("00:00");
  qint64 ms = std::llround(std::fmod(zlomekDne, 1.0) * MsZaDen) % MsZaDen;
  if (ms < 0) ms += MsZaDen;
  const qint64 minut = ms / 60000;
  return QStringLiteral("%1:%2")
      .arg(minut / 60, 2, 10, QLatin1Char('0'))
      .arg(minut % 60, 2, 10, QLatin1Char('0'));
}

bool TextNaCas(QStringView text, double& zlomekDne) {
  QList<int> casti;
  if (!Casti(text, u':', 2, casti) || casti.size() < 2 || casti.size() > 3) return false;
  const int sekund = casti.size() == 3 ? casti[2] : 0;
  if (casti[0] > 23 || casti[1] > 59 || sekund > 59) return false;
  zlomekDne = (casti[0] * 3600 + casti[1] * 60 + sekund) / 86400.0;
  return true;
}
