/*
 * Writes an export page from its document type to the closed head, and builds the paragraph that
 * ends the page. ZapisHlavicku streams the style sheet rule by rule into the page, leaving out the
 * lines whose option is off, while Paticka returns its text for the caller to place. The arrays
 * Barva, Font and Velikost share one index: 0 is h1, 1 is h2, 2 is paragraphs and tables, 3 is h3.
 */
#include "export/soubory/ZahlaviHtml.h"

#include "export/soubory/BarvaHtml.h"
#include "export/soubory/StrankaHtml.h"
#include "export/soubory/TextHtml.h"
#include "export/soubory/VolbyHtml.h"
#include "nazvy/Konstanty.h"

namespace {

QString N(qint32 cislo) { return QString::number(cislo); }

// One heading rule; the trip lines keep their margin under them.
void Nadpis(TStrankaHtml& s, const char* prvek, TColor barva, const QString& font, qint32 velikost,
            bool bezOkraje) {
  // The rule starts at the element's name without indentation, so the caller writes the four
  // spaces first.
  s << QString::fromLatin1(prvek) << " {font-weight: bold;\n"
    << "        color: #" << BarvaNaHtml(barva) << ";\n"
    << "        font-family: " << HodnotaCss(font) << ";\n";
  if (bezOkraje) s << "        margin-bottom: 0px;\n";
  s << "        font-size: " << N(velikost) << "pt;}\n";
}

}  // namespace

void ZapisHlavicku(const TVolbyHtml& v, const QString& titulek, TStrankaHtml& s) {
  // The head declares windows-1250, so the finished page has to be stored in that encoding or its
  // accented letters show wrongly.
  s << "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN'>\n"
    << "<html>\n\n"
    << "<head>\n"
    << "  <meta http-equiv='content-type' content='text/html; charset=windows-1250'>\n"
    << "  <meta http-equiv='content-language' content ='cs,sk'>\n"
    << "  <style type='text/css'>\n"
    << "    body {margin: 0px; background-color: #" << BarvaNaHtml(v.BarvaPozadi) << ";}\n"
    << "    div {background-color: #" << BarvaNaHtml(v.BarvaPlochy) << ";\n";
  if (v.CentrovatObsah) s << "         text-align: center;\n";
  if (v.PevnaSirka) s << "         width: " << N(v.SirkaPlochy) << "px;\n";
  // The left edge goes to the middle of the window and the negative margin pulls it back by half
  // the width: 800 gives -400px. Without a fixed width there is no half to compute, so both
  // options must be on.
  if (v.CentrovatPlochu && v.PevnaSirka)
    s << "         position: relative; left: 50%; margin-left: -" << N(v.SirkaPlochy / 2)
      << "px;\n";
  // The brace of the div rule closes here, on a line that is written whichever of the options
  // above are on.
  s << "         padding: 10px;}\n";
  s << "    ";
  Nadpis(s, "h1", v.Barva[0], v.Font[0], v.Velikost[0], false);
  s << "    ";
  Nadpis(s, "h2", v.Barva[1], v.Font[1], v.Velikost[1], false);
  s << "    ";
  // Index 3, not 2: entry 2 belongs to the ordinary text below.
  Nadpis(s, "h3", v.Barva[3], v.Font[3], v.Velikost[3], true);
  s << "    p, table {font-family: " << HodnotaCss(v.Font[2]) << ";\n"
    << "              color: #" << BarvaNaHtml(v.Barva[2]) << ";\n"
    << "              font-size: " << N(v.Velikost[2]) << "pt;}\n"
    << "    table {border-collapse: collapse;\n"
    << "           border-width: 1px;\n"
    << "           border-style: solid;\n"
    << "           border-color: #" << BarvaNaHtml(v.BarvaOhraniceni) << ";\n";
  // The text-align of the div centres text but not a table, which is a block; automatic side
  // margins centre it.
  if (v.CentrovatObsah) s << "           margin: 0px auto;\n";
  s << "           background-color: #" << BarvaNaHtml(v.BarvaTabulek) << ";}\n"
    << "    img {vertical-align: middle;}\n"
    << "    th, td {padding-left: 3px;\n"
    << "            padding-right: 3px;}\n"
    << "    th {text-align: center;\n"
    << "        font-weight: bold;\n"
    << "        background-color: #" << BarvaNaHtml(v.BarvaHlavicek) << ";}\n"
    << "    a {color: #" << BarvaNaHtml(v.Odkazy) << ";}\n"
    << "    a:visited {color: #" << BarvaNaHtml(v.OdkazyNavstivene) << ";}\n"
    << "    a:hover {color: #" << BarvaNaHtml(v.OdkazyVysvicene) << ";}\n"
    << "  </style>\n"
    << "  <title>" << TextHtml(titulek) << "</title>\n"
    << "</head>\n\n";
}

QString Paticka(bool naStred) {
  // The address is a constant of the build: it stands unquoted, as the pages always had it.
  return (naStred ? QStringLiteral("<p align='center'>") : QStringLiteral("<p>")) +
         QString::fromUtf8("<strong>Vygenerováno počítačovým programem ") + TextHtml(NazevEdice) +
         QStringLiteral(", <a href=") + DomovskaStranka + u'>' + TextHtml(NazevWebu) +
         QStringLiteral("</a></strong></p>\n");
}
