/*
 * Builds a route of two places and one path and checks the XML document that DokumentXml makes of
 * it, together with the media helpers HolyNazevSouboru and MediaTrasy. TDveMista supplies the
 * route, Statistika supplies rows in the layout the exporter expects, and Dokument joins them and
 * decodes the bytes for text searches. Tests change a field of the fixture first and build the
 * document afterwards, since the document reflects the route at the time of the call. The fixture
 * comparison works on the raw bytes, and the test with hostile texts lets xmllint judge the
 * result.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "export/soubory/ExportXml.h"
#include "nazvy/NazvyKonstant.h"
#include "platform/Cp1250.h"
#include "tests/export/Nastroje.h"
#include "tests/export/TrasaExportu.h"

namespace {

// Two places with media joined by one path.
struct TDveMista : TTrasaExportu {
  // The ampersands in names, notes and the route text are deliberate: they exercise the
  // replacement in the fixture comparison. The summit has an empty name, no kind set and a picture
  // but no text, which gives the cases of left-out elements. Both places must exist before the
  // path that refers to them, and the route must start at bouda before the path leads on to
  // vrchol.
  TDveMista() {
    bouda = Misto(5, "Bouda & chata", 15.5, 49.5, 640.5);
    bouda->Druh = 12;
    bouda->KratkaPoznamka = QString::fromUtf8("Občerstvení & nocleh");
    vrchol = Misto(6, "", 15.52, 49.51, 702);
    cesta = Cesta(20, bouda, vrchol, 1.75, {});
    cesta->TypCesty = 2;
    cesta->NastavZnaceni(RodinaLyze, 3);
    cesta->Oznaceni = QStringLiteral("E3");
    cesta->Poznamka = QString::fromUtf8("Lesem & loukou");
    cesta->Profil->Pridej(new TBod{0.8, 700, false});
    Medium(bouda, TypZimniFoto, "bouda.jpg", "Bouda v zimě", "JPEG1");
    Medium(bouda, TypText, "historie.txt", "Historie & dnešek", "text");
    Medium(vrchol, TypZimniFoto, "vrchol.jpg", "Výhled", "JPEG2");
    Trasa.Jmeno = QString::fromUtf8("Na vrchol & zpět");
    Trasa.Narocnost = 2;
    Trasa.TypTrasy = 1;
    Trasa.Text = QString::fromUtf8("Pro & proti");
    Trasa.Zacni(bouda);
    Trasa.PridejHranu(cesta, vrchol);
  }
  TUzel* bouda;
  TUzel* vrchol;
  THrana* cesta;
};

// The eleven rows of a complete route of one path class.
QList<QStringList> Statistika(int trid) {
  // One length row, trid class rows and nine fixed rows: 11 rows for one class, 13 for three. The
  // fixed values carry their own number, h2 to h10, so a test can tell which row ended up in which
  // element.
  QList<QStringList> radky = {{QString::fromUtf8("Délka trasy"), QStringLiteral("1.75 km")}};
  for (int i = 1; i <= trid; ++i)
    radky << QStringList{QStringLiteral("Druh cesty \"%1\"").arg(i),
                         QStringLiteral("%1 km").arg(i)};
  for (int i = 2; i <= 10; ++i)
    radky << QStringList{QStringLiteral("S%1").arg(i), QStringLiteral("h%1").arg(i)};
  return radky;
}

QString Dokument(const TTrasa& trasa, const QList<QStringList>& statistika) {
  // Decoding from code page 1250 lets the tests search with ordinary Unicode strings.
  return ZCp1250(DokumentXml(trasa, TNazvyKonstant::Vestavene(), statistika, "trasa"));
}

}  // namespace

TEST(ExportXml, TheTwoPlaceRouteMatchesItsFixture) {
  TDveMista t;
  EXPECT_EQ(DokumentXml(t.Trasa, TNazvyKonstant::Vestavene(), Statistika(1), "vylet"),
            Fixture("dve_mista.xml"));
}

TEST(ExportXml, MarkedTextsTurnEveryAmpersandIntoA) {
  const struct {
    const char* jmeno;
    const char* zapsano;
  } cases[] = {{"Na vrchol & zpět", "Na vrchol a zpět"}, {"&Okruh", "aOkruh"}, {"A&B&C", "AaBaC"}};
  for (const auto& c : cases) {
    TDveMista t;
    t.Trasa.Jmeno = QString::fromUtf8(c.jmeno);
    EXPECT_TRUE(Dokument(t.Trasa, Statistika(1))
                    .contains(QStringLiteral("  <nazev>") + QString::fromUtf8(c.zapsano) +
                              QStringLiteral("</nazev>\r\n")))
        << c.jmeno;
  }
}

TEST(ExportXml, ImageLinesOnlyForValuesAboveZeroAndMediaOnlyWhereThePlaceHasThem) {
  TDveMista t;
  const QString d = Dokument(t.Trasa, Statistika(1));
  EXPECT_EQ(d.count(QStringLiteral("<misto>")), 2);
  EXPECT_EQ(d.count(QStringLiteral("<cesta>")), 1);
  EXPECT_LT(d.indexOf(QStringLiteral("<cesta>")), d.lastIndexOf(QStringLiteral("<misto>")));
  // The summit: kind 0, a picture and no text.
  const QString vrchol = d.mid(d.lastIndexOf(QStringLiteral("<misto>")));
  EXPECT_FALSE(vrchol.contains(QStringLiteral("typ_mista_img")));
  // A place with an empty name is written as its Id in parentheses, here 6.
  EXPECT_TRUE(vrchol.contains(QStringLiteral("<nazev_mista>(6)</nazev_mista>")));
  EXPECT_TRUE(vrchol.contains(QStringLiteral("<fotky>")));
  EXPECT_FALSE(vrchol.contains(QStringLiteral("<texty>")));
  // The path's hiking marking 0 names value 0 but has no picture.
  EXPECT_TRUE(d.contains(QStringLiteral("      <z2>") +
                         TNazvyKonstant::Vestavene().Nazev(TTabulkaNazvu::NazevZnaceniPesi, 0) +
                         QStringLiteral("</z2>\r\n")));
  EXPECT_FALSE(d.contains(QStringLiteral("z2_img")));
  EXPECT_TRUE(d.contains(QStringLiteral("      <z1_img>bezky3.gif</z1_img>\r\n")));
  EXPECT_TRUE(d.endsWith(QStringLiteral("  </statistika>\r\n</data>")));
}

TEST(ExportXml, PathClassesOfTheStatisticsAreTheRowsBetweenLengthAndTheFixedRows) {
  // With three classes the fixed rows move down by two, from indexes 2 to 10 to indexes 4 to 12.
  // Finding h2 and h10 in the same elements for both counts shows that the exporter does not rely
  // on absolute row numbers.
  for (int trid : {1, 3}) {
    TDveMista t;
    const QString d = Dokument(t.Trasa, Statistika(trid));
    EXPECT_EQ(d.count(QStringLiteral("<druh_cesty>")), trid);
    EXPECT_TRUE(d.contains(QStringLiteral("    <max_sklon_z_kopce>h10</max_sklon_z_kopce>")));
    EXPECT_TRUE(d.contains(QStringLiteral("    <stoupani_v_useku>h2</stoupani_v_useku>")));
    EXPECT_TRUE(d.contains(QStringLiteral("    <delka_trasy>1.75 km</delka_trasy>")));
    EXPECT_TRUE(d.contains(QStringLiteral("        <nazev>Druh cesty \"%1\"</nazev>").arg(trid)));
  }
}

TEST(ExportXml, AnIncompleteRouteHasAnEmptyStatisticsBlock) {
  TDveMista t;
  t.Trasa.Kompletni = false;
  // The null entries must be passed over: the two real places are still written, and the single
  // message row does not reach the document.
  t.Trasa.Uzly->Pridej(nullptr);
  t.Trasa.Hrany->Pridej(nullptr);
  const QString d = Dokument(t.Trasa, {{QString::fromUtf8("Statistiku není možno zobrazit")}});
  EXPECT_TRUE(d.endsWith(QStringLiteral("  <statistika>\r\n  </statistika>\r\n</data>")));
  EXPECT_EQ(d.count(QStringLiteral("<misto>")), 2);
}

TEST(ExportXml, HostileTextsLeaveAWellFormedDocument) {
  TDveMista t;
  // The text combines markup, an ampersand, a CDATA end, a control character XML 1.0 forbids, and
  // Cyrillic and an emoji that code page 1250 lacks.
  t.bouda->Jmeno = QString::fromUtf8("<b>A & B</b> ]]> \x01 Хата 😀");
  t.cesta->Oznaceni = QStringLiteral("E3 & <4>");
  t.Trasa.Text = QStringLiteral("x < y");
  QList<QStringList> statistika = Statistika(1);
  statistika[1][0] = QStringLiteral("Druh \"<A&B>\"");
  QTemporaryDir slozka;
  const QString soubor = slozka.filePath(QStringLiteral("zly.xml"));
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(DokumentXml(t.Trasa, TNazvyKonstant::Vestavene(), statistika, "A&B<"));
  // Closing flushes the buffered bytes, so that xmllint, a separate process, sees the whole
  // document.
  f.close();
  EXPECT_TRUE(Spust(QStringLiteral("xmllint"), {QStringLiteral("--noout"), soubor}));
  QByteArray vystup;
  ASSERT_TRUE(
      Spust(QStringLiteral("xmllint"),
            {QStringLiteral("--xpath"), QStringLiteral("string(//misto[1]/nazev_mista)"), soubor},
            &vystup));
  // The chopped character is the line end xmllint prints after the value. Two blanks remain before
  // the Cyrillic word because the control character between them is dropped.
  EXPECT_EQ(QString::fromUtf8(vystup).chopped(1), QString::fromUtf8("<b>A a B</b> ]]>  Хата 😀"));
}

TEST(ExportXml, OnlyBareMediaNamesStayInTheDocumentsFolder) {
  const struct {
    const char* nazev;
    bool holy;
  } cases[] = {{"bouda.jpg", true},  {"..", false},      {".", false}, {"a/b.jpg", false},
               {"..\\b.jpg", false}, {"C:x.jpg", false}, {"", false},  {"a b&c.jpg", true}};
  // A separator, a drive prefix, a dot name or an empty name disqualifies; blanks and ampersands
  // do not.
  for (const auto& c : cases) EXPECT_EQ(HolyNazevSouboru(c.nazev), c.holy) << c.nazev;
  TDveMista t;
  QStringList nazvy;
  for (const TData* d : MediaTrasy(t.Trasa)) nazvy << d->Soubor;
  // The order is that of the route: both media of the first place, then the picture of the second.
  EXPECT_EQ(nazvy, QStringList({"bouda.jpg", "historie.txt", "vrchol.jpg"}));
}
