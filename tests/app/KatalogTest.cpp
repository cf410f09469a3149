/*
 * Triggers the hidden catalogue commands of the MFunkce menu and checks the files they write under
 * Katalog/ against the area held by Form1. Tests on KatalogOblasti start with an area open, while
 * ZnamkyOblasti lays down area files of its own and opens one only where a test asks for it.
 * Messages get their answers from a TScenarZprav made before the command is triggered, and dialogs
 * are handled by the callback given to ObsluzOkna. The form, the chooser FOblast and the picture
 * FExportObr are globals, so a result may be read from them after the command as well as from
 * disk.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QToolButton>

#include "admin/ProdejniMista.h"
#include "export/katalog/MapyOblasti.h"
#include "export/katalog/PrehledKatalogu.h"
#include "export/okna/Exportobr.h"
#include "komponenty/Komponenty.h"
#include "komponenty/Otevrioblast.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/PrehledOblasti.h"
#include "model/ScenarZprav.h"
#include "model/Zprava.h"
#include "model/oblast/Stat.h"
#include "platform/Cp1250.h"
#include "tests/app/ModalniOkna.h"
#include "tests/app/OblastVOkne.h"

namespace {

QString Katalog() { return SlozkaProgramu() + QStringLiteral("Katalog/"); }

// A file that cannot be opened gives an empty array, the same as an empty file, so the content
// checks fail on a missing file instead of needing a check of their own.
QByteArray Obsah(const QString& soubor) {
  QFile f(soubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The order is part of the expectation: the menu test compares this list position by position with
// the actions that follow MJazyk. A new generator has to be entered at the place it takes in the
// menu.
QStringList Generatory() {
  return {QStringLiteral("Vygenerujmapy1"),         QStringLiteral("Vygenerujinfoooblastech1"),
          QStringLiteral("Vygenerujcelkovoumapu1"), QStringLiteral("Vygenerujseznammst1"),
          QStringLiteral("VygenerujCSV1"),          QStringLiteral("Vygenerujvechnytrasy1"),
          QStringLiteral("NatidovechoblastTZ1")};
}

class KatalogOblasti : public OblastVOkne {};

// Everything after MJazyk counts as a generator, so an unrelated action put behind it would fail
// the comparison at the end. The assertion on the index matters because indexOf gives -1 for a
// missing action, and the loop would then start at 0 and collect the whole menu.
TEST_F(KatalogOblasti, TheSevenItemsFollowTheLanguageCommandHiddenAndUntranslated) {
  const QList<QAction*> polozky = Form1->MFunkce->actions();
  const qsizetype jazyk = polozky.indexOf(Form1->MJazyk);
  ASSERT_GE(jazyk, 0);
  QStringList jmena;
  for (qsizetype i = jazyk + 1; i < polozky.size(); ++i) {
    jmena << polozky[i]->objectName();
    EXPECT_FALSE(polozky[i]->isVisible()) << polozky[i]->objectName().toStdString();
    EXPECT_EQ(Tag(polozky[i]), TagBezPrekladu) << polozky[i]->objectName().toStdString();
    EXPECT_TRUE(polozky[i]->shortcut().isEmpty());
  }
  EXPECT_EQ(jmena, Generatory());
}

// The folder itself must not appear, not even empty, and it is looked for after each command so
// that a failure names its culprit. The scenario holds no answers, and the empty list at the end
// shows that the commands also stay silent.
TEST_F(KatalogOblasti, WithoutAnOpenAreaTheAreaGeneratorsWriteNothing) {
  Form1->ZavriOblast();
  TScenarZprav zpravy(FZprava);
  for (QAction* a : {Form1->Vygenerujmapy1, Form1->VygenerujCSV1, Form1->Vygenerujseznammst1,
                     Form1->Vygenerujvechnytrasy1}) {
    a->trigger();
    EXPECT_FALSE(QDir(Katalog()).exists()) << a->objectName().toStdString();
  }
  EXPECT_TRUE(zpravy.Dotazy().isEmpty());
}

TEST_F(KatalogOblasti, MapImagesAre630WideAndTheExportPictureKeepsTheLastSize) {
  Form1->Vygenerujmapy1->trigger();
  const QImage detail = QImageReader(Katalog() + QStringLiteral("map110.jpg")).read();
  EXPECT_EQ(detail.size(), QSize(630, 630));
  // The expected height is computed from the four bounds held by the map control after this call,
  // so Nastav has to come before they are read.
  Form1->Mapa->Nastav(Form1->Oblast, Form1->Stat, nullptr, nullptr, 0, 0, 1, 1, 0, 1, nullptr,
                      nullptr, nullptr);
  const int vyska = VyskaMapyOblasti(Form1->Mapa->Zapad, Form1->Mapa->Sever, Form1->Mapa->Vychod,
                                     Form1->Mapa->Jih);
  QImageReader cela(Katalog() + QStringLiteral("obl110.jpg"));
  EXPECT_EQ(cela.format(), "jpeg");
  EXPECT_EQ(cela.size(), QSize(630, vyska));
  // The export picture is shared by both kinds of map and takes the size of what was drawn last.
  // Finding 630 by vyska here, and not 630 by 630, shows that the whole-area map is drawn after
  // the square detail.
  EXPECT_EQ(FExportObr->Image->size(), QSize(630, vyska));
  EXPECT_EQ(FExportObr->Image->Bitmapa().size(), QSize(630, vyska));
}

TEST_F(KatalogOblasti, ThePlaceListsTellOfApostrophesAndAppendToTheTable) {
  TUzel* misto = Form1->Oblast->Uzly.Prvni();
  // The quote would end a string inside the SQL text of the list. The place is therefore reported
  // by its bare name in one message and left out of mista110.txt, while the other places are still
  // written.
  misto->Jmeno = QStringLiteral("U O'Briena");
  TScenarZprav zpravy(FZprava, {TFZprava::OK});
  Form1->Vygenerujseznammst1->trigger();
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_EQ(zpravy.Dotazy()[0].Text, QStringLiteral("U O'Briena"));
  const QString seznam = ZCp1250(Obsah(Katalog() + QStringLiteral("mista110.txt")));
  EXPECT_TRUE(seznam.startsWith(QStringLiteral("INSERT INTO `mista`")));
  EXPECT_FALSE(seznam.contains(QStringLiteral("Briena")));

  // The second run must add its rows behind those of the first. With 40 named places the table
  // then holds 80 line ends; overwriting would leave 40, and a heading line would also break the
  // count.
  Form1->VygenerujCSV1->trigger();
  Form1->VygenerujCSV1->trigger();
  const QByteArray tabulka = Obsah(Katalog() + QStringLiteral("mista.csv"));
  qsizetype pojmenovanych = 0;
  // The comparison adds 1 for a named place and 0 for an unnamed one, as unnamed places get no
  // row.
  for (TUzel* u : Prvky(Form1->Oblast->Uzly)) pojmenovanych += !u->Jmeno.isEmpty();
  EXPECT_EQ(tabulka.count("\r\n"), 2 * pojmenovanych);
}

// Nothing opens the chooser before the command, so the list of areas must be available without it.
// The index in the PHP text starts at 1, not 0, and the name is compared as Windows-1250 bytes
// because the file is read raw.
TEST_F(KatalogOblasti, TheIncludeFileNeedsNoShowingOfTheChooser) {
  Form1->Vygenerujinfoooblastech1->trigger();
  const QByteArray info = Obsah(Katalog() + QStringLiteral("data.txt"));
  EXPECT_TRUE(info.startsWith("$pocet_oblasti = 1;\r\n\r\n$pole_oblasti[1] = \"" +
                              DoCp1250(Form1->Oblast->Jmeno) + "\";\r\n"))
      << info.left(80).toStdString();
}

TEST_F(KatalogOblasti, OverviewMapsStayOnTheChooserAndReadBackAsBitmaps) {
  // QImage shares its data until one side is changed, so this copy keeps the look from before the
  // command although the member is redrawn later.
  const QImage prazdna = FOblast->IMapaCR;
  Form1->Vygenerujcelkovoumapu1->trigger();
  EXPECT_NE(FOblast->IMapaCR, prazdna);
  for (const auto& [soubor, obraz] :
       {std::pair{"mapacr.bmp", &FOblast->IMapaCR}, std::pair{"mapasr.bmp", &FOblast->IMapaSR}}) {
    QImageReader cteni(Katalog() + QLatin1String(soubor));
    EXPECT_EQ(cteni.format(), "bmp") << soubor;
    // QImage counts two pictures with equal pixels but different formats as unequal, and the BMP
    // reader chooses its own format. Converting to the format of the chooser's picture leaves only
    // the pixels to differ.
    const QImage precteny = cteni.read().convertToFormat(obraz->format());
    EXPECT_EQ(precteny, *obraz) << soubor;
  }
  EXPECT_EQ(FOblast->IMapaCR.size(), QSize(413, 236));
  EXPECT_EQ(FOblast->IMapaSR.size(), QSize(413, 197));
}

// The chooser's overview as it shows it, grabbed while the chooser is up.
QImage PrehledVolby() {
  QImage prehled;
  ObsluzOkna([] { Form1->MOtevritOblast->trigger(); },
             [&](QDialog& okno) {
               // The grab has to happen inside the callback, while the dialog is up and its
               // overview can still be found. RGB32 gives every pixel full alpha, which the exact
               // colour comparison in MaRamecky depends on.
               prehled = okno.findChild<TPrehledOblasti*>()->grab().toImage().convertToFormat(
                   QImage::Format_RGB32);
             });
  return prehled;
}

bool MaRamecky(const QImage& obraz) {
  // One pixel of exactly the frame colour is enough, and the scan stops there. Without frames the
  // whole picture is walked.
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      if (obraz.pixel(x, y) == BarvaRamecku) return true;
  return false;
}

// The chooser is opened twice, before and after the maps are made, so the first look proves that
// the frames come from the command and were not there from the start. The saved picture is only
// for viewing, and its result is not checked.
TEST_F(KatalogOblasti, TheChooserShowsTheFramesOnceTheOverviewMapsAreMade) {
  EXPECT_FALSE(MaRamecky(PrehledVolby()));
  Form1->Vygenerujcelkovoumapu1->trigger();
  const QImage prehled = PrehledVolby();
  EXPECT_TRUE(MaRamecky(prehled));
  prehled.save(QStringLiteral("/tmp/katalog_volba.png"));
}

// Each stored route shown in its turn, its web-page dialog answered by cancelling.
QStringList TrasyVDialozich() {
  QStringList trasy;
  // The callback runs once for each dialog and notes the route that is current at that moment.
  // Comparing the window names with a list of the same length shows that no other kind of dialog
  // came up among them.
  const QStringList okna = ObsluzOkna([] { Form1->Vygenerujvechnytrasy1->trigger(); },
                                      [&](QDialog&) { trasy << Form1->Trasa->Jmeno; });
  EXPECT_EQ(okna, QStringList(trasy.size(), QStringLiteral("FExportHtml")));
  return trasy;
}

QStringList UlozeneTrasy() {
  QStringList jmena;
  // Dalsi takes no argument, so the list itself remembers the position. A second walk over the
  // same Trasy inside this loop would move it.
  for (TTrasa* t = Form1->Oblast->Trasy->Prvni(); t; t = Form1->Oblast->Trasy->Dalsi())
    jmena << t->Jmeno;
  return jmena;
}

TEST_F(KatalogOblasti, EveryStoredRouteIsOfferedAndNoneIsCurrentAfterwards) {
  Form1->ZavriTrasu(true);
  const QStringList trasy = TrasyVDialozich();
  // Two empty lists would compare equal, so the area must hold at least one stored route for the
  // next check to mean anything.
  ASSERT_FALSE(trasy.isEmpty());
  EXPECT_EQ(trasy, UlozeneTrasy());
  EXPECT_EQ(Form1->Trasa, nullptr);
  for (QAction* a : {Form1->MExport->menuAction(), Form1->MTisk->menuAction(), Form1->MUlozitTrasu,
                     Form1->MOtocitTrasu, Form1->MVlastnostiTrasy})
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_FALSE(Form1->BZoomTrasa->isEnabled());
}

TEST_F(KatalogOblasti, AChangedRouteIsOfferedForSavingAndIsCurrentAgainAfterwards) {
  for (const char* m : {"Bouda na Lomu", "Chata pod Smrkem"}) OblastVOkne::Pridej(m);
  Form1->BNajdiTrasu->click();
  ASSERT_NE(Form1->Trasa, nullptr);
  ASSERT_TRUE(Form1->TrasaZmenena);
  // The route, the key places and the caption are noted before the command, which makes each
  // stored route current in turn and so has to put all three back.
  const QList<qint32> mista = IdMist(*Form1->Trasa);
  const QStringList klicova = KlicovaMista();
  const QString titulek = Form1->windowTitle();
  {
    // Cancelled: nothing runs.
    TScenarZprav zpravy(FZprava, {TFZprava::Storno});
    EXPECT_TRUE(ObsluzOkna([] { Form1->Vygenerujvechnytrasy1->trigger(); }).isEmpty());
    EXPECT_EQ(zpravy.Dotazy().size(), 1);
  }
  // Declining the save lets the run go ahead. The inner block above ended the first scenario
  // before this one takes over the same FZprava, so the count of one question belongs to this run
  // alone.
  TScenarZprav zpravy(FZprava, {TFZprava::Ne});
  const QStringList trasy = TrasyVDialozich();
  EXPECT_EQ(trasy, UlozeneTrasy());
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  ASSERT_NE(Form1->Trasa, nullptr);
  // The route is compared by the ids of its places, as the object standing there afterwards need
  // not be the one from before.
  EXPECT_EQ(IdMist(*Form1->Trasa), mista);
  EXPECT_EQ(KlicovaMista(), klicova);
  EXPECT_TRUE(Form1->TrasaZmenena);
  EXPECT_TRUE(Form1->MExport->menuAction()->isEnabled());
  EXPECT_TRUE(Form1->BUlozitTrasu->isEnabled());
  EXPECT_EQ(Form1->windowTitle(), titulek);
}

// The sample areas 110 and 111 installed, and 112, whose header reads but whose places do not.
class ZnamkyOblasti : public SpustenyProgram {
 protected:
  // The three area files are in place before SpustAAktivuj runs, and the first test relies on
  // finding all of them in Stat->Hlavicky. No area is opened here.
  void SetUp() override {
    SpustenyProgram::SetUp();
    Nainstaluj(QStringLiteral("110"));
    Nainstaluj(QStringLiteral("111"));
    QByteArray obl = Obsah(SlozkaOblasti() + QStringLiteral("110.obl"));
    // The length 2 is needed because the literal starts with a zero byte, where a plain C string
    // would end. The file is cut 40 bytes after the start of the first such pair: a pair at offset
    // 200 leaves 240 bytes.
    obl = obl.left(obl.indexOf(QByteArray("\x00\x01", 2)) + 40);
    // The literal is split because a hex escape takes in every hex digit that follows, so the
    // digits of 110 would become part of it. Both patterns are 5 bytes long, two zeros and three
    // digits, which keeps all later offsets in place.
    obl.replace(QByteArray("\x00\x00"
                           "110",
                           5),
                QByteArray("\x00\x00"
                           "112",
                           5));
    ZapisSoubor(SlozkaOblasti() + QStringLiteral("112.obl"), obl);
    rozbita_ = obl;
    SpustAAktivuj();
    Form1->show();
  }

  // ASSERT_TRUE returns from the function it stands in, which is why this helper has to be void. A
  // failure here ends the helper but not its caller. The file is closed, and its data written out,
  // when f goes out of scope.
  static void ZapisSoubor(const QString& soubor, const QByteArray& obsah) {
    QDir().mkpath(QFileInfo(soubor).absolutePath());
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
  }

  // The stamp places of the area file as it now lies on disk.
  static QStringList Znamky(const char* oblast) {
    // A separate area object is loaded from the file, so only stamps that were really saved are
    // seen, not those merely present in Form1->Oblast.
    TOblast o;
    o.NastavSoubor(QLatin1String(oblast));
    EXPECT_TRUE(o.Nacti(true, true, {}, nullptr, 0).Precteno) << oblast;
    QStringList jmena;
    for (TUzel* u : Prvky(o.Uzly))
      if (u->Jmeno.startsWith(QStringLiteral("Známka "))) jmena << u->Jmeno;
    return jmena;
  }

  // The bytes of 112.obl as SetUp wrote them, kept to show that a run leaves an unreadable area
  // untouched.
  QByteArray rozbita_;
};

// Builds one table row of 31 columns joined by 30 semicolons: number in column 0, name in 1,
// latitude in 29 and longitude in 30, the rest empty. Number 901 thus gives "901;Známka Lomy;", 27
// more semicolons, then "50.65;15.45", in Windows-1250 with a CR LF end.
QByteArray Znamka(int cislo, const char* jmeno, const char* sirka, const char* delka) {
  QStringList sloupce(31);
  sloupce[0] = QString::number(cislo);
  sloupce[1] = QString::fromUtf8(jmeno);
  sloupce[29] = QLatin1String(sirka);
  sloupce[30] = QLatin1String(delka);
  return DoCp1250(sloupce.join(u';')) + "\r\n";
}

TEST_F(ZnamkyOblasti, EveryAreaFromTheFirstGetsItsStampsAndTheOpenAreaComesBack) {
  ASSERT_EQ(Form1->Stat->Hlavicky.Pocet(), 3);
  ASSERT_EQ(Form1->Stat->Hlavicky.Hlavicka(0)->Soubor, QStringLiteral("110"));
  // Four short lines stand ahead of the stamp rows. Stamps 901 and 902 share the latitude 50.65
  // and differ in longitude, 15.45 falling into area 110 and 15.7 into 111, while 903 at 49.0 and
  // 14.0 belongs to neither.
  ZapisSoubor(Katalog() + QStringLiteral("tz_08-11-30a.csv"),
              "a\r\nb\r\nc\r\nd\r\n" + Znamka(901, "Známka Lomy", "50.65", "15.45") +
                  Znamka(902, "Známka Podhůří", "50.65", "15.7") +
                  Znamka(903, "Známka mimo", "49.0", "14.0"));
  Form1->OtevriOblast(QStringLiteral("111"));
  // Marking the open area as changed makes the command ask about saving first. The answer is no,
  // so the changes are dropped and the area is read again at the end, unchanged.
  Form1->NastavZmenuOblasti(true);
  TScenarZprav zpravy(FZprava, {TFZprava::Ne});
  Form1->NatidovechoblastTZ1->trigger();
  // The save offered first.
  ASSERT_GE(zpravy.Dotazy().size(), 1);
  EXPECT_EQ(zpravy.Dotazy()[0].Text.contains(QStringLiteral("Podkrkonoší")), true);
  EXPECT_EQ(Znamky("110"), QStringList{QString::fromUtf8("Známka Lomy")});
  EXPECT_EQ(Znamky("111"), QStringList{QString::fromUtf8("Známka Podhůří")});
  EXPECT_EQ(Obsah(SlozkaOblasti() + QStringLiteral("112.obl")), rozbita_);
  bool nahlaseno = false;
  // The report on 112 may come anywhere after the first question, so all the messages are searched
  // for its file name.
  for (const TDotaz& d : zpravy.Dotazy()) nahlaseno |= d.Text.contains(QStringLiteral("112.obl"));
  EXPECT_TRUE(nahlaseno);
  ASSERT_NE(Form1->Oblast, nullptr);
  EXPECT_EQ(Form1->Oblast->Soubor, QStringLiteral("111"));
  EXPECT_FALSE(Form1->OblastZmenena());
}

// No table is written in this test, so reading it fails before any area is touched. One message
// must do for all three areas, and as none was open before, none may be open afterwards.
TEST_F(ZnamkyOblasti, ATableThatCannotBeReadIsReportedOnceAndNoAreaIsSaved) {
  const QByteArray pred = Obsah(SlozkaOblasti() + QStringLiteral("110.obl"));
  TScenarZprav zpravy(FZprava, {TFZprava::OK});
  Form1->NatidovechoblastTZ1->trigger();
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_TRUE(zpravy.Dotazy()[0].Text.contains(QStringLiteral("tz_08-11-30a.csv")))
      << zpravy.Dotazy()[0].Text.toStdString();
  EXPECT_EQ(Obsah(SlozkaOblasti() + QStringLiteral("110.obl")), pred);
  EXPECT_EQ(Form1->Oblast, nullptr);
}

}  // namespace
