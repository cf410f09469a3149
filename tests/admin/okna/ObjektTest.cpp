/*
 * Drives the object editor through its own widgets and checks what reaches the edited entity, the
 * widgets and the recorded messages. A test puts an entity into an area, opens the dialog through
 * Otevri and passes a step that runs while the dialog is open. The step edits fields, copies what
 * must be seen on the open dialog into local variables and ends with OK, Storno or Escape; the
 * remaining checks follow once the dialog has closed. Where a TScenarZprav is used, it is created
 * before the dialog opens, so that it catches the messages.
 */
#include "admin/okna/Objekt.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "admin/okna/SeznamBodu.h"
#include "model/Entita.h"
#include "model/ScenarZprav.h"
#include "tests/admin/okna/EditorPomucky.h"
#include "tests/admin/okna/VlozenyText.h"
#include "tests/komponenty/DialogSouboru.h"

namespace {

// Returns what the dialog's own Otevri returns: true after a confirmed edit, false after Storno.
// The names are passed empty and the icons null, as these tests don't look at either.
bool Otevri(TFObjekt& okno, char rezim, TOblast& oblast, TEntita* entita,
            std::function<void()> krok) {
  return Spust(okno, krok,
               [&] { return okno.Otevri(rezim, &oblast, nullptr, entita, {}, nullptr); });
}

// QComboBox emits activated only when a user picks an item, not on setCurrentIndex, so the signal
// is emitted by hand to run the code tied to a user's choice.
void Vyber(QComboBox* seznam, int i) {
  seznam->setCurrentIndex(i);
  emit seznam->activated(i);
}

}  // namespace

// The cases probe the borders between kinds: for class 0, kinds 3, 4 and 16 get horizontal labels
// while 0, 17, 18 and 19 get none. Class 1 keeps labels along the line for kinds 0, 10 and 11.
TEST(TFObjekt, ChosenClassAndKindGiveTheKindsLabelMode) {
  struct Case {
    int trida, druh;
    quint8 popis;
  };
  const Case cases[] = {
      {0, 0, PopisZadny},       {0, 3, PopisVodorovne},  {0, 4, PopisVodorovne},
      {0, 16, PopisVodorovne},  {0, 17, PopisZadny},     {0, 18, PopisZadny},
      {0, 19, PopisZadny},      {1, 0, PopisPodelLinie}, {1, 10, PopisPodelLinie},
      {1, 11, PopisPodelLinie},
  };
  for (const auto& c : cases) {
    TSlozkaTestu slozka;
    TOblast o;
    TEntita* e = PridejEntitu(o, 1, EntitaPlocha, 5, "Les");
    // Start from a mode that no class 0 case expects, so those cases pass only if choosing the
    // kind changes it.
    e->ZpusobPopisu = PopisPodelLinie;
    TFObjekt okno;
    bool radio = false;
    EXPECT_TRUE(Otevri(okno, EditorUprava, o, e, [&] {
      // The class has to come first: choosing it refills the kinds and selects the first one,
      // which would undo an earlier choice of kind.
      Vyber(okno.CTyp, c.trida);
      Vyber(okno.CDruh, c.druh);
      // True only if the checked radio button is the one that belongs to the expected mode; read
      // before OK, so it shows the choice itself moved the button.
      radio = (c.popis == PopisZadny && okno.RBNazevNezobrazovat->isChecked()) ||
              (c.popis == PopisVodorovne && okno.RBNazevVodorovne->isChecked()) ||
              (c.popis == PopisPodelLinie && okno.RBNazevRotovane->isChecked());
      okno.BOK->click();
    }));
    EXPECT_EQ(e->Druh, c.trida);
    EXPECT_EQ(e->Typ, c.druh);
    EXPECT_EQ(e->ZpusobPopisu, c.popis) << c.trida << " " << c.druh;
    EXPECT_TRUE(radio) << c.trida << " " << c.druh;
  }
}

// The entity starts as an area of kind 5. Only the class is changed here, so kind 0 and the label
// mode must come from the refill, not from a choice in CDruh.
TEST(TFObjekt, LineClassRefillsTheKindsWithItsFirstSelected) {
  TSlozkaTestu slozka;
  TOblast o;
  TEntita* e = PridejEntitu(o, 1, EntitaPlocha, 5, "Les");
  TFObjekt okno;
  int druhu = 0;
  Otevri(okno, EditorUprava, o, e, [&] {
    Vyber(okno.CTyp, EntitaLinie);
    druhu = okno.CDruh->count();
    okno.BOK->click();
  });
  EXPECT_EQ(druhu, 12);
  EXPECT_EQ(e->Typ, 0);
  EXPECT_EQ(e->ZpusobPopisu, PopisPodelLinie);
}

TEST(TFObjekt, NewObjectInAnEmptyAreaGetsIdZeroFromEveryOffer) {
  TSlozkaTestu slozka;
  TOblast o;
  auto* e = new TEntita;
  // The new entity is already in the list when the dialog opens, yet its own id must not count as
  // taken: the prefilled id and both buttons still offer 0.
  o.Entity.Pridej(e);
  TFObjekt okno;
  QString nove, min, max;
  EXPECT_TRUE(Otevri(okno, EditorNovy, o, e, [&] {
    nove = okno.EID->text();
    okno.BMinID->click();
    min = okno.EID->text();
    okno.BMaxID->click();
    max = okno.EID->text();
    okno.BOK->click();
  }));
  EXPECT_EQ(nove, "0");
  EXPECT_EQ(min, "0");
  EXPECT_EQ(max, "0");
  EXPECT_EQ(e->Id, 0);
}

TEST(TFObjekt, CancelRestoresNameKindAndPoints) {
  TVzorovaOblast vzor;
  TEntita* e = vzor.oblast.Entity.Prvni();
  // The clipboard text and the id are joined into one string, so a single comparison covers both.
  const QString pred = e->DoSchranky() + QString::number(e->Id);
  TFObjekt okno;
  EXPECT_FALSE(Otevri(okno, EditorUprava, vzor.oblast, e, [&] {
    okno.ENazev->setText("Jiný název");
    // Picks whichever class the entity does not have, so that the class really changes.
    Vyber(okno.CTyp, e->Druh == EntitaPlocha ? EntitaLinie : EntitaPlocha);
    okno.LVTvar->VyberJen(0);
    okno.LVTvar->SmazVybrane();
    // The point is removed and PrevezmiTvar called before Storno, so cancelling has to bring back
    // the points as well as the fields.
    okno.PrevezmiTvar(false, true, true);
    okno.BStorno->click();
  }));
  EXPECT_EQ(e->DoSchranky() + QString::number(e->Id), pred);
}

// The pasted bytes 1, 2 and 3 vanish from both fields. The name keeps its line break, giving
// "Lesxyz\r\nkonec", while the note gets a space instead, "Lesxyz konec". The memo must show the
// cleaned note even before OK is pressed.
TEST(TFObjekt, PastedNameAndNoteLoseTheFramingBytesAndTheNoteItsLineBreak) {
  for (const char rezim : {EditorNovy, EditorUprava}) {
    TVzorovaOblast vzor;
    TEntita* e = rezim == EditorNovy ? PridejEntitu(vzor.oblast, 999, EntitaPlocha, 0, "")
                                     : vzor.oblast.Entity.Prvni();
    TFObjekt okno;
    QString poznamka;
    EXPECT_TRUE(
        Otevri(okno, rezim, vzor.oblast, e, [&] { poznamka = VlozAPotvrd(okno, okno.ENazev); }));
    // The mode is a char, so it is cast to be printed as a number.
    EXPECT_EQ(e->Jmeno, VlozenyNazev) << int(rezim);
    EXPECT_EQ(e->Text, VlozenaPoznamka) << int(rezim);
    EXPECT_EQ(poznamka, VlozenaPoznamka) << int(rezim);
  }
}

// With nothing to discard, Escape counts as a confirmation here and returns true, just as OK does.
TEST(TFObjekt, ViewOnlyConfirmsWithOkAndEscAndOffersNoChange) {
  TVzorovaOblast vzor;
  TEntita* e = vzor.oblast.Entity.Prvni();
  for (const bool esc : {false, true}) {
    TFObjekt okno;
    bool zakazano = false;
    EXPECT_TRUE(Otevri(okno, EditorProhlizeni, vzor.oblast, e, [&] {
      // Read while the dialog is open, because isVisible is false for the children of a closed
      // window and would prove nothing.
      zakazano = !okno.CTyp->isEnabled() && !okno.LVTvar->isEnabled() &&
                 okno.ENazev->isReadOnly() && !okno.BStorno->isVisible() &&
                 !okno.PTvarOvladani->isVisible();
      if (esc)
        Klavesa(&okno, Qt::Key_Escape);
      else
        okno.BOK->click();
    }));
    EXPECT_TRUE(zakazano);
  }
}

// OK with a taken id must give one message and leave the dialog open, so the step can go on and
// close it with Storno.
TEST(TFObjekt, IdOfAnotherObjectKeepsTheDialogOpen) {
  TVzorovaOblast vzor;
  const qint32 jina = vzor.oblast.Entity.Prvni()->Id;
  auto* nova = new TEntita;
  vzor.oblast.Entity.Pridej(nova);
  TScenarZprav scenar(FZprava);
  TFObjekt okno;
  bool otevreno = false;
  Otevri(okno, EditorNovy, vzor.oblast, nova, [&] {
    okno.EID->setText(QString::number(jina));
    okno.BOK->click();
    otevreno = okno.isVisible();
    // A letter typed into the id field must be dropped; the check of the field's text below relies
    // on it.
    Klavesa(okno.EID, Qt::Key_A, QString::fromUtf8("š"));
    okno.BStorno->click();
  });
  EXPECT_TRUE(otevreno);
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_EQ(scenar.Dotazy()[0].Text, TTextyObjekt().IDExistuje);
  EXPECT_EQ(okno.EID->text(), QString::number(jina));
  // Taking the entity out of the list does not delete it, so the test does that itself.
  vzor.oblast.Entity.OdeberPosledni();
  delete nova;
}

TEST(TFObjekt, ExportedShapeReadsBackAndExportsTheSameBytes) {
  TVzorovaOblast vzor;
  TEntita* e = vzor.oblast.Entity.Prvni();
  // A known last point fixes the last line of the file: the point is given as 14, 50.12 but is
  // written latitude first, with six decimals.
  e->Body->Pridej(new TBod{14, 50.12});
  QTemporaryDir slozka;
  TFObjekt okno;
  Otevri(okno, EditorUprava, vzor.oblast, e, [&] {
    okno.ExportTvaru(slozka.filePath("tvar"));
    // The first export was given no extension and must have written "tvar.txt". The import has to
    // replace the points, not add to them, or the second export would be longer than the first.
    okno.ImportTvaru(slozka.filePath("tvar.txt"));
    okno.ExportTvaru(slozka.filePath("znovu.txt"));
    okno.BOK->click();
  });
  const QByteArray prvni = CtiSoubor(slozka.filePath("tvar.txt"));
  EXPECT_TRUE(prvni.endsWith("  50.120000,  14.000000,\r\n"));
  EXPECT_EQ(CtiSoubor(slozka.filePath("znovu.txt")), prvni);
  TBody zpet;
  QString chyba;
  ASSERT_TRUE(zpet.NactiBodyZeSouboru(slozka.filePath("tvar.txt"), true, chyba));
  EXPECT_EQ(zpet.Pocet(), e->Body->Pocet());
}

TEST(TFObjekt, AShapeFileNameTypedWithoutItsExtensionIsAskedAboutOnceAsTheFileWritten) {
  TVzorovaOblast vzor;
  TEntita* e = vzor.oblast.Entity.Prvni();
  e->Body->Pridej(new TBod{14, 50.12});
  const QByteArray puvodni("puvodni");
  for (const TPripadNahrazeni& c :
       PripadyNahrazeni(QStringLiteral("tvar"), QStringLiteral(".txt"))) {
    SCOPED_TRACE(c.zapisovany.toStdString());
    QTemporaryDir slozka;
    const QString zapisovany = slozka.filePath(c.zapisovany);
    // The file must exist beforehand, or there would be nothing to ask about; its old content
    // later tells whether it was overwritten.
    ZapisSoubor(zapisovany, puvodni);
    TFObjekt okno;
    QStringList zpravy;
    Otevri(okno, EditorUprava, vzor.oblast, e, [&] {
      zpravy =
          UlozDialogem([&] { okno.Button1Click(); }, QString::fromUtf8("Textový soubor (*.txt)"),
                       slozka.filePath(c.napsano), {c.odpoved});
      okno.BOK->click();
    });
    // One question only, and it names the file with the extension that is really written, not the
    // name as typed.
    EXPECT_EQ(zpravy, QStringList{OtazkaNahrazeni(c.zapisovany)});
    EXPECT_EQ(CtiSoubor(zapisovany) != puvodni, c.nahrazen);
  }
}

TEST(TFObjekt, FailedExportAndEmptyImportSayWhyAndKeepTheShape) {
  TVzorovaOblast vzor;
  TEntita* e = vzor.oblast.Entity.Prvni();
  const QString pred = e->DoSchranky();
  TScenarZprav scenar(FZprava);
  QTemporaryDir slozka;
  TFObjekt okno;
  // Starts at a value no count can have, so a step that never ran cannot pass.
  qint32 radky = -1;
  Otevri(okno, EditorUprava, vzor.oblast, e, [&] {
    // The folder does not exist and neither does the file imported next, so each call must give
    // one message, two in total.
    okno.ExportTvaru(QStringLiteral("/nonexistent/folder/tvar"));
    okno.ImportTvaru(slozka.filePath("chybi.plt"));
    radky = okno.LVTvar->Pocet();
    okno.BOK->click();
  });
  EXPECT_EQ(scenar.Dotazy().size(), 2);
  EXPECT_EQ(e->DoSchranky(), pred);
  EXPECT_EQ(radky, e->Body->Pocet());
}

// Delete is pressed first: had it acted too, there would be a second question or one more point
// missing.
TEST(TFObjekt, EnterInThePointListAsksToDeleteAndDeleteDoesNothing) {
  TVzorovaOblast vzor;
  TEntita* e = vzor.oblast.Entity.Prvni();
  const qint32 bodu = e->Body->Pocet();
  TScenarZprav scenar(FZprava, {TFZprava::Ano});
  TFObjekt okno;
  Otevri(okno, EditorUprava, vzor.oblast, e, [&] {
    okno.LVTvar->VyberJen(0);
    Klavesa(okno.LVTvar, Qt::Key_Delete);
    Klavesa(okno.LVTvar, Qt::Key_Return);
    okno.BOK->click();
  });
  ASSERT_EQ(scenar.Dotazy().size(), 1);
  EXPECT_EQ(scenar.Dotazy()[0].Text, TTextyObjekt().OdstranitBod);
  EXPECT_EQ(e->Body->Pocet(), bodu - 1);
}

TEST(TFObjekt, DoubleClickOnThePreviewOfAnEmptyObjectInsertsItsFirstPoint) {
  TVzorovaOblast vzor;
  auto* e = new TEntita;
  vzor.oblast.Entity.Pridej(e);
  TFObjekt okno;
  qint32 vybrany = -2;
  Otevri(okno, EditorNovy, vzor.oblast, e, [&] {
    // The position is in the preview's own pixels; with no points to take a scale from, the click
    // must still yield a point, and select it as row 0.
    Dvojklik(okno.Nahled, QPoint(100, 80));
    vybrany = okno.LVTvar->JedinyVybrany();
    okno.BOK->click();
  });
  EXPECT_EQ(vybrany, 0);
  EXPECT_EQ(e->Body->Pocet(), 1);
}
