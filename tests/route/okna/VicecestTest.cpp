/*
 * Checks the dialog that lets the user choose among parallel paths between two places.
 * TSoubezneCesty adds two paths beside an existing one, and Najdi collects the three as
 * candidates. VyberCestu returns the chosen path itself, while VyberUsek wraps it into a route
 * from the first place to the second and puts that into the area's leg cache, where NajdiTrasu
 * finds it next time. The previews are checked by counting pixels in the route colour where each
 * path should run.
 */
#include "route/okna/Vicecest.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "mapview/Mapa.h"
#include "model/UkazateleNaHrany.h"
#include "model/kresba/BarvaQt.h"
#include "route/FiltrHledani.h"
#include "tests/route/KopieVzoroveOblasti.h"
#include "tests/route/OknaPomucky.h"

namespace {

// The first leg of the sample's route 2 with two more paths beside it: one bent north, one bent
// south that runs the other way.
struct TSoubezneCesty : TVzorovaOblast {
  TSoubezneCesty() {
    vzor = Trasa(2)->Hrany->Prvni();
    a = Trasa(2)->Uzly->Prvni();
    // Dalsi continues from where Prvni left the list, so these two lines must stay in this order.
    b = Trasa(2)->Uzly->Dalsi();
    sever = PridejSoubeznou(vzor, 90001, 0.004);
    jih = PridejSoubeznou(vzor, 90002, -0.004, true);
  }
  // The candidates as the route search gives them.
  void Najdi(TUkazateleNaHrany& prime) {
    // A null result means that the leg is not cached and the candidates are in the list. Once a
    // choice has been cached, the same call returns the route and leaves the list empty.
    EXPECT_EQ(oblast.NajdiTrasu(a, b, TFiltrHledani::Vychozi(), prime, nullptr, 0), nullptr);
  }
  THrana* vzor;
  THrana* sever;
  THrana* jih;
  TUzel* a;
  TUzel* b;
};

QStringList Polozky(const QComboBox* seznam) {
  QStringList polozky;
  for (int i = 0; i < seznam->count(); ++i) polozky << seznam->itemText(i);
  return polozky;
}

// Route-band pixels within a square of 11 pixels about the middle of the path's shape, as a view
// fitted to that path alone projects it.
int PasTrasyUprostred(const QImage& nahled, TOblast& oblast, THrana* zvolena, THrana* cesta) {
  TMapa mapa;
  // Uses the size of the preview, so that the same point of the map falls on the same pixel in
  // both.
  mapa.Nastav(&oblast, nullptr, nullptr, nullptr, 0, 0, nahled.width(), nahled.height(), 10, 1,
              nullptr, nullptr, nullptr);
  TTrasa jen;
  jen.Zacni(zvolena->Uzel(1));
  jen.PridejHranu(zvolena, zvolena->Uzel(2));
  mapa.ZobrazTrasu(&jen);
  const QList<TBod*> tvar = Prvky(*cesta->Tvar);
  // The paths share their end points, so only the middle tells them apart. For five points this is
  // index 2.
  const TBod* stred = tvar[tvar.size() / 2];
  qint32 x, y;
  mapa.SouradniceNaPixel(stred->x, stred->y, x, y);
  int pocet = 0;
  for (int dy = -5; dy <= 5; ++dy)
    for (int dx = -5; dx <= 5; ++dx) {
      const QPoint p(x + dx, y + dy);
      // The view is fitted to the chosen path alone, so the middle of another one may lie outside
      // the image; such pixels are skipped.
      if (nahled.valid(p) && TColorZBarvy(nahled.pixelColor(p)) == TZobrazeniMapy{}.BarvaTrasy)
        ++pocet;
    }
  return pocet;
}

}  // namespace

// There is no way to cancel: Escape and the close box take the current item just as OK does.
TEST(TFViceCest, ChoiceOfParallelPathsGoesIntoTheLegCache) {
  struct Case {
    const char* nazev;
    int volba;
    std::function<void(TFViceCest&)> zavri;
  };
  const Case cases[] = {
      {"the first kept, OK", 0, [](TFViceCest& o) { Prvek<QPushButton>(o, "BOK")->click(); }},
      {"the second, Enter", 1,
       [](TFViceCest& o) { Klavesa(Prvek<QComboBox>(o, "CBCesta"), Qt::Key_Return); }},
      {"the third, Escape", 2, [](TFViceCest& o) { Klavesa(&o, Qt::Key_Escape); }},
      {"the third, the close box", 2, [](TFViceCest& o) { o.close(); }},
  };
  for (const auto& c : cases) {
    TSoubezneCesty s;
    TUkazateleNaHrany prime;
    s.Najdi(prime);
    // Fixes the order behind the captions: "1. cesta" is the original path, then the northern and
    // the southern one.
    ASSERT_EQ(Prvky(prime), (QList<THrana*>{s.vzor, s.sever, s.jih}));
    TFViceCest okno;
    QStringList polozky;
    int vybrana = -1;
    bool nahled = false;
    TTrasa* usek = Spust(
        okno,
        [&] {
          auto* seznam = Prvek<QComboBox>(okno, "CBCesta");
          polozky = Polozky(seznam);
          vybrana = seznam->currentIndex();
          nahled = !Prvek<QLabel>(okno, "IMapa")->pixmap().isNull();
          seznam->setCurrentIndex(c.volba);
          c.zavri(okno);
        },
        [&] { return okno.VyberUsek(&s.oblast, nullptr, s.a, s.b, &prime, nullptr); });
    EXPECT_EQ(polozky, (QStringList{"1. cesta", "2. cesta", "3. cesta"})) << c.nazev;
    EXPECT_EQ(vybrana, 0) << c.nazev;
    EXPECT_TRUE(nahled) << c.nazev;
    ASSERT_NE(usek, nullptr) << c.nazev;
    THrana* zvolena = Prvky(prime)[c.volba];
    // The route leads from a to b even for the third choice, whose path runs from b to a.
    EXPECT_EQ(usek->VsechnyUzly(), (QList<TUzel*>{s.a, s.b})) << c.nazev;
    EXPECT_EQ(usek->VsechnyHrany(), QList<THrana*>{zvolena}) << c.nazev;
    EXPECT_EQ(s.oblast.Useky->Pocet(), 1) << c.nazev;
    // The returned route is the cached object itself, not a copy.
    EXPECT_EQ(s.oblast.Useky->Prvni(), usek) << c.nazev;

    // Searching the leg again takes the choice from the cache without asking.
    TUkazateleNaHrany znovu;
    EXPECT_EQ(s.oblast.NajdiTrasu(s.a, s.b, TFiltrHledani::Vychozi(), znovu, nullptr, 0), usek)
        << c.nazev;
    EXPECT_EQ(znovu.Pocet(), 0) << c.nazev;
  }
}

TEST(TFViceCest, PreviewShowsTheChosenPathAloneFittedToIt) {
  TSoubezneCesty s;
  TUkazateleNaHrany prime;
  s.Najdi(prime);
  const QList<THrana*> kandidati = Prvky(prime);
  for (int volba = 0; volba < 3; ++volba) {
    TFViceCest okno;
    QImage nahled;
    THrana* vysledek = Spust(
        okno,
        [&] {
          Prvek<QComboBox>(okno, "CBCesta")->setCurrentIndex(volba);
          // The preview follows the selection at once, so it can be read without confirming.
          nahled = Prvek<QLabel>(okno, "IMapa")->pixmap().toImage();
        },
        [&] { return okno.VyberCestu(&s.oblast, nullptr, &prime, nullptr); });
    EXPECT_EQ(vysledek, kandidati[volba]);
    ASSERT_FALSE(nahled.isNull());
    for (int i = 0; i < 3; ++i) {
      // The square has 121 pixels. More than 20 in the route colour mean that the band runs
      // through it; the other two paths must have none.
      const int pas = PasTrasyUprostred(nahled, s.oblast, kandidati[volba], kandidati[i]);
      if (i == volba)
        EXPECT_GT(pas, 20) << volba;
      else
        EXPECT_EQ(pas, 0) << volba << " " << i;
    }
  }
}

TEST(TFViceCest, SecondCallReplacesTheListAndThePreview) {
  TSoubezneCesty s;
  TUkazateleNaHrany tri, dve;
  s.Najdi(tri);
  // The reversed order puts the southern path first, so the preselected item yields jih only if
  // the new list was really used.
  dve.Pridej(s.jih);
  dve.Pridej(s.vzor);
  TFViceCest okno;
  QImage prvni, druhy;
  QStringList polozky;
  Spust(
      okno, [&] { prvni = Prvek<QLabel>(okno, "IMapa")->pixmap().toImage(); },
      [&] { return okno.VyberCestu(&s.oblast, nullptr, &tri, nullptr); });
  THrana* vysledek = Spust(
      okno,
      [&] {
        polozky = Polozky(Prvek<QComboBox>(okno, "CBCesta"));
        druhy = Prvek<QLabel>(okno, "IMapa")->pixmap().toImage();
      },
      [&] { return okno.VyberCestu(&s.oblast, nullptr, &dve, nullptr); });
  EXPECT_EQ(polozky, (QStringList{"1. cesta", "2. cesta"}));
  EXPECT_EQ(vysledek, s.jih);
  EXPECT_NE(prvni, druhy);
}

TEST(TFViceCest, WithoutCandidatesNothingIsShownOrCached) {
  TSoubezneCesty s;
  TUkazateleNaHrany zadne;
  TFViceCest okno;
  bool ukazano = false;
  // Fires only if one of the calls below runs an event loop. It then records that the dialog was
  // shown and closes it, so that a failure does not block the test.
  QTimer::singleShot(0, &okno, [&] {
    ukazano = okno.isVisible();
    okno.reject();
  });
  EXPECT_EQ(okno.VyberCestu(&s.oblast, nullptr, &zadne, nullptr), nullptr);
  // A null list counts as an empty one.
  EXPECT_EQ(okno.VyberUsek(&s.oblast, nullptr, s.a, s.b, nullptr, nullptr), nullptr);
  EXPECT_FALSE(ukazano);
  EXPECT_EQ(s.oblast.Useky->Pocet(), 0);
  // Lets the pending timer run while the dialog and the flag it writes to still exist.
  QApplication::processEvents();
}
