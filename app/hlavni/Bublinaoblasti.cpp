/*
 * Shows the header data of one area as pairs of caption and value. The constructor lays the pairs
 * out once, and Zobraz overwrites the values from the header at each call. Only the date comes
 * from elsewhere, from the area's file on disk.
 */
#include "app/hlavni/Bublinaoblasti.h"

#include <QFileInfo>
#include <QLabel>

#include "komponenty/Komponenty.h"
#include "model/Datum.h"
#include "model/HlavickaOblasti.h"
#include "model/Slozky.h"

TFBublinaOblasti* FBublinaOblasti = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

constexpr int VyskaRadku = 13;

}  // namespace

TFBublinaOblasti::TFBublinaOblasti(QWidget* parent)
    : TOknoBubliny(QStringLiteral("FBublinaOblasti"), QSize(350, 110), parent) {
  LNazev = Popisek(QStringLiteral("LNazev"), {}, QRect(8, 8, 337, 17), true);
  // Values carry the tag that PrelozOkno and ZapisOkno respect, so a language file neither
  // replaces them nor receives them.
  const auto hodnota = [this](const char* jmeno, int x, int y, int sirka) {
    QLabel* popisek = Popisek(QLatin1String(jmeno), {}, QRect(x, y, sirka, VyskaRadku));
    NastavTag(popisek, TagBezPrekladu);
    return popisek;
  };
  // Captions stay untagged and no pointer to them is kept; the language code finds them by object
  // name, such as "Label1".
  const auto titulek = [this](const char* jmeno, const QString& text, int x, int y) {
    Popisek(QLatin1String(jmeno), text, QRect(x, y, 70, VyskaRadku), true);
  };
  titulek("Label1", QStringLiteral("Aktualizace"), 8, 24);
  LAktualizace = hodnota("LAktualizace", 80, 24, 169);
  titulek("Label2", T(u"Správce"), 8, 40);
  LJmenoSpravce = hodnota("LJmenoSpravce", 80, 40, 169);
  titulek("Label3", QStringLiteral("E-mail"), 8, 56);
  LEmailSpravce = hodnota("LEmailSpravce", 80, 56, 169);
  titulek("Label4", T(u"Míst"), 248, 24);
  LPocetMist = hodnota("LPocetMist", 312, 24, 33);
  titulek("Label5", QStringLiteral("Cest"), 248, 40);
  LPocetCest = hodnota("LPocetCest", 312, 40, 33);
  titulek("Label6", T(u"Objektů"), 248, 56);
  LPocetObjektu = hodnota("LPocetObjektu", 312, 56, 33);
  titulek("Label7", T(u"Fotografií"), 248, 72);
  LPocetFotek = hodnota("LPocetFotek", 312, 72, 33);
  titulek("Label8", T(u"Textů"), 248, 88);
  LPocetTextu = hodnota("LPocetTextu", 312, 88, 33);
  LMapa2 = Popisek(QStringLiteral("LMapa2"), QStringLiteral("Velojizda"),
                   QRect(8, 88, 70, VyskaRadku), true);
  LMapa = hodnota("LMapa", 80, 88, 169);
}

void TFBublinaOblasti::Zobraz(const THlavickaOblasti& hlavicka) {
  // A header with Jmeno "Sever" and Soubor "12" shows "Sever (ID 12)".
  LNazev->setText(hlavicka.Jmeno + QStringLiteral(" (ID ") + hlavicka.Soubor + u')');
  LJmenoSpravce->setText(hlavicka.Text3);
  LEmailSpravce->setText(hlavicka.Text4);
  // The partner map is not part of this edition.
  LMapa->hide();
  LMapa2->hide();
  // The same Soubor "12" leads to "12.obl" in the areas folder, whose last modification gives the
  // date. For a missing file the text is set to empty, as the label would otherwise keep the date
  // of the area shown before.
  const QFileInfo soubor(SlozkaOblasti() + hlavicka.Soubor + QStringLiteral(".obl"));
  LAktualizace->setText(soubor.exists() ? DatumNaText(soubor.lastModified().date()) : QString());
  LPocetMist->setText(QString::number(hlavicka.PocetMist));
  LPocetCest->setText(QString::number(hlavicka.PocetCest));
  LPocetObjektu->setText(QString::number(hlavicka.PocetEntit));
  LPocetTextu->setText(QString::number(hlavicka.PocetTextu));
  LPocetFotek->setText(QString::number(hlavicka.PocetFotek()));
  show();
}
