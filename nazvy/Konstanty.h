#pragma once
// The program's identity and the fixed values many windows share: version, edition, registry
// key, product pages, file names, country boxes and the drawing order of map object kinds.

#include <QString>
#include <QtGlobal>
#include <array>

inline const QString NazevEdice = QStringLiteral("Lyzotrak");
inline const QString Verze = QStringLiteral("2.14");

// Opened under the current user by the settings and the window state.
inline const QString KlicRegistru = QStringLiteral("Software\\TORVE Software\\Lyzotrak");

// The product site is a setting of the build: every page is formed from the one home page.
inline const QString WebovaAdresa = QStringLiteral("lyzotrak.example");
// The program's signature in the GPS files it writes: the edition and the product site.
inline QString IdentifikacniText() { return NazevEdice + u' ' + WebovaAdresa; }
inline const QString DomovskaStranka = QStringLiteral("https://") + WebovaAdresa + u'/';
// The site's name as the footers of exported pages show it.
inline const QString NazevWebu = QStringLiteral("Lyzotrak na webu");
inline const QString StrankaOtazek = DomovskaStranka + QStringLiteral("index.php?stranka=faq");
inline const QString StrankaKontaktu =
    DomovskaStranka + QStringLiteral("index.php?stranka=kontakt");
inline const QString StrankaStazeni = DomovskaStranka + QStringLiteral("index.php?stranka=stazeni");
// The map partner's home page, opened from its logo.
inline const QString StrankaPartnera = QStringLiteral("https://partner.") + WebovaAdresa + u'/';
// The area id in decimal follows.
inline const QString PredponaStrankyOblasti =
    DomovskaStranka + QStringLiteral("index.php?stranka=oblast&id=");
// The geocaching service whose cache pages the geocaches link to.
inline const QString WebGeocachingu = QStringLiteral("https://www.geocaching.com");

// An area's stored routes: the area's file base name followed by this, in the area folder.
inline const QString PriponaTras = QStringLiteral(".lzk");
// In the program folder.
inline const QString SouborNapovedy = QStringLiteral("qz.chm");

// A country's bounding box in decimal degrees of WGS 84.
struct THraniceZeme {
  double Vychod, Zapad, Sever, Jih;
};
inline constexpr THraniceZeme HraniceCeska = {18.8, 12.2, 51.053763442, 48.56223118};
inline constexpr THraniceZeme HraniceSlovenska = {22.572222, 16.834444, 49.615, 47.731944};

// The kinds of area and line objects in the order they are drawn, each once.
inline constexpr std::array<qint32, 20> PoradiPlosnychEntit = {
    0, 5, 8, 9, 10, 1, 2, 16, 15, 6, 7, 3, 11, 17, 4, 18, 12, 13, 14, 19};
inline constexpr std::array<qint32, 12> PoradiLiniovychEntit = {7, 3,  2, 1, 0,  5,
                                                                6, 11, 9, 4, 10, 8};

// "Lyzotrak 2.14", and with an open area "Lyzotrak 2.14 : " and its name.
inline QString TitulekOkna() { return NazevEdice + u' ' + Verze; }
inline QString TitulekOkna(const QString& nazevOblasti) {
  return TitulekOkna() + QStringLiteral(" : ") + nazevOblasti;
}

inline QString StrankaOblasti(qint32 idOblasti) {
  return PredponaStrankyOblasti + QString::number(idOblasti);
}
