// New places, paths and objects of the sample areas picked on the map, split into paths and
// pasted through the main window: what is confirmed lands sorted in the area and its lists and
// saves whole, what is cancelled leaves the sample's bytes.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

#include "admin/okna/Cesta.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/Rozdeleni.h"
#include "app/nastaveni/Nastaveni.h"
#include "komponenty/Progress.h"
#include "mapview/MereniPravitka.h"
#include "mapview/okna/Pravitko.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/ScenarZprav.h"
#include "model/Slozky.h"
#include "model/Uzel.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "tests/app/ModalniOkna.h"
#include "tests/app/OblastVOkne.h"
#include "tests/app/OtevrenaOblast.h"

namespace {

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray Bajty(const QString& soubor) {
  QFile f(soubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Over 110 alone, whose saves give the sample's bytes, or over 110 and 111 in a window of a
// known size.
template <class Zaklad>
class TVytvoreni : public Zaklad {
 protected:
  // The base goes first, since the lines after it need the settings and the main window to exist.
  // Both route settings are set outright, so that no test depends on their defaults.
  void SetUp() override {
    Zaklad::SetUp();
    FNast->TrasaOkamzite = false;
    FNast->TrasaPouzeZnaceneCesty = false;
    Form1->MRezimAdmin->setChecked(true);
  }

  // Goes through the area's places and returns the first one with exactly this name. A miss is
  // recorded as a failure but does not end the test, so the pointer has to be checked before use.
  static TUzel* Misto(const char* nazev) {
    for (TUzel* u : Prvky(Form1->Oblast->Uzly))
      if (u->Nazev() == QString::fromUtf8(nazev)) return u;
    ADD_FAILURE() << "no place " << nazev;
    return nullptr;
  }

  // The names come in the order the area stores them and are not sorted here, which is what lets
  // JeSerazeno judge that order.
  static QStringList Nazvy() {
    QStringList nazvy;
    for (const TUzel* u : Prvky(Form1->Oblast->Uzly)) nazvy << u->Nazev();
    return nazvy;
  }

  // The same for the main window's list, taken from its first column from top to bottom.
  static QStringList Radky() {
    QStringList radky;
    for (int i = 0; i < Form1->LVMista->topLevelItemCount(); ++i)
      radky << Form1->LVMista->topLevelItem(i)->text(0);
    return radky;
  }

  // Where the list holds the name among the others in the user locale's order.
  static void JeSerazeno(const QStringList& seznam, const QString& nazev) {
    // Only the two neighbours are compared, which is enough for one name added to a list already
    // in order. At either end there is just one neighbour. The ASSERT leaves this helper alone;
    // the calling test goes on.
    const qsizetype i = seznam.indexOf(nazev);
    ASSERT_GE(i, 0) << nazev.toStdString();
    if (i > 0) {
      EXPECT_LE(QString::localeAwareCompare(seznam[i - 1], nazev), 0);
    }
    if (i + 1 < seznam.size()) {
      EXPECT_GE(QString::localeAwareCompare(seznam[i + 1], nazev), 0);
    }
  }

  // Starts picking in the given mode with the main window's own controls. For RezimDeliciMisto the
  // path to split has to be in Form1->DelenaHrana beforehand.
  static void Ukaz(quint8 rezim) {
    FPravitko->Zobraz(rezim, Form1->MPravitko, Form1->BPravitko, Form1->Mapa, Form1->Trasa,
                      Form1->Progress);
  }

  // Ends the picking without a click on the map. The key goes to the main window's edit field, and
  // the dialogs of the current mode follow.
  static void Esc() { QTest::keyClick(Form1->EMisto, Qt::Key_Escape); }

  // The editors answered: the split at km from the first end, the place named, the others
  // confirmed as they open.
  static std::function<void(QDialog&)> Potvrd(const QString& km, const QString& nazev) {
    // Captured by value, because the returned function is called after km and nazev of this call
    // are gone. The dialogs are told apart by address; one that is not listed gets no answer here.
    return [=](QDialog& okno) {
      if (&okno == FRozdeleni) {
        FRozdeleni->EDelka->setText(km);
        FRozdeleni->BOK->click();
      } else if (&okno == FMisto) {
        // A place skipped by Esc has no position yet.
        if (!km.isEmpty()) {
          FMisto->ESirka->setText(QStringLiteral("50.7"));
          FMisto->EDelka->setText(QStringLiteral("15.5"));
        }
        FMisto->ENazev->setText(nazev);
        FMisto->BOK->click();
      } else if (&okno == FCesta) {
        FCesta->BOK->click();
      } else if (&okno == FObjekt) {
        FObjekt->BOK->click();
      }
    };
  }

  // Works through the window as a user would: select the row, add it, and search once all are in.
  // The places enter the route in the order given.
  static void KlicovaMista(std::initializer_list<const char*> nazvy) {
    for (const char* n : nazvy) {
      Form1->LVMista->setCurrentItem(Form1->LVMista->findItems(QString::fromUtf8(n),
                                                               Qt::MatchExactly).value(0));
      Form1->BPridejMisto->click();
    }
    Form1->BNajdiTrasu->click();
  }

  // The area as saved before the cancels, and again after them.
  static QList<QByteArray> Ulozeno() {
    // No backup is wanted from these saves. The file names are fixed, so this works only while
    // area 110 is the open one.
    Form1->Oblast->ZalohovatOblast = false;
    // An EXPECT, since the ASSERT macros can only be used in functions that return nothing.
    EXPECT_TRUE(Form1->Oblast->Uloz());
    return {Bajty(SlozkaOblasti() + "110.obl"), Bajty(SlozkaOblasti() + "110.dat")};
  }
};

using Vytvoreni = TVytvoreni<OblastVOkne>;
using VytvoreniNaMape = TVytvoreni<OtevrenaOblast>;

}  // namespace

// The split is made on a path the route runs over, so the route has to be searched again and must
// not keep anything from before the split.
TEST_F(Vytvoreni, SplittingARoutesPathSortsThePlaceInAndSearchesTheRouteAgain) {
  KlicovaMista({"Bouda na Lomu", "Dolní jez"});
  ASSERT_NE(Form1->Trasa, nullptr);
  THrana* cesta = Form1->Trasa->VsechnyHrany().value(0);
  ASSERT_NE(cesta, nullptr);
  const double delka = cesta->Delka;
  const qint32 cest = Form1->Oblast->Hrany.Pocet();
  // Form1 hands the path over to the split, so it is set before the picking starts. It is null
  // again once the dialogs are done.
  Form1->DelenaHrana = cesta;
  Ukaz(RezimDeliciMisto);
  const QString nazev = QString::fromUtf16(u"Lávka u splavu");
  // Three decimals go into the dialog, so the expected length is the value of this text and not
  // the exact half. A path of 3.2468 km gives 1.6234, written as 1.623, and 1.6234 itself would
  // miss the tolerance below.
  const QString km = QString::number(delka / 2, 'f', 3);
  EXPECT_EQ(ObsluzOkna(Esc, Potvrd(km, nazev)), (QStringList{"FRozdeleni", "FMisto"}));

  EXPECT_FALSE(FPravitko->isVisible());
  EXPECT_EQ(Form1->DelenaHrana, nullptr);
  EXPECT_EQ(Form1->Oblast->Hrany.Pocet(), cest + 1);
  // The original object stays as the part up to the split and one new path takes the rest, hence a
  // count higher by one.
  EXPECT_NEAR(cesta->Delka, km.toDouble(), 1e-9);
  const TUzel* nove = Misto("Lávka u splavu");
  ASSERT_NE(nove, nullptr);
  // The new place joins the two parts and has no other path.
  EXPECT_EQ(nove->PocetHran(), 2);
  JeSerazeno(Nazvy(), nazev);
  JeSerazeno(Radky(), nazev);
  // Searched again: the split emptied the cache, the search filled it, over today's paths.
  ASSERT_NE(Form1->Trasa, nullptr);
  EXPECT_GT(Form1->Oblast->Useky->Pocet(), 0);
  // The route may hold only paths the area owns now. Just the addresses are compared, so a stale
  // pointer would be reported without being read.
  const QList<THrana*> cesty = Prvky(Form1->Oblast->Hrany);
  for (THrana* h : Form1->Trasa->VsechnyHrany())
    EXPECT_NE(std::find(cesty.begin(), cesty.end(), h), cesty.end());
  EXPECT_TRUE(Form1->OblastZmenena());
}

TEST_F(VytvoreniNaMape, SplittingAPathOffTheRouteEmptiesTheCacheOfFoundLegs) {
  // An empty route makes the cache non-empty, so its emptying can be seen. No key places were
  // picked, so no search fills it again.
  Form1->Oblast->Useky->Pridej(new TTrasa);
  THrana* cesta = Form1->Oblast->Hrany.Prvni();
  ASSERT_NE(cesta, nullptr);
  Form1->DelenaHrana = cesta;
  Ukaz(RezimDeliciMisto);
  // The distance is not an empty text, so Potvrd also fills in the coordinates, which a place
  // skipped by Esc lacks.
  ObsluzOkna(Esc, Potvrd(QStringLiteral("0"), QStringLiteral("Rozcestí")));
  EXPECT_EQ(Form1->Oblast->Useky->Pocet(), 0);
}

// After each cancel the counts, names, rows and path length are compared with those taken at the
// start, and after the last one the saved files as well.
TEST_F(Vytvoreni, CancelsInTheSplitDialogAndTheEditorsKeepTheSampleBytes) {
  THrana* cesta = Form1->Oblast->Hrany.Prvni();
  const double delka = cesta->Delka;
  // The area is saved before the first cancel and again after the last one. A change that no name
  // or count shows would still appear in the bytes.
  const QList<QByteArray> pred = Ulozeno();
  const QStringList nazvy = Nazvy(), radky = Radky();
  const qint32 cest = Form1->Oblast->Hrany.Pocet(), objektu = Form1->Oblast->Entity.Pocet();
  struct Case {
    const char* nazev;
    quint8 rezim;
    QStringList okna;  // each cancelled but the split dialog, confirmed
    bool potvrditRozdeleni;
  };
  // The dialogs are listed in the order they open. In the second case the split is confirmed and
  // only the place's editor is cancelled, so the path must come out whole although its split was
  // already agreed.
  const Case cases[] = {
      {"split dialog cancelled", RezimDeliciMisto, {"FRozdeleni"}, false},
      {"place of the split cancelled", RezimDeliciMisto, {"FRozdeleni", "FMisto"}, true},
      {"new place cancelled", RezimNoveMisto, {"FMisto"}, false},
      {"new path cancelled", RezimNovaCesta, {"FCesta"}, false},
      {"new object cancelled", RezimNovyObjekt, {"FObjekt"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nazev);
    // Set again for each split, because the case before leaves it null.
    if (c.rezim == RezimDeliciMisto) Form1->DelenaHrana = cesta;
    Ukaz(c.rezim);
    EXPECT_EQ(ObsluzOkna(Esc,
                         [&](QDialog& okno) {
                           // A dialog that gets no answer here is cancelled, which is how the
                           // other editors are dismissed.
                           if (&okno == FRozdeleni && c.potvrditRozdeleni) {
                             FRozdeleni->EDelka->setText(QStringLiteral("0"));
                             FRozdeleni->BOK->click();
                           }
                         }),
              c.okna);
    EXPECT_EQ(Form1->DelenaHrana, nullptr);
    EXPECT_DOUBLE_EQ(cesta->Delka, delka);
    EXPECT_EQ(Nazvy(), nazvy);
    EXPECT_EQ(Radky(), radky);
    EXPECT_EQ(Form1->Oblast->Hrany.Pocet(), cest);
    EXPECT_EQ(Form1->Oblast->Entity.Pocet(), objektu);
  }
  // Checked before the second save, so that the saving cannot influence the result.
  EXPECT_FALSE(Form1->OblastZmenena());
  EXPECT_FALSE(Form1->MUlozitOblast->isEnabled());
  EXPECT_EQ(Ulozeno(), pred);
}

TEST_F(VytvoreniNaMape, NewPlacePickedByAClickLandsSortedAndSavesWhole) {
  const auto osamele = OsameleMisto();
  ASSERT_TRUE(osamele);
  Ukaz(RezimNoveMisto);
  const QString nazev = QStringLiteral("Bod u potoka");
  // The click lands 15 pixels right of and below the lone place, beside it and not on it. The
  // empty distance makes Potvrd leave the coordinates alone, so the clicked position is the one
  // confirmed.
  EXPECT_EQ(ObsluzOkna([&] { Klikni({osamele->X + 15, osamele->Y + 15}); },
                       Potvrd({}, nazev)),
            QStringList{"FMisto"});
  const TUzel* nove = Misto("Bod u potoka");
  ASSERT_NE(nove, nullptr);
  JeSerazeno(Nazvy(), nazev);
  JeSerazeno(Radky(), nazev);
  // Rounded to 6 decimals of a degree.
  EXPECT_DOUBLE_EQ(nove->Delka, std::round(nove->Delka * 1e6) / 1e6);
  // The area read back from the file has objects of its own, so the place is looked up there by
  // its id.
  const qint32 id = nove->Id;

  // Answers yes to the message boxes in place of a user.
  TScenarZprav zpravy(FZprava, {TFZprava::Ano});
  Form1->MUlozitOblast->trigger();
  EXPECT_FALSE(Form1->OblastZmenena());
  // Read now, because the second save below writes over the same file.
  const QByteArray obl = Bajty(SlozkaOblasti() + "110.obl");
  // A separate area reads the file and saves it once more. Equal bytes show that nothing of the
  // new place is lost or altered between writing and reading.
  TOblast znovu;
  ASSERT_TRUE(znovu.NastavSoubor(QStringLiteral("110")));
  ASSERT_TRUE(znovu.Nacti(true, true, QString(), nullptr, 0).Precteno);
  ASSERT_NE(znovu.Uzly.Najdi(id), nullptr);
  EXPECT_EQ(znovu.Uzly.Najdi(id)->Nazev(), nazev);
  znovu.ZalohovatOblast = false;
  ASSERT_TRUE(znovu.Uloz());
  EXPECT_EQ(Bajty(SlozkaOblasti() + "110.obl"), obl);
}

TEST_F(VytvoreniNaMape, CopiedIn110AndPastedInto111WithNewIdsAndThePathAtThe111sPlaces) {
  TUzel* misto = Misto("Bouda na Lomu");
  THrana* cesta = Form1->Oblast->Hrany.Prvni();
  TEntita* objekt = Form1->Oblast->Entity.Prvni();
  ASSERT_NE(cesta, nullptr);
  ASSERT_NE(objekt, nullptr);
  // Taken as text while 110 is open. The three pointers belong to that area and are not used after
  // it closes.
  QString radky[] = {misto->NaRadek(), cesta->NaRadek(), objekt->DoSchranky()};

  TScenarZprav zpravy(FZprava, {TFZprava::Ne});
  Form1->ZavriOblast();
  Form1->OtevriOblast(QStringLiteral("111"));
  ASSERT_EQ(Form1->Oblast->Id, 111);
  TOblast& o = *Form1->Oblast;
  const qint32 mist = o.Uzly.Pocet(), cest = o.Hrany.Pocet(), objektu = o.Entity.Pocet();
  QClipboard* schranka = QGuiApplication::clipboard();
  // The copied path's ends moved next to two places of 111, whose nearest places they are.
  const TUzel* a = o.Hrany.Prvni()->Uzel(1);
  const TUzel* b = o.Hrany.Prvni()->Uzel(2);
  // Six decimals are written, so the shift of 0.00001 degree survives the rounding: 15.5 becomes
  // 15.500010. That is about a metre, near enough for the place itself to stay the nearest one.
  auto poloha = [](const TUzel* u) {
    return QStringLiteral("%1;%2").arg(u->Delka + 1e-5, 0, 'f', 6).arg(u->Sirka + 1e-5, 0, 'f', 6);
  };
  // The fields of a row are parted by bars, and those at index 2 and 3 hold the positions of the
  // path's two ends.
  QStringList pole = radky[1].split(u'|');
  pole[2] = poloha(a);
  pole[3] = poloha(b);
  radky[1] = pole.join(u'|');

  // Foreign prefixes and cancelled editors leave the area as it was.
  for (const QString& jiny : {QStringLiteral(" UZEL|1|x|"), QStringLiteral("uzel|1|x|"),
                              QStringLiteral("HRANA"), QStringLiteral("nic")}) {
    // A leading space, lower case, a prefix without its bar and an unrelated word: none may open
    // an editor, so the prefix has to match exactly from the first character.
    schranka->setText(jiny);
    EXPECT_TRUE(ObsluzOkna([] { Form1->MVlozit->trigger(); }).isEmpty()) << jiny.toStdString();
  }
  for (const QString& radek : radky) {
    // A second line follows the row, and still just one editor opens. It gets no answer and is
    // cancelled.
    schranka->setText(radek + QStringLiteral("\nUZEL|druhý řádek"));
    EXPECT_EQ(ObsluzOkna([] { Form1->MVlozit->trigger(); }).size(), 1);
  }
  EXPECT_EQ(o.Uzly.Pocet(), mist);
  EXPECT_EQ(o.Hrany.Pocet(), cest);
  EXPECT_EQ(o.Entity.Pocet(), objektu);
  EXPECT_FALSE(Form1->OblastZmenena());

  // With an empty distance the place keeps the position it was copied with. The name is used only
  // by the place's editor.
  const auto potvrd = Potvrd({}, QString::fromUtf16(u"Vložená bouda"));
  for (const QString& radek : radky) {
    schranka->setText(radek);
    EXPECT_EQ(ObsluzOkna([] { Form1->MVlozit->trigger(); }, potvrd).size(), 1);
  }
  ASSERT_EQ(o.Uzly.Pocet(), mist + 1);
  ASSERT_EQ(o.Hrany.Pocet(), cest + 1);
  ASSERT_EQ(o.Entity.Pocet(), objektu + 1);
  const TUzel* nove = Misto("Vložená bouda");
  ASSERT_NE(nove, nullptr);
  // NoveId gives the next free id, so after the paste it stands one above the new place: a place
  // that got 41 leaves 42 as the next.
  EXPECT_EQ(nove->Id, o.Uzly.NoveId() - 1);
  JeSerazeno(Radky(), nove->Nazev());
  const THrana* nova = o.Hrany.Posledni();
  // Compared by address: the path has to hang on the places of 111 themselves, not on copies that
  // lie at the same spot.
  EXPECT_EQ(nova->Uzel(1), a);
  EXPECT_EQ(nova->Uzel(2), b);
  // The highest id is taken without the new path itself. With 57 as the highest among the others,
  // the new one has to be 58.
  EXPECT_EQ(nova->Id, o.Hrany.NejvyssiId(nova) + 1);
  for (const TEntita* e : Prvky(o.Entity))
    if (e != o.Entity.Posledni()) {
      // The pasted object stands last, and its id may not repeat that of another object in the
      // area.
      EXPECT_NE(e->Id, o.Entity.Posledni()->Id);
    }
  EXPECT_TRUE(Form1->OblastZmenena());
}
