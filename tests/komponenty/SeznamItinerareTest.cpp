/*
 * Fills two tree widgets from a small hand-made itinerary through NaplnItinerar, then reads back
 * each cell's image index and the column alignments. A row's own image goes to column 0 and its
 * cell images follow from column 1.
 */
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "komponenty/SeznamItinerare.h"
#include "komponenty/SloupceItinerare.h"
#include "route/IkonyMist.h"
#include "route/Itinerar.h"

namespace {

TEST(NaplnItinerar, CellsKeepTheirImageIndexAndTheirColumnsAlignment) {
  TIkonyMist ikony{QSize(2, 2), {}};
  // Enough icons for the highest index used, 124, to exist.
  for (int i = 0; i < 135; ++i) {
    QPixmap p(2, 2);
    p.fill(Qt::red);
    ikony.Ikony += p;
  }
  TItinerar itinerar;
  TRadekItinerare radek{QStringLiteral("A"), 5, {QStringLiteral("1 km"), QString()}, {-1, 124}};
  itinerar.Radky = {radek};
  itinerar.Statistika = {{QStringLiteral("S"), 3, {QStringLiteral("x")}, nullptr}};
  QTreeWidget radky, statistika;
  radky.setColumnCount(22);
  NaplnItinerar(itinerar, &radky, ikony, &statistika, ikony);
  const QTreeWidgetItem* r = radky.topLevelItem(0);
  EXPECT_EQ(ObrazekBunky(r, 0), 5);
  EXPECT_EQ(ObrazekBunky(r, 1), -1);
  EXPECT_EQ(ObrazekBunky(r, 2), 124);
  // Column 3 lies past the row's three cells, and reads as no image.
  EXPECT_EQ(ObrazekBunky(r, 3), -1);
  // The row keeps its own number of cells.
  EXPECT_EQ(r->columnCount(), 3);
  EXPECT_EQ(Qt::Alignment(r->textAlignment(1)), ZarovnaniSloupcuItinerare()[1]);
  EXPECT_EQ(Qt::Alignment(radky.headerItem()->textAlignment(9)), ZarovnaniSloupcuItinerare()[9]);
  EXPECT_EQ(ObrazekBunky(statistika.topLevelItem(0), 0), 3);
}

}  // namespace
