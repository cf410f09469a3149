#pragma once
// The geocache window: a tool window over the main window that lists the open area's caches
// (its places of the cache kind), reads cache files into the area, saves the caches to a file,
// shows one on the map, opens its page and removes one or all of them.

#include <functional>
#include <utility>

#include "export/okna/OknoNadMapou.h"
#include "export/okna/RazeniSeznamu.h"
#include "komponenty/Razeni.h"

class QPushButton;
class QTreeWidget;
class TMapa;
class TOblast;
class TPrubeh;
class TStat;
class TTrasa;
class TUzel;

class TFGeocaching : public TOknoNadMapou {
  Q_OBJECT

 public:
  explicit TFGeocaching(QWidget* parent = nullptr);
  ~TFGeocaching() override;

  // Keeps the borrowed objects, fills an empty list from the area and shows the window without
  // blocking; the menu item is unchecked and the tool button enabled when it closes.
  void Zobraz(TOblast* oblast, TMapa* mapa, TStat* stat, TTrasa* trasa, QAction* menu,
              QWidget* tlacitko, TPrubeh* prubeh);
  // Without an area the window reads, writes and draws nothing.

  // Reads the cache file the user chooses into the area; false when cancelled or nothing was
  // read, the reason then told.
  bool NactiKese();
  void BUlozitClick();

  // The open dialog's file, empty when cancelled; the save dialog's file and filter index (1 for
  // .loc), an empty name when cancelled. Replaceable for tests.
  std::function<QString()> VyberSouborKesi;
  std::function<std::pair<QString, int>()> VyberSouborUlozeni;

  QWidget* PVylet;
  QPushButton* BNovy;
  QPushButton* BNacist;
  QPushButton* BUlozit;
  QPushButton* BOdstranit;
  QPushButton* BMapa;
  QPushButton* BWeb;
  QTreeWidget* LVKese;
  TRazeni RazeniKesi;

 protected:
  void Otevri() override { BNacistClick(); }
  bool LzeOdstranit() const override;
  void Odstran() override { BOdstranitClick(); }

 private:
  const TPorovnaniRadku porovnani_;

  void BNacistClick();
  void BNovyClick();
  void BOdstranitClick();
  void BMapaClick();
  void BWebClick();
  void LVKeseSelectItem();
  void LVKeseColumnClick(int sloupec);
  // After rows were added or removed: new and save enabled exactly while a row remains.
  void ObnovTlacitkaSeznamu();

  void PridejRadek(TUzel* kes);
  TUzel* Vybrana() const;
  QString DialogOtevreni();
  std::pair<QString, int> DialogUlozeni();
};

extern TFGeocaching* FGeocaching;
