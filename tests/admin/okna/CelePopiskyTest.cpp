// Every caption of the administration panel and of the dialogs and editors it opens is whole at
// the window's default size, on every page of its tabs.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

#include "admin/okna/Admin.h"
#include "admin/okna/Cesta.h"
#include "admin/okna/Detailmedia.h"
#include "admin/okna/Detailprofilutvaru.h"
#include "admin/okna/ImportCest.h"
#include "admin/okna/ImportObj.h"
#include "admin/okna/Kontrolor.h"
#include "admin/okna/Media.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/Rozdeleni.h"
#include "admin/okna/Sev.h"
#include "admin/okna/Spojenaoblast.h"
#include "app/ikony/IkonyItinerare.h"
#include "model/Data.h"
#include "model/Entita.h"
#include "model/SpojOblasti.h"
#include "model/Svy.h"
#include "model/oblast/Stat.h"
#include "nazvy/NazvyKonstant.h"
#include "tests/route/KopieVzoroveOblasti.h"
#include "tests/route/OknaPomucky.h"

namespace {

// Widgets of other kinds yield an empty text, which makes the scan below pass over them.
QString Text(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return {};
}

// The shown buttons and labels given less room than their text asks for, one to a line.
std::string OrezanePopisky(const QWidget& okno) {
  // Stays empty when nothing is cut, so the joined text compares equal to "" and a failing check
  // prints the list of culprits. A button 70 pixels wide that asks for 82 gives a line such as BOK
  // "OK" 70<82.
  QStringList orezane;
  for (const QWidget* w : okno.findChildren<QWidget*>()) {
    // Widgets on a tab page that isn't turned up don't count as visible, so one call judges just
    // the page shown.
    if (!w->isVisible() || Text(w).isEmpty()) continue;
    const auto* popisek = qobject_cast<const QLabel*>(w);
    // A wrapping label fits its lines to whatever width it gets, so its height is what can fall
    // short: at 200 pixels wide and needing 48 in height, it is cut at 32. The other widgets need
    // their full hinted width and the minimum height. The line reported gives widths in both
    // cases.
    const bool uzky =
        popisek && popisek->wordWrap()
            ? w->height() < w->heightForWidth(w->width())
            : w->width() < w->sizeHint().width() || w->height() < w->minimumSizeHint().height();
    if (uzky)
      orezane += w->objectName() + QStringLiteral(" \"") + Text(w) + QStringLiteral("\" ") +
                 QString::number(w->width()) + u'<' + QString::number(w->sizeHint().width());
  }
  return orezane.join(u'\n').toStdString();
}

// A new fixture is built for each test, so changes one test makes to the sample area don't reach
// the next. The fixture also outlives the windows declared in the test bodies, which hold pointers
// to its members.
class CelePopisky : public ::testing::Test {
 protected:
  // Opens the window modally and looks at it as it first shows and on every page of its tabs.
  template <class Okno, class Otevri>
  void Prohledni(const char* nazev, Okno& okno, Otevri otevri) {
    // Taken before the window opens, for the comparison at the end, which fails if the window was
    // shown narrower than its default.
    const QSize velikost = okno.size();
    Spust(
        okno,
        [&] {
          EXPECT_EQ(OrezanePopisky(okno), "") << nazev;
          for (QTabWidget* karty : okno.template findChildren<QTabWidget*>()) {
            for (int i = 0; i < karty->count(); ++i) {
              // The events are processed before measuring, because the page just turned up gets
              // its layout only then; without that, stale sizes would be judged.
              karty->setCurrentIndex(i);
              QApplication::processEvents();
              EXPECT_EQ(OrezanePopisky(okno), "")
                  << nazev << ", " << karty->tabText(i).toStdString();
            }
          }
        },
        otevri);
    EXPECT_GE(okno.width(), velikost.width()) << nazev;
  }

  TVzorovaOblast vzor;
  TStat stat;
  const TNazvyKonstant nazvy = TNazvyKonstant::Vestavene();
  const TIkonyMist ikony = IkonyItinerare();
};

TEST_F(CelePopisky, ThePanelShowsEveryCaptionWholeAtItsDefaultSize) {
  TFAdmin panel;
  panel.Oblast = &vzor.oblast;
  panel.Stat = &stat;
  panel.Ikony = &ikony;
  // Checked before opening, while the panel still has the size it was constructed with.
  EXPECT_EQ(panel.size(), QSize(760, 440));
  Prohledni("FAdmin", panel, [&] { return panel.Otevri(nazvy); });
}

// The dialogs run one after another over the same area, and the name passed with each tells in a
// failure which of them cut a caption.
TEST_F(CelePopisky, TheDialogsOfThePanelShowEveryCaptionWhole) {
  TFRozdeleni rozdeleni;
  Prohledni("FRozdeleni", rozdeleni, [&] { return rozdeleni.Proved("A", "B", 1.5); });
  TFSev sev;
  TSev zaznam{111, 42};
  Prohledni("FSev", sev, [&] { return sev.Uprav(&zaznam, &stat); });
  TFSpojenaOblast spojena;
  TSpojOblast spoj{StranaVychod, 111, true};
  Prohledni("FSpojenaOblast", spojena, [&] { return spojena.Uprav(&spoj, &stat, nazvy); });
  // Both import dialogs receive this one empty list. It is declared before them and so destroyed
  // after them.
  QTreeWidget seznam;
  TFImportCest importCest;
  importCest.Ikony = &ikony;
  Prohledni("FImportCest", importCest,
            [&] { return importCest.Proved(&vzor.oblast, &seznam, nazvy); });
  TFImportObj importObj;
  Prohledni("FImportObj", importObj,
            [&] { return importObj.Proved(&vzor.oblast, &seznam, nazvy); });
  TFKontrolor kontrolor;
  kontrolor.Ikony = &ikony;
  Prohledni("FKontrolor", kontrolor, [&] { return kontrolor.Zobraz(&vzor.oblast, &stat, nazvy); });
  TFMedia media;
  Prohledni("FMedia", media, [&] { return media.Vyber(&vzor.oblast, true, true); });
  TFDetailMedia detail;
  TData data;
  Prohledni("FDetailMedia", detail, [&] { return detail.Uprav(&data); });
  TFProfilTvar bod;
  Prohledni("FProfilTvar", bod, [&] { return bod.Proved(true, true); });
}

// Each editor opens on the first entry of its list in the sample area. The place and path editors
// take the icons through a field that must be set before opening, the object editor as an
// argument.
TEST_F(CelePopisky, TheEditorsOfThePanelShowEveryCaptionWhole) {
  TFMisto misto;
  misto.Ikony = &ikony;
  Prohledni("FMisto", misto,
            [&] { return misto.Otevri(1, &vzor.oblast, vzor.oblast.Uzly.Prvni(), &stat, nazvy); });
  TFCesta cesta;
  cesta.Ikony = &ikony;
  Prohledni("FCesta", cesta,
            [&] { return cesta.Otevri(1, &vzor.oblast, &stat, vzor.oblast.Hrany.Prvni(), nazvy); });
  TFObjekt objekt;
  Prohledni("FObjekt", objekt, [&] {
    return objekt.Otevri(1, &vzor.oblast, &stat, vzor.oblast.Entity.Prvni(), nazvy, &ikony);
  });
}

}  // namespace
