// The legend's samples, drawn with the map's own styles on temporary paths and map objects.

#include <QFontMetrics>
#include <QPainter>

#include "mapview/Obrazce.h"
#include "mapview/TypyObjektu.h"
#include "mapview/okna/Vysvetlivky.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/kresba/BarvaQt.h"
#include "model/kresba/KresliUsek.h"
#include "route/IkonyMist.h"

namespace {

constexpr qint32 OdsazeniNazvu = 10;
constexpr qint32 OdsazeniNazvuMista = 20;
// Four columns of 23 rows give 92 places for the 90 kinds, so the last column holds 21.
constexpr qint32 RadkuMist = 23;
constexpr qint32 PosunLinii = 215;
constexpr TColor Cerna = 0x000000;

// The pattern drawn over the pen of some line types.
struct TVzorLinie {
  qint32 Typ;
  quint8 Styl;
  qint32 Sirka;
  qint32 Perioda;
  TColor Barva;
};

// Matched by type in KresliObjekty; a line type without an entry here shows its plain pen line
// alone.
constexpr TVzorLinie VzoryLinii[] = {
    {8, CaraTeckovana, 5, 9, Cerna},
    {11, CaraTeckovana, 5, 9, BarvaRGB(93, 177, 255)},
    {4, CaraCarkovana, 2, 5, 0xFFFFFF},
};

}  // namespace

void TFVysvetlivky::PisNazev(QPainter& malir, qint32 x, qint32 y, TTabulkaNazvu tabulka,
                             int hodnota) const {
  // y is the middle of the row, so the text starts half its height above: a height of 13 on row 20
  // starts at 14.
  const qint32 vyska = QFontMetrics(malir.font()).height();
  PisText(malir, x, y - vyska / 2, Nazvy.Nazev(tabulka, hodnota), Cerna);
}

void TFVysvetlivky::KresliTypyCest(QPainter& malir, qint32 x0, qint32 y0, qint32 w,
                                   qint32 d) const {
  // One temporary path serves all rows; only its class changes between them.
  THrana cesta;
  for (qint32 trida = 1; trida <= 10; ++trida) {
    const qint32 y = y0 + d * (trida - 1);
    cesta.TypCesty = trida;
    cesta.KresliUkazkuTypu(malir, x0, y, x0 + w, y);
    PisNazev(malir, x0 + w + OdsazeniNazvu, y, TTabulkaNazvu::NazevTypuCesty, trida);
  }
}

void TFVysvetlivky::KresliZnaceni(QPainter& malir, qint32 x0, qint32 y0, qint32 w, qint32 d) const {
  THrana cesta;
  const auto radek = [&](qint32 i, qint32 rodina, qint32 hodnota, TTabulkaNazvu tabulka) {
    const qint32 y = y0 + d * i;
    cesta.NastavZnaceni(rodina, hodnota);
    // Starts from zero in each row, so that no sample's pattern depends on the row above.
    qint32 faze = 0;
    cesta.KresliZnaceni(malir, rodina, x0, y, x0 + w, y, 5, faze, false);
    PisNazev(malir, x0 + w + OdsazeniNazvu, y, tabulka, hodnota);
  };
  for (qint32 m = 1; m <= 11; ++m) radek(m - 1, RodinaPesi, m, TTabulkaNazvu::NazevZnaceniPesi);
  // Hiking markings take rows 0 to 10, so ski marking 1 lands on row 11 and 9 on row 19, leaving
  // row 20 to the pole marking.
  for (qint32 m = 1; m <= 9; ++m) radek(m + 10, RodinaLyze, m, TTabulkaNazvu::NazevZnaceniLyze);

  const qint32 y = y0 + d * 20;
  cesta.Druh = CestaTycoveZnaceni;
  qint32 faze = 0;
  cesta.KresliTycoveZnaceni(malir, x0, y, x0 + w, y, 5, faze);
  PisNazev(malir, x0 + w + OdsazeniNazvu, y, TTabulkaNazvu::NazevSpecialniCesty,
           CestaTycoveZnaceni);
}

void TFVysvetlivky::KresliMista(QPainter& malir, qint32 x0, qint32 y0, qint32 w, qint32 d) const {
  for (qint32 druh = 1; druh <= 90; ++druh) {
    // Columns fill downwards: kind 23 ends the first and kind 24 gives 23 / 23 = 1 and 23 % 23 =
    // 0, the top of the second. Kind 90 gives column 3, row 20.
    const qint32 x = x0 + w * ((druh - 1) / RadkuMist);
    const qint32 y = y0 + d * ((druh - 1) % RadkuMist);
    // The kind is itself the index into the icon list, hence the size check before the access. The
    // name is written even when the icon is absent.
    if (Ikony && druh < Ikony->Ikony.size() && !Ikony->Ikony[druh].isNull())
      malir.drawPixmap(x, y - 8, Ikony->Ikony[druh]);
    PisNazev(malir, x + OdsazeniNazvuMista, y, TTabulkaNazvu::NazevTypuMista, druh);
  }
}

void TFVysvetlivky::KresliObjekty(QPainter& malir, qint32 x0, qint32 y0, qint32 w, qint32 d) const {
  const QColor podklad = palette().color(QPalette::Button);
  TEntita objekt;
  objekt.Druh = EntitaPlocha;
  for (qint32 i = 0; i < qint32(std::size(PoradiPlosnych)); ++i) {
    const qint32 typ = PoradiPlosnych[i];
    // Marking objects are shown in the administration view only.
    if (typ == 19) continue;
    // The row follows the index in the table, so a skipped type keeps its row and later types do
    // not move up.
    const qint32 y = y0 + d * i;
    objekt.Typ = typ;
    // A pattern type keeps the brush it finds, so a missing pattern leaves a blank swatch.
    malir.setBrush(podklad);
    objekt.NastavPero(malir, 0xFFFFFF, 0.0, 1.0);
    NastavVzorPlochy(malir, Ikony, typ);
    // The painter carries the style: the two calls above set it up and the fill reads the brush
    // back. The swatch covers y - 7 to y + 6, so a row step of 21 leaves 7 pixels between
    // swatches.
    malir.fillRect(QRect(x0, y - 7, w, 14), malir.brush());
    PisNazev(malir, x0 + w + OdsazeniNazvu, y, TTabulkaNazvu::NazevPlosneEntity, typ);
  }
  // Keeps the last swatch's brush from carrying over to the line samples.
  malir.setBrush(Qt::NoBrush);

  objekt.Druh = EntitaLinie;
  // With x0 = 20 and w = 61 the lines run from 235 to 296 and their names start at 306.
  const qint32 x1 = x0 + PosunLinii, x2 = x0 + w + PosunLinii;
  for (qint32 i = 0; i < qint32(std::size(PoradiLiniovych)); ++i) {
    const qint32 typ = PoradiLiniovych[i];
    const qint32 y = y0 + d * i;
    objekt.Typ = typ;
    objekt.NastavPero(malir, 0xFFFFFF, 0.0, 1.0);
    malir.drawLine(x1, y, x2, y);
    // The pattern goes over the pen line just drawn, so this loop has to come after it.
    for (const TVzorLinie& vzor : VzoryLinii) {
      if (vzor.Typ != typ) continue;
      qint32 faze = 0;
      KresliUsek(malir, x1, y, x2, y, vzor.Styl, vzor.Sirka, vzor.Perioda, faze, vzor.Barva);
    }
    PisNazev(malir, x2 + OdsazeniNazvu, y, TTabulkaNazvu::NazevLinioveEntity, typ);
  }
}
