#pragma once
// Test fixture: the started program, its main window shown, with the sample area 110 open and
// a map view on the map image; the route settings set so that every path class of the search's
// defaults may be walked, marked or not, and key places search only on "Hledat".

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTreeWidget>

#include "app/nastaveni/Nastaveni.h"
#include "komponenty/PlochaObrazu.h"
#include "komponenty/Progress.h"
#include "mapview/Mapa.h"
#include "model/Hrana.h"
#include "model/Prvky.h"
#include "model/Uzel.h"
#include "model/oblast/Oblast.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "route/FiltrHledani.h"
#include "tests/app/SpustenyProgram.h"

class OblastVOkne : public SpustenyProgram {
 protected:
  void SetUp() override {
    SpustenyProgram::SetUp();
    Nainstaluj(QStringLiteral("110"));
    SpustAAktivuj();
    Form1->show();
    QCoreApplication::processEvents();
    Form1->OtevriOblast(QStringLiteral("110"));
    ASSERT_NE(Form1->Oblast, nullptr);
    if (!Form1->Mapa) OtevriMapu();
    FNast->TrasaOkamzite = false;
    FNast->TrasaPouzeZnaceneCesty = false;
  }

  // For the tests' own helpers too.
 public:
  // The map view as opening an area attaches it: the map image's canvas, the main window's
  // icons, margin 10, no scroll bars.
  static void OtevriMapu() {
    TPlochaObrazu* obraz = Form1->IMapa;
    obraz->PrizpusobBitmapu();
    auto* mapa = new TMapa;
    mapa->Nastav(Form1->Oblast, Form1->Stat, &obraz->Bitmapa(), &Form1->ILItinerar, 0, 0,
                 obraz->Bitmapa().width(), obraz->Bitmapa().height(), 10, 1.0, Form1->Progress,
                 nullptr, nullptr);
    mapa->ZobrazCelouOblast();
    mapa->Vykresli(nullptr, nullptr, true, 5);
    Form1->Mapa = mapa;
  }

  // The search as the settings of this fixture give it.
  static TFiltrHledani Filtr() {
    TFiltrHledani filtr = TFiltrHledani::Vychozi();
    filtr.Znaceni[0] = 0;
    filtr.PouzeZnacene = false;
    return filtr;
  }

  static TUzel* Misto(const char* nazev) {
    for (TUzel* u : Prvky(Form1->Oblast->Uzly))
      if (u->Nazev() == QString::fromUtf8(nazev)) return u;
    ADD_FAILURE() << "no place " << nazev;
    return nullptr;
  }

  static QTreeWidgetItem* RadekMista(const char* nazev) {
    const QList<QTreeWidgetItem*> radky =
        Form1->LVMista->findItems(QString::fromUtf8(nazev), Qt::MatchExactly);
    EXPECT_EQ(radky.size(), 1) << nazev;
    return radky.value(0);
  }

  // Chosen in the place list and taken by "Do trasy".
  static void Pridej(const char* nazev) {
    Form1->LVMista->setCurrentItem(RadekMista(nazev));
    Form1->BPridejMisto->click();
  }

  static QStringList KlicovaMista() {
    QStringList nazvy;
    for (int i = 0; i < Form1->LVPruchoziMista->topLevelItemCount(); ++i)
      nazvy << Form1->LVPruchoziMista->topLevelItem(i)->text(0);
    return nazvy;
  }

  static QList<qint32> IdMist(const TTrasa& trasa) {
    QList<qint32> id;
    for (const TUzel* u : trasa.VsechnyUzly()) id << (u ? u->Id : -1);
    return id;
  }

  static QList<qint32> IdCest(const TTrasa& trasa) {
    QList<qint32> id;
    for (const THrana* h : trasa.VsechnyHrany()) id << (h ? h->Id : -1);
    return id;
  }
};
