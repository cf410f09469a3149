#include "app/Okna.h"

#include <QApplication>

#include <exception>
#include <functional>

#include "app/About.h"
#include "app/Aplikace.h"
#include "app/Bublina.h"
#include "app/Bublinaoblasti.h"
#include "app/Konstanty.h"
#include "app/Nastaveni.h"
#include "app/NastaveniOkno.h"
#include "app/Otevrioblast.h"
#include "app/RegistrProgramu.h"
#include "app/Unit1.h"
#include "app/ZastupciAdmin.h"
#include "app/ZastupciDeniku.h"
#include "app/ZastupciExport.h"
#include "app/ZpravaOkno.h"
#include "mapview/Pravitko.h"
#include "mapview/Vysvetlivky.h"
#include "model/Zprava.h"
#include "route/Cesty.h"
#include "route/Detailtrasy.h"
#include "route/Otevritrasu.h"
#include "route/Vicecest.h"

namespace {

struct TVytvoreneOkno {
  QWidget* Okno;
  std::function<void()> Zrus;
};

QList<TVytvoreneOkno>& Vytvorena() {
  static QList<TVytvoreneOkno> okna;
  return okna;
}

template <class T, class... A>
void Vytvor(T*& globalni, A&&... argumenty) {
  globalni = new T(std::forward<A>(argumenty)...);
  // Only the main window's close ends the program.
  globalni->setAttribute(Qt::WA_QuitOnClose, Vytvorena().isEmpty());
  Vytvorena().append({globalni, [&globalni] {
                        delete globalni;
                        globalni = nullptr;
                      }});
}

// The settings object reads its options as it is created, with its window.
void VytvorNastaveni() {
  FNast = new TFNast;
  FNast->Nacti(TRegistrProgramu());
  Vytvor(FNastOkno, *FNast);
  Vytvorena().last().Zrus = [] {
    delete FNastOkno;
    FNastOkno = nullptr;
    delete FNast;
    FNast = nullptr;
  };
}

}  // namespace

void VytvorOkna(const QStringList& argumenty) {
  Vytvor(Form1, argumenty);
  Vytvor(FAbout);
  Vytvor(FAdmin);
  Vytvor(FProfilTvar);
  Vytvor(FMedia);
  Vytvor(FSev);
  Vytvor(FSpojenaOblast);
  Vytvor(FDetailMedia);
  Vytvor(FExport);
  Vytvor(FKontrolor);
  Vytvor(FImportObj);
  Vytvor(FMisto);
  Vytvor(FObjekt);
  Vytvor(FOblast);
  Vytvor(FTrasa);
  Vytvor(FDetailTrasy);
  Vytvor(FExportObr);
  VytvorNastaveni();
  Vytvor(FNastDeniku);
  Vytvor(FDenik);
  Vytvor(FVylet);
  Vytvor(FUlozit);
  Vytvor(FVysvetlivky);
  Vytvor(FExportHtml);
  Vytvor(FZpravaOkno, FZprava);
  Vytvor(FStatistika);
  Vytvor(FCesta);
  Vytvor(FBublina);
  Vytvor(FViceCest);
  Vytvor(FBublinaOblasti);
  Vytvor(FCesty);
  // The path properties list the main window's pictograms.
  FCesty->Ikony = &Form1->ILItinerar;
  Vytvor(FRozdeleni);
  Vytvor(FGeocaching);
  Vytvor(FImportCest);
  Vytvor(FPravitko);
  Form1->PripojPravitko();
  Vytvor(FServis);
  Vytvor(FZaznam);
  Vytvor(FGps);
  Vytvor(FStopa);
  Vytvor(FExportGPX);
}

QList<QWidget*> Okna() {
  QList<QWidget*> okna;
  for (const TVytvoreneOkno& o : Vytvorena()) okna.append(o.Okno);
  return okna;
}

void ZrusOkna() {
  while (!Vytvorena().isEmpty()) Vytvorena().takeLast().Zrus();
}

int SpustProgram(QApplication& aplikace) {
  QApplication::setApplicationDisplayName(NazevEdice);
  const TOdpovidac predchozi = FZprava.NastavOdpovidace(ZobrazOknoZpravy);
  try {
    VytvorOkna(aplikace.arguments());
    Form1->show();
    aplikace.exec();
  } catch (const std::exception& vyjimka) {
    UkazVyjimku(QString::fromLocal8Bit(vyjimka.what()));
  } catch (...) {
    UkazVyjimku({});
  }
  ZrusOkna();
  FZprava.NastavOdpovidace(predchozi);
  return 0;
}
