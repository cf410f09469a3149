/*
 * Derives the page's file name, its base name and the folders for icons and pictures from one file
 * name and the options. With denik set, pictures lie beside the page and icons in a folder next to
 * the page's own.
 */
#include "export/soubory/NazvyStranky.h"

#include <QFileInfo>

#include "export/soubory/VolbyHtml.h"

TNazvyStranky NazvyStranky(const QString& soubor, const TVolbyHtml& volby, bool denik) {
  TNazvyStranky n;
  n.Denik = denik;
  const QString maly = soubor.toLower();
  const QString jmeno = QFileInfo(soubor).fileName();
  if (maly.endsWith(QStringLiteral(".html"))) {
    n.Stranka = soubor;
    n.Zaklad = jmeno.chopped(5);
  } else if (maly.endsWith(QStringLiteral(".htm"))) {
    n.Stranka = soubor;
    n.Zaklad = jmeno.chopped(4);
  } else {
    n.Stranka = soubor + QStringLiteral(".htm");
    n.Zaklad = jmeno;
  }
  // For "/a/vylet.html" with StejnyNazev set and denik false, both folders are "/a/vylet/" and the
  // link prefix is "vylet/".
  n.NazevSlozky = volby.StejnyNazev && !denik ? n.Zaklad : volby.Adresar;
  const QString slozka = QFileInfo(n.Stranka).path() + u'/';
  if (denik) {
    n.SlozkaIkon = slozka + QStringLiteral("../") + n.NazevSlozky + u'/';
    n.SlozkaObrazku = slozka;
  } else {
    n.SlozkaIkon = slozka + n.NazevSlozky + u'/';
    n.SlozkaObrazku = n.SlozkaIkon;
    n.OdkazObrazku = n.NazevSlozky + u'/';
  }
  return n;
}
