/*
 * Drives the trip dialog through its modal call and checks what reaches the trip afterwards. A
 * test registers a step with Proved, which starts the dialog; the step fills fields, presses
 * buttons and copies out texts while the dialog is open, and the checks on the trip follow once
 * the call has returned. Complaints are caught by a scripted message handler, so their number and
 * order can be compared. The dialog, the map headers and the sample routes come from the shared
 * fixture.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "diary/okna/Popis.h"
#include "diary/soubory/HodnotyZaznamu.h"
#include "model/Cisla.h"
#include "model/HlavickaOblasti.h"
#include "model/ScenarZprav.h"
#include "model/trasa/HlavickyTras.h"
#include "platform/CisloText.h"
#include "tests/diary/okna/DenikOkno.h"
#include "tests/komponenty/DialogSouboru.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The user picks the entry with the text.
void Zvol(QComboBox* box, const QString& text) {
  // An assertion that fails here leaves this helper but not the calling test, which then goes on
  // with the old selection.
  const int i = box->findText(text);
  ASSERT_GE(i, 0) << text.toStdString();
  box->setCurrentIndex(i);
  // Qt sends activated for a choice by the user and not for setCurrentIndex, so it is emitted by
  // hand; without it, code listening for the user's choice would not run.
  emit box->activated(i);
}

class DialogVyletu : public OknoDeniku {
 protected:
  // The step must be registered before the modal call, which does not return until the dialog has
  // ended. True means the dialog was confirmed, also in viewing mode, where nothing is written to
  // the trip.
  bool Proved(int rezim, TVylet& v, std::function<void()> krok) {
    AzSeUkaze(*FVylet, krok);
    return FVylet->Proved(rezim, &stat.Hlavicky, v, TNazvyKonstant::Vestavene());
  }
  // The id has to be one of the loaded headers, since the result is dereferenced at once.
  QString NazevOblasti(qint32 id) { return stat.Hlavicky.NajdiHlavicku(id)->Jmeno; }
};

}  // namespace

TEST_F(DialogVyletu, ANewTripIsBoundToARouteFileAndOkWantsTheFile) {
  TScenarZprav zpravy(FZprava);
  TVylet v;
  bool souborem = false, otevreny = false;
  // A new trip starts with the file option chosen and the registered routes disabled. The file is
  // still empty, so OK must complain and leave the dialog open; that is read inside the step,
  // because after the call it would say nothing about the click.
  Proved(TFVylet::RezimNovy, v, [&] {
    souborem = FVylet->RBTrasaSoubor->isChecked() && FVylet->ESoubor->isEnabled() &&
               !FVylet->PTrasa->isEnabled();
    FVylet->BOK->click();
    otevreny = FVylet->isVisible();
  });
  EXPECT_TRUE(souborem);
  EXPECT_TRUE(otevreny);
  ASSERT_EQ(zpravy.Dotazy().size(), 1);
  EXPECT_EQ(zpravy.Dotazy()[0].Text, FVylet->Texty.ZvolteSoubor);
}

TEST_F(DialogVyletu, BrowsingForTheRouteFileOpensACaptionedDialog) {
  // The dialog is used here without Proved, so no mode has preset the route option and the test
  // picks it itself.
  FVylet->RBTrasaSoubor->setChecked(true);
  EXPECT_EQ(TitulekDialoguSouboru([] { FVylet->BProchazet->click(); }).toStdString(),
            "Otevřít trasu ze souboru");
}

TEST_F(DialogVyletu, ChoosingARouteNamesTheTripAndItsOwnSelectionDoesNot) {
  TVylet v;
  v.IdOblasti = 110;
  v.IdTrasy = idTrasy;
  v.Jmeno = U("Můj výlet");
  QString nazevPriOtevreni, nazevPoVolbe, delka;
  bool zmena = true;
  // The first run only opens and confirms. Selecting the trip's stored route while the dialog
  // fills itself must not count as a choice, or it would replace the user's own name and report a
  // changed route.
  EXPECT_TRUE(Proved(TFVylet::RezimUprava, v, [&] {
    EXPECT_TRUE(FVylet->RBTrasaReg->isChecked());
    EXPECT_EQ(FVylet->COblast->currentText(), NazevOblasti(110));
    nazevPriOtevreni = FVylet->ENazev->text();
    FVylet->BOK->click();
  }));
  // Taken now because the next run sets the flag anew.
  zmena = FVylet->ZmenaTrasy;
  EXPECT_EQ(nazevPriOtevreni, U("Můj výlet"));
  EXPECT_FALSE(zmena);
  Proved(TFVylet::RezimUprava, v, [&] {
    const int jina = FVylet->CTrasa->findData(idDalsiTrasy);
    FVylet->CTrasa->setCurrentIndex(jina);
    // As in Zvol, the signal that marks a user's choice is sent by hand; it renames the trip to
    // the map's name, a colon and the rest, and fills in the distance.
    emit FVylet->CTrasa->activated(jina);
    nazevPoVolbe = FVylet->ENazev->text();
    delka = FVylet->EDelka->text();
    FVylet->BOK->click();
  });
  EXPECT_TRUE(FVylet->ZmenaTrasy);
  EXPECT_EQ(v.IdTrasy, idDalsiTrasy);
  EXPECT_TRUE(nazevPoVolbe.startsWith(NazevOblasti(110) + QStringLiteral(": ")));
  EXPECT_EQ(v.Jmeno, nazevPoVolbe);
  double km = 0;
  EXPECT_TRUE(TextNaCislo(delka, km));
  // Holds when the distance filled in has at most one decimal: 12.3 stays 12.3, while 12.34 would
  // round to 12.3 and fail.
  EXPECT_EQ(km, Zaokrouhli(km, 1));
  EXPECT_GT(km, 0);
}

TEST_F(DialogVyletu, AnotherMapRefillsTheRoutesAndOkWantsAMapAndARoute) {
  TScenarZprav zpravy(FZprava);
  TVylet v;
  Proved(TFVylet::RezimUprava, v, [&] {
    EXPECT_TRUE(FVylet->RBTrasaNe->isChecked());
    FVylet->RBTrasaReg->setChecked(true);
    // No map is chosen yet, so this OK asks for one; the second OK, with a map but no route, asks
    // for the route. The order of the messages is checked below.
    FVylet->BOK->click();
    Zvol(FVylet->COblast, NazevOblasti(111));
    EXPECT_GT(FVylet->CTrasa->count(), 0);
    // A QComboBox selects its first entry when an empty list is filled, so the dialog has to clear
    // the selection. Otherwise OK would accept a route nobody chose.
    EXPECT_EQ(FVylet->CTrasa->currentIndex(), -1);
    FVylet->BOK->click();
    EXPECT_TRUE(FVylet->isVisible());
  });
  ASSERT_EQ(zpravy.Dotazy().size(), 2);
  EXPECT_EQ(zpravy.Dotazy()[0].Text, FVylet->Texty.ZvolteOblast);
  EXPECT_EQ(zpravy.Dotazy()[1].Text, FVylet->Texty.ZvolteTrasu);
}

// The distance the trip already has wins over the one from the route file, while the climbing,
// still 0, is filled from it. A trip bound to a file keeps no map, hence -1.
TEST_F(DialogVyletu, BrowsingARouteFileKeepsTheDistanceAndFillsEmptyHeights) {
  TVylet v;
  v.Delka = 12.5;
  QString delka, stoupani;
  EXPECT_TRUE(Proved(TFVylet::RezimNovy, v, [&] {
    FVylet->NactiSouborTrasy(souborTrasy);
    delka = FVylet->EDelka->text();
    stoupani = FVylet->ENastVyska->text();
    FVylet->BOK->click();
  }));
  EXPECT_EQ(delka, U("12.5"));
  EXPECT_NE(stoupani, U("0"));
  EXPECT_EQ(v.SouborTrasy, souborTrasy);
  EXPECT_EQ(v.IdOblasti, -1);
  EXPECT_GT(v.Nastoupano, 0);
  EXPECT_TRUE(FVylet->ZmenaTrasy);
}

// With two of the values known, the third follows: 30 km at 20 km/h take 1.5 hours, 01:30, and 31
// km in 01:40 give 31 / 1.6667 = 18.6. An empty field, 0 and 00:00 count as unknown. One known
// value completes nothing, and three that disagree, such as 10 km at 20 in 01:00, stay as typed.
TEST_F(DialogVyletu, LeavingAnEditCompletesTheThirdValue) {
  struct Case {
    const char *delka, *rychlost, *cas;
    int pole;  // 0 distance, 1 speed, 2 net time
    const char *delkaPo, *rychlostPo, *casPo;
  } cases[] = {
      {"30", "20", "00:00", 0, "30", "20", "01:30"},
      {"31", "0", "01:40", 0, "31", "18.6", "01:40"},
      {"0", "18", "01:40", 1, "30", "18", "01:40"},
      {"", "18", "00:00", 1, "", "18", "00:00"},
      {"10", "", "00:30", 2, "10", "20", "00:30"},
      {"10", "20", "01:00", 2, "10", "20", "01:00"},
  };
  for (const Case& c : cases) {
    TVylet v;
    QString d, r, t;
    Proved(TFVylet::RezimUprava, v, [&] {
      FVylet->EDelka->setText(U(c.delka));
      FVylet->EAVS->setText(U(c.rychlost));
      FVylet->ECas->setText(U(c.cas));
      // The handlers for leaving a field are called directly, so the test does not depend on
      // keyboard focus.
      if (c.pole == 0) FVylet->EDelkaExit();
      if (c.pole == 1) FVylet->EAVSExit();
      if (c.pole == 2) FVylet->ECasExit();
      d = FVylet->EDelka->text();
      r = FVylet->EAVS->text();
      t = FVylet->ECas->text();
    });
    EXPECT_EQ(d, U(c.delkaPo)) << c.delka << " " << c.rychlost << " " << c.cas;
    EXPECT_EQ(r, U(c.rychlostPo)) << c.delka << " " << c.rychlost << " " << c.cas;
    EXPECT_EQ(t, U(c.casPo)) << c.delka << " " << c.rychlost << " " << c.cas;
  }
}

TEST_F(DialogVyletu, ATimeOrNumberThatDoesNotConvertIsNamedAndNothingIsCopied) {
  struct Case {
    const char* nazev;
    std::function<void()> zmena;
    const char* zprava;
  } cases[] = {
      {"25:00", [] { FVylet->EOd->setText(QStringLiteral("25:00")); }, "„25:00“ v poli „Od [hh:mm]“"},
      {"empty number", [] { FVylet->EAVS->clear(); }, "„“ v poli „Průměrná rychlost [km/h]“"},
  };
  for (const Case& c : cases) {
    TScenarZprav zpravy(FZprava);
    TVylet v;
    v.Jmeno = U("Beze změny");
    bool otevreny = false;
    // The trip has no route, so the conversion is the sole reason for a message. The new name is
    // valid, yet it must not reach the trip: all fields are converted before the first one is
    // copied.
    EXPECT_FALSE(Proved(TFVylet::RezimUprava, v, [&] {
      FVylet->ENazev->setText(U("Změněno"));
      c.zmena();
      FVylet->BOK->click();
      otevreny = FVylet->isVisible();
    }));
    EXPECT_TRUE(otevreny) << c.nazev;
    ASSERT_EQ(zpravy.Dotazy().size(), 1) << c.nazev;
    EXPECT_TRUE(zpravy.Dotazy()[0].Text.startsWith(U(c.zprava))) << zpravy.Dotazy()[0].Text.toStdString();
    EXPECT_EQ(v.Jmeno, U("Beze změny")) << c.nazev;
  }
}

TEST_F(DialogVyletu, ViewingReturnsOkAndChangesNothing) {
  TVylet v;
  v.Jmeno = U("Jen pohled");
  // The fields do hold other values when OK is pressed, so an unchanged name shows that this mode
  // copies nothing back.
  EXPECT_TRUE(Proved(TFVylet::RezimProhlizeni, v, [&] {
    FVylet->RBTrasaNe->setChecked(true);
    FVylet->ENazev->setText(U("Jiné"));
    FVylet->BOK->click();
  }));
  EXPECT_EQ(v.Jmeno, U("Jen pohled"));
}

// QPlainTextEdit hands its text back with plain LF, so the kind of line break is lost in the
// editor. An untouched description must therefore keep the stored text, while an edited one is
// written with CR LF throughout, even where a lone LF stood before.
TEST_F(DialogVyletu, AnUntouchedDescriptionStaysByteForByteAndAnEditedOneBreaksLinesWithCrLf) {
  struct Case {
    const char* nazev;
    const char* popis;
    std::function<void(QPlainTextEdit*)> uprav;
    const char* ulozeny;
  } cases[] = {
      {"CR LF untouched", "prvni\r\ndruhy", {}, "prvni\r\ndruhy"},
      {"mixed breaks untouched", "prvni\r\ndruhy\nposledni", {}, "prvni\r\ndruhy\nposledni"},
      {"LF untouched", "prvni\ndruhy", {}, "prvni\ndruhy"},
      {"typed at the end", "prvni\r\ndruhy\nposledni",
       [](QPlainTextEdit* m) {
         m->moveCursor(QTextCursor::End);
         Pis(m, QStringLiteral("!"));
       },
       "prvni\r\ndruhy\r\nposledni!"},
      {"a line broken with Ctrl+Enter", "prvni",
       [](QPlainTextEdit* m) {
         m->moveCursor(QTextCursor::End);
         // Built by hand because the Ctrl modifier is needed.
         QKeyEvent stisk(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
         QApplication::sendEvent(m, &stisk);
         Pis(m, QStringLiteral("druhy"));
       },
       "prvni\r\ndruhy"},
  };
  for (const Case& c : cases) {
    TVylet v;
    v.Text = U(c.popis);
    EXPECT_TRUE(Proved(TFVylet::RezimUprava, v, [&] {
      FVylet->RBTrasaNe->setChecked(true);
      // The untouched cases carry an empty function, and calling one would throw.
      if (c.uprav) c.uprav(FVylet->MPoznamka);
      FVylet->BOK->click();
    })) << c.nazev;
    EXPECT_EQ(v.Text.Hodnota().toStdString(), std::string(c.ulozeny)) << c.nazev;
  }
}

TEST_F(DialogVyletu, KeysOfTheNumberEditsAndTheListsTypeAhead) {
  TVylet v;
  v.Pocasi = 9;  // written by another tool: kept unless the user picks one
  QString tecka, carka;
  // Both take the index of the wind list, CVitr.
  int pocasi = 0, velke = 0;
  EXPECT_TRUE(Proved(TFVylet::RezimUprava, v, [&] {
    EXPECT_EQ(FVylet->CPocasi->currentIndex(), -1);
    FVylet->EDelka->clear();
    Pis(FVylet->EDelka, QStringLiteral("."));
    tecka = FVylet->EDelka->text();
    FVylet->EAVS->clear();
    // The comma becomes a point; the second comma, the minus and the e are dropped, which leaves
    // 1.5. A point typed into an empty field gets a zero in front.
    Pis(FVylet->EAVS, QStringLiteral("1,5,-e"));
    carka = FVylet->EAVS->text();
    Stiskni(FVylet->CVitr, 0, QStringLiteral("s"));
    pocasi = FVylet->CVitr->currentIndex();
    // The selection stays at 3 from the step before, since a search without a match does not move
    // it.
    Stiskni(FVylet->CVitr, 0, QStringLiteral("V"));
    velke = FVylet->CVitr->currentIndex();
    FVylet->EDelka->setText(QStringLiteral("5"));
    FVylet->BOK->click();
  }));
  EXPECT_EQ(tecka, U("0."));
  EXPECT_EQ(carka, U("1.5"));
  EXPECT_EQ(pocasi, 3);  // "Slabý vítr"
  EXPECT_EQ(velke, 3);   // an upper-case letter finds nothing
  EXPECT_EQ(v.Pocasi, 9);
  EXPECT_EQ(v.Vitr, 3);
  EXPECT_DOUBLE_EQ(v.PrumernaRychlost, 1.5);
}

TEST_F(DialogVyletu, DialogDrawsItsControls) {
  TVylet v;
  QImage novy, uprava;
  Proved(TFVylet::RezimNovy, v, [&] { novy = FVylet->grab().toImage(); });
  v.IdOblasti = 110;
  v.IdTrasy = idTrasy;
  v.Jmeno = U("Horní Bor – okruh");
  v.Pocasi = 2;
  v.Vitr = 3;
  // Times are fractions of a day: 9.5 / 24 is 09:30 and 12.25 / 24 is 12:15.
  v.Od = 9.5 / 24;
  v.Do = 12.25 / 24;
  v.Text = U("Prašan, stopa projetá");
  Proved(TFVylet::RezimUprava, v, [&] { uprava = FVylet->grab().toImage(); });
  ASSERT_FALSE(novy.isNull());
  novy.save(QDir::tempPath() + QStringLiteral("/vylet_novy.png"));
  uprava.save(QDir::tempPath() + QStringLiteral("/vylet_uprava.png"));
}
