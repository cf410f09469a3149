#pragma once
// One printed document: the printer turned landscape and titled after the route, a painter
// open on it while the document is written, ended when it goes.

#include <QPainter>
#include <QString>

class QPrinter;
class TTrasa;

// "Lyzotrak 2.14", with a named route " : " and its name.
QString TitulekTisku(const TTrasa& trasa);

class TDokumentTisku {
 public:
  TDokumentTisku(QPrinter& tiskarna, const QString& titulek);
  ~TDokumentTisku() {
    if (Malir.isActive()) Malir.end();
  }
  TDokumentTisku(const TDokumentTisku&) = delete;
  TDokumentTisku& operator=(const TDokumentTisku&) = delete;

  // False, with the reason, when the printer took no document.
  bool Zacato(QString& chyba) const;
  // The printable area in device pixels.
  int Sirka() const;
  int Vyska() const;
  // Writes the text with the current font, its top-left corner at x percent of the page width
  // and y percent of its height, truncated to pixels.
  void TiskniText(double x, double y, const QString& text);

  QPrinter& Tiskarna;
  QPainter Malir;
};
