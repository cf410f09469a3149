/*
 * Builds the whole table as one text in memory, then converts it to Windows-1250 and hands it to
 * UlozCele. Header and rows pass the same column filter, Zapisovany, which keeps cells under their
 * captions. CestyRadku finds the path for each listed place, the one a row needs for its icon
 * columns.
 */
#include "export/soubory/ExportCsv.h"

#include <QByteArray>

#include "export/soubory/BunkaCsv.h"
#include "export/soubory/Pripona.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/ZapisSouboru.h"
#include "model/trasa/Trasa.h"
#include "nazvy/NazvyKonstant.h"
#include "platform/Cp1250.h"

namespace {

enum : int {
  SloupecNazvu = 0,
  SloupecFoto = 5,
  SloupecTextu = 6,
  SloupecCesty = 9,
  SloupecZnaceniPesi = 10,
  SloupecZnaceniLyze = 11,
};

// value(k) is false past the end of the list, so columns without a visibility entry are left out.
bool Zapisovany(const QList<bool>& viditelne, int k) {
  return k != SloupecFoto && k != SloupecTextu && viditelne.value(k);
}

// Columns 9 to 11 show icons of the path that leaves the row's place.
struct TIkona {
  int Sloupec;
  TTabulkaNazvu Tabulka;
  qint32 (*Hodnota)(const THrana&);
};
const TIkona Ikony[] = {
    {SloupecCesty, TTabulkaNazvu::NazevTypuCesty, [](const THrana& h) { return h.TypCesty; }},
    {SloupecZnaceniPesi, TTabulkaNazvu::NazevZnaceniPesi,
     [](const THrana& h) { return h.Znaceni(RodinaPesi); }},
    {SloupecZnaceniLyze, TTabulkaNazvu::NazevZnaceniLyze,
     [](const THrana& h) { return h.Znaceni(RodinaLyze); }},
};

// The name of what the icon shows, or the list's own text where the path has nothing there.
QString Text(const TRadekTabulky& r, int k, const TNazvyKonstant& nazvy) {
  // Needs a place, which Radek has checked before it calls here.
  if (k == SloupecNazvu) return r.Uzel->Jmeno;
  for (const TIkona& ikona : Ikony)
    if (ikona.Sloupec == k && r.Hrana && ikona.Hodnota(*r.Hrana) > 0)
      return nazvy.Nazev(ikona.Tabulka, ikona.Hodnota(*r.Hrana));
  return r.Texty[k];
}

// A row without a place gives an empty text, so the table still gets an empty line for it.
QString Radek(const TRadekTabulky& r, const QList<bool>& viditelne, const TNazvyKonstant& nazvy) {
  QString radek;
  if (!r.Uzel) return radek;
  for (int k = 0; k < r.Texty.size(); ++k) {
    if (!Zapisovany(viditelne, k)) continue;
    radek += BunkaCsv(Text(r, k, nazvy)) + u';';
  }
  return radek;
}

}  // namespace

QList<const THrana*> CestyRadku(const TTrasa& trasa, const QList<const TUzel*>& mista) {
  const QList<TUzel*> uzly = trasa.VsechnyUzly();
  const QList<THrana*> hrany = trasa.VsechnyHrany();
  QList<const THrana*> cesty;
  qsizetype od = 0;
  for (const TUzel* misto : mista) {
    // For a route A, B, A the searches start at 0, 1 and 2, so the second A is found at index 2,
    // not 0. A place that is not found gets null and leaves the start where it was, so the rows
    // after it can still match.
    const qsizetype i = misto ? uzly.indexOf(misto, od) : -1;
    if (i >= 0) od = i + 1;
    // The last place has no path at its index and gets null.
    cesty << (i >= 0 ? hrany.value(i, nullptr) : nullptr);
  }
  return cesty;
}

bool ExportujTabulku(const QString& soubor, const QStringList& zahlavi,
                     const QList<bool>& viditelne, const QList<TRadekTabulky>& radky,
                     const TNazvyKonstant& nazvy, QString& chyba) {
  QString text;
  for (int k = 0; k < zahlavi.size(); ++k)
    if (Zapisovany(viditelne, k)) text += BunkaCsv(zahlavi[k].toUpper()) + u';';
  text += QStringLiteral("\r\n");
  for (const TRadekTabulky& r : radky) text += Radek(r, viditelne, nazvy) + QStringLiteral("\r\n");
  return UlozCele(SPriponou(soubor, u".csv"), DoCp1250(text), chyba);
}
