// The on-line upload against real servers started for this program: the rows and pictures they
// hold afterwards, and what a failure leaves on them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "diary/okna/VyletOnLine.h"
#include "diary/soubory/Vylet.h"
#include "export/okna/Export.h"
#include "export/online/DatabazeOnLine.h"
#include "export/online/DenikOnLine.h"
#include "export/online/FtpOnLine.h"
#include "model/ScenarZprav.h"
#include "model/Zprava.h"
#include "model/oblast/Oblast.h"
#include "route/IkonyMist.h"
#include "tests/export/TrasaExportu.h"
#include "tests/export/online/ProstrediServeru.h"
#include "tests/export/online/Prostrednik.h"
#include "tests/export/online/ServeryOnLine.h"
#include "tests/export/online/SouborPristupu.h"
#include "tests/route/OknaPomucky.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// Everything that breaks a statement pasted together, with the Czech letters.
const char* const Zaludny = "O'B \"x\" \\ ;-- Příliš žluťoučký kůň";

// Trips as a diary window gives them, each with its route or none.
class TDenikTestu : public TDenikOnLine {
 public:
  // A row for the list below; Trasa is borrowed from the test, which must keep it alive through
  // the upload, and null stands for a trip without a route.
  struct TVyletTestu {
    TVyletOnLine Radek;
    TTrasa* Trasa = nullptr;
  };
  QList<TVyletTestu> Vylety;
  TOblast Oblast;
  // Runs before the trip's route is loaded.
  std::function<void(int)> PredNactenim;

  int PocetVyletu() const override { return int(Vylety.size()); }
  TVyletOnLine Vylet(int radek) const override { return Vylety[radek].Radek; }
  // The hook gets the zero-based row before the route is handed over, so a test can disturb a
  // server exactly between two trips. The progress argument is ignored, and null is returned for a
  // trip without a route.
  TTrasa* NactiTrasu(int radek, TPrubeh*) override {
    if (PredNactenim) PredNactenim(radek);
    return Vylety[radek].Trasa;
  }
  TOblast* OblastTrasy() override { return &Oblast; }
};

// The time od is a fraction of a day: 0.5 is stored as "12:00" and 425/1440 as "07:05". The row is
// made by RadekVyletuOnLine from a TVylet, so the tests cover that conversion as well.
TVyletOnLine NovyVylet(const char* jmeno, QDate den, double od) {
  TVylet v;
  v.Jmeno = U(jmeno);
  v.Datum = den;
  v.Od = od;
  return RadekVyletuOnLine(v);
}

// Each test starts from emptied servers and settings that point to them. Nahraj drives the real
// dialog and leaves its messages in dotazy; Radky, Pocet and Obrazky then look at what the servers
// hold, independently of what the dialog reported.
class NahraniOnLine : public ::testing::Test {
 protected:
  void SetUp() override {
    // A server that is missing or does not start fails every test: nothing is skipped.
    servery = ServeryTestu();
    ASSERT_NE(servery, nullptr) << ChybaServeru().toStdString();
    servery->Vyprazdni();
    // An earlier test stopped the FTP server or made its account read-only. It is started again
    // before the settings are written below, since they are taken from servery->Pristup.
    if (ftpZmenen) {
      QString chyba;
      ASSERT_TRUE(servery->SpustFtp(true, chyba)) << chyba.toStdString();
      // Cleared only after a successful start, so that if the start fails the next test tries
      // again.
      ftpZmenen = false;
    }
    ASSERT_TRUE(PouzijPristup(soubor, servery->Pristup));
  }

  // One showing with Export pressed; true when the upload was reported done.
  bool Nahraj(TTrasa* trasa, TDenikOnLine* denik, bool* otevreno = nullptr) {
    TFExport okno;
    // Answers one message box with OK; the tests then check through dotazy how many messages
    // really came.
    TScenarZprav scenar(FZprava, {TFZprava::OK});
    const bool hotovo = Spust(
        okno,
        [&] {
          okno.BExport->click();
          // Read straight after the click, which returns only when the button's handler is done:
          // it tells whether the dialog stayed open after a failed upload.
          if (otevreno) *otevreno = okno.isVisible();
        },
        [&] {
          // A diary gives its area through OblastTrasy, so the area is passed here only when a
          // route is exported alone.
          return okno.Proved(trasa, denik ? nullptr : &oblast, nullptr, &ikony, {},
                             TNazvyKonstant::Vestavene(), TFExport::RezimDenik, denik, {}, {});
        });
    // Copied out because the scenario and the dialog both end with this method, while the tests
    // read the texts afterwards.
    dotazy = scenar.Dotazy();
    uspech = okno.Texty.ExportUspesny;
    return hotovo;
  }

  // The upload reaches the server's port (DbPort or FtpPort) through prostrednik, started in rez.
  void PresProstrednika(TProstrednik& prostrednik, quint16 TPristupOnLine::*port,
                        TProstrednik::TRez rez, bool jedno) {
    QString chyba;
    // ASSERT leaves only this helper, not the test that called it, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(prostrednik.Spust(servery->Pristup.*port, rez, jedno, chyba))
        << chyba.toStdString();
    TPristupOnLine p = servery->Pristup;
    // The same member pointer first gives the real port as the go-between's target and then takes
    // the go-between's own port. The other server is still reached directly. The go-between must
    // outlive the upload, as its destructor kills the process.
    p.*port = prostrednik.Port;
    ASSERT_TRUE(PouzijPristup(soubor, p));
  }

  // Without any message this is an empty string, so a test that looks for a text fails instead of
  // reading past the end of the list.
  QString Zprava() const { return dotazy.isEmpty() ? QString() : dotazy.last().Text; }
  // Sorted by name, which puts "mapa-" before "profil-"; the tests rely on this when they compare
  // with the map's and the profile's names in that order.
  QStringList Obrazky() const {
    return QDir(servery->SlozkaObrazku()).entryList(QDir::Files, QDir::Name);
  }
  QList<QStringList> Radky(const char* sql) const { return servery->Radky(U(sql)); }
  int Pocet(const char* tabulka) const {
    // value(0) gives an empty default when there is no row or column, so the count is then 0 and
    // no index goes out of range.
    return Radky((QByteArray("SELECT COUNT(*) FROM `") + tabulka + "`").constData())
        .value(0)
        .value(0)
        .toInt();
  }
  // Neither server holds anything.
  void NicNahrano() const {
    EXPECT_EQ(Pocet("trasa"), 0);
    EXPECT_EQ(Pocet("itinerar"), 0);
    EXPECT_EQ(Pocet("vylet"), 0);
    EXPECT_TRUE(Obrazky().isEmpty()) << Obrazky().join(' ').toStdString();
  }

  // Borrowed from ServeryTestu and not deleted here. Static, because gtest makes a new fixture
  // object for each test, and because the hook in a test can then use it without a capture.
  static inline TServeryOnLine* servery = nullptr;
  // Outlives the fixture object so that the next SetUp sees it. A test sets it before it touches
  // the FTP server, so the repair happens even if the test breaks off halfway.
  static inline bool ftpZmenen = false;

  TTriMista t;
  TOblast oblast;
  TIkonyMist ikony;
  TSouborPristupu soubor;
  QList<TDotaz> dotazy;
  QString uspech;
};

}  // namespace

TEST_F(NahraniOnLine, TheRouteAloneGivesItsRowItsPlacesAndItsTwoPictures) {
  // The note carries quotes, a backslash, a semicolon and a comment mark; finding it unchanged in
  // the row shows that the text did not become part of the statement.
  t.Trasa.Text = U(Zaludny);
  ASSERT_TRUE(Nahraj(&t.Trasa, nullptr));
  ASSERT_EQ(dotazy.size(), 1);
  EXPECT_EQ(Zprava(), uspech);

  const auto trasy = Radky(
      "SELECT `id`, `nazev`, `poznamka`, `delka`, `nahoru`, `dolu`, `soubor_mapy`, "
      "`soubor_profilu` FROM `trasa`");
  ASSERT_EQ(trasy.size(), 1);
  const QStringList& r = trasy[0];
  EXPECT_EQ(r[1], U("Přes Lhotu"));
  EXPECT_EQ(r[2], U(Zaludny));
  // Compared as text, since Radky returns strings; 15 significant digits are enough to write the
  // length without binary rounding noise.
  EXPECT_EQ(r[3], QString::number(t.Trasa.Delka, 'g', 15));
  // Ten digits without a leading zero. They are captured because the profile's name must carry the
  // same digits as the map's.
  const QRegularExpression mapa(QStringLiteral("^mapa-([1-9][0-9]{9})\\.jpg$"));
  const auto shoda = mapa.match(r[6]);
  ASSERT_TRUE(shoda.hasMatch()) << r[6].toStdString();
  EXPECT_EQ(r[7], QStringLiteral("profil-") + shoda.captured(1) + QStringLiteral(".jpg"));
  EXPECT_EQ(Pocet("vylet"), 0);

  // Travel order, the distance before each place, the path leaving it, none after the last.
  const auto mista = Radky(
      "SELECT `id_uzivatele`, `id_trasy`, `poradi`, `vzdalenost`, `misto`, `vyska`, "
      "`druh_cesty`, `znaceni_pesi`, `cislo_znaceni` FROM `itinerar` ORDER BY `id`");
  ASSERT_EQ(mista.size(), 3);
  // A null druhCesty stands for SQL NULL, expected in the last row because no path leaves the last
  // place.
  const struct {
    const char* poradi;
    const char* vzdalenost;
    const char* misto;
    const char* vyska;
    const char* druhCesty;
    const char* znaceni;
  } cases[] = {
      {"1", "0", "Horní Lhota", "513", "3", "1"},
      {"2", "1.6", "(2)", "0", "0", "0"},
      {"3", "5.65", "Chata pod Smrkem", "780", nullptr, nullptr},
  };
  for (int i = 0; i < 3; ++i) {
    const auto& c = cases[i];
    const QStringList& m = mista[i];
    EXPECT_EQ(m[0], QStringLiteral("1")) << i;
    // The place points to the route by the key the database gave it, so it is compared with the
    // row read above and not with a fixed number.
    EXPECT_EQ(m[1], r[0]) << i;
    EXPECT_EQ(m[2], U(c.poradi)) << i;
    EXPECT_EQ(m[3], U(c.vzdalenost)) << i;
    EXPECT_EQ(m[4], U(c.misto)) << i;
    EXPECT_EQ(m[5], U(c.vyska)) << i;
    // isNull tells SQL NULL from an empty text, which a plain comparison of strings would not.
    EXPECT_EQ(m[6].isNull(), !c.druhCesty) << i;
    if (c.druhCesty) {
      EXPECT_EQ(m[6], U(c.druhCesty)) << i;
      EXPECT_EQ(m[7], U(c.znaceni)) << i;
    } else {
      EXPECT_TRUE(m[7].isNull() && m[8].isNull()) << i;
    }
  }

  // The pictures at the dialog's sizes, under the names the row gives.
  EXPECT_EQ(Obrazky(), QStringList({r[6], r[7]}));
  // The size is read from the file in the server's folder, so this also shows that what arrived is
  // a readable picture.
  EXPECT_EQ(QImageReader(servery->SlozkaObrazku() + u'/' + r[6]).size(), QSize(750, 500));
  EXPECT_EQ(QImageReader(servery->SlozkaObrazku() + u'/' + r[7]).size(), QSize(750, 250));
}

TEST_F(NahraniOnLine, TextsAreStoredExactlyCutToTheirColumnsAndNumbersRounded) {
  // Zaludny has 34 characters, so this has 340, more than the longest limit of 250. A cut to 50
  // ends after "Př" in the second copy: 50 characters but 60 bytes in UTF-8, so a cut that counted
  // bytes would show.
  const QString dlouhy = U(Zaludny).repeated(10);
  // In the queries `poradi` 1, 2 and 3 are lhota, rozcesti and chata. A path is stored with the
  // place it leaves, so lesni is looked up in row 1 and strma in row 2. Halves round away from
  // zero: -0.5 becomes -1 and -15.1234565 becomes -15.123457.
  const struct {
    const char* nazev;
    std::function<void(TTriMista&)> nastav;
    const char* sql;
    QString cekano;
  } cases[] = {
      {"route name cut to 50", [&](TTriMista& t) { t.Trasa.Jmeno = dlouhy; },
       "SELECT `nazev` FROM `trasa`", dlouhy.left(50)},
      {"route note cut to 250", [&](TTriMista& t) { t.Trasa.Text = dlouhy.repeated(2); },
       "SELECT `poznamka` FROM `trasa`", dlouhy.repeated(2).left(250)},
      {"place name cut to 50", [&](TTriMista& t) { t.lhota->Jmeno = dlouhy; },
       "SELECT `misto` FROM `itinerar` WHERE `poradi` = 1", dlouhy.left(50)},
      {"short note before the text",
       [&](TTriMista& t) {
         // Both texts are set and only the short note is expected; the next case shows that the
         // longer text is used when there is no short note.
         t.lhota->Text = U("text");
         t.lhota->KratkaPoznamka = U(Zaludny);
       },
       "SELECT `poznamka_mista` FROM `itinerar` WHERE `poradi` = 1", U(Zaludny)},
      {"the text without a short note", [&](TTriMista& t) { t.chata->Text = dlouhy.repeated(2); },
       "SELECT `poznamka_mista` FROM `itinerar` WHERE `poradi` = 3", dlouhy.repeated(2).left(250)},
      {"path designation cut to 50", [&](TTriMista& t) { t.lesni->Text13 = dlouhy; },
       "SELECT `cislo_znaceni` FROM `itinerar` WHERE `poradi` = 1", dlouhy.left(50)},
      {"path note", [&](TTriMista& t) { t.strma->Poznamka = U(Zaludny); },
       "SELECT `poznamka_cesty` FROM `itinerar` WHERE `poradi` = 2", U(Zaludny)},
      {"latitude to 6 decimals", [](TTriMista& t) { t.lhota->Sirka = 49.12345678; },
       "SELECT `sirka` FROM `itinerar` WHERE `poradi` = 1", QStringLiteral("49.123457")},
      {"longitude to 6 decimals, half away from zero",
       [](TTriMista& t) { t.lhota->Delka = -15.1234565; },
       "SELECT `delka` FROM `itinerar` WHERE `poradi` = 1", QStringLiteral("-15.123457")},
      {"a negative half metre", [](TTriMista& t) { t.rozcesti->Vyska = -0.5; },
       "SELECT `vyska` FROM `itinerar` WHERE `poradi` = 2", QStringLiteral("-1")},
      {"place kind", [](TTriMista& t) { t.chata->Druh = 42; },
       "SELECT `druh_mista` FROM `itinerar` WHERE `poradi` = 3", QStringLiteral("42")},
      {"route length to 3 decimals", [](TTriMista& t) { t.Trasa.Delka = 5.12345; },
       "SELECT `delka` FROM `trasa`", QStringLiteral("5.123")},
      {"hiking marking", [](TTriMista& t) { t.strma->NastavZnaceni(RodinaPesi, 4); },
       "SELECT `znaceni_pesi` FROM `itinerar` WHERE `poradi` = 2", QStringLiteral("4")},
      {"cycling marking", [](TTriMista& t) { t.strma->NastavZnaceni(RodinaCyklo, 2); },
       "SELECT `znaceni_cyklo` FROM `itinerar` WHERE `poradi` = 2", QStringLiteral("2")},
  };
  for (const auto& c : cases) {
    // Emptied for each case, since each query must find exactly one row.
    servery->Vyprazdni();
    // Hides the fixture's member of the same name, so that what one case changed does not reach
    // the next.
    TTriMista t;
    c.nastav(t);
    ASSERT_TRUE(Nahraj(&t.Trasa, nullptr)) << c.nazev << ": " << Zprava().toStdString();
    const auto radky = Radky(c.sql);
    ASSERT_EQ(radky.size(), 1) << c.nazev;
    EXPECT_EQ(radky[0][0], c.cekano) << c.nazev;
  }
}

TEST_F(NahraniOnLine, ThreeTripsGoInListOrderTheSecondWithoutARoute) {
  TTriMista druha;
  druha.Trasa.Jmeno = U("Druhá");
  TDenikTestu denik;
  TVyletOnLine prvni = NovyVylet(Zaludny, QDate(2008, 3, 5), (7 * 60 + 5) / 1440.0);
  // Here 680 characters, expected back whole: the trip's name and description are not cut to 50 or
  // 250 as the route's texts are.
  prvni.Nazev = U(Zaludny).repeated(20);
  prvni.CasPrijezdu = QStringLiteral("23:59");
  prvni.Trp = 12.3456789;
  prvni.Max = 61.25;
  prvni.Pocasi = 6;
  prvni.Vitr = 5;
  prvni.Kolo = U(Zaludny);
  prvni.Popis = U(Zaludny).repeated(30);
  // The trip without a route stands in the middle, so that a key left over from the first trip, or
  // a shift in the order, would show in the rows after it.
  denik.Vylety = {{prvni, &t.Trasa},
                  {NovyVylet("bez trasy", QDate(2008, 12, 31), 0), nullptr},
                  {NovyVylet("třetí", QDate(1999, 1, 1), 0.5), &druha.Trasa}};
  ASSERT_TRUE(Nahraj(nullptr, &denik)) << Zprava().toStdString();
  EXPECT_EQ(Zprava(), uspech);

  const auto trasy = Radky("SELECT `id`, `nazev` FROM `trasa` ORDER BY `id`");
  ASSERT_EQ(trasy.size(), 2);
  EXPECT_EQ(trasy[0][1], U("Přes Lhotu"));
  EXPECT_EQ(trasy[1][1], U("Druhá"));
  const auto vylety = Radky(
      "SELECT `id_uzivatele`, `id_trasy`, `nazev`, `datum`, `cas_odjezdu`, `cas_prijezdu`, "
      "`stp`, `trp`, `max`, `pocasi`, `vitr`, `kolo`, `popis` FROM `vylet` ORDER BY `id`");
  ASSERT_EQ(vylety.size(), 3);
  // The seventh value, `stp`, was not set above and is expected as "00:00".
  EXPECT_EQ(vylety[0],
            QStringList({"1", trasy[0][0], prvni.Nazev, "2008-03-05", "07:05", "23:59", "00:00",
                         "12.3456789", "61.25", "6", "5", U(Zaludny), prvni.Popis}));
  // No route means NULL in `id_trasy`, not 0 or the key of the trip before.
  EXPECT_TRUE(vylety[1][1].isNull());
  EXPECT_EQ(vylety[1][2], U("bez trasy"));
  EXPECT_EQ(vylety[1][3], QStringLiteral("2008-12-31"));
  // The third trip belongs to the second route row, because the trip between them added none.
  EXPECT_EQ(vylety[2][1], trasy[1][0]);
  EXPECT_EQ(vylety[2][3], QStringLiteral("1999-01-01"));
  EXPECT_EQ(vylety[2][4], QStringLiteral("12:00"));
  // Two routes of three places each; the four pictures below are a map and a profile for each of
  // the two.
  EXPECT_EQ(Pocet("itinerar"), 6);
  EXPECT_EQ(Obrazky().size(), 4);
}

TEST_F(NahraniOnLine, TheFtpServerStoppingBetweenTripsLeavesTheEarlierTripsWhole) {
  TTriMista druha;
  TDenikTestu denik;
  denik.Vylety = {{NovyVylet("první", QDate(2008, 3, 5), 0), &t.Trasa},
                  {NovyVylet("druhý", QDate(2008, 3, 6), 0), &druha.Trasa}};
  // Row 1 is the second trip. By the time its route is asked for, the first trip must already be
  // finished on both servers.
  denik.PredNactenim = [](int radek) {
    if (radek == 1) servery->ZastavFtp();
  };
  // Set before the upload, as the server will be stopped from inside it.
  ftpZmenen = true;
  bool otevreno = false;
  EXPECT_FALSE(Nahraj(nullptr, &denik, &otevreno));
  EXPECT_TRUE(otevreno);
  ASSERT_EQ(dotazy.size(), 1);
  // The message counts what was finished, so that the user knows what is already on-line: one
  // route and one trip.
  EXPECT_TRUE(Zprava().contains(U("tras 1, výletů 1"))) << Zprava().toStdString();
  const auto trasy = Radky("SELECT `id`, `soubor_mapy`, `soubor_profilu` FROM `trasa`");
  ASSERT_EQ(trasy.size(), 1);
  EXPECT_EQ(Radky("SELECT `nazev`, `id_trasy` FROM `vylet`"),
            QList<QStringList>({{U("první"), trasy[0][0]}}));
  EXPECT_EQ(Pocet("itinerar"), 3);
  // The pictures are exactly those the surviving route row names, with nothing left from the
  // second trip.
  EXPECT_EQ(Obrazky(), QStringList({trasy[0][1], trasy[0][2]}));
}

TEST_F(NahraniOnLine, AReadOnlyFtpAccountKeepsNoRowOfTheFailedTrip) {
  QString chyba;
  ftpZmenen = true;
  ASSERT_TRUE(servery->SpustFtp(false, chyba)) << chyba.toStdString();
  // Written again because SetUp stored the settings before this restart of the FTP server.
  ASSERT_TRUE(PouzijPristup(soubor, servery->Pristup));
  TDenikTestu denik;
  // The first trip has no pictures, so it succeeds even with a read-only account; the second fails
  // on its first file.
  denik.Vylety = {{NovyVylet("pěšky", QDate(2008, 3, 5), 0), nullptr},
                  {NovyVylet("s trasou", QDate(2008, 3, 6), 0), &t.Trasa}};
  EXPECT_FALSE(Nahraj(nullptr, &denik));
  EXPECT_TRUE(Zprava().contains(U("tras 0, výletů 1"))) << Zprava().toStdString();
  EXPECT_EQ(Radky("SELECT `nazev` FROM `vylet`"), QList<QStringList>({{U("pěšky")}}));
  EXPECT_EQ(Pocet("trasa"), 0);
  EXPECT_EQ(Pocet("itinerar"), 0);
  EXPECT_TRUE(Obrazky().isEmpty());

  // The route alone fails the same way and leaves nothing.
  servery->Vyprazdni();
  EXPECT_FALSE(Nahraj(&t.Trasa, nullptr));
  NicNahrano();
}

TEST_F(NahraniOnLine, WrongPasswordsAreReportedWithoutTheAccountsAndNothingIsSent) {
  const struct {
    const char* nazev;
    // Picks the one password to spoil, so that each server refuses the login in its own case while
    // the other password stays right.
    QString TPristupOnLine::*heslo;
  } cases[] = {
      {"database", &TPristupOnLine::DbHeslo},
      {"ftp", &TPristupOnLine::FtpHeslo},
  };
  for (const auto& c : cases) {
    TPristupOnLine spatny = servery->Pristup;
    // The quote also tests that a password with special characters is passed on and hidden as a
    // whole.
    spatny.*c.heslo = U("Spatné'heslo");
    ASSERT_TRUE(PouzijPristup(soubor, spatny));
    EXPECT_FALSE(Nahraj(&t.Trasa, nullptr)) << c.nazev;
    ASSERT_EQ(dotazy.size(), 1) << c.nazev;
    // Neither the passwords tried nor the right ones may show, nor the user names, which servers
    // like to repeat in their refusals.
    for (const QString& tajne : {spatny.DbHeslo, spatny.FtpHeslo, servery->Pristup.DbHeslo,
                                 servery->Pristup.FtpHeslo, spatny.DbUzivatel, spatny.FtpUzivatel})
      EXPECT_FALSE(Zprava().contains(tajne)) << c.nazev << ": " << Zprava().toStdString();
    NicNahrano();
  }
}

TEST_F(NahraniOnLine, SettingsOthersMayReadOrThatAreMissingAreRefusedBeforeAnyConnection) {
  const struct {
    const char* nazev;
    QFile::Permissions prava;
    // The setting to leave empty; null keeps them all, so that only the file's permissions are at
    // fault.
    QString TPristupOnLine::*vynechat;
    const char* zprava;
  } cases[] = {
      {"0644", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther, nullptr,
       "chmod 600"},
      {"0660", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup, nullptr,
       "chmod 600"},
      {"no FTP password", QFile::ReadOwner | QFile::WriteOwner, &TPristupOnLine::FtpHeslo,
       "LYZOTRAK_FTP_HESLO"},
      {"no database", QFile::ReadOwner | QFile::WriteOwner, &TPristupOnLine::Databaze,
       "LYZOTRAK_DB_DATABAZE"},
  };
  for (const auto& c : cases) {
    TPristupOnLine p = servery->Pristup;
    if (c.vynechat) (p.*c.vynechat).clear();
    ASSERT_TRUE(PouzijPristup(soubor, p, c.prava)) << c.nazev;
    EXPECT_FALSE(Nahraj(&t.Trasa, nullptr)) << c.nazev;
    // The message must tell the user what to do: the command that repairs the permissions, or the
    // name of the missing variable.
    EXPECT_TRUE(Zprava().contains(U(c.zprava))) << c.nazev << ": " << Zprava().toStdString();
    EXPECT_FALSE(Zprava().contains(servery->Pristup.DbHeslo)) << c.nazev;
    NicNahrano();
  }
}

TEST_F(NahraniOnLine, ANonTransactionalTableIsRefusedBeforeAnythingIsSent) {
  QString chyba;
  // LIKE copies the columns and indexes, so the new table differs in its engine. MyISAM ignores
  // transactions: a row written there could not be taken back after a later failure.
  ASSERT_TRUE(servery->Proved(U("RENAME TABLE `vylet` TO `vylet_innodb`; "
                                "CREATE TABLE `vylet` LIKE `vylet_innodb`; "
                                "ALTER TABLE `vylet` ENGINE=MyISAM"),
                              chyba))
      << chyba.toStdString();
  TDenikTestu denik;
  denik.Vylety = {{NovyVylet("první", QDate(2008, 3, 5), 0), &t.Trasa}};
  EXPECT_FALSE(Nahraj(nullptr, &denik));
  EXPECT_TRUE(Zprava().contains(QStringLiteral("vylet"))) << Zprava().toStdString();
  NicNahrano();
  // The servers are shared by the whole program, so the original table must come back before the
  // next test. The checks above are EXPECT, which do not leave the test, so this line is reached
  // even when they fail.
  ASSERT_TRUE(
      servery->Proved(U("DROP TABLE `vylet`; RENAME TABLE `vylet_innodb` TO `vylet`"), chyba))
      << chyba.toStdString();
}

TEST_F(NahraniOnLine, AnItineraryPastTheParameterLimitGoesInSeveralStatementsWhole) {
  TDatabazeOnLine databaze;
  QString chyba;
  ASSERT_TRUE(databaze.Pripoj(servery->Pristup, chyba)) << chyba.toStdString();
  qint64 klic = 0;
  // Gives back in klic the key under which the places below are stored.
  ASSERT_TRUE(databaze.VlozTrasu({U("dlouhá"), {}, 1, 0, 0, "m.jpg", "p.jpg"}, klic, chyba))
      << chyba.toStdString();
  // 4369 rows of 15 values fill one statement's 65535 parameters.
  for (const int pocet : {4369, 4370}) {
    QList<TMistoOnLine> radky;
    for (int i = 1; i <= pocet; ++i) {
      TMistoOnLine r;
      r.Poradi = i;
      r.Misto = QString::number(i);
      // Each place but the last has a path; the last leaves `druh_cesty` NULL.
      if (i < pocet) r.Cesta = TCestaOnLine{};
      radky << r;
    }
    ASSERT_TRUE(databaze.VlozItinerar(klic, radky, chyba)) << pocet << chyba.toStdString();
  }
  ASSERT_EQ(databaze.Potvrd(chyba), TDatabazeOnLine::TPotvrzeni::Potvrzeno) << chyba.toStdString();
  // 4369 + 4370 = 8739 rows. Both lists number their places from 1 under the same route, so there
  // are only 4370 different orders. COUNT of a column skips NULL, one in each list: 8739 - 2 =
  // 8737.
  EXPECT_EQ(Radky("SELECT COUNT(*), COUNT(DISTINCT `poradi`), MAX(`poradi`), "
                  "COUNT(`druh_cesty`) FROM `itinerar`"),
            QList<QStringList>({{"8739", "4370", "4370", "8737"}}));
}

TEST_F(NahraniOnLine, ARolledBackRouteLeavesNoRow) {
  TDatabazeOnLine databaze;
  QString chyba;
  ASSERT_TRUE(databaze.Pripoj(servery->Pristup, chyba)) << chyba.toStdString();
  qint64 klic = 0;
  // Must succeed, or the rollback would have nothing to undo and the count of 0 would prove
  // nothing.
  ASSERT_TRUE(databaze.VlozTrasu({U("zpět"), {}, 1, 0, 0, "m.jpg", "p.jpg"}, klic, chyba));
  databaze.Vrat();
  databaze.Zavri();
  EXPECT_EQ(Pocet("trasa"), 0);
}

TEST_F(NahraniOnLine, AnFtpFileIsMeasuredDeletedAndStoredAndAMissingOneHasNoSize) {
  TFtpOnLine ftp;
  QString chyba;
  ASSERT_TRUE(ftp.Pripoj(servery->Pristup, chyba)) << chyba.toStdString();
  const QString jmeno = QStringLiteral("mapa-1234567890.jpg");
  // Written straight into the server's folder, so measuring and deleting are tested without
  // relying on the upload.
  QFile stary(servery->SlozkaObrazku() + u'/' + jmeno);
  ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
  stary.write("starý obsah");
  // Closed first, so that the server finds all the bytes on the disk.
  stary.close();
  qint64 velikost = 0;
  ASSERT_TRUE(ftp.Velikost(jmeno, velikost, chyba)) << chyba.toStdString();
  EXPECT_EQ(velikost, stary.size());
  ASSERT_TRUE(ftp.Smaz(jmeno, chyba)) << chyba.toStdString();
  // A missing file is no failure: the call succeeds and gives -1, which a caller can tell from
  // both an empty file and a broken connection.
  ASSERT_TRUE(ftp.Velikost(jmeno, velikost, chyba)) << chyba.toStdString();
  EXPECT_EQ(velikost, -1);
  EXPECT_TRUE(Obrazky().isEmpty());
  // Deleting is stricter than measuring: a file that is not there is an error.
  EXPECT_FALSE(ftp.Smaz(jmeno, chyba));

  QTemporaryDir mistni;
  QFile novy(mistni.filePath(QStringLiteral("n.jpg")));
  ASSERT_TRUE(novy.open(QIODevice::WriteOnly));
  novy.write(QByteArray(100000, 'x'));
  novy.close();
  ASSERT_TRUE(ftp.Nahraj(novy.fileName(), jmeno, chyba)) << chyba.toStdString();
  ASSERT_TRUE(ftp.Velikost(jmeno, velikost, chyba));
  EXPECT_EQ(velikost, 100000);
  // Measured on the disk too, so the size does not rest on the FTP server's answer alone.
  EXPECT_EQ(QFileInfo(servery->SlozkaObrazku() + u'/' + jmeno).size(), 100000);
}

TEST_F(NahraniOnLine, ATripRowRefusedAfterItsPicturesTakesThemAndItsRouteBack) {
  TTriMista druha;
  TDenikTestu denik;
  // Longer than the column's 65535 bytes: the server refuses the row.
  TVyletOnLine dlouhy = NovyVylet("", QDate(2008, 3, 6), 0);
  // 70000 ASCII letters are 70000 bytes. The name is not shortened on the way, so the server
  // refuses the row only after the trip's route and pictures have gone up.
  dlouhy.Nazev = QString(70000, u'x');
  denik.Vylety = {{NovyVylet("první", QDate(2008, 3, 5), 0), &t.Trasa}, {dlouhy, &druha.Trasa}};
  EXPECT_FALSE(Nahraj(nullptr, &denik));
  // The server's own words are passed on, and they name the column at fault.
  EXPECT_TRUE(Zprava().contains(QStringLiteral("nazev"))) << Zprava().toStdString();
  EXPECT_TRUE(Zprava().contains(U("tras 1, výletů 1"))) << Zprava().toStdString();
  const auto trasy = Radky("SELECT `soubor_mapy`, `soubor_profilu` FROM `trasa`");
  ASSERT_EQ(trasy.size(), 1);
  EXPECT_EQ(Pocet("itinerar"), 3);
  EXPECT_EQ(Pocet("vylet"), 1);
  // The second trip's pictures are not covered by the database's rollback and have to be deleted
  // over FTP; only those of the first remain.
  EXPECT_EQ(Obrazky(), QStringList({trasy[0][0], trasy[0][1]}));
}

TEST_F(NahraniOnLine, ACommitWhoseReplyIsLostIsLookedUpAndTheDiaryGoesOn) {
  TProstrednik prostrednik;
  // The last argument is false: the go-between takes further connections, so after a lost reply
  // the upload can connect again and look for the route.
  ASSERT_NO_FATAL_FAILURE(
      PresProstrednika(prostrednik, &TPristupOnLine::DbPort, TProstrednik::PoPotvrzeni, false));
  TTriMista druha;
  TDenikTestu denik;
  denik.Vylety = {{NovyVylet("první", QDate(2008, 3, 5), 0), &t.Trasa},
                  {NovyVylet("druhý", QDate(2008, 3, 6), 0), &druha.Trasa}};
  ASSERT_TRUE(Nahraj(nullptr, &denik)) << Zprava().toStdString();
  EXPECT_EQ(Zprava(), uspech);
  const auto trasy = Radky("SELECT `soubor_mapy`, `soubor_profilu` FROM `trasa` ORDER BY `id`");
  ASSERT_EQ(trasy.size(), 2);
  EXPECT_EQ(Pocet("vylet"), 2);
  EXPECT_EQ(Pocet("itinerar"), 6);
  // The digits in the names are random, so the order of the rows says nothing about the order of
  // the files; the expected names are sorted as Obrazky sorts them.
  QStringList nazvy = trasy[0] + trasy[1];
  nazvy.sort();
  EXPECT_EQ(Obrazky(), nazvy);
}

TEST_F(NahraniOnLine, ACommitOfUnknownOutcomeKeepsThePicturesAndNamesThem) {
  const struct {
    const char* nazev;
    bool sVyletem;
    const char* co;
  } cases[] = {
      {"the route alone", false, "trasu"},
      {"a trip without a route", true, "výlet"},
  };
  for (const auto& c : cases) {
    servery->Vyprazdni();
    // The go-between takes no second connection: the route cannot be looked up.
    TProstrednik prostrednik;
    ASSERT_NO_FATAL_FAILURE(
        PresProstrednika(prostrednik, &TPristupOnLine::DbPort, TProstrednik::PoPotvrzeni, true));
    TDenikTestu denik;
    denik.Vylety = {{NovyVylet("pěšky", QDate(2008, 3, 5), 0), nullptr}};
    // With a trip the diary has no route at all, so there is no picture name by which the commit
    // could be looked up.
    EXPECT_FALSE(c.sVyletem ? Nahraj(nullptr, &denik) : Nahraj(&t.Trasa, nullptr)) << c.nazev;
    ASSERT_EQ(dotazy.size(), 1) << c.nazev;
    EXPECT_TRUE(Zprava().contains(U("není známo, zda on-line deník ") + U(c.co)))
        << c.nazev << ": " << Zprava().toStdString();
    EXPECT_FALSE(Zprava().contains(servery->Pristup.DbHeslo)) << c.nazev;
    // The server did commit: the rows are whole, and so must be the pictures they name.
    EXPECT_EQ(Pocet("vylet"), c.sVyletem ? 1 : 0) << c.nazev;
    const auto trasy = Radky("SELECT `soubor_mapy`, `soubor_profilu` FROM `trasa`");
    ASSERT_EQ(trasy.size(), c.sVyletem ? 0 : 1) << c.nazev;
    // The rest concerns pictures, and a trip without a route has none.
    if (c.sVyletem) continue;
    EXPECT_EQ(Pocet("itinerar"), 3);
    EXPECT_EQ(Obrazky(), trasy[0]);
    // The user is told which files may belong to no row, as the upload cannot decide it and leaves
    // them in place.
    for (const QString& obrazek : trasy[0])
      EXPECT_TRUE(Zprava().contains(obrazek)) << Zprava().toStdString();
  }
}

TEST_F(NahraniOnLine, AnFtpServerGoneAfterTheMapNamesThePictureLeftOnIt) {
  TProstrednik prostrednik;
  // The FTP connection breaks after the first transfer and no other is taken, so the map cannot be
  // deleted. The database is reached directly and can still take its rows back.
  ASSERT_NO_FATAL_FAILURE(
      PresProstrednika(prostrednik, &TPristupOnLine::FtpPort, TProstrednik::PoPrenosu, true));
  EXPECT_FALSE(Nahraj(&t.Trasa, nullptr));
  ASSERT_EQ(dotazy.size(), 1);
  EXPECT_EQ(Pocet("trasa"), 0);
  EXPECT_EQ(Pocet("itinerar"), 0);
  const QStringList obrazky = Obrazky();
  ASSERT_EQ(obrazky.size(), 1);
  // The one file left is the map, which shows that it goes up before the profile.
  EXPECT_TRUE(obrazky[0].startsWith(QStringLiteral("mapa-"))) << obrazky[0].toStdString();
  EXPECT_TRUE(Zprava().contains(obrazky[0])) << Zprava().toStdString();
}
