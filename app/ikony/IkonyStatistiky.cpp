/*
 * Builds the statistics icons in an array indexed by row. The rows of path classes borrow the
 * pictograms of the itinerary, and the remaining rows are drawn from a table of short drawing
 * texts. Both loops write into the same array, so their row numbers must stay apart.
 */
#include "app/ikony/IkonyItinerare.h"

#include "app/ikony/IkonyCest.h"
#include "app/ikony/KresbaPiktogramu.h"
#include "nazvy/NazvyKonstant.h"

namespace {

// These colours carry no alpha byte; QColor::fromRgb ignores it and makes them opaque.
constexpr QRgb Stoupani = 0xC62828;
constexpr QRgb Klesani = 0x1565C0;
constexpr QRgb Teren = 0x8D7B68;
constexpr QRgb Cerna = 0x333333;

// Radek is the array index. Barva paints the layers with a small f or s, Doplnek those with a
// capital one.
struct TIkona {
  int Radek;
  QRgb Barva;
  QRgb Doplnek;
  const char* Kresba;
};

// The rows that are not path classes.
constexpr TIkona Ikony[] = {
    {0, Cerna, Klesani,
     "s1.2 M1.5 4.5 V11.5 M14.5 4.5 V11.5; S1.4 M3 8 H13;"
     " F M2.3 8 L5.3 5.6 V10.4 Z M13.7 8 L10.7 5.6 V10.4 Z"},
    {11, Stoupani, Teren, "F M1 14.5 L15 6 V14.5 Z; s1.8 M1.5 13.7 L14.5 5.8"},
    {12, Klesani, Teren, "F M1 6 L15 14.5 H1 Z; s1.8 M1.5 5.8 L14.5 13.7"},
    {13, Stoupani, Teren,
     "F M0.5 15 L8 4 L15.5 15 Z; S0.8#5d4e3e M0.5 15 L8 4 L15.5 15; s1.4 M1.5 2.5 H14.5"},
    {14, Klesani, Teren, "F M0.5 2 L8 12 L15.5 2 V15 H0.5 Z; s1.4 M1.5 13.5 H14.5"},
    {15, Cerna, 0x555555,
     "S M1.5 1.5 H14.5 M1.5 14.5 H14.5; s1.4 M8 4 V12;"
     " f M8 2 L10.8 5.5 H5.2 Z M8 14 L10.8 10.5 H5.2 Z"},
    {16, Stoupani, 0, "f M8 1.5 L14.5 8 H10.5 V14.5 H5.5 V8 H1.5 Z"},
    {17, Klesani, 0, "f M8 14.5 L14.5 8 H10.5 V1.5 H5.5 V8 H1.5 Z"},
    {18, Stoupani, Teren, "F M1 14.5 L13 2 V14.5 Z; s1.3 A1 14.5 7 0 46"},
    {19, Klesani, Teren, "F M15 14.5 L3 2 V14.5 Z; s1.3 A15 14.5 7 134 46"},
};

// Must stay above the highest Radek in the table, now 19, because the rows are written by index
// without a check.
constexpr int PocetRadku = 20;

}  // namespace

TIkonyMist IkonyStatistiky() {
  TIkonyMist ikony;
  ikony.Velikost = QSize(VelikostPiktogramu, VelikostPiktogramu);
  ikony.Ikony.resize(PocetRadku);
  // Rows 1 to 10 sum the kilometres of path class 1 to 10.
  for (int trida = 1; trida < TNazvyKonstant::Pocet(TTabulkaNazvu::NazevTypuCesty); ++trida)
    ikony.Ikony[trida] = IkonaTypuCesty(trida);
  // These rows fill what the classes leave free: 0 and 11 to 19. An eleventh path class would be
  // overwritten here by row 11.
  for (const TIkona& i : Ikony)
    ikony.Ikony[i.Radek] =
        Piktogram(TTvar::Volny, QColor::fromRgb(i.Barva), QColor::fromRgb(i.Doplnek), i.Kresba);
  return ikony;
}
