// Places of the sample area 110 edited through the main window's entry points: cancelled edits
// keep the sample's bytes, confirmed ones save and read back unchanged.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

#include "admin/SpravaMedii.h"
#include "admin/okna/Media.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Sev.h"
#include "app/hlavni/PodnabidkyPopUpMapy.h"
#include "model/Data.h"
#include "model/ScenarZprav.h"
#include "model/Slozky.h"
#include "tests/app/OblastVOkne.h"
#include "tests/route/OknaPomucky.h"

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray Bajty(const QString& soubor) {
  QFile f(soubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the step in the place editor that the action opens; a step that leaves it open cancels.
void VEditoru(std::function<void()> akce, std::function<void()> krok) {
  // Set from inside the editor, so an action that opens nothing fails the check at the end.
  bool otevren = false;
  QTimer::singleShot(0, FMisto, [&] {
    otevren = FMisto->isVisible();
    krok();
    // An editor opened only for viewing hides its cancel button, so there OK is what closes it.
    if (FMisto->isVisible())
      FMisto->BStorno->isVisible() ? FMisto->BStorno->click() : FMisto->BOK->click();
  });
  akce();
  EXPECT_TRUE(otevren);
}

// Every field changed, a picture and a text detached, a seam added, the place dragged.
void ZmenVse() {
  TFMisto& o = *FMisto;
  o.ENazev->setText(QStringLiteral("Úplně jiné místo"));
  o.CTyp->setCurrentIndex(39);
  // The handler is called directly, so the new type takes effect without relying on a signal.
  o.CTypChange();
  o.EVyska->setText(QStringLiteral("1234"));
  o.ESirka->setText(QStringLiteral("50.61"));
  o.EDelka->setText(QStringLiteral("15.41"));
  o.SEDulezitost->setValue(2);
  o.MPoznamka->setPlainText(QStringLiteral("jiná poznámka"));
  o.CBNazevNadPiktogramem->setChecked(false);
  o.BSmazFotkuClick();
  o.BSmazTextClick();
  ::Spust(
      *FSev,
      [] {
        // These two values come back in the seam text as "111-4;", which the test of confirmed
        // edits looks for.
        FSev->EIDOblasti->setText(QStringLiteral("111"));
        FSev->EIDUzlu->setText(QStringLiteral("4"));
        FSev->BOK->click();
      },
      [&] { return o.BPridejSevClick(), 0; });
  // The drag has to start on the place, so its pixel is worked out from the coordinates typed
  // above. The call takes the longitude 15.41 first and the latitude 50.61 second. The place then
  // moves 25 pixels right and 15 down, so its final position differs from the typed one.
  qint32 x = 0, y = 0;
  o.Nahled->SouradniceNaPixel(15.41, 50.61, x, y);
  QTest::mousePress(o.PBMapa, Qt::LeftButton, {}, {x, y});
  QTest::mouseMove(o.PBMapa, {x + 25, y + 15});
  QTest::mouseRelease(o.PBMapa, Qt::LeftButton, {}, {x + 25, y + 15});
}

class UpravyMist : public OblastVOkne {
 protected:
  void SetUp() override {
    OblastVOkne::SetUp();
    Form1->MRezimAdmin->setChecked(true);
    for (const char* m : {"Bouda na Lomu", "Dolní jez", "Chata pod Smrkem"}) Pridej(m);
    // The search fills the itinerary, whose first row is one of the ways into the editor.
    Form1->BNajdiTrasu->click();
    ASSERT_GT(Form1->LVItinerar->topLevelItemCount(), 0);
  }

  // Each entry point of the main window that opens a place, in turn.
  std::vector<std::pair<const char*, std::function<void()>>> Vstupy() {
    // Clears the old selection first, so the row is both the current one and the only one
    // selected. The entries below copy this helper, because they run after the function has
    // returned.
    auto vyber = [](QTreeWidget* seznam, int radek) {
      seznam->clearSelection();
      seznam->setCurrentItem(seznam->topLevelItem(radek));
      seznam->topLevelItem(radek)->setSelected(true);
    };
    // The order is fixed: the test of confirmed edits picks entries by index, 0 and 1 to confirm,
    // 2 and 3 to cancel.
    return {
        {"Info... of the place list",
         [=] {
           Form1->LVMista->setCurrentItem(RadekMista("Na Jezu"));
           Form1->BZobrazInfo->click();
         }},
        {"double click on a key place",
         [=] {
           vyber(Form1->LVPruchoziMista, 1);
           Form1->LVPruchoziMistaDblClick();
         }},
        {"double click on an itinerary row",
         [=] {
           vyber(Form1->LVItinerar, 0);
           Form1->LVItinerarDblClick();
         }},
        {"the map's pop-up menu",
         [=] {
           TUzel* uzel = Misto("Chata pod Smrkem");
           qint32 x = 0, y = 0;
           // The right click lands on the pixel of the place itself. The menu may list other
           // places too, so the item is then chosen by name, and the failure below is reached only
           // if none matches.
           Form1->Mapa->SouradniceNaPixel(uzel->Delka, uzel->Sirka, x, y);
           Form1->Image3MouseDown(Qt::RightButton, {}, x, y);
           for (QAction* a : Form1->PodnabidkyPopUpMapy()[InformaceOMiste]->actions())
             if (a->text() == uzel->Nazev()) return a->trigger();
           ADD_FAILURE() << "no pop-up item for the place";
         }},
    };
  }
};

}  // namespace

TEST_F(UpravyMist, CancelsAfterChangingEverythingKeepTheSampleBytes) {
  for (auto& [nazev, vstup] : Vstupy()) {
    SCOPED_TRACE(nazev);
    VEditoru(vstup, [] {
      // A visible cancel button shows that the editor was opened for editing, not just for
      // viewing.
      EXPECT_EQ(FMisto->BStorno->isVisible(), true);
      ZmenVse();
      FMisto->BStorno->click();
    });
  }
  // Enter on a key place or an itinerary row only shows the place.
  for (QTreeWidget* seznam : {Form1->LVPruchoziMista, Form1->LVItinerar}) {
    // The step leaves the window open, and the helper closes it with OK because there is no cancel
    // button.
    seznam->setCurrentItem(seznam->topLevelItem(0));
    VEditoru([seznam] { Klavesa(seznam, Qt::Key_Return); },
             [] { EXPECT_FALSE(FMisto->BStorno->isVisible()); });
  }
  EXPECT_FALSE(Form1->OblastZmenena());
  EXPECT_FALSE(Form1->MUlozitOblast->isEnabled());
  // Saved by a direct call, since the menu command is disabled while nothing has changed.
  ASSERT_TRUE(Form1->Oblast->Uloz());
  EXPECT_EQ(Bajty(SlozkaOblasti() + "110.obl"), Bajty(QStringLiteral(VZOROVE_OBLASTI "/110.obl")));
  EXPECT_EQ(Bajty(SlozkaOblasti() + "110.dat"), Bajty(QStringLiteral(VZOROVE_OBLASTI "/110.dat")));
}

TEST_F(UpravyMist, ConfirmedEditsSaveAndReadBackByteForByte) {
  // A new picture for the library, attached below.
  const QString jpg = Slozka() + "most.jpg";
  QImage obraz(90, 60, QImage::Format_RGB32);
  obraz.fill(Qt::darkCyan);
  ASSERT_TRUE(QImageWriter(jpg, "jpeg").write(obraz));
  // Answers the request for files with the picture made above, so no one has to choose it.
  FMedia->OPD = [&] { return QStringList{jpg}; };

  const auto vstupy = Vstupy();
  // The first edit renames the place, so from then on it can be found only by its id.
  const qint32 id = Misto("Na Jezu")->Id;
  // Confirmed: everything changed from the place list.
  VEditoru(vstupy[0].second, [] {
    ZmenVse();
    FMisto->BOK->click();
  });
  // Confirmed: a picture added to the library and attached, from a key place.
  VEditoru(vstupy[1].second, [] {
    ::Spust(
        *FMedia,
        [] {
          FMedia->BPripojitSouborClick();
          // Goes through all rows, selecting the new picture and deselecting the others, so that
          // just this one is attached.
          for (int i = 0; i < FMedia->LVObrazky->topLevelItemCount(); ++i)
            FMedia->LVObrazky->topLevelItem(i)->setSelected(
                FMedia->LVObrazky->topLevelItem(i)->text(0) == "most.jpg");
          FMedia->BOKClick();
        },
        [] { return FMisto->BPridejFotkuClick(), 0; });
    FMisto->EVyska->setText(QStringLiteral("640.5"));
    FMisto->BOK->click();
  });
  // Cancelled after changing everything, from the itinerary and the map.
  for (int i : {2, 3}) VEditoru(vstupy[i].second, [] { ZmenVse(); });
  // The two cancelled edits must not clear the mark left by the confirmed ones.
  EXPECT_TRUE(Form1->OblastZmenena());

  TUzel* upraveny = Form1->Oblast->Uzly.Najdi(id);
  ASSERT_NE(upraveny, nullptr);
  EXPECT_EQ(upraveny->Jmeno, QString::fromUtf16(u"Úplně jiné místo"));
  EXPECT_EQ(upraveny->KratkaPoznamka, QString::fromUtf16(u"jiná poznámka"));
  EXPECT_TRUE(upraveny->Svy.NaText().contains(QStringLiteral("111-4;")));

  // The answer has to be ready before the save is triggered, or a question asked by the command
  // would wait for a user.
  TScenarZprav zpravy(FZprava, {TFZprava::Ano});
  Form1->MUlozitOblast->trigger();
  EXPECT_FALSE(Form1->OblastZmenena());
  // Kept in memory, because the second save below writes to the same files.
  const QByteArray obl = Bajty(SlozkaOblasti() + "110.obl");
  const QByteArray dat = Bajty(SlozkaOblasti() + "110.dat");
  EXPECT_NE(obl, Bajty(QStringLiteral(VZOROVE_OBLASTI "/110.obl")));

  // A separate area object, so what is compared comes from the files and not from the window's
  // memory.
  TOblast znovu;
  ASSERT_TRUE(znovu.NastavSoubor(QStringLiteral("110")));
  ASSERT_TRUE(znovu.Nacti(true, true, QString(), nullptr, 0).Precteno);
  const TUzel* precteny = znovu.Uzly.Najdi(id);
  ASSERT_NE(precteny, nullptr);
  EXPECT_EQ(precteny->Jmeno, upraveny->Jmeno);
  // The file holds 15 significant digits.
  EXPECT_NEAR(precteny->Sirka, upraveny->Sirka, 1e-12);
  // A value such as 15.41 keeps 13 decimals, so rounding moves it by at most 0.00000000000005,
  // well within the tolerance. An exact comparison could fail, since the drag leaves a value with
  // more digits.
  EXPECT_NEAR(precteny->Delka, upraveny->Delka, 1e-12);
  EXPECT_EQ(precteny->PocetHran(), upraveny->PocetHran());
  EXPECT_GT(precteny->PocetHran(), 0);
  EXPECT_EQ(znovu.Hrany.Pocet(), Form1->Oblast->Hrany.Pocet());
  EXPECT_EQ(precteny->Svy.NaText(), upraveny->Svy.NaText());
  EXPECT_NE(znovu.Media.NajdiPodleNazvu(QStringLiteral("most.jpg")), nullptr);
  znovu.ZalohovatOblast = false;
  // Saving what was just read must give the same bytes, so nothing is lost or reordered on the way
  // through the files.
  ASSERT_TRUE(znovu.Uloz());
  EXPECT_EQ(Bajty(SlozkaOblasti() + "110.obl"), obl);
  EXPECT_EQ(Bajty(SlozkaOblasti() + "110.dat"), dat);
}
