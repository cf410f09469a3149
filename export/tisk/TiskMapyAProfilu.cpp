/*
 * Prints the map or the profile on one page. Both functions open a document, stop if the printer
 * refused it, set up a view, fit the route to the page and draw through the document's painter.
 */
#include "export/tisk/TiskMapyAProfilu.h"

#include <QPrinter>
#include <algorithm>

#include "export/tisk/DokumentTisku.h"
#include "mapview/Mapa.h"
#include "model/Prubeh.h"
#include "model/trasa/Trasa.h"
#include "route/profil/Profil.h"

// The division is whole: 7000 pixels give 3, and 1500 give 0, which is raised to 1.
double FaktorTisku(int sirkaStranky) { return std::max(1, sirkaStranky / 2000); }

bool TiskniMapu(TTrasa& trasa, QPrinter& tiskarna, TOblast* oblast, TStat* stat,
                const TIkonyMist* ikony, const TZobrazeniMapy& zobrazeni, TPrubeh* prubeh,
                QString& chyba) {
  TDokumentTisku d(tiskarna, TitulekTisku(trasa));
  if (!d.Zacato(chyba)) return false;
  const int pw = d.Sirka(), ph = d.Vyska();
  TMapa mapa;
  mapa.NaTiskarne = true;
  mapa.NastavZobrazeni(zobrazeni);
  // The frame leaves 2.5 % of the width free at each side and 5 % of the height above and below.
  // The inner margin grows with the page: 8000 pixels give 10.
  mapa.Nastav(oblast, stat, &tiskarna, ikony, int(0.025 * pw), int(0.05 * ph), int(0.95 * pw),
              int(0.9 * ph), pw / 800, FaktorTisku(pw), prubeh, nullptr, nullptr);
  mapa.ZobrazTrasu(&trasa);
  mapa.Vykresli(d.Malir, &trasa, nullptr, false, 100);
  // The bar is optional, so it is reset only when there is one.
  if (prubeh) prubeh->Nastav(0);
  return true;
}

bool TiskniProfil(const TTrasa& trasa, QPrinter& tiskarna, const TIkonyMist* ikony,
                  const TNastaveniProfilu& n, TPrubeh* prubeh, QString& chyba) {
  TDokumentTisku d(tiskarna, TitulekTisku(trasa));
  if (!d.Zacato(chyba)) return false;
  const double sirka = 0.9 * d.Sirka(), vyska = 0.4 * d.Vyska();
  TProfil profil;
  profil.NastavVrstvy(n.Vrstvy);
  profil.NastavBarvy(n.Barvy);
  profil.NastavPlatno(&d.Malir, nullptr, n.Osy, prubeh);
  // The curve is computed for the same size it is then drawn at.
  profil.Spocitej(trasa, sirka, vyska, n.MinY, n.MaxY);
  profil.VykresliTisk(ikony, int(sirka), int(vyska), n.PoznMist, n.PoznCest, 100);
  if (prubeh) prubeh->Nastav(0);
  return true;
}
