#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "mapview/TypyObjektu.h"
#include "mapview/okna/Vysvetlivky.h"
#include "route/IkonyMist.h"

namespace {

constexpr QRgb Cervena = qRgb(255, 0, 0);

// Red squares for the place kinds 0 to 90 and blue checks for the fill patterns 135 to 139;
// the indexes between have no icon.
TIkonyMist Ikony() {
  TIkonyMist ikony;
  ikony.Velikost = QSize(16, 16);
  QPixmap misto(16, 16);
  misto.fill(Cervena);
  QImage vzor(4, 4, QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      vzor.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 255));
  for (int i = 0; i < 140; ++i)
    ikony.Ikony.append(i <= 90 ? misto : i >= 135 ? QPixmap::fromImage(vzor) : QPixmap());
  return ikony;
}

struct TObrazky {
  QImage mista, cesty, objekty;
  QRgb pozadi;
};

// Shows the legend modally, takes its three pictures while it is open, and closes it with its
// button; with a file name each tab's look is grabbed into the temporary folder for a look.
TObrazky Zobraz(const TIkonyMist* ikony, const TNazvyKonstant& nazvy,
                const char* soubor = nullptr) {
  TFVysvetlivky okno;
  TObrazky obrazky;
  bool otevreno = false;
  QTimer::singleShot(0, [&] {
    otevreno = okno.isVisible();
    const auto obrazek = [&](const char* jmeno) {
      return okno.findChild<QLabel*>(jmeno)->pixmap().toImage();
    };
    obrazky = {obrazek("IMista"), obrazek("ICesty"), obrazek("IObjekty"),
               okno.palette().color(QPalette::Button).rgb()};
    if (soubor) {
      auto* zalozky = okno.findChild<QTabWidget*>("PageControl1");
      const char* pripony[] = {"", "_cesty", "_objekty"};
      for (int i = 0; i < zalozky->count(); ++i) {
        zalozky->setCurrentIndex(i);
        okno.grab().save(QDir::temp().filePath(QString::fromLatin1(soubor) + pripony[i] + ".png"));
      }
    }
    okno.findChild<QPushButton*>("BStorno")->click();
  });
  okno.Zobraz(ikony, nazvy);
  EXPECT_TRUE(otevreno);
  EXPECT_FALSE(okno.isVisible());
  return obrazky;
}

// Whether any pixel of the rectangle differs from the background.
bool Kresleno(const QImage& obrazek, QRgb pozadi, QRect oblast) {
  for (int y = oblast.top(); y <= oblast.bottom(); ++y)
    for (int x = oblast.left(); x <= oblast.right(); ++x)
      if (obrazek.pixel(x, y) != pozadi) return true;
  return false;
}

bool JeVzor(qint32 typ) { return IndexVzoru(typ) >= 0; }

TEST(Vysvetlivky, DrawsTheThreePicturesWhateverIconsThereAre) {
  const TIkonyMist plne = Ikony(), prazdne;
  struct Case {
    const char* nazev;
    const TIkonyMist* ikony;
    bool sIkonami;
    const char* soubor;
  };
  const Case cases[] = {
      {"icons", &plne, true, "legenda"},
      {"an empty icon list", &prazdne, false, "legenda_prazdny_seznam"},
      {"no icon list", nullptr, false, "legenda_bez_ikon"},
  };
  for (const auto& c : cases) {
    const TObrazky o = Zobraz(c.ikony, TNazvyKonstant::Vestavene(), c.soubor);
    ASSERT_EQ(o.mista.size(), QSize(TFVysvetlivky::SirkaObrazku, TFVysvetlivky::VyskaObrazku));

    // Places: four columns of 23 rows, 19 pixels apart, the fourth holding kinds 70 to 90.
    for (int druh = 1; druh <= 92; ++druh) {
      const int x = 5 + 120 * ((druh - 1) / 23), y = 20 + 19 * ((druh - 1) % 23);
      const QRect nazev(x + 20, y - 6, 60, 12);
      EXPECT_EQ(o.mista.pixel(x + 8, y) == Cervena, c.sIkonami && druh <= 90)
          << c.nazev << " kind " << druh;
      EXPECT_EQ(Kresleno(o.mista, o.pozadi, nazev), druh <= 90) << c.nazev << " kind " << druh;
    }

    // Paths: 21 marking rows and 10 path classes, each sample 21 pixels below the last.
    for (int radek = 0; radek < 21; ++radek) {
      const int y = 20 + 21 * radek;
      EXPECT_TRUE(Kresleno(o.cesty, o.pozadi, QRect(20, y - 3, 62, 7))) << "marking row " << radek;
      if (radek < 10) {
        EXPECT_TRUE(Kresleno(o.cesty, o.pozadi, QRect(240, y - 4, 61, 9))) << "class " << radek + 1;
      }
    }
    EXPECT_FALSE(Kresleno(o.cesty, o.pozadi, QRect(240, 20 + 21 * 10 - 4, 61, 9)));

    // Objects: 19 area swatches and one empty row, 12 line samples in the second column; a
    // pattern swatch stays blank without its pattern.
    for (int i = 0; i < 20; ++i) {
      const qint32 typ = PoradiPlosnych[i];
      const int y = 20 + 21 * i;
      const bool ceka = typ != 19 && (c.sIkonami || !JeVzor(typ));
      EXPECT_EQ(Kresleno(o.objekty, o.pozadi, QRect(20, y - 7, 61, 14)), ceka)
          << c.nazev << " area type " << typ;
      EXPECT_EQ(Kresleno(o.objekty, o.pozadi, QRect(91, y - 6, 60, 12)), typ != 19)
          << c.nazev << " name of area type " << typ;
    }
    for (int i = 0; i < 12; ++i) {
      const int y = 20 + 21 * i;
      EXPECT_TRUE(Kresleno(o.objekty, o.pozadi, QRect(235, y - 2, 62, 5)))
          << "line type " << PoradiLiniovych[i];
      EXPECT_TRUE(Kresleno(o.objekty, o.pozadi, QRect(306, y - 6, 60, 12)))
          << "name of line type " << PoradiLiniovych[i];
    }
    EXPECT_FALSE(Kresleno(o.objekty, o.pozadi, QRect(235, 20 + 21 * 12 - 2, 62, 5)));
  }
}

TEST(Vysvetlivky, ShowsTheNamesItIsGivenAtEachOpening) {
  struct Case {
    TTabulkaNazvu tabulka;
    int hodnota;
    QImage TObrazky::*obrazek;
    QRect radek;  // the name's row from a little left of its left edge on
  };
  const Case cases[] = {
      {TTabulkaNazvu::NazevTypuMista, 1, &TObrazky::mista, {21, 10, 484, 20}},
      {TTabulkaNazvu::NazevTypuMista, 90, &TObrazky::mista, {381, 390, 124, 20}},
      {TTabulkaNazvu::NazevTypuCesty, 2, &TObrazky::cesty, {306, 31, 199, 20}},
      {TTabulkaNazvu::NazevZnaceniLyze, 9, &TObrazky::cesty, {87, 409, 418, 20}},
      {TTabulkaNazvu::NazevSpecialniCesty, 3, &TObrazky::cesty, {87, 430, 418, 20}},
      {TTabulkaNazvu::NazevLinioveEntity, 8, &TObrazky::objekty, {302, 241, 203, 20}},
  };
  const TObrazky vestavene = Zobraz(nullptr, TNazvyKonstant::Vestavene());
  for (const auto& c : cases) {
    TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
    nazvy.NastavNazev(c.tabulka, c.hodnota, QStringLiteral("WWWWWWWWWWWW"));
    const TObrazky jine = Zobraz(nullptr, nazvy);
    const QImage& a = vestavene.*c.obrazek;
    const QImage& b = jine.*c.obrazek;
    EXPECT_NE(a.copy(c.radek), b.copy(c.radek)) << c.hodnota;
    // Nothing else changes.
    QImage bezRadku = b;
    QPainter(&bezRadku).drawImage(c.radek.topLeft(), a.copy(c.radek));
    EXPECT_EQ(bezRadku, a) << c.hodnota;
  }
}

}  // namespace
