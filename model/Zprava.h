#pragma once
// The program's one message box: a text, an icon kind and a button set in, the result of the
// pressed button out. A window implementation or a test answers it through an installed answerer.

#include <QList>
#include <QString>

#include <functional>

struct TTlacitkoZpravy {
  QString Popis;
  int Vysledek = 0;
};

// What one call shows. The first button answers Enter and has the focus.
struct TDotaz {
  QString Titulek;
  QString Text;  // plain text, exactly as the caller gave it
  QString ZnakIkony;
  quint32 BarvaIkony = 0;  // TColor, 0x00BBGGRR
  quint32 BarvaZnaku = 0;
  QList<TTlacitkoZpravy> Tlacitka;  // left to right
  int Zruseni = 0;                  // the button that Esc clicks
  int Predvolba = 0;                // the result when the box is closed without a button
};

// Asks the user and returns the result of the pressed button, or the preset.
using TOdpovidac = std::function<int(const TDotaz&)>;

class TFZprava {
 public:
  enum : int { IkonaDotaz = 0, IkonaVarovani = 1, IkonaChyba = 2, IkonaInfo = 3 };
  enum : int { TlacitkaOK = 0, TlacitkaAnoNeStorno = 1, TlacitkaAnoNe = 2, TlacitkaAnoNeVse = 3 };
  enum : int { OK = 0, Ano = 0, Ne = 1, Storno = 2, Vse = 3 };

  // Window captions by icon kind; the language file may replace them.
  QString TitulekDotazu = QStringLiteral("Dotaz");
  QString TitulekVarovani = QString::fromUtf16(u"Varování");
  QString TitulekChyby = QStringLiteral("Chyba");
  QString TitulekInformace = QStringLiteral("Informace");

  // An icon kind outside 0..3 keeps the previous call's caption and icon; a button set outside
  // 0..3 keeps the previous call's buttons and their preset, set 0 before any call.
  int Zobraz(const QString& text, int ikona, int tlacitka);

  // Returns the answerer it replaces. Without one the box answers with its preset.
  TOdpovidac NastavOdpovidace(TOdpovidac odpovidac);

 private:
  TDotaz dotaz_ = Pocatecni();
  TOdpovidac odpovidac_;

  static TDotaz Pocatecni();
  void NastavIkonu(int ikona);
  void NastavTlacitka(int tlacitka);
};

extern TFZprava FZprava;
