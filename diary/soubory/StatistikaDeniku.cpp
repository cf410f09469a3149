/*
 * One pass over the diary builds the chart's sums. Each trip's date is split once, tested against
 * the filter and reduced to the key of its period, whose four values then collect the distance and
 * the second quantity. For averages only the weight and the weighted sum are gathered here, and
 * the fourth value stays 0.
 */
#include "diary/soubory/StatistikaDeniku.h"

#include "diary/soubory/Denik.h"

namespace {

struct TDen {
  int Rok = 0, Mesic = 0, Den = 0;
};

// True means the trip is left out. With a limit of 15 June, 14 June passes and 16 June does not,
// whatever the year.
bool MimoFiltr(const TVylet& v, const TDen& d, const TFiltrStatistiky& f) {
  switch (f.Rezim) {
    case TFiltrStatistiky::Celkova:
      if (f.KDatu && (d.Mesic > f.MesicDatumu || (d.Mesic == f.MesicDatumu && d.Den > f.DenDatumu)))
        return true;
      break;
    case TFiltrStatistiky::Rocni:
      if (d.Rok != f.Rok) return true;
      break;
    case TFiltrStatistiky::Mesicni:
      if (d.Rok != f.Rok || d.Mesic != f.Mesic) return true;
      break;
  }
  // Case folding compares as both texts lower-cased would, without making them.
  return !f.Kolo.isEmpty() && f.Kolo.compare(v.Kolo, Qt::CaseInsensitive) != 0;
}

int Klic(const TDen& d, TFiltrStatistiky::TRezim rezim) {
  switch (rezim) {
    case TFiltrStatistiky::Celkova:
      return d.Rok;
    case TFiltrStatistiky::Rocni:
      return d.Mesic;
    case TFiltrStatistiky::Mesicni:
      break;
  }
  return d.Den;
}

// The second quantity of one trip into its period.
void PridejHodnotu(THodnota& h, const TVylet& v, int graf) {
  const auto pricti = [&h](int pozice, double x) { h[pozice] += float(x); };
  switch (graf) {
    case 0:
      // Both values must be given, or the hours and kilometres would stop matching. 40 km at 20
      // km/h adds 2 h and 40 km, 30 km at 10 km/h adds 3 h and 30 km; 70 / 5 then gives 14 km/h.
      if (v.PrumernaRychlost > 0 && v.Delka > 0) {
        pricti(1, v.Delka / v.PrumernaRychlost);
        pricti(2, v.Delka);
      }
      break;
    case 1:
      if (v.CistyCas > 0) pricti(2, v.CistyCas * 24);
      break;
    case 2:
      if (v.Nastoupano > 0) pricti(2, v.Nastoupano);
      break;
    case 3:
      if (v.Sjeto > 0) pricti(2, v.Sjeto);
      break;
    case 4:
      if (v.Energie > 0) pricti(2, v.Energie);
      break;
    case 5:
    case 6: {
      const double hodnota = graf == 5 ? v.Kadence : v.PrumernyTep;
      if (hodnota > 0 && v.CistyCas > 0) {
        // Minutes are the weight: 0.05 of a day is 72 minutes, and at a cadence of 80 it adds 5760
        // to the sum.
        pricti(1, v.CistyCas * 1440);
        pricti(2, v.CistyCas * 1440 * hodnota);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

bool GrafJePrumer(int graf) { return graf == 0 || graf == 5 || graf == 6; }

TObdobi SectiObdobi(const TDenik& denik, const TFiltrStatistiky& filtr, bool& prosel) {
  TObdobi obdobi;
  prosel = false;
  // Trips mostly come in the order of their days: the period of the one before is often theirs.
  TObdobi::iterator posledni = obdobi.end();
  for (qsizetype i = 0; i < denik.Pocet(); ++i) {
    const TVylet& v = *denik.Dej(i);
    TDen d;
    v.Datum.getDate(&d.Rok, &d.Mesic, &d.Den);
    if (MimoFiltr(v, d, filtr)) continue;
    const int klic = Klic(d, filtr.Rezim);
    // A new period starts with four zeros. Inserting into a map leaves its iterators valid, so the
    // remembered one can be reused.
    if (posledni == obdobi.end() || posledni->first != klic)
      posledni = obdobi.try_emplace(klic).first;
    THodnota& h = posledni->second;
    h[0] += float(v.Delka);
    PridejHodnotu(h, v, filtr.Graf);
    prosel = true;
  }
  return obdobi;
}
