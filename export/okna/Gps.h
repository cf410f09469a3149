#pragma once
// The GPS records window: a tool window over the main window that lists the tracks, routes and
// waypoints read from GPX files, shows the chosen one on the main window's map, removes them and
// opens a track point by point. The records belong to the catalogue; the rows borrow them.

#include <functional>

#include "export/okna/OknoNadMapou.h"
#include "komponenty/Razeni.h"

class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TMapa;
class TOblast;
class TPrubeh;
class TStat;
class TTrack;
class TTrasa;
struct TWpt;

class TFGps : public TOknoNadMapou {
  Q_OBJECT

 public:
  explicit TFGps(QWidget* parent = nullptr);

  // Keeps the borrowed objects and shows the window without blocking; the menu item is
  // unchecked and the tool button enabled when it closes.
  void Zobraz(TOblast* oblast, TMapa* mapa, TStat* stat, TTrasa* trasa, QAction* menu,
              QWidget* tlacitko, TPrubeh* prubeh);
  // Without a map view the window draws nothing and opens no file.

  // Reads the GPX files the user chooses into the catalogue and the lists. True when some file
  // was read; every file that could not be read is named in one message.
  bool NactiGpx();

  // The open dialog: the chosen files, none when cancelled. Replaceable for tests.
  std::function<QStringList()> VyberSoubory;

  QWidget* PVylet;
  QPushButton* BNovy;
  QPushButton* BNacist;
  QPushButton* BOdstranit;
  QPushButton* BDetail;
  QTabWidget* PCGpx;
  QWidget* TSTracks;
  QWidget* TSRoutes;
  QWidget* TSWpts;
  QTreeWidget* LVTracks;
  QTreeWidget* LVRoutes;
  QTreeWidget* LVWpts;
  TRazeni RazeniWpts;
  TRazeni RazeniRoutes;
  TRazeni RazeniTracks;

 protected:
  void Otevri() override { BNacistClick(); }
  bool LzeOdstranit() const override;
  void Odstran() override { BOdstranitClick(); }

 private:
  void FormCreate();
  void BNacistClick();
  void BNovyClick();
  void BOdstranitClick();
  void BDetailClick();
  void LVTracksSelectItem(QTreeWidget* seznam);
  void PCGpxChange();
  void LVTracksInsert();
  void LVColumnClick(QTreeWidget* seznam, TRazeni& razeni, int sloupec);

  QTreeWidget* SeznamStranky() const;
  bool NaStranceBodu() const;
  void PridejRadek(QTreeWidget* seznam, const QStringList& radek, void* zaznam);
  // After a load with so many new rows per list: the page shown, unless it got none.
  void PrepniStranku(qint32 stop, qint32 tras, qint32 bodu);
  void ObnovNovy();
  QStringList Dialog();

  static TTrack* Stopa(const QTreeWidgetItem* radek);
  static TWpt* Bod(const QTreeWidgetItem* radek);
};

extern TFGps* FGps;
