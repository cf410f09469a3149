/*
 * Drives the path editor through its own widgets and checks what reaches the path, its end places
 * and the area. Each test prepares an area, opens the dialog with a step that types and clicks
 * while it is open, and compares the results after it has closed. Edits reach the path while the
 * dialog is still open, so many tests read values inside the step and again after OK or cancel.
 * Where a message is expected, its scripted answers are set up before the step runs, and the texts
 * asked are checked at the end.
 */
#include "admin/okna/Cesta.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <vector>

#include "admin/ImportTvaru.h"
#include "admin/okna/Detailprofilutvaru.h"
#include "admin/okna/SeznamBodu.h"
#include "model/Cisla.h"
#include "model/ScenarZprav.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "platform/CisloText.h"
#include "route/FiltrHledani.h"
#include "tests/admin/okna/EditorPomucky.h"
#include "tests/admin/okna/VlozenyText.h"

namespace {

// The result is the dialog's own: true when it was confirmed, false when it was cancelled. The
// step runs while the dialog is open, so what it captures by reference must live until this
// returns.
bool Otevri(TFCesta& okno, char rezim, TOblast& oblast, THrana* hrana, std::function<void()> krok) {
  return Spust(okno, krok, [&] { return okno.Otevri(rezim, &oblast, nullptr, hrana, {}); });
}

// A path of the first stored route, which a second route, a copy of it, holds too; the names of
// all routes holding it.
THrana* CestaVeDvouTrasach(TOblast& oblast, QStringList& jmena) {
  // Gives null when there is no stored route or the first one has no path, which the caller has to
  // check. The names are gathered in the order the routes are stored, the order in which the
  // editor's warning is expected to list them.
  TTrasa* prvni = oblast.Trasy->Prvni();
  if (!prvni || !prvni->Hrany->Prvni()) return nullptr;
  THrana* h = prvni->Hrany->Prvni();
  TTrasa* kopie = prvni->Kopie(true);
  kopie->Id = 99999;
  kopie->Jmeno = QString::fromUtf8("Kopie první");
  oblast.Trasy->Pridej(kopie);
  // Membership is looked up by the path's id, so it doesn't matter whether the copied route shares
  // the path object.
  for (TTrasa* t : Prvky(*oblast.Trasy))
    if (t->Hrany->Najdi(h->Id)) jmena << t->Jmeno;
  return h;
}

// Another path of the area than the edited one.
THrana* Druha = nullptr;

// The test data directory is a string literal joined at compile time. Whether the file exists
// isn't checked, so a name without a file can be passed to test a failed import.
QString Soubor(const char* jmeno) { return QStringLiteral(TEST_DATA_DIR "/gps/") + jmeno; }

}  // namespace

TEST(TFCesta, EndChangedThenCancelledHangsAtItsOldIndexAgain) {
  TVzorovaOblast vzor;
  TOblast& o = vzor.oblast;
  THrana* h = o.Hrany.Prvni();
  TUzel* a = h->Uzel(1);
  TUzel* b = h->Uzel(2);
  // A parallel path listed after h at both ends shows the order the search meets them in.
  vzor.PridejSoubeznou(h, 900000, 0.001);
  // Taken after the parallel path was added. With h at 2 and the parallel at 3, cancelling by
  // removing h and appending it again would leave h at 3, and the comparison below would show it.
  const qint32 indexA = a->IndexHrany(h), indexB = b->IndexHrany(h);
  TUzel* novy = JinyUzel(o, h);
  // The revision tells holders of a copy of the network that it has changed.
  const quint64 revize = o.RevizeSite();
  TFCesta okno;
  bool presunuto = false;
  EXPECT_FALSE(Otevri(okno, EditorUprava, o, h, [&] {
    ASSERT_TRUE(VyberMisto(okno.CUzel1, novy));
    // Choosing a place moves the path at once, before OK: the new place lists it and the old one
    // no longer does.
    presunuto = h->Uzel(1) == novy && novy->IndexHrany(h) >= 0 && a->IndexHrany(h) < 0;
    okno.BStorno->click();
  }));
  EXPECT_TRUE(presunuto);
  EXPECT_EQ(h->Uzel(1), a);
  // The end is kept twice, as a pointer and as an id, and cancelling has to put both back.
  EXPECT_EQ(h->IdUzluA, a->Id);
  EXPECT_EQ(a->IndexHrany(h), indexA);
  EXPECT_EQ(b->IndexHrany(h), indexB);
  EXPECT_EQ(novy->IndexHrany(h), -1);
  // The revision differs even though the network is back as it was, since a copy made while the
  // end was moved would otherwise pass for current.
  EXPECT_NE(o.RevizeSite(), revize);
}

TEST(TFCesta, NewPathCancelledIsHeldByNoPlace) {
  TVzorovaOblast vzor;
  TOblast& o = vzor.oblast;
  TUzel* a = o.Uzly.Prvni();
  TUzel* b = o.Uzly.Dalsi();
  // A new path is hung by hand as the editor expects to find it: pointer and id set for both ends,
  // and the path entered in both places' lists and in the area's.
  auto* h = new THrana;
  h->NastavUzel(1, a);
  h->IdUzluA = a->Id;
  h->NastavUzel(2, b);
  h->IdUzluB = b->Id;
  a->PridejHranu(h);
  b->PridejHranu(h);
  o.Hrany.Pridej(h);
  TUzel* novy = JinyUzel(o, h);
  TFCesta okno;
  EXPECT_FALSE(Otevri(okno, EditorNovy, o, h, [&] {
    VyberMisto(okno.CUzel2, novy);
    okno.BStorno->click();
  }));
  // Neither the two original ends nor the place chosen in the meantime may still list the path, or
  // they would point at freed memory after the delete below.
  for (TUzel* u : {a, b, novy}) EXPECT_EQ(u->IndexHrany(h), -1) << u->Id;
  // Cancelling leaves the path last in the area's list. It is taken out there before it is
  // deleted, so that the area doesn't keep a dangling pointer.
  o.Hrany.OdeberPosledni();
  delete h;
}

TEST(TFCesta, ChangedEndsOfAPathInTwoStoredRoutesAskFirst) {
  TVzorovaOblast vzor;
  TOblast& o = vzor.oblast;
  QStringList jmena;
  THrana* h = CestaVeDvouTrasach(o, jmena);
  ASSERT_NE(h, nullptr);
  TUzel* novy = JinyUzel(o, h);
  // The answers are used in order: the first OK is met with No and leaves the dialog open, the
  // second with Yes and closes it.
  TScenarZprav scenar(FZprava, {TFZprava::Ne, TFZprava::Ano});
  TFCesta okno;
  bool otevrenoPoNe = false;
  EXPECT_TRUE(Otevri(okno, EditorUprava, o, h, [&] {
    VyberMisto(okno.CUzel2, novy);
    okno.BOK->click();
    otevrenoPoNe = okno.isVisible();
    okno.BOK->click();
  }));
  EXPECT_TRUE(otevrenoPoNe);
  ASSERT_EQ(scenar.Dotazy().size(), 2);
  ASSERT_GE(jmena.size(), 2);
  // Every name stands on its own line behind a bullet, the first one too, hence the separator in
  // front of the joined list. The result replaces the # in the warning's text.
  const QString seznam = QStringLiteral("\n \u2022 ") + jmena.join(QStringLiteral("\n \u2022 "));
  EXPECT_EQ(scenar.Dotazy()[0].Text, TTextyCesta().UpravCestuVarovani.replace(u'#', seznam));
  // Confirming drops the stored routes as a whole, not just the ones that hold the path.
  EXPECT_EQ(o.Trasy, nullptr);
  EXPECT_EQ(h->Uzel(2), novy);
}

TEST(TFCesta, ConfirmedEditEmptiesTheLegCacheAndViewOnlyKeepsIt) {
  TVzorovaOblast vzor;
  TOblast& o = vzor.oblast;
  THrana* h = o.Hrany.Prvni();
  for (const char rezim : {EditorProhlizeni, EditorUprava}) {
    // A search between two places fills the leg cache, so that there is something to lose in each
    // round.
    TUkazateleNaHrany prime;
    TTrasa* usek =
        o.NajdiTrasu(h->Uzel(1), JinyUzel(o, h), TFiltrHledani::Vychozi(), prime, nullptr, 0);
    // A leg the cache holds stays the cache's; only a single direct path's is ours.
    bool vCache = false;
    // The walk goes on to the end even after a match. Deleting a leg that the cache holds would
    // free it twice.
    for (TTrasa* t = o.Useky->Prvni(); t; t = o.Useky->Dalsi()) vCache = vCache || t == usek;
    if (!vCache) delete usek;
    const qint32 useky = o.Useky->Pocet();
    // Read after the search and before the dialog opens, so that a difference can come only from
    // the editor.
    const quint64 revize = o.RevizeSite();
    TFCesta okno;
    EXPECT_TRUE(Otevri(okno, rezim, o, h, [&] { okno.BOK->click(); }));
    if (rezim == EditorProhlizeni)
      EXPECT_EQ(o.Useky->Pocet(), useky);
    else
      EXPECT_EQ(o.Useky->Pocet(), 0);
    // The route search's copy of the network must see the path's new length, class or markings.
    EXPECT_EQ(o.RevizeSite() != revize, rezim != EditorProhlizeni);
  }
}

TEST(TFCesta, ChecksOnOkKeepTheDialogOpenWithTheirMessage) {
  struct Case {
    const char* popis;
    std::function<void(THrana&, TFCesta&)> zmena;
    // A pointer to a member of the texts, so each case names its message without copying the
    // wording.
    QString TTextyCesta::*zprava;
  };
  const Case cases[] = {
      {"same place", [](THrana& h, TFCesta& f) { VyberMisto(f.CUzel2, h.Uzel(1)); },
       &TTextyCesta::StejnaMista},
      {"empty id", [](THrana&, TFCesta& f) { f.EID->clear(); }, &TTextyCesta::IDNevyplneno},
      {"used id", [](THrana&, TFCesta& f) { f.EID->setText(QString::number(Druha->Id)); },
       &TTextyCesta::IDExistuje},
      {"no length", [](THrana&, TFCesta& f) { f.EDelka->setText("0"); }, &TTextyCesta::ChybnaDelka},
  };
  for (const auto& c : cases) {
    TVzorovaOblast vzor;
    THrana* h = vzor.oblast.Hrany.Prvni();
    // The case table is built before any area exists, so the case with the used id reaches the
    // second path through this variable, which is set anew each round.
    Druha = vzor.oblast.Hrany.Dalsi();
    TScenarZprav scenar(FZprava);
    TFCesta okno;
    bool otevreno = false;
    Otevri(okno, EditorNovy, vzor.oblast, h, [&] {
      c.zmena(*h, okno);
      okno.BOK->click();
      // Read between OK and cancel: a refused OK leaves the dialog visible, and the cancel then
      // closes it without a further message, as the count of one below shows.
      otevreno = okno.isVisible();
      okno.BStorno->click();
    });
    EXPECT_TRUE(otevreno) << c.popis;
    ASSERT_EQ(scenar.Dotazy().size(), 1) << c.popis;
    EXPECT_EQ(scenar.Dotazy()[0].Text, TTextyCesta().*c.zprava) << c.popis;
  }
}

TEST(TFCesta, MinAndMaxOfferTheLowestFreeAndTheNextId) {
  TSlozkaTestu slozka;
  TOblast o;
  PridejMisto(o, 1, "A");
  PridejMisto(o, 2, "B");
  // The gap between 1 and 5 sets the two buttons apart: the lowest free id is 2, the next after
  // the highest is 5 + 1 = 6. A new path is offered 6 on opening as well.
  for (const qint32 id : {0, 1, 5}) PridejCestu(o, id, 1, 2);
  o.Propoj(nullptr, 0);
  auto* h = new THrana;
  o.Hrany.Pridej(h);
  TFCesta okno;
  QString min, max, nove;
  Otevri(okno, EditorNovy, o, h, [&] {
    nove = okno.EID->text();
    okno.BMinID->click();
    min = okno.EID->text();
    okno.BMaxID->click();
    max = okno.EID->text();
  });
  EXPECT_EQ(nove, "6");
  EXPECT_EQ(min, "2");
  EXPECT_EQ(max, "6");
}

TEST(TFCesta, ViewOnlyConfirmsWithOkAndEscAndChangesNothing) {
  TVzorovaOblast vzor;
  THrana* h = vzor.oblast.Hrany.Prvni();
  // The path written as a text row serves as a fingerprint that covers its stored values in one
  // comparison.
  const QString radek = h->NaRadek();
  for (const bool esc : {false, true}) {
    TFCesta okno;
    bool zakazano = false;
    EXPECT_TRUE(Otevri(okno, EditorProhlizeni, vzor.oblast, h, [&] {
      zakazano = !okno.CUzel1->isEnabled() && !okno.LVTvar->isEnabled() &&
                 okno.EDelka->isReadOnly() && !okno.BStorno->isVisible();
      // In edit mode this key flips a marking, so here it proves that the locked list ignores
      // typing.
      Klavesa(okno.LVZnaceniPesi, Qt::Key_unknown, QString::fromUtf8("ž"));
      // Escape counts as confirming in view mode, where there is nothing to discard, so both
      // rounds expect true.
      if (esc)
        Klavesa(&okno, Qt::Key_Escape);
      else
        okno.BOK->click();
    }));
    EXPECT_TRUE(zakazano);
    EXPECT_EQ(h->NaRadek(), radek);
  }
}

TEST(TFCesta, FieldsFilterWhatIsTyped) {
  TVzorovaOblast vzor;
  THrana* h = vzor.oblast.Hrany.Prvni();
  TFCesta okno;
  QString delka, tecka, oznaceni;
  bool zluta = false;
  Otevri(okno, EditorUprava, vzor.oblast, h, [&] {
    okno.EDelka->clear();
    // A decimal point typed into the empty field gets a zero in front of it.
    Klavesa(okno.EDelka, Qt::Key_Period, ".");
    tecka = okno.EDelka->text();
    // Continues from "0.": 2 and 5 are taken, while the comma and the second point are dropped
    // because the number already has its separator, and x because it is no digit. That leaves
    // 0.25.
    for (const char* z : {"2", ",", "5", ".", "x"}) Klavesa(okno.EDelka, Qt::Key_unknown, z);
    delka = okno.EDelka->text();
    okno.ECislaTras->clear();
    // Letters are turned to capitals, and the accented letter and the slash are dropped, so the
    // six keys leave "E8 A".
    for (const char* z : {"e", "8", " ", "a", "č", "/"})
      Klavesa(okno.ECislaTras, Qt::Key_unknown, QString::fromUtf8(z));
    oznaceni = okno.ECislaTras->text();
    Klavesa(okno.LVZnaceniPesi, Qt::Key_unknown, QString::fromUtf8("ž"));
    zluta = okno.LVZnaceniPesi->item(3)->checkState() == Qt::Checked;
    okno.BStorno->click();
  });
  EXPECT_EQ(tecka, "0.");
  EXPECT_EQ(delka, "0.25");
  EXPECT_EQ(oznaceni, "E8 A");
  // The key flips row 3, whose marking has the value 4, one more than the row. After the cancel
  // the path again holds the state from before, so the tick seen in the dialog must be the
  // opposite of it.
  EXPECT_NE(zluta, h->SeznamZnaceni(RodinaPesi)->contains(4));
}

// The key filter sees only what is typed; a paste is cleaned as it reaches the path.
TEST(TFCesta, PastedNoteAndDesignationLoseTheFramingBytesAndTheNoteItsLineBreak) {
  TVzorovaOblast vzor;
  THrana* h = vzor.oblast.Hrany.Prvni();
  TFCesta okno;
  QString poznamka;
  EXPECT_TRUE(Otevri(okno, EditorUprava, vzor.oblast, h,
                     [&] { poznamka = VlozAPotvrd(okno, okno.ECislaTras); }));
  EXPECT_EQ(h->Oznaceni, VlozenyNazev);
  EXPECT_EQ(h->Poznamka, VlozenaPoznamka);
  EXPECT_EQ(poznamka, VlozenaPoznamka);
}

TEST(TFCesta, TickedMarkingsBecomeTheListAndTheFirstTheMainValue) {
  TVzorovaOblast vzor;
  THrana* h = vzor.oblast.Hrany.Prvni();
  TFCesta okno;
  EXPECT_TRUE(Otevri(okno, EditorUprava, vzor.oblast, h, [&] {
    // Every row is set, ticked or not, so that markings the path had before can't mix in. Rows 2
    // and 5 stand for the values 3 and 6, and the lower one becomes the main value.
    for (int i = 0; i < okno.LVZnaceniSport->count(); ++i)
      okno.LVZnaceniSport->item(i)->setCheckState(i == 2 || i == 5 ? Qt::Checked : Qt::Unchecked);
    okno.BOK->click();
  }));
  EXPECT_EQ(*h->SeznamZnaceni(RodinaLyze), (QList<qint32>{3, 6}));
  EXPECT_EQ(h->Znaceni(RodinaLyze), 3);
}

TEST(TFCesta, EndListsLeaveOutStampsAndCachesAndHoldEachPlaceOnce) {
  TVzorovaOblast vzor;
  TOblast& o = vzor.oblast;
  // The prefix marks the two places that must be missing, so that the loop over the list
  // recognises them by name.
  PridejMisto(o, 800001, "AAA razítko", 15, 50, DruhTuristickaZnamka);
  PridejMisto(o, 800002, "AAA keš", 15, 50, DruhKes);
  qint32 ocekavano = 0;
  for (TUzel* u : Prvky(o.Uzly))
    if (u->Druh != DruhTuristickaZnamka && u->Druh != DruhKes) ++ocekavano;
  THrana* h = o.Hrany.Prvni();
  TFCesta okno;
  // The same dialog is opened three times, since a list filled again without being emptied would
  // show each place twice on the second opening.
  for (int volani = 0; volani < 3; ++volani) {
    // Starts at a value no list can have, so a step that never ran fails the count.
    qint32 pocet = -1;
    bool bezZnamek = true;
    Otevri(okno, EditorUprava, o, h, [&] {
      pocet = okno.CUzel1->count();
      for (int i = 0; i < okno.CUzel1->count(); ++i)
        bezZnamek = bezZnamek && !okno.CUzel1->itemText(i).startsWith("AAA");
      okno.BStorno->click();
    });
    EXPECT_EQ(pocet, ocekavano);
    EXPECT_TRUE(bezZnamek);
  }
}

TEST(TFCesta, ReversingShapeAndProfileMeasuresFromTheOtherEnd) {
  TVzorovaOblast vzor;
  THrana* h = vzor.oblast.Hrany.Prvni();
  // Profile points hold their distance from the first end, so reversing subtracts each from the
  // length and turns the order: 1.0 becomes 2.5 - 1.0 = 1.5 and comes first, 0.4 becomes 2.1.
  // Shape points hold coordinates, so only their order turns.
  h->Delka = 2.5;
  h->Profil->SmazVse();
  h->Profil->Pridej(new TBod{0.4, 300});
  h->Profil->Pridej(new TBod{1.0, 350});
  h->Tvar->SmazVse();
  for (const double x : {15.1, 15.2, 15.3}) h->Tvar->Pridej(new TBod{x, 50});
  TFCesta okno;
  Otevri(okno, EditorUprava, vzor.oblast, h, [&] {
    okno.BOtocVse->click();
    okno.BOK->click();
  });
  ASSERT_EQ(h->Profil->Pocet(), 2);
  EXPECT_EQ(h->Profil->BodNa(0)->x, 1.5);
  EXPECT_EQ(h->Profil->BodNa(0)->y, 350);
  EXPECT_EQ(h->Profil->BodNa(1)->x, 2.1);
  EXPECT_EQ(h->Profil->BodNa(1)->y, 300);
  ASSERT_EQ(h->Tvar->Pocet(), 3);
  EXPECT_EQ(h->Tvar->BodNa(0)->x, 15.3);
  EXPECT_EQ(h->Tvar->BodNa(2)->x, 15.1);
}

TEST(TFCesta, RowsMoveUpDownAndByDrop) {
  TVzorovaOblast vzor;
  THrana* h = vzor.oblast.Hrany.Prvni();
  h->Tvar->SmazVse();
  for (const double x : {1.0, 2.0, 3.0, 4.0}) h->Tvar->Pridej(new TBod{x, 50});
  TFCesta okno;
  QList<double> poNahoru;
  Otevri(okno, EditorUprava, vzor.oblast, h, [&] {
    // The first row moved up and the last one moved down have nowhere to go, and the order must
    // stay 1, 2, 3, 4.
    okno.LVTvar->VyberJen(0);
    okno.BTvarPred->click();
    okno.LVTvar->VyberJen(3);
    okno.BTvarZa->click();
    for (TBod* b : Prvky(*h->Tvar)) poNahoru << b->x;
    // The first row dropped onto the third.
    okno.LVTvar->VyberJen(0);
    // The row is taken out and lands at index 2 of what remains: 1 leaves 2, 3, 4 and goes in
    // behind 3, which gives 2, 3, 1, 4.
    okno.LVTvar->PresunVybranyNa(2);
    okno.BOK->click();
  });
  EXPECT_EQ(poNahoru, (QList<double>{1, 2, 3, 4}));
  QList<double> poradi;
  for (TBod* b : Prvky(*h->Tvar)) poradi << b->x;
  EXPECT_EQ(poradi, (QList<double>{2, 3, 1, 4}));
}

TEST(TFCesta, ShapeImportedThenCancelledLeavesTheAreasBoxAsItWas) {
  TVzorovaOblast vzor;
  TOblast& o = vzor.oblast;
  THrana* h = o.Hrany.Prvni();
  // The four borders go into one vector so that they can be compared together, and are read anew
  // at each call.
  const auto hranice = [&o] { return std::vector<double>{o.Zapad, o.Vychod, o.Jih, o.Sever}; };
  const std::vector<double> pred = hranice();
  // A track between the path's ends by way of a point far south-west of the area.
  QTemporaryDir slozka;
  const QString stopa = slozka.filePath(QStringLiteral("stopa.txt"));
  QString radky = QStringLiteral("Stopa\n");
  // The null entry stands for the far point at 49.0 north and 14.0 east. The other two rows repeat
  // the coordinates of the path's own ends, latitude first.
  for (const TUzel* u : std::initializer_list<const TUzel*>{h->Uzel(1), nullptr, h->Uzel(2)})
    radky += QStringLiteral("T,D,%1,%2,,,0,500,,0\n")
                 .arg(u ? u->Sirka : 49.0, 0, 'f', 6)
                 .arg(u ? u->Delka : 14.0, 0, 'f', 6);
  ZapisSoubor(stopa, radky.toLatin1());
  TFCesta okno;
  bool presahlo = false;
  EXPECT_FALSE(Otevri(okno, EditorUprava, o, h, [&] {
    okno.ImportTvaru(stopa);
    // The area's box grows as soon as the shape is imported, not at OK, so cancelling has to
    // shrink it again.
    presahlo = hranice() != pred;
    okno.BStorno->click();
  }));
  EXPECT_TRUE(presahlo);
  EXPECT_EQ(hranice(), pred);
}

TEST(TFCesta, ShapeImportTakesTheNearestEndsAndKeepsTheShapeOfAnEmptyFile) {
  const QString soubory[] = {Soubor("20070813_short.plt"), Soubor("tpo-sample3.gpx"),
                             Soubor("souradnice.txt"), Soubor("trasa.gps")};
  for (const QString& soubor : soubory) {
    TVzorovaOblast vzor;
    TOblast& o = vzor.oblast;
    THrana* h = o.Hrany.Prvni();
    TBody track;
    QString chyba;
    ASSERT_TRUE(NactiTvar(soubor, track, chyba)) << chyba.toStdString();
    // The expected ends are worked out from the track itself, before the dialog opens: the places
    // nearest to its first and last point, with x as longitude and y as latitude.
    TUzel* a = o.Uzly.NejblizsiUzel(track.Prvni()->x, track.Prvni()->y);
    TUzel* b = o.Uzly.NejblizsiUzel(track.Posledni()->x, track.Posledni()->y);
    TFCesta okno;
    TScenarZprav scenar(FZprava);
    bool konce = false, bezKrajnich = false, radky = false, zustal = false;
    Otevri(okno, EditorUprava, o, h, [&] {
      okno.ImportTvaru(soubor);
      // When both ends of the track are nearest to the same place, that place lists the path
      // twice. The second search then starts one past the first hit, for example at 4 after a hit
      // at 3, so that both entries are proved.
      konce = h->Uzel(1) == a && h->Uzel(2) == b && a->IndexHrany(h) >= 0 &&
              b->IndexHrany(h, a == b ? a->IndexHrany(h) + 1 : 0) >= 0;
      // The first and last points of the track are replaced by the end places, so a track of 10
      // points leaves 8, the first of them being the track's second.
      bezKrajnich = h->Tvar->Pocet() == track.Pocet() - 2 &&
                    (h->Tvar->Pocet() == 0 || h->Tvar->BodNa(0)->x == track.BodNa(1)->x);
      radky = okno.LVTvar->Pocet() == h->Tvar->Pocet();
      const QString tvar = h->NaRadek();
      // A failed import has to leave both the path and the rows as the successful one made them.
      // Its message is the single one expected over both imports.
      okno.ImportTvaru(Soubor("chybi.plt"));
      zustal = h->NaRadek() == tvar && okno.LVTvar->Pocet() == h->Tvar->Pocet();
      okno.BStorno->click();
    });
    const std::string s = soubor.toStdString();
    EXPECT_TRUE(konce) << s;
    EXPECT_TRUE(bezKrajnich) << s;
    EXPECT_TRUE(radky) << s;
    EXPECT_TRUE(zustal) << s;
    EXPECT_EQ(scenar.Dotazy().size(), 1) << s;
  }
}

TEST(TFCesta, FullImportTakesLengthAndProfileWithTheCoefficient) {
  struct Case {
    const char* soubor;
    int koeficient;
  };
  for (const Case& c : {Case{"souradnice.txt", 5}, Case{"tpo-sample3.gpx", 5}}) {
    TVzorovaOblast vzor;
    THrana* h = vzor.oblast.Hrany.Prvni();
    TVlastniHranyTestu cteni;
    QString chyba;
    // A coefficient of 5 per cent gives a factor of 1.05. The reference path is read with the same
    // factor, so the editor has to arrive at exactly the same length.
    const double faktor = 1 + c.koeficient * 0.01;
    const bool txt = QString(c.soubor).endsWith(".txt");
    ASSERT_TRUE(txt ? cteni.ImportSouradnic(Soubor(c.soubor), faktor, 0, chyba)
                    : cteni.ImportGpx(Soubor(c.soubor), faktor, 0, chyba));
    const THrana& vzorova = *cteni.Prvni();
    TFCesta okno;
    QString delka;
    double km = 0;
    qint32 profil = -1, tvar = -1;
    Otevri(okno, EditorUprava, vzor.oblast, h, [&] {
      // Set before the import, which takes the coefficient into account while reading; the length
      // is then read before the cancel puts the old one back.
      okno.SEKoeficientDelky->setValue(c.koeficient);
      okno.ImportVseho(Soubor(c.soubor));
      delka = okno.EDelka->text();
      km = h->Delka;
      profil = h->Profil->Pocet();
      tvar = h->Tvar->Pocet();
      okno.BStorno->click();
    });
    EXPECT_EQ(km, vzorova.Delka) << c.soubor;
    EXPECT_EQ(delka, CisloNaText(vzorova.Delka)) << c.soubor;
    // The two end points are left out of the profile as they are out of the shape. A file without
    // heights has no points to take off, and the lower bound keeps the expected count at 0 instead
    // of -2.
    EXPECT_EQ(profil, qMax(0, vzorova.Profil->Pocet() - 2)) << c.soubor;
    EXPECT_EQ(tvar, vzorova.Tvar->Pocet() - 2) << c.soubor;
  }
}

TEST(TFCesta, DoubleClickOnThePreviewInsertsIntoTheNearestSegmentOutsideViewOnly) {
  for (const char rezim : {EditorUprava, EditorProhlizeni}) {
    TVzorovaOblast vzor;
    THrana* h = nullptr;
    // Without a break the last path with at least three shape points is taken. Three are needed
    // because the click goes between the points at 1 and 2.
    for (THrana* c : Prvky(vzor.oblast.Hrany))
      if (c->Tvar->Pocet() >= 3) h = c;
    ASSERT_NE(h, nullptr);
    const qint32 bodu = h->Tvar->Pocet();
    TFCesta okno;
    qint32 vybrany = -2, pocet = -1;
    QString sirka;
    Otevri(okno, rezim, vzor.oblast, h, [&] {
      const TMapa& mapa = *okno.Nahled->Mapa();
      const QPoint a = Pixel(mapa, h->Tvar->BodNa(1)->x, h->Tvar->BodNa(1)->y);
      const QPoint b = Pixel(mapa, h->Tvar->BodNa(2)->x, h->Tvar->BodNa(2)->y);
      // The middle of the segment on screen is nearest to that segment, so the new point goes in
      // between the two, at index 2, and becomes the selected row.
      Dvojklik(okno.Nahled, (a + b) / 2);
      vybrany = okno.LVTvar->JedinyVybrany();
      pocet = h->Tvar->Pocet();
      // With no row selected the index is negative, so row 0 is read instead; the text is checked
      // only in edit mode.
      sirka = okno.LVTvar->Text(qMax(vybrany, 0), 1);
      okno.BOK->click();
    });
    if (rezim == EditorProhlizeni) {
      EXPECT_EQ(pocet, bodu);
      continue;
    }
    EXPECT_EQ(pocet, bodu + 1);
    EXPECT_EQ(vybrany, 2);
    // Counts the digits behind the decimal point; a whole number has none and passes as well.
    EXPECT_LE(sirka.section(u'.', 1).size(), 6);
  }
}

TEST(TFCesta, RowOrIdThatIsNoNumberIsSaidAndChangesNothing) {
  TVzorovaOblast vzor;
  THrana* h = vzor.oblast.Hrany.Prvni();
  h->Tvar->SmazVse();
  for (const double x : {15.1, 15.2}) h->Tvar->Pridej(new TBod{x, 50});
  const QString pred = h->NaRadek();
  const qint32 id = h->Id;
  TScenarZprav scenar(FZprava);
  TFCesta okno;
  QString radek;
  Otevri(okno, EditorNovy, vzor.oblast, h, [&] {
    // A text that merely begins with a number is refused as a whole, and the row then shows the
    // path's latitude of 50 again.
    okno.LVTvar->NastavTexty(1, QStringLiteral("50.5x"), QStringLiteral("15.3"));
    okno.PrevezmiTvar(false, true);
    radek = okno.LVTvar->Text(1, 1);
    // Eleven digits don't fit the 32-bit id, whose largest value is 2147483647, so this is
    // reported like a text that is no number.
    okno.EID->setText(QStringLiteral("99999999999"));
    okno.BStorno->click();
  });
  ASSERT_EQ(scenar.Dotazy().size(), 2);
  EXPECT_EQ(scenar.Dotazy()[0].Text, QString::fromUtf8("„50.5x“ není platné číslo."));
  EXPECT_EQ(scenar.Dotazy()[1].Text, QString::fromUtf8("„99999999999“ není platné číslo."));
  EXPECT_EQ(radek, "50");
  // The editor of a new path offers an id of its own, so the old one is put back first and the
  // comparison covers the rest of the row.
  h->Id = id;
  EXPECT_EQ(h->NaRadek(), pred);
}

TEST(TFCesta, InsertInTheProfileListAsksThePointDialogAndDeleteAsksFirst) {
  TVzorovaOblast vzor;
  THrana* h = vzor.oblast.Hrany.Prvni();
  h->Profil->SmazVse();
  h->Profil->Pridej(new TBod{0.1, 500});
  // The editor reaches the point dialog through this global, so it must exist before Insert is
  // pressed.
  FProfilTvar = new TFProfilTvar;
  TScenarZprav scenar(FZprava, {TFZprava::Ne});
  TFCesta okno;
  QString titulek;
  qint32 poVlozeni = -1, poSmazani = -1;
  Otevri(okno, EditorUprava, vzor.oblast, h, [&] {
    okno.PCData->setCurrentWidget(okno.TSProfil);
    // Queued before the key press, because Insert opens the point dialog modally and doesn't
    // return until it closes. The timer fires in that dialog's event loop, fills it in and
    // confirms it.
    QTimer::singleShot(0, [&] {
      titulek = FProfilTvar->windowTitle();
      FProfilTvar->E1->setText(QStringLiteral("0.3"));
      FProfilTvar->E2->setText(QStringLiteral("520"));
      FProfilTvar->BOK->click();
    });
    Klavesa(okno.LVProfil, Qt::Key_Insert);
    poVlozeni = h->Profil->Pocet();
    okno.LVProfil->VyberJen(0);
    // The scripted No refuses the deletion, so the count stays at the two points present after the
    // insertion.
    Klavesa(okno.LVProfil, Qt::Key_Delete);
    poSmazani = h->Profil->Pocet();
    okno.BOK->click();
  });
  // Freed and cleared ahead of the assertions, one of which can leave the test early, so that
  // later tests don't meet a dangling pointer.
  delete FProfilTvar;
  FProfilTvar = nullptr;
  EXPECT_EQ(titulek, TTextyProfilTvar().NovyBodProfilu);
  EXPECT_EQ(poVlozeni, 2);
  EXPECT_EQ(h->Profil->BodNa(1)->x, 0.3);
  EXPECT_EQ(h->Profil->BodNa(1)->y, 520);
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_EQ(scenar.Dotazy()[0].Text, QString::fromUtf8("Opravdu odstranit bod(y)?"));
  EXPECT_EQ(poSmazani, 2);
}

TEST(TFCesta, SelectedPointDraggedOnThePreviewMovesWithTheCircleOverTheBitmap) {
  TVzorovaOblast vzor;
  THrana* h = nullptr;
  for (THrana* c : Prvky(vzor.oblast.Hrany))
    if (c->Tvar->Pocet() >= 3) h = c;
  ASSERT_NE(h, nullptr);
  TFCesta okno;
  bool bitmapaBezKruhu = false;
  double delka = 0, sirka = 0;
  QString texty;
  Otevri(okno, EditorUprava, vzor.oblast, h, [&] {
    okno.LVTvar->VyberJen(1);
    TMapa& mapa = *okno.Nahled->Mapa();
    // The marker of the selected row gives the pixel to press on; the target lies 12 pixels to the
    // right of it and 7 below.
    const QPoint znacka(mapa.ZnackaX, mapa.ZnackaY);
    const QPoint cil = znacka + QPoint(12, 7);
    // A deep copy, so that drawing into the live bitmap can't change the image it is compared
    // with.
    const QImage pred = okno.Nahled->PBMapa->Bitmapa().copy();
    QMouseEvent stisk(QEvent::MouseButtonPress, znacka, znacka, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // As in real mouse events, a move names no button of its own but reports the left one as held,
    // while the release names the left one and reports none as held.
    QMouseEvent pohyb(QEvent::MouseMove, cil, cil, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent pusteni(QEvent::MouseButtonRelease, cil, cil, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    okno.Nahled->PBMapaMouseDown(&stisk);
    okno.Nahled->PBMapaMouseMove(&pohyb);
    // Compared in the middle of the drag: the circle is painted over the bitmap and not into it,
    // so the bitmap must still equal the earlier copy.
    bitmapaBezKruhu = okno.Nahled->PBMapa->Bitmapa() == pred;
    okno.Nahled->PBMapaMouseUp(&pusteni);
    // The expected position comes from the pixel of the release through the map's own conversion.
    // The list and the path must both hold it rounded to six decimals, with latitude in the list's
    // first column but in the point's y.
    mapa.PixelNaSouradnice(cil.x(), cil.y(), delka, sirka);
    texty = okno.LVTvar->Text(1, 1) + u' ' + okno.LVTvar->Text(1, 2);
    okno.BOK->click();
  });
  EXPECT_TRUE(bitmapaBezKruhu);
  EXPECT_EQ(texty, CisloNaText(Zaokrouhli(sirka, 6)) + u' ' + CisloNaText(Zaokrouhli(delka, 6)));
  EXPECT_EQ(h->Tvar->BodNa(1)->x, Zaokrouhli(delka, 6));
  EXPECT_EQ(h->Tvar->BodNa(1)->y, Zaokrouhli(sirka, 6));
}
