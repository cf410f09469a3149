#pragma once
// The diary window: one diary file at a time, a row per trip with a detail strip for the
// selected one and below it that trip's route (profile, itinerary, statistics); diaries opened,
// created and saved, trips added, edited, removed and sorted, columns hidden.

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "diary/okna/NastaveniDeniku.h"
#include "diary/okna/TextyDeniku.h"
#include "diary/soubory/Denik.h"
#include "komponenty/PrubehOkna.h"
#include "komponenty/Razeni.h"
#include "nazvy/NazvyKonstant.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QScrollArea;
class QSplitter;
class QTabBar;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TOblast;
class TPlochaObrazu;
class TStat;
class TTrasa;
struct TIkonyMist;

class TFDenik : public QDialog {
 public:
  explicit TFDenik(QWidget* parent = nullptr);
  ~TFDenik() override;

  // Modal. The area and the route (either may be null) bind new trips; the catalogue's headers
  // serve the trip dialog and the route display; the icons draw the profile and the lists.
  void Zobraz(TOblast* oblast, TTrasa* trasa, TStat* stat, const TIkonyMist* ikony,
              const TIkonyMist* ikonyStatistiky, const TNazvyKonstant& nazvy,
              const TNastaveniTrasyVyletu& nastaveni);

  void Otevri();
  // Open with a name chosen: ".dnk" added unless the lower-cased name ends in it.
  void OtevriSoubor(QString soubor);
  void MOtevritClick();
  void MNovyClick();
  void MUlozitClick();
  void BUlozitClick();
  bool UlozJako();
  bool DotazNaUlozeni();
  void PridejVylet();
  void UpravVylet();
  void SmazVylet();
  void LVVyletySelectItem(QTreeWidgetItem* radek, bool vybrano, bool uprava = false);
  void LVVyletyColumnClick(int sloupec);
  void Serad();
  void MNastaveniClick();
  // The chart, the table export, the old-diary import and the web site (DenikExport.cpp).
  void MStatistikaClick();
  void MExportCSVClick();
  void MImportClick();
  void MExportHtmlClick();
  // Every trip of the list, as shown, with its route to the on-line diary (hidden).
  void MExportOnLineClick();
  // The bottom panel's height, the splitter keeping it.
  void NastavVyskuPanelu(int vyska);

  // The route of a trip loaded and shown; afterwards ZobrazenaTrasa is the route or null.
  void NactiTrasuVyletu(TVylet* vylet, bool zpravy, bool presKatalog, TPrubeh* prubeh);
  void VymazTrasu();
  void ZobrazTrasu(int podil, TPrubeh* prubeh);
  void PriblizProfil();
  void OddalProfil();
  void TimerTimer();
  void TSTrasaChange(int zalozka);
  // A wheel turn over the profile: true when it zoomed.
  bool FormMouseWheel(int otoceni);

  TTextyDenik Texty;
  // The open diary's full path; empty for a diary never saved.
  QString NazevDeniku;
  TRazeni RazeniVyletu{0, false};
  // Chooses a file for Open (false) or Save as (true); empty when cancelled. Tests replace it.
  std::function<QString(bool ulozit)> DialogSouboru;
  // Chooses the table export's file; empty when cancelled. Tests replace it.
  std::function<QString()> DialogTabulky;
  const TDenik& Denik() const { return *denik_; }
  const TOblast* OblastTrasy() const { return oblastTrasy_.get(); }
  TOblast* OblastTrasy() { return oblastTrasy_.get(); }
  TTrasa* ZobrazenaTrasa = nullptr;
  bool UkazatelNadProfilem = false;

  QToolBar* ToolBar1;
  QToolButton* BNovy;
  QToolButton* BOtevrit;
  QToolButton* BUlozit;
  QToolButton* BPridat;
  QToolButton* BUpravit;
  QToolButton* BSmazat;
  QToolButton* BStatistika;
  QToolButton* BNastaveni;
  QMenuBar* MainMenu1;
  QMenu* MSoubor;
  QAction* MNovy;
  QAction* Otevt1;
  QAction* MUlozit;
  QAction* MUlozitJako;
  QMenu* MExport;
  QAction* MExportHtml;
  QAction* MExportCSV;
  QAction* MExportOnLine;
  QAction* MImport;
  QAction* MZavrit;
  QMenu* MDenik;
  QAction* MStatistika;
  QAction* MNastaveni;
  QMenu* MVylet;
  QAction* MZobrazit;
  QAction* MPridat;
  QAction* MUpravit;
  QAction* MSmazat;
  QTreeWidget* LVVylety;
  QFrame* PVylet;
  QLabel* LNazev2;
  QLabel* LNazev;
  QLabel* LDatum2;
  QLabel* LDatum;
  QLabel* LPocasi2;
  QLabel* LPocasi;
  QLabel* LPopis2;
  QLabel* LPopis;
  QLabel* LKolo2;
  QLabel* LKolo;
  QSplitter* SOddelovac;
  QFrame* PDolni;
  QScrollArea* SBProfil;
  TPlochaObrazu* IProfil;
  QTreeWidget* LVItinerar;
  QTreeWidget* LVStatistika;
  QTabBar* TSTrasa;
  QProgressBar* Progress;
  QTimer* Timer;
  const QList<QIcon> IL;
  // The trip dialog's weather and wind pictures, the trip list's small images.
  const QList<QIcon> ILPocasiVetry;

 protected:
  void showEvent(QShowEvent* udalost) override;
  void reject() override;
  void closeEvent(QCloseEvent* udalost) override;
  bool eventFilter(QObject* objekt, QEvent* udalost) override;

 private:
  std::unique_ptr<TDenik> denik_;
  TOblast* oblast_ = nullptr;
  TTrasa* trasa_ = nullptr;
  TStat* stat_ = nullptr;
  const TIkonyMist* ikony_ = nullptr;
  const TIkonyMist* ikonyStatistiky_ = nullptr;
  TNazvyKonstant nazvy_;
  TNastaveniTrasyVyletu nastaveni_;
  std::unique_ptr<TOblast> oblastTrasy_;
  std::unique_ptr<TTrasa> trasaSouboru_;
  std::unique_ptr<TPrubehOkna> prubeh_;
  // The file was not read whole: Save does not write over it.
  bool neuplny_ = false;
  // Changes were declined at closing: the next opening reads the file again.
  bool nacistZnovu_ = false;
  // The row whose trip the detail strip shows.
  QTreeWidgetItem* vybrany_ = nullptr;

  void VytvorNabidky();
  void VytvorPanely();
  void Propoj();
  void PropojExporty();
  QTreeWidgetItem* VybranyRadek() const;
  bool Zmeneny() const;
  // The file is the diary's own, which was not read whole: shown, and true.
  bool Chraneny(const QString& soubor);
  // Writes the diary to the file; a failure, or a file not read whole, is shown.
  bool Zapis(const QString& soubor);
  void NastavTitulek();
  void PovolExport();
  void UkazDetail(const TVylet& vylet);
};

extern TFDenik* FDenik;
