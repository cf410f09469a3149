/*
 * Gives the tests of the diary window a folder of sample files, a ready window and helpers to open
 * it and to find rows in its list. The constructor copies the areas, reads from them the ids of
 * real routes, and creates the dialogs and the window. A test then usually calls UlozDenik to put
 * a diary on disk and Zobraz to open the window and run its steps inside. The dialogs are global
 * pointers shared with the window's code, so their lifetime is tied to that of the fixture.
 */
#pragma once
// The diary window over a program folder of the test's own: the sample areas 110 and 111 with
// their stored routes, a route file of area 110, the catalogue, and a diary of a few trips.

#include <QFile>
#include <QTreeWidget>

#include <memory>

#include "diary/okna/Denik.h"
#include "diary/okna/NastDeniku.h"
#include "diary/okna/Vylet.h"
#include "model/Prvky.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"
#include "model/trasa/Trasa.h"
#include "model/trasa/UkazateleNaTrasy.h"
#include "route/IkonyMist.h"
#include "tests/diary/okna/OknaDeniku.h"

inline TVylet* Vylet(const char* jmeno, QDate den, qint32 oblast, qint32 trasa,
                     const QString& soubor = {}) {
  auto* v = new TVylet;
  v->Jmeno = QString::fromUtf8(jmeno);
  v->Datum = den;
  v->IdOblasti = oblast;
  v->IdTrasy = trasa;
  v->SouborTrasy = soubor;
  return v;
}

class OknoDeniku : public ::testing::Test {
 protected:
  OknoDeniku() {
    QDir().mkpath(SlozkaOblasti());
    for (const char* oblast : {"110", "111"})
      for (const char* pripona : {".obl", ".dat", ".lzk"}) {
        const QString jmeno = QString::fromLatin1(oblast) + QString::fromLatin1(pripona);
        QFile::copy(QStringLiteral(VZOROVE_OBLASTI "/") + jmeno, SlozkaOblasti() + jmeno);
      }
    // The area files must already be copied, because the headers are read from them here.
    stat.NactiHlavickyOblasti();
    TOblast oblast;
    oblast.NastavSoubor(QStringLiteral("110"));
    oblast.Nacti(true, true, QString(), nullptr, 0);
    oblast.NactiTrasy(QString(), nullptr, nullptr, 0);
    // The ids come from the stored routes and not from constants, so the trips of Denik are bound
    // to routes that exist in the copied files.
    idTrasy = Prvky(*oblast.Trasy)[0]->Id;
    idDalsiTrasy = Prvky(*oblast.Trasy)[1]->Id;
    souborTrasy = SlozkaDeniku() + QStringLiteral("okruh.t");
    TOblast::UlozTrasu(souborTrasy, *Prvky(*oblast.Trasy)[0], QStringLiteral("110"));
    TOblast jina;
    jina.NastavSoubor(QStringLiteral("111"));
    jina.Nacti(true, true, QString(), nullptr, 0);
    jina.NactiTrasy(QString(), nullptr, nullptr, 0);
    idTrasy111 = Prvky(*jina.Trasy)[0]->Id;
    ikony.Velikost = QSize(16, 16);
    for (int i = 0; i < 200; ++i) {
      QPixmap obrazek(ikony.Velikost);
      // The hue moves by 37 degrees and wraps at 360, so neighbouring icons differ clearly: icon 9
      // has 333 and icon 10 has 10.
      obrazek.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
      ikony.Ikony.append(obrazek);
    }
    // The settings hold the address of the fixture's own scale, so a zoom done in the window can
    // be read from kmNaPixel.
    nastaveni.X = &kmNaPixel;
    nastaveni.Osy.AutoX = false;
    FNastDeniku = new TFNastDeniku;
    FVylet = new TFVylet;
    okno = std::make_unique<TFDenik>();
  }
  ~OknoDeniku() override {
    // The window goes first, while the dialogs it uses still exist. The pointers are then cleared
    // so that none is left to a deleted dialog.
    okno.reset();
    delete FVylet;
    delete FNastDeniku;
    FVylet = nullptr;
    FNastDeniku = nullptr;
  }

  // The diary the tests open: trips of both maps, of the route file and of nothing.
  QByteArray Denik() const {
    // The diary is built anew at each call, so its bytes can be compared with the file on disk to
    // see whether that was rewritten.
    TDenik d;
    TVylet* okruh = Vylet("Okruh", QDate(2008, 3, 5), 110, idTrasy);
    okruh->Pocasi = 1;
    okruh->Vitr = 2;
    // A time is a fraction of a day, so 9.5 / 24 is half past nine.
    okruh->Od = 9.5 / 24;
    okruh->Text = QString::fromUtf8("Prašan, stopa projetá");
    d.Pridej(okruh);
    d.Pridej(Vylet("Dalsi", QDate(2008, 3, 2), 110, idDalsiTrasy));
    d.Pridej(Vylet("Jezero", QDate(2008, 3, 9), 111, idTrasy111));
    d.Pridej(Vylet("Soubor", QDate(2008, 2, 1), -1, -1, souborTrasy));
    d.Pridej(Vylet("Nikam", QDate(2008, 4, 1), -1, -1));
    return d.Obsah();
  }
  void UlozDenik(const QString& jmeno = QStringLiteral("d.dnk")) {
    TSlozkaDeniku::Zapis(jmeno, Denik());
    okno->NazevDeniku = SlozkaDeniku() + jmeno;
  }
  void Zobraz(std::function<void()> krok) {
    // The step is registered before the window is shown, since it has to run while the window is
    // open. Checks after Zobraz see what the step has stored.
    AzSeUkaze(*okno, krok);
    okno->Zobraz(nullptr, nullptr, &stat, &ikony, &ikony, TNazvyKonstant::Vestavene(), nastaveni);
  }
  // The row of the trip with the name, selected.
  QTreeWidgetItem* Vyber(const char* jmeno) {
    for (int i = 0; i < okno->LVVylety->topLevelItemCount(); ++i) {
      QTreeWidgetItem* r = okno->LVVylety->topLevelItem(i);
      if (r->text(1) == QString::fromUtf8(jmeno)) {
        okno->LVVylety->setCurrentItem(r);
        return r;
      }
    }
    // A missing name fails the test but does not stop it, and the caller gets null.
    ADD_FAILURE() << jmeno;
    return nullptr;
  }
  QStringList Nazvy() const {
    QStringList n;
    for (int i = 0; i < okno->LVVylety->topLevelItemCount(); ++i)
      n += okno->LVVylety->topLevelItem(i)->text(1);
    return n;
  }

  // Members are destroyed in reverse order, so the folder, declared first, outlives the others.
  TSlozkaDeniku slozka;
  TStat stat;
  TIkonyMist ikony;
  double kmNaPixel = 0.02;
  TNastaveniTrasyVyletu nastaveni;
  qint32 idTrasy = -1, idDalsiTrasy = -1, idTrasy111 = -1;
  QString souborTrasy;
  std::unique_ptr<TFDenik> okno;
};
