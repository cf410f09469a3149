// Paths and map objects of the sample area 110 edited offscreen through the map's pop-up menu in
// the administration mode, some edits confirmed and some cancelled, then saved and read back.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

#include "admin/ExportTvaru.h"
#include "admin/okna/Cesta.h"
#include "admin/okna/Objekt.h"
#include "app/hlavni/PodnabidkyPopUpMapy.h"
#include "model/Entita.h"
#include "model/VektorEntit.h"
#include "model/VektorHran.h"
#include "model/ZapisSouboru.h"
#include "tests/app/OblastVOkne.h"
#include "tests/model/OblastPomucky.h"

namespace {

using UpravaOblasti = OblastVOkne;

// Runs the first command of the pop-up submenu with the step running inside the editor.
void Prikaz(TPodnabidka podnabidka, std::function<void()> krok) {
  QAction* a = Form1->PodnabidkyPopUpMapy()[podnabidka]->actions().value(0);
  ASSERT_NE(a, nullptr) << podnabidka;
  QTimer::singleShot(0, krok);
  a->trigger();
}

void Vyber(QComboBox* seznam, int i) {
  seznam->setCurrentIndex(i);
  emit seznam->activated(i);
}

// A drawn segment of a path whose ends are named places of the place list, and where a right
// click picks that path first.
THrana* KlikniNaCestu() {
  for (const THranaMapy& u : Form1->Mapa->Useky) {
    const THrana* h = u.Hrana;
    if (h->Uzel(1)->Jmeno.isEmpty() || h->Uzel(2)->Jmeno.isEmpty()) continue;
    Form1->Image3MouseDown(Qt::RightButton, {}, (u.X1 + u.X2) / 2, (u.Y1 + u.Y2) / 2);
    if (Form1->VybraneHrany->Dej(0) == h) return u.Hrana;
  }
  return nullptr;
}

TEntita* KlikniNaObjekt() {
  for (const TEntitaMapy& e : Form1->Mapa->Objekty) {
    Form1->Image3MouseDown(Qt::RightButton, {}, (e.MinX + e.MaxX) / 2, (e.MinY + e.MaxY) / 2);
    if (TEntita* vybrany = Form1->VybraneEntity->Dej(0)) return vybrany;
  }
  return nullptr;
}

// A shape file of three points from next to one place to next to the other.
QString SouborTvaru(const TUzel* a, const TUzel* b) {
  TBody body;
  body.Pridej(new TBod{a->Delka + 0.0001, a->Sirka});
  body.Pridej(new TBod{(a->Delka + b->Delka) / 2 + 0.001, (a->Sirka + b->Sirka) / 2});
  body.Pridej(new TBod{b->Delka - 0.0001, b->Sirka});
  const QString soubor = SlozkaOblasti() + QStringLiteral("tvar.txt");
  ZapisSoubor(soubor, TextTvaru(body));
  return soubor;
}

TUzel* Soused(const TUzel* uzel, const TUzel* krome) {
  for (qint32 i = 1; i <= uzel->PocetHran(); ++i) {
    THrana* g = uzel->Hrana(i);
    TUzel* druhy = g->Uzel(1) == uzel ? g->Uzel(2) : g->Uzel(1);
    if (druhy != krome && !druhy->Jmeno.isEmpty()) return druhy;
  }
  return nullptr;
}

// The route the search gives on the area as its file now holds it.
QList<qint32> CestyPoNacteni(const QString& a, const QString& b) {
  TOblast oblast;
  oblast.NastavSoubor(QStringLiteral("110"));
  EXPECT_TRUE(oblast.Nacti(true, true, {}, nullptr, 0).Precteno);
  TUzel *ua = nullptr, *ub = nullptr;
  for (TUzel* u : Prvky(oblast.Uzly)) {
    if (u->Nazev() == a) ua = u;
    if (u->Nazev() == b) ub = u;
  }
  TUkazateleNaHrany prime;
  TTrasa* usek = oblast.NajdiTrasu(ua, ub, OblastVOkne::Filtr(), prime, nullptr, 0);
  if (!usek) return {};
  const QList<qint32> cesty = OblastVOkne::IdCest(*usek);
  if (!Prvky(*oblast.Useky).contains(usek)) delete usek;
  return cesty;
}

}  // namespace

TEST_F(UpravaOblasti, CancelsAloneKeepTheSampleBytesAndTheMarkOff) {
  Form1->MRezimAdmin->setChecked(true);
  THrana* h = KlikniNaCestu();
  ASSERT_NE(h, nullptr);
  TUzel* jiny = Soused(h->Uzel(2), h->Uzel(1));
  ASSERT_NE(jiny, nullptr);
  const QString tvar = SouborTvaru(h->Uzel(1), jiny);
  Prikaz(InformaceOCeste, [&] {
    for (int i = 0; i < FCesta->CUzel2->count(); ++i)
      if (FCesta->CUzel2->itemText(i) == jiny->Nazev()) Vyber(FCesta->CUzel2, i);
    Vyber(FCesta->CTyp, (h->TypCesty + 1) % 11);
    FCesta->LVZnaceniSport->item(4)->setCheckState(Qt::Checked);
    FCesta->ImportTvaru(tvar);
    FCesta->BStorno->click();
  });
  Prikaz(InformaceOCeste, [&] { QTest::keyClick(FCesta, Qt::Key_Escape); });
  TEntita* e = KlikniNaObjekt();
  ASSERT_NE(e, nullptr);
  Prikaz(InformaceOObjektu, [&] {
    FObjekt->ENazev->setText(QStringLiteral("Zrušeno"));
    Vyber(FObjekt->CTyp, e->Druh == EntitaPlocha ? EntitaLinie : EntitaPlocha);
    FObjekt->ImportTvaru(tvar);
    FObjekt->BStorno->click();
  });
  EXPECT_FALSE(Form1->OblastZmenena());
  EXPECT_FALSE(Form1->Oblast->Zmenena);
  Form1->Oblast->ZalohovatOblast = false;
  ASSERT_TRUE(Form1->Oblast->Uloz());
  EXPECT_EQ(CtiSoubor(SouborOblasti(".obl")),
            CtiSoubor(QStringLiteral(VZOROVE_OBLASTI "/110.obl")));
}

TEST_F(UpravaOblasti, ConfirmedEditsSaveReadBackAndTheQuietSearchAgrees) {
  Form1->MRezimAdmin->setChecked(true);
  THrana* h = KlikniNaCestu();
  ASSERT_NE(h, nullptr);
  const qint32 idCesty = h->Id;
  TUzel* a = h->Uzel(1);
  TUzel* b = h->Uzel(2);
  TUzel* za = Soused(b, a);
  ASSERT_NE(za, nullptr);
  // The route from end A to a place beyond end B, its leg kept in the cache.
  Pridej(a->Nazev().toUtf8().constData());
  Pridej(za->Nazev().toUtf8().constData());
  QTest::mouseClick(Form1->BNajdiTrasu, Qt::LeftButton);
  ASSERT_NE(Form1->Trasa, nullptr);
  ASSERT_GT(Form1->Oblast->Useky->Pocet(), 0);

  KlikniNaCestu();
  ASSERT_EQ(Form1->VybraneHrany->Dej(0), h);
  Prikaz(InformaceOCeste, [&] {
    FCesta->EDelka->setText(QStringLiteral("250"));
    Vyber(FCesta->CTyp, (h->TypCesty + 1) % 11);
    FCesta->LVZnaceniPesi->item(1)->setCheckState(Qt::Checked);
    FCesta->ImportTvaru(SouborTvaru(a, b));
    FCesta->BOK->click();
    // A check that fails keeps the editor open.
    if (FCesta->isVisible()) {
      ADD_FAILURE() << "the edit was not accepted";
      FCesta->BStorno->click();
    }
  });
  EXPECT_EQ(h->Delka, 250);
  EXPECT_EQ(h->Id, idCesty);
  EXPECT_TRUE(Form1->OblastZmenena());
  TEntita* e = KlikniNaObjekt();
  ASSERT_NE(e, nullptr);
  Prikaz(InformaceOObjektu, [&] {
    FObjekt->ENazev->setText(QStringLiteral("Upravený"));
    Vyber(FObjekt->CDruh, 3);
    FObjekt->ImportTvaru(SouborTvaru(a, za));
    FObjekt->BOK->click();
  });
  EXPECT_EQ(e->Jmeno, QStringLiteral("Upravený"));
  EXPECT_EQ(e->Body->Pocet(), 3);
  Prikaz(InformaceOObjektu, [&] {
    FObjekt->ENazev->setText(QStringLiteral("Zrušeno"));
    FObjekt->BStorno->click();
  });

  ASSERT_NE(Form1->Trasa, nullptr);
  const QList<qint32> tiche = IdCest(*Form1->Trasa);
  Form1->Oblast->ZalohovatOblast = false;
  ASSERT_TRUE(Form1->Oblast->Uloz());
  const QByteArray ulozeno = CtiSoubor(SouborOblasti(".obl"));
  EXPECT_NE(ulozeno, CtiSoubor(QStringLiteral(VZOROVE_OBLASTI "/110.obl")));
  EXPECT_EQ(CestyPoNacteni(a->Nazev(), za->Nazev()), tiche);

  TOblast znovu;
  znovu.NastavSoubor(QStringLiteral("110"));
  ASSERT_TRUE(znovu.Nacti(true, true, {}, nullptr, 0).Precteno);
  znovu.ZalohovatOblast = false;
  ASSERT_TRUE(znovu.Uloz());
  EXPECT_EQ(CtiSoubor(SouborOblasti(".obl")), ulozeno);
}
