/*
 * Constructs the main window, applies the start-up visibility of some commands and frees the model
 * objects. The constructor creates the menus, tool bar and panels, then connects their handlers,
 * sets up the two timers and ends with FormCreate. The destructor leaves all deleting to
 * FormDestroy.
 */
#include "app/hlavni/Unit1.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QTimer>
#include <QToolButton>

#include "app/ikony/IkonyItinerare.h"
#include "app/nastaveni/RegistrProgramu.h"
#include "mapview/Mapa.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/VektorEntit.h"
#include "model/VektorHran.h"
#include "model/VektorUzlu.h"
#include "model/oblast/Hlavicky.h"
#include "model/oblast/Oblast.h"
#include "model/oblast/Stat.h"
#include "model/trasa/Trasa.h"
#include "nazvy/Konstanty.h"
#include "route/profil/Profil.h"

TForm1* Form1 = nullptr;

// value(1) yields an empty string when the list has no second entry, so a start without a route
// file needs no check of the length.
TForm1::TForm1(const QStringList& argumenty, QWidget* parent)
    : QMainWindow(parent),
      ILItinerar(IkonyItinerare()),
      ILStatistika(IkonyStatistiky()),
      Stat(new TStat),
      VybraneUzly(new TVektorUzlu),
      VybraneHrany(new TVektorHran),
      VybraneEntity(new TVektorEntit),
      OblastiPodMysi(new THlavicky(false)),
      ParametrTrasy(argumenty.value(1)) {
  setObjectName(QStringLiteral("Form1"));
  // The menu and control pointers have no initial value. These three calls must come before the
  // connecting steps and FormCreate, which use them.
  VytvorNabidky();
  VytvorNastrojovouListu();
  VytvorPanely();
  PropojPanelMapy();
  PropojAdministraci();
  PropojPrikazyOblasti();
  PropojKlicovaMista();
  PropojPanelTrasy();
  PropojKlavesy();
  PropojInformace();
  PropojPrikazy();
  PropojPrikazyTras();
  PropojPanelProfilu();
  PropojExport();
  PropojOnLine();
  PropojTisk();
  PropojKatalog();
  PropojDenik();
  resize(1000, 700);
  TBublina = new QTimer(this);
  TBublina->setObjectName(QStringLiteral("TBublina"));
  TBublina->setInterval(500);
  connect(TBublina, &QTimer::timeout, this, &TForm1::TBublinaTimer);
  TUvod = new QTimer(this);
  TUvod->setObjectName(QStringLiteral("TUvod"));
  TUvod->setInterval(1000);
  connect(TUvod, &QTimer::timeout, this, &TForm1::TUvodTimer);
  FormCreate(TRegistrProgramu());
}

// Running in the destructor's body, this deletes Mapa while PismoMapy, the font lent to it, still
// exists.
TForm1::~TForm1() { FormDestroy(); }

void TForm1::FormCreate(const TRegistr& registr) {
  // This edition offers neither the service log nor the library of marked routes.
  for (QAction* a : {MServis, MOtevritZnacene}) a->setVisible(false);
  for (QToolButton* b : {BServis, BOtevritZnacene}) b->setVisible(false);
  IOrvenda->setVisible(true);
  const QString koren;
  // Without a stored value the default false hides this item and the next.
  MZobrazovatOznaceni->setVisible(registr.CtiBool(koren, QStringLiteral("Administrator"), false));
  MExportOblastiDoWPT->setVisible(registr.CtiBool(koren, QStringLiteral("Administrator"), false));
  setWindowTitle(TitulekOkna());
}

// Each pointer is set to null after its delete, so a second call, such as the destructor's after
// an earlier one, deletes nothing twice. The hit lists go before Oblast because they only borrow
// their contents.
void TForm1::FormDestroy() {
  delete VybraneUzly;
  VybraneUzly = nullptr;
  delete VybraneHrany;
  VybraneHrany = nullptr;
  delete VybraneEntity;
  VybraneEntity = nullptr;
  delete Stat;
  Stat = nullptr;
  // The headers belong to the catalogue.
  if (OblastiPodMysi) OblastiPodMysi->Vyprazdni();
  delete OblastiPodMysi;
  OblastiPodMysi = nullptr;
  delete Profil;
  Profil = nullptr;
  delete Trasa;
  Trasa = nullptr;
  delete Mapa;
  Mapa = nullptr;
  delete Oblast;
  Oblast = nullptr;
}
