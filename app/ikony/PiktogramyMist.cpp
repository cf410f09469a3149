/*
 * Turns the number of a place kind into its pictogram. One table holds a row per kind, and a row
 * joins a shape, two colours, a drawing text and a turn; the row's position is the kind, so rows
 * may not be reordered or dropped and a new kind goes at the end. Drawings that several kinds use
 * are named constants above the table, so those kinds differ only in colours or turn. The lookup
 * checks the range, picks the row and hands its values to Piktogram, which parses the text and
 * paints it. Nothing here changes at run time.
 */
#include "app/ikony/PiktogramyMist.h"

#include <iterator>

#include "app/ikony/KresbaPiktogramu.h"

namespace {

// Sign colours by theme, as tourist maps use them: services and transport blue, nature green,
// sights brown; free drawings in black, brown or water blue; grey for what is closed.
constexpr QRgb Modra = 0x1F5FAF;
// Ground of green signs such as kinds 10 and 67. The constants are plain 0xRRGGBB with a zero
// alpha byte, which does no harm because QColor::fromRgb ignores alpha and gives an opaque colour.
constexpr QRgb Zelena = 0x2E8540;
// A sign's ground, with the drawing in white on it. Brown free drawings take the darker Kamen
// instead, as they have no coloured area around them.
constexpr QRgb Hneda = 0x8B5A2B;
// Serves both as a ground (kinds 51 and 63) and as an accent for warning rings and bars (kinds 20,
// 62 and 69). The flag of kind 86 has the same value written into its text as #d0261e, because a
// text cannot refer to a constant; a change here does not reach it.
constexpr QRgb Cervena = 0xD0261E;
// Ground of kind 68 alone, to set it apart from the blue signs.
constexpr QRgb Tyrkys = 0x00838F;
// Foreground of free drawings, a very dark grey and not full black. No sign uses it as its ground.
constexpr QRgb Cerna = 0x262626;
// Brown foreground for free drawings, and the accent that paints the house of kind 31 beside its
// green tree.
constexpr QRgb Kamen = 0x7A4A1E;
// Foreground of kinds 15, 24 and 89, where white strokes laid over the fill draw the ripples or
// the highlight.
constexpr QRgb Voda = 0x1E78D2;
// Foreground of the tree in kind 31, darker than the green of the signs. The area tiles in
// VzoryPloch.cpp have the same value written into their texts as #2e6b30, so the two have to be
// changed separately.
constexpr QRgb TmaveZelena = 0x2E6B30;
// Marks kinds 70 to 74, which reuse the drawings of kinds 12, 13, 14, 46 and 52 in that order, and
// also the unknown kind 0.
constexpr QRgb Seda = 0x8C8C8C;
// Accent of kinds 29, 41 and 64. There the F layer comes first as the pale body and the darker
// outlines and openings follow; in the reverse order the body would cover them.
constexpr QRgb SvetleSeda = 0xA8A8A8;
// Accent of the arrows in kind 1 and the ground of kind 50. On that white sign the default white
// drawing would vanish, so its text uses only F layers, which take the red accent.
constexpr QRgb Bila = 0xFFFFFF;
// Accent of the arrows in kind 59 and the ground of kind 75, whose text replaces the white of its
// f layer with #000000 so that the bolt stands out on yellow.
constexpr QRgb Zluta = 0xF5C518;
// Accent of the arrows in kind 82. Kinds 1, 59 and 82 share the drawing and the brown post, so
// this colour is all that tells them apart.
constexpr QRgb Oranzova = 0xF07D1A;

// One row of the table, filled in by position, so the order of the fields is the order of the
// values in each row. Both colours are of the same type and the compiler would not notice them
// swapped.
struct TPiktogram {
  // Decides what Barva means for the row, so a change from a free drawing to a sign also needs the
  // text looked over: its f layers turn from Barva to white.
  TTvar Tvar;
  // The ground on a sign, the foreground in a free drawing. On a sign the text can reach it with b
  // and B, which look like cuts in the white: kind 22 draws the grooves of its column that way
  // with B0.6.
  QRgb Barva;
  // Colour of the F and S layers. Rows with 0 here have no such layer; since 0 becomes opaque
  // black and not "no colour", an F added to one of them would paint black.
  QRgb Doplnek;
  // A string literal, so it lives as long as the program and rows can share it. The compiler does
  // not check its grammar: a slip in a text builds and shows up only as a null pixmap for the
  // kinds using it.
  const char* Kresba;
  // Degrees clockwise about the centre (8, 8); rows that leave it out stand upright. VyhlidkaSmer
  // is drawn pointing north, so 90 points east, 180 south and 270 west. At 180 the dot at (8, 12)
  // lands at (8, 4) and the pointer's tip at (8, 0.8) at (8, 15.2).
  int Otoceni = 0;
};

// Drawings that several kinds share, in different colours or turns.
constexpr const char* Rozcestnik =
    "f R7 1 2 14;"
    "F M1.5 2.5 H11.5 L13.5 4.5 L11.5 6.5 H1.5 Z M14.5 8.5 H4.5 L2.5 10.5 L4.5 12.5 H14.5 Z;"
    "s#3a3a3a M1.5 2.5 H11.5 L13.5 4.5 L11.5 6.5 H1.5 Z M14.5 8.5 H4.5 L2.5 10.5 L4.5 12.5 H14.5 Z";
// Five rays 30 degrees apart around the dot at (8, 12), each running from radius 3.5 to radius 7.
// The leftmost starts at 8 - 3.5 × cos 30° = 4.97 and 12 - 3.5 × sin 30° = 10.25. If the dot
// moves, all the ray ends have to be worked out again.
constexpr const char* Vyhlidka =
    "f O8 12 2;"
    "s1.3 M4.97 10.25 L1.94 8.5 M6.25 8.97 L4.5 5.94 M8 8.5 L8 5 M9.75 8.97 L11.5 5.94"
    " M11.03 10.25 L14.06 8.5";
// The view's fan with a pointer on its middle ray, drawn looking north.
constexpr const char* VyhlidkaSmer =
    "f O8 12 2;"
    "s1.3 M4.97 10.25 L1.94 8.5 M6.25 8.97 L4.5 5.94 M8 8.5 L8 4 M9.75 8.97 L11.5 5.94"
    " M11.03 10.25 L14.06 8.5;"
    "f M8 0.8 L10.3 4.3 H5.7 Z";
// The gate and the window are figures of the same layer as the walls, so the even-odd rule cuts
// them out. In an f layer of their own they would be painted in the wall's colour and disappear.
// The gate's curve has its control point at y 10 but peaks at y 11, halfway between that point and
// the ends at 12.
constexpr const char* Hrad =
    "f M1 15 V7 H2.5 V8.5 H4 V3 H6 V5 H7 V3 H9 V5 H10 V3 H12 V8.5 H13.5 V7 H15 V15 Z"
    " M6.5 15 V12 Q8 10 9.5 12 V15 Z M7.5 6.5 H8.5 V8.5 H7.5 Z";
constexpr const char* Zamek =
    "f M1 15 V9 L2.5 7.5 L4 9 H6 V6 L8 2 L10 6 V9 H12 L13.5 7.5 L15 9 V15 Z"
    " M2 10.5 H3.5 V12.5 H2 Z M12.5 10.5 H14 V12.5 H12.5 Z M7 15 V11 Q8 9.8 9 11 V15 Z"
    " M7.5 6.5 H8.5 V8 H7.5 Z";
// An uneven outline with a single hole, the arch, whose curve peaks at y 11.75. The text has only
// an f layer without a colour of its own, which lets kinds 14 and 72 recolour it from the table.
constexpr const char* Zricenina =
    "f M1 15 V10 H2.5 V8 H4 V10 L5 9 V5 H6.5 V3 H8 V6 L9.5 7.5 V11 L11 10 V12 H12.5 V10.5 H14"
    " V12.5 L15 15 Z M5.5 15 V12.5 Q6.75 11 8 12.5 V15 Z";
// Two layers: the building with its holes, then a cross stroked with the default width 1. The
// cross starts at (8, 8), on the top edge of the wall between the towers; if that edge moves, the
// cross has to move with it. The semicolon closing the second piece of the literal is what
// separates the layers.
constexpr const char* Klaster =
    "f M2 15 V5 L3.5 2.5 L5 5 V8 H11 V5 L12.5 2.5 L14 5 V15 Z M6.5 15 V11.5 Q8 9.8 9.5 11.5 V15 Z"
    " M3 9 H4 V11 H3 Z M12 9 H13 V11 H12 Z;"
    "s M8 8 V4 M6.7 5.3 H9.3";
// Two triangles mirrored about y = 8, so matching heights add up to 16 (1.8 and 14.2, 11.3 and
// 4.7). They are stroked, so the lines of both show where they cross; filled in one layer, their
// overlap would become a hole.
constexpr const char* ZidovskaPamatka = "s1.3 M8 1.8 L13.5 11.3 H2.5 Z M8 14.2 L2.5 4.7 H13.5 Z";

// By kind, from 0.
const TPiktogram Piktogramy[] = {
    // 0 (Neznámý)
    {TTvar::Volny, Seda, 0, "f O8 8 3"},
    // 1 Rozcestník
    {TTvar::Volny, 0x5D4037, Bila, Rozcestnik},
    // 2 Vyhlídka
    {TTvar::Volny, Cerna, 0, Vyhlidka},
    // 3 Obec
    {TTvar::Volny, Cerna, 0,
     "f M1 15 V9 L4 6 L7 9 V15 Z M3 10.5 H5 V12.5 H3 Z;"
     "W1.5 M6.5 15 V7.5 L10.5 3.5 L14.5 7.5 V15 Z;"
     "f M6.5 15 V7.5 L10.5 3.5 L14.5 7.5 V15 Z M9.5 9 H11.5 V11 H9.5 Z"},
    // 4 Restaurace
    {TTvar::Znacka, Modra, 0,
     "s1.1 M4 3 V6.5 M5.75 3 V6.5 M7.5 3 V6.5 M4 6.5 Q5.75 9 7.5 6.5; s1.6 M5.75 7.5 V13;"
     "f M10.2 2.8 Q12.8 4 12.4 8.8 H11.3 V13 H10.2 Z"},
    // 5 Hospoda
    {TTvar::Znacka, Modra, 0,
     "f M3.5 6 H10 V13 H3.5 Z M5 7.5 H5.8 V11.5 H5 Z M7.2 7.5 H8 V11.5 H7.2 Z;"
     "f M3 6.5 C3 3.5 5 3 6.5 3.8 C8 2.6 10.5 3 10.5 6.5 Z;"
     "s1.3 M10 7.3 H11.3 Q12.5 7.3 12.5 8.5 V10 Q12.5 11.2 11.3 11.2 H10"},
    // 6 Bufet
    {TTvar::Znacka, Modra, 0,
     "f M3.5 6.5 H10.5 V8.8 Q10.5 12 7 12 Q3.5 12 3.5 8.8 Z;"
     "s1.2 M10.5 7.5 Q12.8 7.5 12.8 9 Q12.8 10.5 10.3 10.5 M2.5 13.5 H11.5;"
     "s0.9 M5.5 2.5 Q4.8 3.6 5.6 4.8 M8.2 2.5 Q7.5 3.6 8.3 4.8"},
    // 7 Hotel
    {TTvar::Znacka, Modra, 0, "f R4 3.5 2 9 R10 3.5 2 9 R6 7 4 2"},
    // 8 Penzion/Chata
    {TTvar::Znacka, Modra, 0, "f M2.5 8 L8 3 L13.5 8 H12 V13 H4 V8 Z M7 13 V9.5 H9 V13 Z"},
    // 9 Jiné ubytování
    {TTvar::Znacka, Modra, 0,
     "f R2.5 4 1.5 9 R2.5 9.5 11 1.5 R12 8 1.5 5 R7.5 6.8 4.5 2.7; f O5.6 7.7 1.5"},
    // 10 Tábořiště
    {TTvar::Znacka, Zelena, 0, "f M2.5 12.5 L8 3 L13.5 12.5 Z M8 7.5 L6 12.5 H10 Z"},
    // 11 Autokemp
    {TTvar::Znacka, Modra, 0,
     "f M1.5 3.5 H10.5 Q13.5 3.5 13.5 6.5 V10.5 H1.5 Z M3 5 H8 V7.5 H3 Z M10 5 H12 V10.5 H10 Z;"
     "s M13.5 9.5 H15; B2.4 O5.5 11.2 1.9; f O5.5 11.2 1.7; b O5.5 11.2 0.6"},
    // 12 Hrad
    {TTvar::Volny, Kamen, 0, Hrad},
    // 13 Zámek
    {TTvar::Volny, Kamen, 0, Zamek},
    // 14 Zřícenina
    {TTvar::Volny, Kamen, 0, Zricenina},
    // 15 Vodní plocha
    {TTvar::Volny, Voda, 0,
     "f E8 9 7 5;"
     "W1.1 M3.5 8 Q4.75 6.8 6 8 Q7.25 9.2 8.5 8 Q9.75 6.8 11 8 Q12.25 9.2 13 8"
     " M4.5 11 Q5.75 9.8 7 11 Q8.25 12.2 9.5 11 Q10.75 9.8 12 11"},
    // 16 Parkoviště
    {TTvar::Znacka, Modra, 0,
     "f M4.5 3 H8.8 Q12.3 3 12.3 6.6 Q12.3 10.2 8.8 10.2 H6.8 V13 H4.5 Z"
     " M6.8 5 V8.2 H8.6 Q10 8.2 10 6.6 Q10 5 8.6 5 Z"},
    // 17 Zastávka vlaku
    {TTvar::Znacka, Modra, 0,
     "f M5 2.5 H11 Q12.5 2.5 12.5 4 V10.5 Q12.5 12 11 12 H5 Q3.5 12 3.5 10.5 V4 Q3.5 2.5 5 2.5 Z"
     " M5 4 H11 V7.5 H5 Z M5 9.4 H6.6 V10.6 H5 Z M9.4 9.4 H11 V10.6 H9.4 Z;"
     "s1.2 M5 12 L3.3 14.5 M11 12 L12.7 14.5 M4.3 13.7 H11.7"},
    // 18 Zastávka BUS
    {TTvar::Znacka, Modra, 0,
     "f M3.5 3 Q3.5 2 4.5 2 H11.5 Q12.5 2 12.5 3 V12 H3.5 Z M4.7 3.7 H11.3 V8 H4.7 Z"
     " M4.7 9.5 H6.3 V10.7 H4.7 Z M9.7 9.5 H11.3 V10.7 H9.7 Z;"
     "f R4 12 2 2.5 R10 12 2 2.5 R2.2 4.5 0.8 3 R13 4.5 0.8 3"},
    // 19 Most
    {TTvar::Volny, Cerna, Voda,
     "f R1 5 14 2; s1.5 M2.2 14.5 Q8 4 13.8 14.5; s1 M5 7 V9.5 M8 7 V8.3 M11 7 V9.5"},
    // 20 Hraniční přechod
    {TTvar::Volny, 0x404040, Cervena,
     "f R2 5 2.5 10 R0.5 14 5.5 1.5;"
     "F R4.5 6 10.5 3; w M6.5 6 H8.5 L7.5 9 H5.5 Z M10.5 6 H12.5 L11.5 9 H9.5 Z;"
     "s0.8 R4.5 6 10.5 3"},
    // 21 Křižovatka/křížení
    {TTvar::Volny, Cerna, 0, "s1.4 M8 2.5 V13.5 M2.5 8 H13.5; f O8 8 1.8"},
    // 22 Kulturní památka
    {TTvar::Znacka, Hneda, 0,
     "f R3 2.5 10 1.5 M4.5 4 H11.5 L10.5 5 H5.5 Z R5.5 5 5 6.5 R4.5 11.5 7 1 R3.5 12.5 9 1.5;"
     " B0.6 M7.2 5.6 V10.9 M8.8 5.6 V10.9"},
    // 23 Přírodní zajímavost
    {TTvar::Znacka, Zelena, 0,
     "f M3 13 C2.5 6 6.5 2.5 13 3 C13.5 9.5 9.5 13.5 3 13 Z; B1 M3.8 12.2 L10.5 5.5"},
    // 24 Pramen
    {TTvar::Volny, Voda, 0,
     "f M8 1.5 C8 1.5 3.5 7 3.5 10 C3.5 12.6 5.5 14.5 8 14.5 C10.5 14.5 12.5 12.6 12.5 10"
     " C12.5 7 8 1.5 8 1.5 Z;"
     "W1.1 M5.9 10 Q5.9 12 7.6 12.6"},
    // 25 Koupání
    {TTvar::Znacka, Modra, 0,
     "f O11.3 5 1.6; s1.5 M2.8 9 L6.5 5.5 L9.8 8.6;"
     "s1.1 M2 11.5 Q3.5 10.3 5 11.5 Q6.5 12.7 8 11.5 Q9.5 10.3 11 11.5 Q12.5 12.7 14 11.5"},
    // 26 Přístaviště/přívoz
    {TTvar::Znacka, Modra, 0,
     "s1.1 O8 3.6 1.4; s1.4 M8 5 V13 M5.5 7 H10.5 M3.8 9.8 Q4.5 13 8 13 Q11.5 13 12.2 9.8;"
     "f M2.8 9.2 L5 9.5 L3.4 11.2 Z M13.2 9.2 L11 9.5 L12.6 11.2 Z"},
    // 27 Informační centrum
    {TTvar::Znacka, Zelena, 0, "f O8 3.9 1.5 M6 6.3 H9 V11.5 H10.3 V13 H5.7 V11.5 H7 V7.8 H6 Z"},
    // 28 Čerpací stanice
    {TTvar::Znacka, Modra, 0,
     "f M3.5 3 H9.5 V12.5 H3.5 Z M4.7 4.3 H8.3 V7 H4.7 Z R2.5 12.5 8 1.5;"
     "s1 M9.5 6 H10.7 Q11.6 6 11.6 7 V10.8 Q11.6 11.8 12.4 11.2 V5.5 L11.2 4.2"},
    // 29 Jeskyně
    {TTvar::Volny, Cerna, SvetleSeda,
     "F M1 14.5 Q2 5.5 8 4 Q14 5.5 15 14.5 Z; s0.8#5a5a5a M1 14.5 Q2 5.5 8 4 Q14 5.5 15 14.5;"
     "f M4.5 14.5 Q5 8.5 8 8 Q11 8.5 11.5 14.5 Z"},
    // 30 Rozhledna
    {TTvar::Volny, Kamen, 0,
     "s1.3 M4.5 15 L6.7 5.5 M11.5 15 L9.3 5.5; s0.9 M5.3 12 L10.3 8.5 M10.7 12 L5.7 8.5;"
     "f R4.5 4 7 1.8 M5 4 L8 1 L11 4 Z"},
    // 31 Hájovna
    {TTvar::Volny, TmaveZelena, Kamen,
     "F M1 15 V9.5 L4.5 6 L8 9.5 V15 Z M3.7 15 V11.5 H5.3 V15 Z;"
     "f M11.5 1.5 L15 7.5 H13.3 L15.3 11.5 H12.3 V14.5 H10.7 V11.5 H7.7 L9.7 7.5 H8 Z"},
    // 32 Mlýn
    {TTvar::Volny, Kamen, 0,
     "s1.3 O8 8 5.5; s1.1 M8 2.5 V13.5 M2.5 8 H13.5 M4.1 4.1 L11.9 11.9 M11.9 4.1 L4.1 11.9;"
     "f O8 8 1.6"},
    // 33 Usedlost
    {TTvar::Volny, Cerna, 0,
     "f M1 15 V8 L5 4 L9 8 V15 Z M4 15 V11 H6 V15 Z;"
     "s1 M10.5 15 V10.5 M13 15 V10.5 M15 15 V10.5 M9.5 12 H15.5 M9.5 14 H15.5"},
    // 34 Pomník
    {TTvar::Volny, Cerna, 0,
     "f M6.5 11 L7.3 3 L8 1.8 L8.7 3 L9.5 11 Z M4.5 11.5 H11.5 V13 H4.5 Z M3 13.5 H13 V15 H3 Z"},
    // 35 Kříž
    {TTvar::Volny, Cerna, 0, "f R7 1 2 12 R4 4 8 2 R5 13 6 2"},
    // 36 Kaple
    {TTvar::Volny, Cerna, 0,
     "f M4 15 V8.5 L8 4.5 L12 8.5 V15 Z M7 15 V11.5 Q8 10.2 9 11.5 V15 Z; s1.1 M8 4.5 V0.8"
     " M6.6 2.2 H9.4"},
    // 37 Kostel
    {TTvar::Volny, Cerna, 0,
     "f M1.5 15 V6.5 L4 2.5 L6.5 6.5 V9 L10.5 5.5 L14.5 9 V15 Z M3.3 9 H4.7 V11.5 H3.3 Z"
     " M9.5 11 Q10.5 9.8 11.5 11 V13 H9.5 Z;"
     "s1 M4 2.5 V0.3 M3 1.2 H5"},
    // 38 Pozoruhodné místo
    {TTvar::Volny, 0xB8561B, 0,
     "f M8 1.5 L9.76 5.57 L14.18 5.99 L10.85 8.93 L11.82 13.26 L8 11 L4.18 13.26 L5.15 8.93"
     " L1.82 5.99 L6.24 5.57 Z"},
    // 39 Vrchol
    {TTvar::Volny, Cerna, 0, "f M8 2.5 L14.5 13.5 H1.5 Z"},
    // 40 Propast
    {TTvar::Volny, Kamen, 0, "f M1.5 3 H14.5 L8 14.5 Z M4.5 4.8 H11.5 L8 11 Z; f O8 6.5 1.3"},
    // 41 Skály
    {TTvar::Volny, Cerna, SvetleSeda,
     "F M1 14.5 L4 6 L6 9 L9 2.5 L12 8 L13.2 6.5 L15 14.5 Z;"
     "s1 M1 14.5 L4 6 L6 9 L9 2.5 L12 8 L13.2 6.5 L15 14.5 Z; s0.8 M9 2.5 L8.2 8.5 M4 6 L4.8 11"},
    // 42 Památný strom
    {TTvar::Volny, 0x2E7D32, 0x6D4C2F,
     "F M7 15 L7.3 9 H8.7 L9 15 Z; f O5.3 7.2 3.3; f O10.7 7.2 3.3; f O8 4.6 3.6"},
    // 43 Věž
    {TTvar::Volny, Kamen, 0, "f M5 15 V6 H11 V15 Z M7 8 H9 V10.5 H7 Z M4 6 L8 1 L12 6 Z"},
    // 44 Větrný rotor
    {TTvar::Volny, 0x5A5A5A, 0,
     "f M7.4 15 L7.7 6.5 H8.3 L8.6 15 Z; s1.4 M8 6.5 L8 1 M8 6.5 L3.2 9.2 M8 6.5 L12.8 9.2;"
     "f O8 6.5 1.2"},
    // 45 Památková rezervace
    {TTvar::Znacka, Hneda, 0,
     "f M2.5 13 V8 L4.5 6 L6.5 8 V13 Z; f M6.5 13 V6 L8.5 3 L10.5 6 V13 Z;"
     "f M10.5 13 V8.5 L12 7 L13.5 8.5 V13 Z; B0.8 M6.5 13 V8 M10.5 13 V8.5"},
    // 46 Klášter
    {TTvar::Volny, Cerna, 0, Klaster},
    // 47 Technická památka
    {TTvar::Volny, Kamen, 0,
     "f M12.8 6.5 L14.7 6.8 L14.7 9.2 L12.8 9.5 L12.4 10.3 L13.6 11.9 L11.9 13.6 L10.3 12.4"
     " L9.5 12.8 L9.2 14.7 L6.8 14.7 L6.5 12.8 L5.7 12.4 L4.1 13.6 L2.4 11.9 L3.6 10.3 L3.2 9.5"
     " L1.3 9.2 L1.3 6.8 L3.2 6.5 L3.6 5.7 L2.4 4.1 L4.1 2.4 L5.7 3.6 L6.5 3.2 L6.8 1.3"
     " L9.2 1.3 L9.5 3.2 L10.3 3.6 L11.9 2.4 L13.6 4.1 L12.4 5.7 Z O8 8 2.2"},
    // 48 Muzeum
    {TTvar::Znacka, Hneda, 0,
     "f M2.5 6 L8 2.5 L13.5 6 Z R3.5 7 1.6 5 R6.1 7 1.6 5 R8.6 7 1.6 5 R11 7 1.6 5"
     " R2.5 12.5 11 1.5"},
    // 49 Lidová architektura
    {TTvar::Volny, Kamen, 0,
     "f M1 8.5 L8 2 L15 8.5 H13.5 V15 H2.5 V8.5 Z M2.5 10.2 H13.5 V11 H2.5 Z"
     " M2.5 12.6 H13.5 V13.4 H2.5 Z M6.5 8.5 L8 7 L9.5 8.5 Z"},
    // 50 Zdravotnictví
    {TTvar::Znacka, Bila, Cervena, "F R6.5 3 3 10; F R3 6.5 10 3"},
    // 51 Horská služba
    {TTvar::Znacka, Cervena, 0,
     "f R2.5 4 1.7 8 R5.8 4 1.7 8 R4 7.1 2 1.7;"
     "s1.6 M13 5.2 Q12.3 4 10.9 4 Q9 4 9 6 Q9 7.5 10.9 8 Q13 8.5 13 10.2 Q13 12 10.9 12"
     " Q9.4 12 8.8 10.8"},
    // 52 Židovská památka
    {TTvar::Volny, Kamen, 0, ZidovskaPamatka},
    // 53 Hradiště
    {TTvar::Volny, Kamen, 0,
     "s1.6 E8 8.5 6 4.5;"
     "s0.9 M8 3 V1.2 M8 14 V15.8 M1.8 8.5 H0.3 M14.2 8.5 H15.7 M3.6 5.2 L2.4 4 M12.4 5.2 L13.6 4"
     " M3.6 11.8 L2.4 13 M12.4 11.8 L13.6 13"},
    // 54 Archeologické naleziště
    {TTvar::Volny, Kamen, 0,
     "f M6 1.5 H10 V2.8 Q9 3.3 9 4.5 Q12.5 6.5 12 10 Q11.5 13.5 9.5 14.5 H6.5 Q4.5 13.5 4 10"
     " Q3.5 6.5 7 4.5 Q7 3.3 6 2.8 Z;"
     "s1 M7 5 Q4.3 4.5 4.8 7.8 M9 5 Q11.7 4.5 11.2 7.8"},
    // 55 Přístřešek
    {TTvar::Volny, Cerna, 0,
     "f M0.8 8.2 L8 2.3 L15.2 8.2 V9.8 L8 4.2 L0.8 9.8 Z R3 8 1.5 7 R11.5 8 1.5 7 R3 11.5 10 1.2"},
    // 56 Koupaliště
    {TTvar::Znacka, Modra, 0,
     "s1.3 M5.5 2.5 V10 M10 2.5 V10 M5.5 5 H10 M5.5 7.5 H10;"
     "s1.2 M2 12.3 Q3.5 11.1 5 12.3 Q6.5 13.5 8 12.3 Q9.5 11.1 11 12.3 Q12.5 13.5 14 12.3"},
    // 57 Krytý bazén
    {TTvar::Znacka, Modra, 0,
     "s1.5 M2 7.5 L8 2.5 L14 7.5;"
     "s1.2 M3 10 Q4.25 8.8 5.5 10 Q6.75 11.2 8 10 Q9.25 8.8 10.5 10 Q11.75 11.2 13 10"
     " M3 12.8 Q4.25 11.6 5.5 12.8 Q6.75 14 8 12.8 Q9.25 11.6 10.5 12.8 Q11.75 14 13 12.8"},
    // 58 Letiště
    {TTvar::Znacka, Modra, 0,
     "f M8 1.5 Q9 1.5 9 3 V6 L14 9 V10.3 L9 8.8 V12 L10.8 13.3 V14.5 L8 13.7 L5.2 14.5 V13.3"
     " L7 12 V8.8 L2 10.3 V9 L7 6 V3 Q7 1.5 8 1.5 Z"},
    // 59 Cyklo rozcestník
    {TTvar::Volny, 0x5D4037, Zluta, Rozcestnik},
    // 60 Servis
    {TTvar::Znacka, Modra, 0, "s2.2 M3.8 12.2 L9.5 6.5; f O10.5 5.5 3.4; B2.2 M10.7 5.3 L14 2"},
    // 61 Půjčovna kol
    {TTvar::Znacka, Modra, 0,
     "s1.1 O4.2 10.3 2.6 O11.8 10.3 2.6;"
     "s1.1 M4.2 10.3 L6.4 6.3 H10.6 L11.8 10.3 M6.4 6.3 L8 10.3 L10.6 6.3 M8 10.3 H4.2"
     " M5.6 5 H7.4 M10.6 6.3 L10.1 4.5 H11.7"},
    // 62 Zákaz vjezdu kol
    {TTvar::Volny, Cerna, Cervena,
     "w O8 8 7; S1.6 O8 8 6.2;"
     "s1 O4.9 9.4 2.1 O11.1 9.4 2.1 M4.9 9.4 L6.7 6 H9.9 L11.1 9.4 M6.7 6 L8 9.4 L9.9 6"
     " M8 9.4 H4.9"},
    // 63 Zastávka metra
    {TTvar::Znacka, Cervena, 0,
     "f M3.5 12.5 V3.5 H5.6 L8 8 L10.4 3.5 H12.5 V12.5 H10.7 V7 L8.6 11 H7.4 L5.3 7 V12.5 Z"},
    // 64 Pevnost/bunkr
    {TTvar::Volny, Cerna, SvetleSeda,
     "F M1.5 14 V10 Q2 6 8 5.5 Q14 6 14.5 10 V14 Z; s1 M1.5 14 V10 Q2 6 8 5.5 Q14 6 14.5 10 V14 Z;"
     "f R4.5 9.3 7 1.5 R0.5 14 15 1.5"},
    // 65 Šachta
    {TTvar::Volny, Cerna, 0,
     "s1.3 M3.5 15 L6.8 4.5 M12.5 15 L9.2 4.5; s0.9 M4.8 11 H11.2 M5.8 7.8 H10.2; s1.2 O8 3.3 2.2"},
    // 66 Štola
    {TTvar::Volny, Cerna, 0,
     "s1.4 M3 13.5 L11.5 5 M13 13.5 L4.5 5; s3 M10 3.3 L13.2 6.5 M3 6.5 L6 3.3"},
    // 67 Zoo
    {TTvar::Znacka, Zelena, 0,
     "f E8 10.5 3 2.5 E3.8 6.8 1.3 1.7 E6.3 4.3 1.3 1.7 E9.7 4.3 1.3 1.7 E12.2 6.8 1.3 1.7"},
    // 68 Lázně
    {TTvar::Znacka, Tyrkys, 0,
     "s1.4 M2.5 10.5 Q8 15.5 13.5 10.5;"
     "s1.2 M5 9 Q4 7.5 5 6 Q6 4.5 5 3 M8 9 Q7 7.5 8 6 Q9 4.5 8 3 M11 9 Q10 7.5 11 6 Q12 4.5 11 3"},
    // 69 Nebezpečné místo
    {TTvar::Volny, Cerna, Cervena,
     "w M8 1.3 L15.2 14.2 H0.8 Z; S1.4 M8 2 L14.4 13.5 H1.6 Z; f M7.2 5.5 H8.8 L8.5 10 H7.5 Z"
     " O8 11.8 0.9"},
    // 70 Nepřístupný hrad
    {TTvar::Volny, Seda, 0, Hrad},
    // 71 Nepřístupný zámek
    {TTvar::Volny, Seda, 0, Zamek},
    // 72 Zřícenina bez průvodce
    {TTvar::Volny, Seda, 0, Zricenina},
    // 73 Nepřístupný klášter
    {TTvar::Volny, Seda, 0, Klaster},
    // 74 Nepřístupná žid. pam.
    {TTvar::Volny, Seda, 0, ZidovskaPamatka},
    // 75 Trasformátor
    {TTvar::Znacka, Zluta, 0, "f#000000 M9.5 2 L4.5 9 H7.8 L6.2 14 L11.5 6.8 H8.2 Z"},
    // 76 Sedlo
    {TTvar::Volny, Kamen, 0, "s1.5 M4 2 Q8.5 8 4 14 M12 2 Q7.5 8 12 14"},
    // 77 Vyhlídka sever
    {TTvar::Volny, Cerna, 0, VyhlidkaSmer},
    // 78 Vyhlídka jih
    {TTvar::Volny, Cerna, 0, VyhlidkaSmer, 180},
    // 79 Vyhlídka západ
    {TTvar::Volny, Cerna, 0, VyhlidkaSmer, 270},
    // 80 Vyhlídka východ
    {TTvar::Volny, Cerna, 0, VyhlidkaSmer, 90},
    // 81 Turistická známka
    {TTvar::Kruh, 0xE0B040, 0x7A4E00,
     "S0.8 O8 8 5; F M8 4.8 L11.2 10.6 H4.8 Z; w M8 4.8 L9.1 6.8 L8 6.3 L6.9 6.8 Z"},
    // 82 Běžecký rozcestník
    {TTvar::Volny, 0x5D4037, Oranzova, Rozcestnik},
    // 83 Cache
    {TTvar::Volny, 0x556B2F, 0,
     "f R2 6.5 12 8; f#6b8e23 R1.5 4.5 13 2.5; s#2f3b1a R1.5 4.5 13 2.5 M6 4.5 V2.8 H10 V4.5;"
     "W1.1 M5 10.5 H11"},
    // 84 Vodní sporty
    {TTvar::Znacka, Modra, 0,
     "f M1 9.5 H15 Q13 13 8 13 Q3 13 1 9.5 Z; f O6.5 3.8 1.5; s1.7 M6.5 5.5 L7 9;"
     "s1 M11.5 2 L9 11.5 M6.8 6.5 L10.6 5.5; f M8.6 10.5 L10 10.9 L9.2 14.3 L8 13.9 Z"},
    // 85 Paragliding
    {TTvar::Volny, 0x333333, 0xE65100,
     "F M1 6 Q8 -1.5 15 6 Q8 2.5 1 6 Z;"
     "s0.6 M1.8 6 L8 12.5 M14.2 6 L8 12.5 M5 4 L8 12.5 M11 4 L8 12.5; f O8 13.2 1.4"},
    // 86 Golf
    {TTvar::Volny, 0x333333, 0x43A047,
     "F E8 13.3 6.5 1.8; s M7.5 13 V1.5; f#d0261e M7.5 1.5 L13 3.8 L7.5 6 Z"},
    // 87 Jezdectví
    {TTvar::Volny, Kamen, 0, "s2.3 M4.3 14 C1.8 8 3.5 2.5 8 2.5 C12.5 2.5 14.2 8 11.7 14"},
    // 88 Chov koní
    {TTvar::Znacka, Hneda, 0,
     "f M4.5 14 L5.5 8.5 Q5 5.2 7.5 3.2 L7.6 1.6 L9 2.8 Q12 3 13 6.5 L13.6 9.3 Q13.3 10.7 12 10.2"
     " L10.2 8.6 L9.4 10 L10 14 Z"},
    // 89 Jez
    {TTvar::Volny, Voda, 0x707070,
     "f M1 5 H7.5 L10.5 11 H15 V14.5 H1 Z; F M6 5 H7.5 L10.5 14.5 H6 Z;"
     "W0.8 M8.3 5.8 Q9.8 7.5 10.3 10.5 M2 7.5 Q3 6.8 4 7.5 Q5 8.2 5.5 7.6"
     " M11.5 13 Q12.5 12.3 13.5 13 Q14.3 13.6 15 13"},
    // 90 Minerální pramen
    {TTvar::Volny, 0x00897B, 0,
     "f M8 1.5 C8 1.5 3.5 7 3.5 10 C3.5 12.6 5.5 14.5 8 14.5 C10.5 14.5 12.5 12.6 12.5 10"
     " C12.5 7 8 1.5 8 1.5 Z;"
     "w O6.8 10.8 1.2 O9.5 8.2 0.9 O9.4 12 0.8"},
};

}  // namespace

// Builds the pixmap anew from the row's text at every call and keeps nothing. As with any QPixmap,
// the application object has to exist first.
QPixmap PiktogramMista(int druh) {
  // Must come before the table is indexed. The upper bound is taken from the table itself, so it
  // follows when a row is added: with 91 rows, 90 passes and 91 gives the null pixmap. The cast
  // keeps the comparison between signed numbers.
  if (druh < 0 || druh >= int(std::size(Piktogramy))) return {};
  const TPiktogram& p = Piktogramy[druh];
  // Both colours leave here opaque. The shape, not this call, decides whether the first becomes a
  // ground or a foreground.
  return Piktogram(p.Tvar, QColor::fromRgb(p.Barva), QColor::fromRgb(p.Doplnek), p.Kresba,
                   p.Otoceni);
}
