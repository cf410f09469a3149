#include "model/Zprava.h"

#include <QDebug>

#include <utility>

namespace {

const QString TextOK = QStringLiteral("&OK");
const QString TextAno = QStringLiteral("&Ano");
const QString TextNe = QStringLiteral("&Ne");
const QString TextStorno = QStringLiteral("&Storno");
const QString TextVse = QStringLiteral("&Vse");

}  // namespace

TDotaz TFZprava::Pocatecni() {
  // The box's own caption and an error icon until the first call sets them.
  TDotaz dotaz;
  dotaz.Titulek = QStringLiteral("FZprava");
  dotaz.ZnakIkony = QStringLiteral("X");
  dotaz.BarvaIkony = 0x000080;
  dotaz.BarvaZnaku = 0xFFFFFF;
  dotaz.Tlacitka = {{TextOK, OK}};
  return dotaz;
}

void TFZprava::NastavIkonu(int ikona) {
  switch (ikona) {
    case IkonaDotaz:
      dotaz_.Titulek = TitulekDotazu;
      dotaz_.ZnakIkony = QStringLiteral("?");
      dotaz_.BarvaIkony = 0xFFFFFF;
      dotaz_.BarvaZnaku = 0xFF0000;
      break;
    case IkonaVarovani:
      dotaz_.Titulek = TitulekVarovani;
      dotaz_.ZnakIkony = QStringLiteral("!");
      dotaz_.BarvaIkony = 0x00FFFF;
      dotaz_.BarvaZnaku = 0x000000;
      break;
    case IkonaChyba:
      dotaz_.Titulek = TitulekChyby;
      dotaz_.ZnakIkony = QStringLiteral("X");
      dotaz_.BarvaIkony = 0x000080;
      dotaz_.BarvaZnaku = 0xFFFFFF;
      break;
    case IkonaInfo:
      dotaz_.Titulek = TitulekInformace;
      dotaz_.ZnakIkony = QStringLiteral("i");
      dotaz_.BarvaIkony = 0xFF0000;
      dotaz_.BarvaZnaku = 0xFFFFFF;
      break;
  }
}

void TFZprava::NastavTlacitka(int tlacitka) {
  // The preset is always what Esc gives, so closing the box means the same as cancelling it.
  switch (tlacitka) {
    case TlacitkaOK:
      dotaz_.Tlacitka = {{TextOK, OK}};
      dotaz_.Zruseni = 0;
      break;
    case TlacitkaAnoNeStorno:
      dotaz_.Tlacitka = {{TextAno, Ano}, {TextNe, Ne}, {TextStorno, Storno}};
      dotaz_.Zruseni = 2;
      break;
    case TlacitkaAnoNe:
      dotaz_.Tlacitka = {{TextAno, Ano}, {TextNe, Ne}};
      dotaz_.Zruseni = 1;
      break;
    case TlacitkaAnoNeVse:
      dotaz_.Tlacitka = {{TextAno, Ano}, {TextNe, Ne}, {TextVse, Vse}};
      dotaz_.Zruseni = 1;
      break;
    default:
      return;
  }
  dotaz_.Predvolba = dotaz_.Tlacitka[dotaz_.Zruseni].Vysledek;
}

int TFZprava::Zobraz(const QString& text, int ikona, int tlacitka) {
  dotaz_.Text = text;
  NastavIkonu(ikona);
  NastavTlacitka(tlacitka);
  if (!odpovidac_) {
    // Nobody can answer (a run without windows): leave a trace and take the safe way out.
    qWarning().noquote() << "TFZprava:" << dotaz_.Titulek << "-" << text;
    return dotaz_.Predvolba;
  }
  const int vysledek = odpovidac_(dotaz_);
  for (const auto& t : dotaz_.Tlacitka)
    if (t.Vysledek == vysledek) return vysledek;
  return dotaz_.Predvolba;
}

TOdpovidac TFZprava::NastavOdpovidace(TOdpovidac odpovidac) {
  return std::exchange(odpovidac_, std::move(odpovidac));
}

// After the button texts, which its construction uses.
TFZprava FZprava;
