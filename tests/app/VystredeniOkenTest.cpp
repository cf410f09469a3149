// The route dialogs and the legend open over the main window wherever it stands, not in the
// middle of the screen.

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "mapview/okna/Vysvetlivky.h"
#include "model/UkazateleNaHrany.h"
#include "route/okna/Cesty.h"
#include "route/okna/Detailtrasy.h"
#include "route/okna/Otevritrasu.h"
#include "route/okna/Vicecest.h"
#include "tests/app/OblastVOkne.h"

namespace {

using VystredeniOken = OblastVOkne;

// Each dialog is opened by its own entry call, its centre is sampled while it is on screen, and
// that centre is compared with the centre of the main window's frame.
TEST_F(VystredeniOken, RouteDialogsAndTheLegendOpenCentredOnTheMainWindow) {
  for (const char* m : {"Bouda na Lomu", "Dolní jez"}) Pridej(m);
  Form1->BNajdiTrasu->click();
  ASSERT_NE(Form1->Trasa, nullptr);
  ASSERT_TRUE(Form1->Oblast->NactiTrasy({}, nullptr, nullptr, 0).Precteno);
  TUkazateleNaHrany kandidati;
  // One path of the found route is enough to give the parallel paths dialog a candidate.
  kandidati.Pridej(Form1->Trasa->VsechnyHrany().first());

  // Off the screen's middle, where a window without a parent would open.
  const QRect obrazovka = QGuiApplication::primaryScreen()->availableGeometry();
  // On a free area of 1000 x 800 from 0,0 this gives a 600 x 480 window at 10,30, centred near
  // 309,269. The screen's centre is 499,399, so the two lie 190 + 130 = 320 apart.
  Form1->setGeometry(obrazovka.left() + 10, obrazovka.top() + 30, obrazovka.width() * 3 / 5,
                     obrazovka.height() * 3 / 5);
  QCoreApplication::processEvents();
  const QPoint stred = Form1->frameGeometry().center();
  // With the two centres close together, a dialog centred on the screen would pass as well.
  ASSERT_GT((stred - obrazovka.center()).manhattanLength(), 100);

  struct Case {
    const char* nazev;
    QDialog* okno;
    std::function<void()> otevri;
  } const cases[] = {
      {"stored routes, open", FTrasa,
       [] {
         FTrasa->Otevri(Form1->Oblast, Form1->Oblast->Trasy.get(), &Form1->ILItinerar,
                        Form1->NazvyKonstant, false);
       }},
      {"route details", FDetailTrasy,
       [] {
         FDetailTrasy->Proved(Form1->Trasa, TFDetailTrasy::RezimProhlizeni, Form1->NazvyKonstant);
       }},
      {"parallel paths", FViceCest,
       [&] { FViceCest->VyberCestu(Form1->Oblast, Form1->Stat, &kandidati, &Form1->ILItinerar); }},
      {"path properties", FCesty, [] { FCesty->Proved(Form1->NazvyKonstant); }},
      {"legend", FVysvetlivky,
       [] { FVysvetlivky->Zobraz(&Form1->ILItinerar, Form1->NazvyKonstant); }},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.okno, nullptr) << c.nazev;
    QPoint otevreno;
    bool videt = false;
    // Armed before the dialog opens, because the dialog's own event loop has to run it. The reject
    // at the end lets the opening call return.
    QTimer::singleShot(0, c.okno, [&] {
      videt = c.okno->isVisible();
      otevreno = c.okno->frameGeometry().center();
      c.okno->reject();
    });
    c.otevri();
    // Stays false when the timer never ran, and otevreno is then still 0,0.
    EXPECT_TRUE(videt) << c.nazev;
    // The frame's decorations may shift it by their width.
    EXPECT_LE((otevreno - stred).manhattanLength(), 12)
        << c.nazev << ": " << otevreno.x() << "," << otevreno.y() << " instead of " << stred.x()
        << "," << stred.y();
  }
}

}  // namespace
