#include "diary/soubory/HodnotyZaznamu.h"

#include <QList>

#include <cmath>
#include <cstdio>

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

// This year is asked for only when a year has two digits: the clock stays out of reading a file
// of four-digit years.
template <class FLetos>
bool Den(QStringView text, QDate& den, FLetos letos) {
  text = text.trimmed();
  QList<int> casti;
  if (!Casti(text, u'.', 4, casti) || casti.size() != 3) return false;
  int rok = casti[2];
  if (text.sliced(text.lastIndexOf(u'.') + 1).size() == 2) {
    const int od = letos() - 50;
    rok += od - od % 100;
    if (rok < od) rok += 100;
  }
  const QDate d(rok, casti[1], casti[0]);
  if (rok == 0 || !d.isValid()) return false;
  den = d;
  return true;
}

}  // namespace

// Formatted without QString::arg, which took a tenth of the time of writing a diary.
QString DenNaText(const QDate& den) {
  char text[24];
  const int n = std::snprintf(text, sizeof text, "%d.%d.%04d", den.day(), den.month(), den.year());
  return QString::fromLatin1(text, n);
}

bool TextNaDen(QStringView text, QDate& den) {
  return Den(text, den, [] { return QDate::currentDate().year(); });
}

bool TextNaDen(QStringView text, QDate& den, int letos) {
  return Den(text, den, [letos] { return letos; });
}

QString DenRadku(const QDate& den) { return den.toString(QStringLiteral("dd.MM.yyyy")); }

QString CasNaText(double zlomekDne) {
  if (!std::isfinite(zlomekDne)) return QStringLiteral("00:00");
  qint64 ms = std::llround(std::fmod(zlomekDne, 1.0) * MsZaDen) % MsZaDen;
  if (ms < 0) ms += MsZaDen;
  const int minut = int(ms / 60000);
  const char text[] = {char('0' + minut / 600), char('0' + minut / 60 % 10), ':',
                       char('0' + minut % 60 / 10), char('0' + minut % 10)};
  return QString::fromLatin1(text, sizeof text);
}

bool TextNaCas(QStringView text, double& zlomekDne) {
  QList<int> casti;
  if (!Casti(text, u':', 2, casti) || casti.size() < 2 || casti.size() > 3) return false;
  const int sekund = casti.size() == 3 ? casti[2] : 0;
  if (casti[0] > 23 || casti[1] > 59 || sekund > 59) return false;
  zlomekDne = (casti[0] * 3600 + casti[1] * 60 + sekund) / 86400.0;
  return true;
}
