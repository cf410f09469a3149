/*
 * Shows one place in a small window that is reused from place to place. The constructor puts the
 * labels at fixed positions, and Zobraz refills them, then works out the window size from those
 * positions. Because the labels are kept between calls, each call sets the visibility of the note,
 * the photo and the text icon anew.
 */
#include "app/hlavni/Bublina.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "komponenty/Komponenty.h"
#include "model/Data.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"

TFBublina* FBublina = nullptr;

namespace {

// The left edge, 192, is also the width of a bubble without a photo.
const QRect MistoFotky(192, 1, 100, 100);

// The cast drops any fraction. A value of 512 reads "512m n.m.", for a stamp "No. 512", and a
// DruhKes place gets no text.
QString TextVysky(const TUzel& uzel) {
  const qint32 cele = qint32(uzel.Vyska);
  switch (uzel.Druh) {
    case DruhTuristickaZnamka:
      // A stamp keeps its number in the elevation field.
      return QStringLiteral("No. ") + QString::number(cele);
    case DruhKes:
      return {};
    default:
      return QString::number(cele) + QStringLiteral("m n.m.");
  }
}

}  // namespace

TFBublina::TFBublina(QWidget* parent)
    : TOknoBubliny(QStringLiteral("FBublina"), QSize(302, 102), parent) {
  LNazev = Popisek(QStringLiteral("LNazev"), {}, QRect(8, 8, 177, 17), true);
  LTyp = Popisek(QStringLiteral("LTyp"), {}, QRect(8, 24, 121, 13));
  // Right-aligned up to the name's right edge, room to its left for a long height.
  LVyska = Popisek(QStringLiteral("LVyska"), {}, QRect(96, 24, 89, 13), false, Qt::AlignRight);
  LSirka = Popisek(QStringLiteral("LSirka"), {}, QRect(8, 40, 89, 13));
  LDelka = Popisek(QStringLiteral("LDelka"), {}, QRect(96, 40, 89, 13), false, Qt::AlignRight);
  LPoznamka = Popisek(QStringLiteral("LPoznamka"), {}, QRect(8, 56, 177, 41));
  LPoznamka->setWordWrap(true);
  IFoto = Popisek(QStringLiteral("IFoto"), {}, MistoFotky);
  IText = Popisek(QStringLiteral("IText"), {}, QRect(0, 8, 16, 16));
  IText->setPixmap(IkonaZnaku(QStringLiteral("T")).pixmap(16, 16));
  IText->hide();
  IPohostin = Popisek(QStringLiteral("IPohostin"), {}, QRect(168, 24, 16, 16));
  IPohostin->hide();
}

void TFBublina::Zobraz(const TOblast* oblast, const TUzel* uzel, TNazvyKonstant nazvy) {
  LNazev->setText(uzel->Nazev());
  LTyp->setText(nazvy.Nazev(TTabulkaNazvu::NazevTypuMista, uzel->Druh));
  LVyska->setText(TextVysky(*uzel));
  LSirka->setText(uzel->SouradniceText(true));
  LDelka->setText(uzel->SouradniceText(false));
  LPoznamka->setText(uzel->Poznamka());
  LPoznamka->setVisible(!LPoznamka->text().isEmpty());

  const bool foto = uzel->Media->PocetFotek() > 0;
  IFoto->setVisible(foto);
  if (foto) {
    QPixmap obraz(MistoFotky.size());
    // A new pixmap has undefined content, so it is filled before the photo is drawn over it.
    obraz.fill(palette().color(QPalette::ToolTipBase));
    QPainter malir(&obraz);
    uzel->Media->DejFoto(0)->Vykresli(malir, obraz.rect(), oblast ? oblast->Data.get() : nullptr);
    malir.end();
    IFoto->setPixmap(obraz);
  }

  // With a photo the width is 192 + 100 + 8 = 300.
  const int sirka = foto ? IFoto->x() + IFoto->width() + LNazev->x() : IFoto->x();
  // Down to the coordinates the height is 53 + 8 = 61, with a note 97 + 8 = 105, and with a photo
  // 100 + 2 = 102. The note is tested with isVisibleTo because isVisible is false while the bubble
  // itself is hidden.
  int vyska = LSirka->geometry().bottom() + 1 + LNazev->y();
  if (foto)
    vyska = IFoto->height() + 2 * IFoto->y();
  else if (LPoznamka->isVisibleTo(this))
    vyska = LPoznamka->geometry().bottom() + 1 + LNazev->y();
  NastavVelikost(QSize(sirka, vyska));

  IText->setVisible(uzel->Media->PocetTextu() > 0);
  // Puts the icon 4 pixels behind the end of the name as drawn in its font.
  IText->move(QFontMetrics(LNazev->font()).horizontalAdvance(LNazev->text()) + LNazev->x() + 4,
              IText->y());
  show();
}
