#pragma once
// The administration panel: the open area's places, paths, map objects and links to
// neighbouring areas, filtered and sorted, from which they are created, edited, split, deleted,
// copied through the clipboard and imported. Everything changes the area in memory only; the
// main window acts on what the panel reports when it closes.

#include <QDialog>
#include <QList>
#include <functional>

#include "admin/okna/TextyAdmin.h"
#include "komponenty/Razeni.h"
#include "nazvy/NazvyKonstant.h"

class QEvent;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TEntita;
class THrana;
class TOblast;
class TProgress;
class TPrubeh;
class TStat;
class TTrasa;
class TUzel;
struct TIkonyMist;

// What an opening of the panel did to the area: whether anything changed, and the places it
// deleted, whose rows the caller drops before it reads its lists again. The pointers are only
// compared, never followed.
struct TVysledekAdministrace {
  bool Zmeneno = false;
  QList<const TUzel*> SmazanaMista;
  // A maintenance tool deleted places and paths regardless of the route: the caller closes the
  // current route with its key places.
  bool ZavritTrasu = false;
};

class TFAdmin : public QDialog {
  Q_OBJECT

 public:
  explicit TFAdmin(QWidget* parent = nullptr);

  // Shows the panel modally over the lists the caller filled; Oblast, Stat, Trasa and
  // UplneSeznamy are set before.
  TVysledekAdministrace Otevri(TNazvyKonstant nazvy);

  // The lists under the filters, each followed by its sort, an empty filter listing everything
  // with UplneSeznamy and nothing without; the bar moves by the share.
  void NaplnMista(const QString& filtr, TPrubeh* prubeh, int podil);
  void NaplnCesty(const QString& predponaA, const QString& predponaB, TPrubeh* prubeh, int podil);
  void NaplnObjekty(const QString& filtr, TPrubeh* prubeh, int podil);
  // One row per link of the open area, in the area's order.
  void NaplnPripojitelneMapy(QTreeWidget* seznam, TNazvyKonstant nazvy);
  // The list sorted by its own sort state.
  void SeradMista();
  void SeradCesty();
  void SeradObjekty();
  void SeradOblasti();

  void FormCreate();

  void EUzelChange();
  void EUzel1Change();
  void EObjektChange();

  void LVUzlyColumnClick(int sloupec);
  void LVHranyColumnClick(int sloupec);
  void LVEntityColumnClick(int sloupec);
  void LVOblastiColumnClick(int sloupec);
  // Of the sort column, in the sort direction: -1, 0 or 1.
  int LVUzlyCompare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const;
  int LVHranyCompare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const;
  int LVEntityCompare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const;
  int LVOblastiCompare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const;

  void LVUzlySelectItem();
  void LVHranySelectItem();
  void LVEntitySelectItem();
  void LVOblastiSelectItem();
  // Enter edits, Insert creates, Delete deletes; true when the key was taken.
  bool LVUzlyKeyUp(int klavesa);
  bool LVHranyKeyUp(int klavesa);
  bool LVEntityKeyUp(int klavesa);
  bool LVOblastiKeyDown(int klavesa);

  void BNovyUzelClick();
  void BUpravUzelClick();
  void BSmazUzelClick();
  void DoOziExploreru1Click();
  void BNovaHranaClick();
  void BUpravHranuClick();
  void BSmazHranuClick();
  void BRozdelitClick();
  void BNovaEntitaClick();
  void BUpravEntituClick();
  void BSmazEntituClick();
  void BNovaOblastClick();
  void BUpravOblastClick();
  void BSmazOblastClick();

  void BKopirujUzelClick();
  void BVlozUzelClick();
  void BKopirujHranuClick();
  void BVlozHranuClick();
  void BKopirujEntituClick();
  void BVlozEntituClick();

  void BImportUzluClick();
  void BImportSvuClick();
  void BCVTZClick();
  void BImportHranClick();
  void BImportEntitClick();
  // Reads a table of tourist-stamp points of sale into the open area.
  void ImportujProdejniMista(const QString& soubor);

  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();

  void BitBtn2Click();
  void BZavritClick();

  TNazvyKonstant Nazvy;
  bool Zmeneno = false;
  TOblast* Oblast = nullptr;
  TStat* Stat = nullptr;
  TTrasa* Trasa = nullptr;
  // The setting that lists everything under an empty filter.
  bool UplneSeznamy = true;
  // The main window's pictograms, which the place and path rows show; none without them.
  const TIkonyMist* Ikony = nullptr;
  // The places deleted since the panel opened.
  QList<const TUzel*> SmazanaMista;
  // Set by the maintenance tools that delete what the route may hold.
  bool ZavritTrasu = false;
  TTextyAdmin Texty;
  // The file chosen in the open dialog under the filter ("Text (*.x)|*.x|..."); empty when
  // cancelled. Tests put their own choice here.
  std::function<QString(const QString& filtr)> VyberSoubor;

  TRazeni RazeniMist;
  TRazeni RazeniCest;
  TRazeni RazeniObjektu;
  TRazeni RazeniOblasti{0, false};

  QTabWidget* PC;
  QWidget* TSMista;
  QWidget* TSCesty;
  QWidget* TabSheet1;
  QWidget* TabSheet2;

  QTreeWidget* LVUzly;
  QLabel* LFiltrNazvu1;
  QLineEdit* EUzel;
  QToolButton* BKopirujUzel;
  QToolButton* BVlozUzel;
  QPushButton* BNovyUzel;
  QPushButton* BUpravUzel;
  QPushButton* BSmazUzel;
  QPushButton* BAdminMedii;
  QPushButton* BImportUzlu;
  QPushButton* BImportSvu;
  QPushButton* BCVTZ;

  QTreeWidget* LVHrany;
  QLabel* LFilatrNazvu2;
  QLineEdit* EUzel1;
  QLineEdit* EUzel2;
  QToolButton* BKopirujHranu;
  QToolButton* BVlozHranu;
  QPushButton* BNovaHrana;
  QPushButton* BUpravHranu;
  QPushButton* BSmazHranu;
  QPushButton* BRozdelit;
  QPushButton* BImportHran;

  QTreeWidget* LVEntity;
  QLabel* LFiltrNazvu3;
  QLineEdit* EObjekt;
  QToolButton* BKopirujEntitu;
  QToolButton* BVlozEntitu;
  QPushButton* BNovaEntita;
  QPushButton* BUpravEntitu;
  QPushButton* BSmazEntitu;
  QPushButton* BImportEntit;

  QTreeWidget* LVOblasti;
  QWidget* Panel17;
  QPushButton* BNovaOblast;
  QPushButton* BUpravOblast;
  QPushButton* BSmazOblast;

  QWidget* Panel2;
  QPushButton* BZavrit;
  QPushButton* BitBtn2;
  QLineEdit* ESchranka;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QPushButton* Button6;
  QPushButton* Button7;
  QPushButton* Button8;
  QPushButton* Button9;
  QLineEdit* EMaska;
  QLabel* Label1;
  QWidget* PDolni;
  TProgress* Progress;
  QFileDialog* OD;

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override;

 private:
  QWidget* StrankaMist();
  QWidget* StrankaCest();
  QWidget* StrankaObjektu();
  QWidget* StrankaOblasti();
  QWidget* SpodniPruh();
  void Propoj();
  void PropojSeznamy();
  // A confirmed change: the panel reports it, the area is marked unsaved and its map redrawn.
  void OznacZmenu();
  // The editor on a new thing (NovePrvky.h), deleted on cancel; a confirmed thing gets its row
  // in the sorted list and marks the change.
  void PridejMisto(TUzel* uzel);
  void PridejCestu(THrana* hrana);
  void PridejObjekt(TEntita* entita);
};

extern TFAdmin* FAdmin;
