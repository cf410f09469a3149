/*
 * Draws two pictures of one area with a single map object and saves each as JPEG. The caller's
 * image is reused for both, so the detail must be on disk before the image is replaced for the
 * whole area. The height of the second picture is worked out first, from the map's own box.
 */
#include "export/katalog/MapyOblasti.h"

#include <cmath>

#include "export/katalog/SouborKatalogu.h"
#include "export/tisk/ObrazyTrasy.h"
#include "export/tisk/UlozeniObrazku.h"
#include "mapview/Mapa.h"
#include "model/Prubeh.h"
#include "model/oblast/Oblast.h"

namespace {

constexpr int OkrajMapy = 10;
constexpr int KrokuOddaleni = 5;
// What a painter can draw on; an area thinner than that has no east-west extent to speak of.
constexpr double MaxVyska = 32767;

void Pripoj(TMapa& mapa, TOblast& oblast, TStat* stat, QImage& obraz, const TIkonyMist* ikony,
            TPrubeh* prubeh) {
  mapa.Nastav(&oblast, stat, &obraz, ikony, 0, 0, obraz.width(), obraz.height(), OkrajMapy, 1.0,
              prubeh, nullptr, nullptr);
}

bool Uloz(const QImage& obraz, const QString& soubor, QString& chyba) {
  PripravSlozku(soubor);
  return UlozJpeg(obraz, soubor, KvalitaMapyKatalogu, chyba);
}

QString ZpravaBezRozsahu(const TOblast& oblast) {
  return QString::fromUtf8(
             "Oblast %1 nemá rozlohu od západu k východu, z níž by vyšel obrázek celé "
             "oblasti; mapy oblasti nejsou zapsány.")
      .arg(oblast.Jmeno);
}

}  // namespace

// A box 2 wide and 1 high gives 1 * 1.5 / 2 * 630 = 472.5, cut to 472 pixels.
int VyskaMapyOblasti(double zapad, double sever, double vychod, double jih) {
  const double vyska = (sever - jih) * 1.5 / (vychod - zapad) * SirkaMapyKatalogu;
  // The negated comparison also catches a NaN edge, which a plain vychod <= zapad would let
  // through. The limits are tested while the value is still a double, so the cast to int stays in
  // range.
  if (!(vychod > zapad) || !std::isfinite(vyska) || vyska < 1 || vyska > MaxVyska) return 0;
  return int(vyska);
}

bool VygenerujMapyOblasti(TOblast& oblast, TStat* stat, const TIkonyMist* ikony,
                          const TZobrazeniMapy& zobrazeni, QImage& obraz, TPrubeh* prubeh,
                          const QString& souborDetailu, const QString& souborOblasti,
                          QString& chyba) {
  // Every return below goes through here, so the progress bar is reset on failure as well as on
  // success.
  const auto konec = [&](bool vysledek) {
    if (prubeh) prubeh->Nastav(0);
    return vysledek;
  };
  obraz = NovyObrazek(SirkaMapyKatalogu, SirkaMapyKatalogu);
  TMapa mapa;
  mapa.NastavZobrazeni(zobrazeni);
  Pripoj(mapa, oblast, stat, obraz, ikony, prubeh);
  // Decided before anything is written, so that an area without a whole picture leaves none of
  // its two.
  const int vyska = VyskaMapyOblasti(mapa.Zapad, mapa.Sever, mapa.Vychod, mapa.Jih);
  if (vyska == 0) {
    chyba = ZpravaBezRozsahu(oblast);
    return konec(false);
  }
  mapa.ZobrazUzelSOkolim(oblast.Uzly.Prvni());
  for (int i = 0; i < KrokuOddaleni; ++i) mapa.Oddalit();
  mapa.Vykresli(nullptr, nullptr, false, 0);
  if (!Uloz(obraz, souborDetailu, chyba)) return konec(false);

  obraz = NovyObrazek(SirkaMapyKatalogu, vyska);
  if (obraz.isNull()) {
    chyba = ZpravaBezRozsahu(oblast);
    return konec(false);
  }
  // The map was given the size of the square picture, so it has to be attached again to take up
  // the new height.
  Pripoj(mapa, oblast, stat, obraz, ikony, prubeh);
  mapa.ZobrazCelouOblast();
  mapa.Vykresli(nullptr, nullptr, false, 0);
  return konec(Uloz(obraz, souborOblasti, chyba));
}
