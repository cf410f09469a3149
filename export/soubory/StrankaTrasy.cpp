/*
 * Builds one route's page and writes the files it links to. ExportujTrasu derives the names,
 * checks the target folder and then adds the chosen sections through TZapisStranky, which holds
 * the growing page. Images, icons and the GPX file are written while their sections are added, and
 * the page itself is saved last. Failures of the linked files are gathered in nezapsane and do not
 * stop the export.
 */
#include "export/soubory/StrankaTrasy.h"

#include <QDir>
#include <QFileInfo>

#include "export/soubory/BarvaHtml.h"
#include "export/soubory/NazvyStranky.h"
#include "export/soubory/ObrazekHtml.h"
#include "export/soubory/StrankaHtml.h"
#include "export/soubory/TextHtml.h"
#include "export/soubory/TextyExportHtml.h"
#include "export/soubory/VolbyHtml.h"
#include "export/soubory/ZahlaviHtml.h"
#include "model/Prubeh.h"
#include "model/Uzel.h"
#include "model/ZapisSouboru.h"
#include "model/trasa/Trasa.h"
#include "route/IkonyMist.h"

namespace {

// The percent-encoding has to come first: "a#1'.htm" becomes "a%231'.htm" and then
// "a%231&#39;.htm". In the other order the "#" of "&#39;" would be encoded too and the entity
// broken.
QString Odkaz(const QString& cesta) { return AtributHtml(OdkazSouboru(cesta)); }

QString OdkazZpet(const QString& zpet) {
  return QStringLiteral("<p><a href='") + Odkaz(zpet) + QString::fromUtf8("'>&lt; Zpět</a></p>\n");
}

// One export's state: the page as it grows and the files that could not be written.
class TZapisStranky {
 public:
  // Keeps references, so the content, the names and the list must outlive this object. Volby is
  // dereferenced here and must not be null.
  TZapisStranky(const TObsahStranky& obsah, const TNazvyStranky& nazvy, QStringList& nezapsane)
      : o_(obsah), v_(*obsah.Volby), n_(nazvy), nezapsane_(nezapsane) {}

  TStrankaHtml Stranka;

  void Nadpis(const QString& text) {
    if (v_.NazvyCasti) Stranka << "  <h2>" << TextHtml(text) << "</h2>\n";
  }

  void Mista() {
    Stranka << "<p>\n";
    bool prvni = true;
    for (const TUzel* uzel : o_.Trasa->VsechnyUzly()) {
      // Nodes without a name are passed over before the separator is written, so no " | " stands
      // at the start or twice in a row.
      if (!uzel || uzel->Jmeno.isEmpty()) continue;
      if (!prvni) Stranka << " | ";
      prvni = false;
      Stranka << TextHtml(uzel->Jmeno) << " ";
    }
    Stranka << "</p>\n";
  }

  // A drawing left undrawn is neither saved nor shown: the surface would still hold an earlier
  // route's image.
  void Obrazek(const QImage& obrazek, const QString& pripona) {
    if (obrazek.isNull()) return;
    // With the base name "vylet", the suffix "-mapa" and JPEG chosen this gives "vylet-mapa.jpg".
    const QString soubor = n_.Zaklad + pripona + v_.PriponaObrazku();
    QString chyba;
    // An existing image is overwritten, unlike a table's icon, because it shows this route as it
    // was last exported.
    if (!UlozObrazek(n_.SlozkaObrazku + soubor, obrazek, true, v_, chyba))
      Nezapsany(n_.SlozkaObrazku + soubor, chyba);
    // The link is built from OdkazObrazku, the path as seen from the page, while the file was
    // saved under SlozkaObrazku.
    Stranka << "  <img style='border-width: 1px; border-style: solid; border-color: #"
            << BarvaNaHtml(v_.BarvaOhraniceni) << ";' src='" << Odkaz(n_.OdkazObrazku + soubor)
            << "'>\n\n";
  }

  void Tabulka(const TSeznamHtml& seznam, const TIkonyMist* ikony) {
    // Stands in for a missing icon set, since ExportujTabulku takes a reference.
    static const TIkonyMist bezIkon;
    ExportujTabulku(seznam, ikony ? *ikony : bezIkon, v_, {n_.SlozkaIkon, n_.NazevSlozky, n_.Denik},
                    Stranka, nezapsane_);
  }

  void Gpx() {
    const QString soubor = n_.Zaklad + QStringLiteral(".gpx");
    QString chyba;
    if (o_.ZapisGpx && !o_.ZapisGpx(n_.SlozkaObrazku + soubor, chyba))
      Nezapsany(n_.SlozkaObrazku + soubor, chyba);
    Stranka << "<p>" << TextHtml(o_.Texty->Gpx2) << " <a href='" << Odkaz(n_.OdkazObrazku + soubor)
            << "'>zde</a>.</p>\n";
  }

  void Nezapsany(const QString& soubor, const QString& chyba) {
    nezapsane_ += QDir::toNativeSeparators(soubor) + QStringLiteral(": ") + chyba;
  }

 private:
  const TObsahStranky& o_;
  const TVolbyHtml& v_;
  const TNazvyStranky& n_;
  QStringList& nezapsane_;
};

}  // namespace

bool ExportujTrasu(const TObsahStranky& o, const QString& soubor, const QString& titulek,
                   const QString& zpet, QStringList& nezapsane) {
  const TVolbyHtml& v = *o.Volby;
  const TTextyExportHtml& t = *o.Texty;
  // Each image switched off takes one away: both on give 2 and a share of 50, one gives 100. With
  // none the share is set to 100 without dividing by zero.
  const int obrazku = 2 - !v.Mapa - !v.Profil;
  const int podil = obrazku > 0 ? 100 / obrazku : 100;
  const TNazvyStranky n = NazvyStranky(soubor, v, o.Denik);
  TZapisStranky z(o, n, nezapsane);

  // Nothing is drawn or saved for a page that could not be written.
  const QFileInfo slozka(QFileInfo(n.Stranka).path());
  if (!slozka.isDir() || !slozka.isWritable()) {
    z.Nezapsany(n.Stranka, QString::fromUtf8("složka není přístupná pro zápis"));
    return false;
  }
  // A failure here is only noted; the page is still put together and saved.
  if (!n.Denik && !QDir().mkpath(n.SlozkaObrazku))
    z.Nezapsany(n.SlozkaObrazku, QString::fromUtf8("složku nelze vytvořit"));

  TStrankaHtml& s = z.Stranka;
  ZapisHlavicku(v, titulek, s);
  s << "<body>\n"
    << "<div>\n";
  if (!zpet.isEmpty()) s << OdkazZpet(zpet);
  if (v.NazevTrasy) s << "  <h1>" << TextHtml(titulek) << "</h1>\n";
  if (v.Trasa) z.Mista();
  if (v.Profil) {
    z.Nadpis(t.VyskovyProfil);
    // Without a drawer a null image is passed, which Obrazek leaves out; the section's heading is
    // already written by then.
    z.Obrazek(o.Kresba ? o.Kresba->Profil(podil) : QImage(), QStringLiteral("-profil"));
  }
  if (v.Itinerar) {
    z.Nadpis(t.Itinerar);
    z.Tabulka(o.Itinerar, o.IkonyItinerare);
  }
  if (v.Gpx) {
    z.Nadpis(t.Gpx1);
    z.Gpx();
  }
  if (v.Mapa) {
    z.Nadpis(t.Mapa);
    z.Obrazek(o.Kresba ? o.Kresba->Mapa(podil) : QImage(), QStringLiteral("-mapa"));
  }
  if (v.Statistika) {
    z.Nadpis(t.Statistika);
    z.Tabulka(o.Statistika, o.IkonyStatistiky);
  }
  // The drawing has advanced the bar by its shares, so it is set back to 0 here.
  if (o.Prubeh) o.Prubeh->Nastav(0);
  s << Paticka(false);
  s << (zpet.isEmpty()
            ? QString::fromUtf8("<p><a href='javascript:self.history.back();'>&lt; Zpět</a></p>\n")
            : OdkazZpet(zpet));
  s << "</div>\n"
    << "</body>\n"
    << "</html>\n";
  QString chyba;
  if (UlozCele(n.Stranka, s.Bajty(), chyba)) return true;
  z.Nezapsany(n.Stranka, chyba);
  return false;
}
