/*
 * Creates the program's windows, runs the message loop and destroys the windows again. Vytvor
 * stores each new window in its global pointer, registers it and appends a matching destroying
 * step to one shared list; ZrusOkna runs those steps from the end. The creation order therefore
 * also fixes the destruction order: the main window comes first and goes last, so what other
 * windows borrow from it outlives them. SpustProgram puts the message answerer and Qt's
 * translation in place before the first window is made.
 */
#include "app/Okna.h"

#include <QApplication>
#include <QTranslator>

#include <exception>
#include <functional>

#include "admin/okna/Cesta.h"
#include "admin/okna/Detailmedia.h"
#include "admin/okna/Detailprofilutvaru.h"
#include "admin/okna/ImportCest.h"
#include "admin/okna/ImportObj.h"
#include "admin/okna/Kontrolor.h"
#include "admin/okna/Media.h"
#include "admin/okna/Misto.h"
#include "admin/okna/Objekt.h"
#include "admin/okna/Rozdeleni.h"
#include "admin/okna/Sev.h"
#include "admin/okna/Spojenaoblast.h"
#include "app/Aplikace.h"
#include "app/hlavni/Bublina.h"
#include "app/hlavni/Bublinaoblasti.h"
#include "app/hlavni/Unit1.h"
#include "app/nastaveni/Nastaveni.h"
#include "app/nastaveni/RegistrProgramu.h"
#include "app/okna/About.h"
#include "app/okna/NastaveniOkno.h"
#include "admin/okna/Admin.h"
#include "app/okna/ZpravaOkno.h"
#include "diary/okna/Denik.h"
#include "diary/okna/NastDeniku.h"
#include "diary/okna/Servis.h"
#include "diary/okna/Statistika.h"
#include "diary/okna/Ulozit.h"
#include "diary/okna/Vylet.h"
#include "diary/okna/Zaznam.h"
#include "export/okna/Export.h"
#include "export/okna/ExportHtml.h"
#include "export/okna/Exportgpx.h"
#include "export/okna/Exportobr.h"
#include "export/okna/Geocaching.h"
#include "export/okna/Gps.h"
#include "export/okna/Stopa.h"
#include "komponenty/OknaProgramu.h"
#include "komponenty/Otevrioblast.h"
#include "mapview/okna/Pravitko.h"
#include "mapview/okna/Vysvetlivky.h"
#include "model/Zprava.h"
#include "nazvy/Konstanty.h"
#include "route/okna/Cesty.h"
#include "route/okna/Detailtrasy.h"
#include "route/okna/Otevritrasu.h"
#include "route/okna/Vicecest.h"

namespace {

// How to destroy each created window, in creation order.
QList<std::function<void()>>& Vytvorena() {
  static QList<std::function<void()>> okna;
  return okna;
}

template <class T, class... A>
void Vytvor(T*& globalni, A&&... argumenty) {
  // The destroying step is added only after the constructor returns, so a window whose constructor
  // throws leaves none behind.
  globalni = new T(std::forward<A>(argumenty)...);
  // Only the main window's close ends the program.
  globalni->setAttribute(Qt::WA_QuitOnClose, Vytvorena().isEmpty());
  PridejOkno(globalni);
  // The step refers to the global pointer itself, not to its present value, and can therefore set
  // it to null.
  Vytvorena().append([&globalni] {
    OdeberOkno(globalni);
    delete globalni;
    globalni = nullptr;
  });
}

// The settings object reads its options as it is created, with its window.
void VytvorNastaveni() {
  // The settings are read before their window is created, since the window receives a reference to
  // them.
  FNast = new TFNast;
  FNast->Nacti(TRegistrProgramu());
  Vytvor(FNastOkno, *FNast);
  // Replaces the step Vytvor has just added: the window must be deleted before the settings object
  // it refers to.
  Vytvorena().last() = [] {
    OdeberOkno(FNastOkno);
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
  // Only the address of the main window's list is handed over, so Form1 has to exist by now.
  FAdmin->Ikony = &Form1->ILItinerar;
  Vytvor(FProfilTvar);
  Vytvor(FMedia);
  Vytvor(FSev);
  Vytvor(FSpojenaOblast);
  Vytvor(FDetailMedia);
  Vytvor(FExport);
  Vytvor(FKontrolor);
  FKontrolor->Ikony = &Form1->ILItinerar;
  Vytvor(FImportObj);
  Vytvor(FMisto);
  FMisto->Ikony = &Form1->ILItinerar;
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
  FCesta->Ikony = &Form1->ILItinerar;
  Vytvor(FBublina);
  Vytvor(FViceCest);
  Vytvor(FBublinaOblasti);
  Vytvor(FCesty);
  // The path properties list the main window's pictograms.
  FCesty->Ikony = &Form1->ILItinerar;
  Vytvor(FRozdeleni);
  Vytvor(FGeocaching);
  Vytvor(FImportCest);
  FImportCest->Ikony = &Form1->ILItinerar;
  Vytvor(FPravitko);
  // Called once FPravitko has been created; PripojGps below likewise follows FGps and FStopa.
  Form1->PripojPravitko();
  Vytvor(FServis);
  Vytvor(FZaznam);
  Vytvor(FGps);
  Vytvor(FStopa);
  Form1->PripojGps();
  Vytvor(FExportGPX);
}

void ZrusOkna() {
  while (!Vytvorena().isEmpty()) Vytvorena().takeLast()();
}

int SpustProgram(QApplication& aplikace, const QString& slozkaPrekladu) {
  // The application's title; as a display name Qt would append it to every window's caption.
  QCoreApplication::setApplicationName(NazevEdice);
  // Declared here so that it outlives the windows and the message loop; Qt uses an installed
  // translator without owning it.
  QTranslator prekladQt;
  NactiPrekladQt(prekladQt, slozkaPrekladu);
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
  // Reached after an exception too; if creation stopped halfway, the list holds steps only for the
  // windows already made.
  ZrusOkna();
  FZprava.NastavOdpovidace(predchozi);
  return 0;
}
