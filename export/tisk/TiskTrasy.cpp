/*
 * Prints the route as alternating rows of places and paths. Tiskni walks both lists together and
 * moves y_, the current line in percent of the page height, which the row methods only read and
 * Hlavicka sets anew on each page. The running distance is shared too: Misto prints it and Cesta
 * then adds its path, so a place must be printed before the path that leaves it.
 */
#include "export/tisk/TiskTrasy.h"

#include <QPrinter>
#include <cmath>

#include "export/tisk/DokumentTisku.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/trasa/Trasa.h"
#include "nazvy/NazvyKonstant.h"
#include "platform/CisloText.h"
#include "route/IkonyMist.h"
#include "route/profil/Profil.h"

namespace {

// The headings take 8 and 10, so places stand at 12, 16 and so on to 88, each with its path 2
// lower. The next place would be at 92, past the limit, so a page holds 20 places.
constexpr double Radek = 2;       // percent of the page height per line
constexpr double PrvniRadek = 8;  // the first heading line
constexpr double KonecStranky = 90;

// Columns in percent of the page width.
constexpr double XVzdalenosti = 7, XPiktogramu = 10.5, XNazvu = 12, XVysky = 28, XSirky = 38,
                 XDelky = 48, XPoznamky = 57;

class TTiskTrasy {
 public:
  TTiskTrasy(QPrinter& tiskarna, const TTrasa& trasa, const TIkonyMist& ikony,
             const TNazvyKonstant& nazvy)
      : d_(tiskarna, TitulekTisku(trasa)), ikony_(ikony), nazvy_(nazvy) {}

  bool Tiskni(const TTrasa& trasa, QString& chyba) {
    if (!d_.Zacato(chyba)) return false;
    const QList<TUzel*> uzly = trasa.VsechnyUzly();
    const QList<THrana*> hrany = trasa.VsechnyHrany();
    y_ = Radek;
    // The first page is already open when the document begins, so its heading is printed without
    // newPage.
    bool hlavicka = true;
    for (qsizetype i = 0; i < uzly.size(); ++i) {
      if (!uzly[i]) continue;
      // Tested only before a place, so a path stays on the page of the place it leaves.
      if (y_ > KonecStranky || hlavicka) {
        if (y_ > KonecStranky) d_.Tiskarna.newPage();
        Hlavicka();
        hlavicka = false;
      }
      Misto(*uzly[i]);
      y_ += Radek;
      // The last place of a route has no path after it; value then gives null instead of reading
      // past the end. The line is still advanced below.
      if (const THrana* h = hrany.value(i, nullptr)) Cesta(*h);
      y_ += Radek;
    }
    return true;
  }

 private:
  // Each call builds the font from scratch, so no bold or italic carries over from the previous
  // row.
  void Styl(bool tucne, bool kurziva) {
    QFont pismo(QStringLiteral("Arial"), 8);
    pismo.setBold(tucne);
    pismo.setItalic(kurziva);
    d_.Malir.setFont(pismo);
  }

  void Hlavicka() {
    y_ = PrvniRadek;
    Styl(true, false);
    d_.TiskniText(XVzdalenosti, y_, QStringLiteral("[km]"));
    d_.TiskniText(XNazvu, y_, QString::fromUtf8("Název"));
    d_.TiskniText(XVysky, y_, QString::fromUtf8("Výška [m n.m.]"));
    d_.TiskniText(XSirky, y_, QString::fromUtf8("Šířka [°]"));
    d_.TiskniText(XDelky, y_, QString::fromUtf8("Délka [°]"));
    d_.TiskniText(XPoznamky, y_, QString::fromUtf8("Poznámka"));
    y_ += Radek;
    Styl(true, true);
    d_.TiskniText(XNazvu, y_, QString::fromUtf8("Délka [km]"));
    d_.TiskniText(XVysky, y_, QStringLiteral("Druh"));
    d_.TiskniText(XSirky, y_, QString::fromUtf8("Pěší značení"));
    d_.TiskniText(XDelky, y_, QString::fromUtf8("Běžecké značení"));
    d_.TiskniText(XPoznamky, y_, QString::fromUtf8("Poznámka"));
    y_ += Radek;
  }

  void Misto(const TUzel& u) {
    Styl(false, false);
    d_.TiskniText(XVzdalenosti, y_, CisloNaText(vzdalenost_));
    // Druh indexes the icons, so special kinds and numbers outside the list print no icon: with 10
    // icons, 0 to 9 are drawn.
    if (!u.JeZvlastniDruh() && u.Druh >= 0 && u.Druh < ikony_.Ikony.size()) {
      // The width of a W in the font just set makes the icon match the text at any printer
      // resolution.
      const int strana = d_.Malir.fontMetrics().horizontalAdvance(u'W');
      d_.Malir.drawPixmap(
          QRect(int(d_.Sirka() * XPiktogramu * 0.01), int(d_.Vyska() * y_ * 0.01), strana, strana),
          ikony_.Ikony[u.Druh]);
    }
    d_.TiskniText(XNazvu, y_, u.Jmeno);
    // The fraction is cut off, not rounded: 1602.9 prints 1602.
    d_.TiskniText(XVysky, y_, QString::number(qint64(std::trunc(u.Vyska))));
    d_.TiskniText(XSirky, y_, u.SouradniceText(true));
    d_.TiskniText(XDelky, y_, u.SouradniceText(false));
    d_.TiskniText(XPoznamky, y_, u.Poznamka());
  }

  void Cesta(const THrana& h) {
    Styl(false, true);
    d_.TiskniText(XNazvu, y_, CisloNaText(h.Delka));
    // Type 0 leaves the cell empty, as a zero marking does in the two columns after it.
    if (h.TypCesty != 0)
      d_.TiskniText(XVysky, y_, nazvy_.Nazev(TTabulkaNazvu::NazevTypuCesty, h.TypCesty));
    if (const qint32 z = h.Znaceni(RodinaPesi))
      d_.TiskniText(XSirky, y_, nazvy_.Nazev(TTabulkaNazvu::NazevZnaceniPesi, z));
    if (const qint32 z = h.Znaceni(RodinaLyze))
      d_.TiskniText(XDelky, y_, nazvy_.Nazev(TTabulkaNazvu::NazevZnaceniLyze, z));
    d_.TiskniText(XPoznamky, y_, TProfil::TitulekCesty(h));
    // With paths of 1.2 and 3.4 km the three places show 0, 1.2 and 4.6.
    vzdalenost_ += h.Delka;
  }

  TDokumentTisku d_;
  const TIkonyMist& ikony_;
  const TNazvyKonstant& nazvy_;
  double y_ = 0;
  double vzdalenost_ = 0;
};

}  // namespace

bool TiskniTrasu(const TTrasa& trasa, QPrinter& tiskarna, const TIkonyMist& ikony,
                 const TNazvyKonstant& nazvy, QString& chyba) {
  // The temporary object lives until Tiskni returns; its destruction then ends the document.
  return TTiskTrasy(tiskarna, trasa, ikony, nazvy).Tiskni(trasa, chyba);
}
