/*
 * Turns the figures gathered along a route's profile into captioned text rows for the statistics
 * list. A route not flagged complete gets a single message row; otherwise a temporary TStatistika
 * appends its rows in display order and returns them. Lengths, heights and grades come from the
 * gathered data, while percentage shares are taken of the route's own length.
 */
#include "model/Cisla.h"
#include "model/trasa/Trasa.h"
#include "nazvy/NazvyKonstant.h"
#include "platform/CisloText.h"
#include "route/UdajeTrasy.h"

namespace {

const QChar Uvozovka = u'"';

class TStatistika {
 public:
  TStatistika(const TTrasa& trasa, const TUdajeTrasy& udaje, const TNazvyKonstant& nazvy)
      : udaje_(udaje), nazvy_(nazvy), delka_(trasa.Delka) {}

  QList<TRadekStatistiky> Radky();

 private:
  void Radek(int obrazek, int nazev, const QString& hodnota, TUzel* uzel = nullptr) {
    radky_.append({nazvy_.Nazev(TTabulkaNazvu::NazevStatistiky, nazev), obrazek, {hodnota}, uzel});
  }
  // The share is a whole per cent of the route's length: 2.5 km of 10 km gives 25. A route of zero
  // length gives 0 instead of dividing by zero.
  QString KmSPodilem(double km) const {
    const double podil = delka_ > 0 ? Zaokrouhli(km * 100 / delka_, 0) : 0;
    return Zaokrouhlene(km, 2) + QStringLiteral(" km (") + CisloNaText(podil) +
           QStringLiteral(" %)");
  }
  static QString Vyska(double vyska, const TMistoTrasy& bod) {
    return Zaokrouhlene(vyska, 0) + QStringLiteral(" m n.m. (") + Uvozovka + bod.Text + Uvozovka +
           u')';
  }
  // The grade is the average over the climbing or descending part alone: metres over km divided by
  // 10 is per cent, so 50 m in 2 km gives 50 / 20 = 2.5. The negated test sends NaN to "0 m" as
  // well.
  static QString Metry(double metry, double km) {
    if (!(metry > 0)) return QStringLiteral("0 m");
    const double sklon = km > 0 ? Zaokrouhli(metry / (10 * km), 1) : 0;
    return Zaokrouhlene(metry, 0) + QStringLiteral(" m (sklon ") + CisloNaText(sklon) +
           QStringLiteral(" %)");
  }
  // Here metry only decides whether the route climbs or descends at all; without that there is no
  // steepest segment to name, and the row carries no place. The segment's length is rounded to
  // whole metres while still in km: 0.1234 km becomes 0.123, shown as 123 m.
  void Sklon(int obrazek, int nazev, double metry, const TMistoTrasy& usek) {
    if (!(metry > 0)) {
      Radek(obrazek, nazev, QStringLiteral("0 %"));
      return;
    }
    Radek(obrazek, nazev,
          Zaokrouhlene(usek.Sklon, 1) + QStringLiteral(" % (v úseku ") +
              Zaokrouhlene(Zaokrouhli(usek.Delka, 3) * 1000, 0) + QStringLiteral(" m, ") +
              usek.Text + u')',
          usek.Uzel);
  }

  // Both references are borrowed, so the object must not outlive the arguments it was built from.
  const TUdajeTrasy& udaje_;
  const TNazvyKonstant& nazvy_;
  const double delka_;
  QList<TRadekStatistiky> radky_;
};

QList<TRadekStatistiky> TStatistika::Radky() {
  Radek(0, 0, Zaokrouhlene(delka_, 2) + QStringLiteral(" km"));
  // Class 0 is summed but never shown.
  for (int typ = 1; typ <= 10; ++typ) {
    // The class number indexes the array of 11 and also serves as the row's picture number, which
    // is why the fixed rows below go on from picture 11.
    const double km = udaje_.KmTypu[size_t(typ)];
    if (!(km > 0)) continue;
    radky_.append({nazvy_.Nazev(TTabulkaNazvu::NazevStatistiky, 1) + u' ' + Uvozovka +
                       nazvy_.Nazev(TTabulkaNazvu::NazevTypuCesty, typ) + Uvozovka,
                   typ,
                   {KmSPodilem(km)},
                   nullptr});
  }
  Radek(11, 2, KmSPodilem(udaje_.NahoruKm));
  Radek(12, 3, KmSPodilem(udaje_.DoluKm));
  Radek(13, 4, Vyska(udaje_.MaxVyska, udaje_.NejvyssiBod), udaje_.NejvyssiBod.Uzel);
  Radek(14, 5, Vyska(udaje_.MinVyska, udaje_.NejnizsiBod), udaje_.NejnizsiBod.Uzel);
  Radek(15, 6, Zaokrouhlene(udaje_.MaxVyska - udaje_.MinVyska, 0) + QStringLiteral(" m"));
  Radek(16, 7, Metry(udaje_.Nastoupano, udaje_.NahoruKm));
  Radek(17, 8, Metry(udaje_.Sjeto, udaje_.DoluKm));
  Sklon(18, 9, udaje_.Nastoupano, udaje_.NejprudsiStoupani);
  Sklon(19, 10, udaje_.Sjeto, udaje_.NejprudsiKlesani);
  return radky_;
}

}  // namespace

QList<TRadekStatistiky> RadkyStatistiky(const TTrasa& trasa, const TUdajeTrasy& udaje,
                                        const TNazvyKonstant& nazvy) {
  if (!trasa.Kompletni)
    return {{QStringLiteral("Statistiku není možno zobrazit"), -1, {}, nullptr}};
  return TStatistika(trasa, udaje, nazvy).Radky();
}
