#include "model/TextyOzi.h"

#include <string_view>

#include "model/Cisla.h"

namespace {

// Halves away from zero first: the fixed notation alone would round a half to even.
QString Pevne(double x, int desetinnych) {
  return QString::number(Zaokrouhli(x, desetinnych), 'f', desetinnych);
}

constexpr std::u16string_view Akcenty = u"ŠŚŤŽŹšśťžźĽĹľĺŔŘŕřÁÄáäĆČćčÉËĚéëěÍíĎďŃŇńňÓÖóöŮÚÜůúüÝý";
constexpr std::u16string_view Bez = u"SSTZZsstzzLLllRRrrAAaaCCccEEEeeeIiDdNNnnOOooUUUuuuYy";
static_assert(Akcenty.size() == Bez.size());

}  // namespace

QString CisloNaText6(double x) { return DoplnText(Pevne(x, 6), 11, true); }

QString VyskaVeStopach(double metry) { return DoplnText(Pevne(metry * 3.2808, 1), 7, true); }

QString DoplnText(const QString& text, qsizetype delka, bool vlevo) {
  if (text.size() >= delka) return text;
  const QString mezery(delka - text.size(), u' ');
  return vlevo ? mezery + text : text + mezery;
}

QString BezDiakritiky(const QString& text) {
  constexpr qsizetype Delka = 40;
  QString vysledek;
  vysledek.reserve(text.size());
  for (const QChar znak : text) {
    if (znak == u',') continue;
    // A line break or a tab inside a field would end the field or the line for a reader.
    if (znak.unicode() < 0x20) {
      vysledek += u' ';
      continue;
    }
    const size_t k = Akcenty.find(znak.unicode());
    vysledek += k == std::u16string_view::npos ? znak : QChar(Bez[k]);
  }
  return DoplnText(vysledek.left(Delka), Delka, false);
}
