/*
 * Turns map scales into symbol steps and font sizes by lookup in tables of falling bounds. Vyber
 * returns a whole row of label sizes and Stupen a single number; both take the first bound that
 * the scale exceeds, so entries must stay sorted from the highest bound down. VelikostNaVystupu
 * afterwards adapts a chosen size to the output.
 */
#include "mapview/VelikostiMapy.h"

#include "model/CelaCast.h"

namespace {

struct TPrah {
  double Mez;  // the first row whose scale lies above its bound is taken
  TRadekVelikosti Radek;
};

// Per density class, the last row taken whatever the scale. In class 1 the first row is chosen
// by the screen scale, all others by the label scale.
constexpr TPrah Trida2[] = {
    {12000, {20, 20, 18, 16, 14, 12}}, {9000, {19, 19, 17, 15, 13, 10}},
    {6500, {18, 18, 16, 14, 12, 8}},   {4000, {17, 17, 14, 12, 10, 0}},
    {2500, {16, 16, 12, 10, 0, 0}},    {1500, {15, 15, 10, 0, 0, 0}},
    {1000, {14, 14, 0, 0, 0, 0}},      {800, {12, 12, 0, 0, 0, 0}},
    {400, {10, 10, 0, 0, 0, 0}},       {250, {8, 8, 0, 0, 0, 0}},
    {-1e300, {8, 0, 0, 0, 0, 0}},
};
constexpr TPrah Trida1[] = {
    {8000, {14, 13, 12, 11, 10, 9}}, {6000, {13, 12, 11, 10, 9, 8}}, {4000, {12, 11, 10, 9, 8, 0}},
    {2000, {11, 10, 9, 8, 0, 0}},    {1000, {10, 9, 8, 0, 0, 0}},    {500, {10, 8, 0, 0, 0, 0}},
    {-1e300, {10, 0, 0, 0, 0, 0}},
};
// Taken in class 1 when the screen scale is above 10000, whatever the label scale.
constexpr TRadekVelikosti Trida1Daleko = {16, 14, 13, 12, 11, 10};
constexpr TPrah Trida0[] = {
    {5000, {12, 12, 11, 10, 9, 8}}, {4500, {12, 11, 10, 9, 8, 7}}, {4000, {12, 10, 9, 8, 7, 6}},
    {3000, {11, 9, 8, 7, 6, 0}},    {2000, {10, 8, 7, 6, 0, 0}},   {1000, {9, 7, 6, 0, 0, 0}},
    {700, {8, 6, 0, 0, 0, 0}},      {-1e300, {8, 0, 0, 0, 0, 0}},
};

// The comparison is strict: in Trida2 a scale of 3000 takes the row of 2500, while exactly 2500
// falls to the row of 1500. The bound -1e300 lets the last row catch any ordinary scale.
template <size_t N>
TRadekVelikosti Vyber(const TPrah (&tabulka)[N], double s2) {
  for (const auto& prah : tabulka)
    if (s2 > prah.Mez) return prah.Radek;
  return tabulka[N - 1].Radek;
}

struct TStupen {
  double Mez;
  qint32 Hodnota;
};

// A scale at or below the lowest bound gives 0, which callers read as nothing to show.
template <size_t N>
qint32 Stupen(const TStupen (&stupne)[N], double s) {
  for (const auto& st : stupne)
    if (s > st.Mez) return st.Hodnota;
  return 0;
}

}  // namespace

qint32 SymbolovyKrok(double s) {
  // The steps skip 5: a scale of 3400 gives 4 and 3600 gives 6.
  constexpr TStupen stupne[] = {{3500, 6}, {3000, 4}, {2500, 3}, {1800, 2}, {1400, 1}};
  return Stupen(stupne, s);
}

qint32 VelikostCiselTras(double s2) {
  constexpr TStupen stupne[] = {{20000, 12}, {15000, 10}, {10000, 9}, {7000, 8}, {4000, 7}};
  return Stupen(stupne, s2);
}

qint32 VelikostNazvuObjektu(double s) {
  constexpr TStupen stupne[] = {{13000, 12}, {10000, 10}, {7000, 9}, {4000, 8}};
  return Stupen(stupne, s);
}

TRadekVelikosti RadekVelikostiPopisku(quint8 trida, double s, double s2) {
  // Classes above 2 are treated as 2.
  if (trida >= 2) return Vyber(Trida2, s2);
  if (trida == 1) return s > 10000 ? Trida1Daleko : Vyber(Trida1, s2);
  return Vyber(Trida0, s2);
}

qint32 VelikostNaVystupu(qint32 velikost, double faktor, bool mistni) {
  if (faktor == 1) return velikost;
  // Size 10 passes 8 to CelaCast as a place label and 5 otherwise. The added 1 also turns size 0
  // into 1, so whether a text is left out must be decided before this call.
  return CelaCast(velikost * (mistni ? 0.7 : 0.4) + 1);
}
