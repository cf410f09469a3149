/*
 * Filters a service log by days, bike and component, and turns the matching records into list rows
 * or a total price. Both results go through ProVybrane, so a list and its total cover the same
 * records.
 */
#include "diary/soubory/Servis.h"

template <class F>
void TServis::ProVybrane(const TVyberZaznamu& vyber, F f) const {
  const QString kolo = vyber.Kolo.toLower();
  const QString komponenta = vyber.Komponenta.toLower();
  for (const auto& z : Zaznamy())
    if (z->JeOd(vyber.Od) && z->JeDo(vyber.Do) && (kolo.isEmpty() || z->Kolo.toLower() == kolo) &&
        (komponenta.isEmpty() || z->Komponenta.toLower() == komponenta))
      f(*z);
}

QList<TRadekSeznamu<TZaznam>> TServis::VyplnSeznam(const TVyberZaznamu& vyber) const {
  QList<TRadekSeznamu<TZaznam>> radky;
  ProVybrane(vyber, [&](TZaznam& z) { z.VyplnPolozku(radky.emplace_back()); });
  return radky;
}

QString TServis::CelkovaCena(const TVyberZaznamu& vyber) const {
  // Slot 0 is reserved for the empty currency; named ones are searched from slot 1 and appended
  // when new. Prices 100 without currency, 50 EUR and 20 EUR leave 100 in slot 0 and 70 in slot 1.
  QList<TCena> ceny{TCena{}};
  ProVybrane(vyber, [&](const TZaznam& z) {
    qsizetype i = z.Mena.isEmpty() ? 0 : 1;
    while (i > 0 && i < ceny.size() && ceny[i].Mena != z.Mena) ++i;
    if (i == ceny.size()) ceny.append({0, z.Mena});
    ceny[i].Castka += z.Cena;
  });
  QStringList casti;
  for (const TCena& c : ceny)
    if (c.Castka != 0) casti += TextCeny(c.Castka, c.Mena);
  return casti.isEmpty() ? QStringLiteral("0") : casti.join(QStringLiteral(" + "));
}

bool PlatnyNazevServisu(const QString& nazev) {
  return !nazev.isEmpty() && !nazev.startsWith(u'.') && !nazev.contains(u'/') &&
         !nazev.contains(u'\\');
}
