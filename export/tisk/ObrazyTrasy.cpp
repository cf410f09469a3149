/*
 * Draws the profile or the map into a picture the caller supplies, with a view that lives only for
 * the call.
 */
#include "export/tisk/ObrazyTrasy.h"

#include <QPainter>

#include "mapview/Mapa.h"
#include "route/profil/Profil.h"

QImage NovyObrazek(int sirka, int vyska) {
  QImage obraz(sirka, vyska, QImage::Format_RGB32);
  // New image memory holds undefined pixels, so it must be filled before drawing.
  if (!obraz.isNull()) obraz.fill(Qt::white);
  return obraz;
}

void VykresliProfil(QImage& obraz, const TTrasa& trasa, const TIkonyMist* ikony,
                    const TNastaveniProfilu& n, TPrubeh* prubeh, int podil) {
  // Declared before profil, so it outlives the view that draws through it.
  QPainter malir(&obraz);
  TProfil profil;
  profil.NastavVrstvy(n.Vrstvy);
  profil.NastavBarvy(n.Barvy);
  profil.NastavPlatno(&malir, nullptr, n.Osy, prubeh);
  profil.SpocitejProObraz(trasa, obraz, false, obraz.width(), obraz.height(), n.MinY, n.MaxY);
  profil.Vykresli(ikony, obraz.width(), obraz.height(), 0, podil);
}

void VykresliMapu(QImage& obraz, TTrasa& trasa, TOblast* oblast, TStat* stat,
                  const TIkonyMist* ikony, const TZobrazeniMapy& zobrazeni, TPrubeh* prubeh,
                  int podil) {
  TMapa mapa;
  mapa.NastavZobrazeni(zobrazeni);
  // The map gets the picture itself as its device, so no painter is passed to Vykresli; the frame
  // is the whole picture from 0, 0.
  mapa.Nastav(oblast, stat, &obraz, ikony, 0, 0, obraz.width(), obraz.height(), 10, 1.0, prubeh,
              nullptr, nullptr);
  mapa.ZobrazTrasu(&trasa);
  mapa.Vykresli(&trasa, nullptr, false, podil);
}
