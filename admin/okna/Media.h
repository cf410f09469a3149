#pragma once
// The media library: the open area's pictures and texts on two tabs with a preview; files are
// added to the area's media blob, items replaced by a file of the same name, removed and
// described, and in choosing mode the selected items are handed to the caller.

#include <QDialog>

#include <functional>
#include <memory>

#include "admin/okna/TextyMista.h"
#include "komponenty/Komponenty.h"
#include "model/UkazateleNaData.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TData;
class TOblast;

class TFMedia : public QDialog {
  Q_OBJECT

 public:
  explicit TFMedia(QWidget* parent = nullptr);
  ~TFMedia() override;

  // obrazky opens the pictures tab, else the texts tab; vybrat shows "Otevřít", which chooses.
  // True when the user chose: the chosen items, in row order, are then in Vybrane until the
  // next call. Removing is not offered while choosing, so no place holds a removed item.
  bool Vyber(TOblast* oblast, bool obrazky, bool vybrat);

  // 1 plus the largest id among the area's items, counting from 0.
  qint32 NoveId() const;

  void BOKClick();
  void BPripojitSouborClick();
  void BOdstranitClick();
  void BUpravitClick();
  void LVObrazkySelectItem();
  void LVTextySelectItem();
  void LVObrazkyColumnClick(int sloupec);
  void LVTextyColumnClick(int sloupec);
  void LVObrazkyDblClick();
  void LVTextyKeyUp(int klavesa);
  void PCDataChange();

  TTextyMedia Texty;
  TRazeni RazeniObrazku;
  TRazeni RazeniTextu;
  // The items of the last confirmed choice; the list does not own them.
  std::unique_ptr<TUkazateleNaData> Vybrane = std::make_unique<TUkazateleNaData>();
  // Set when the call changed the area's media: its blob or an item's name or note.
  bool Zmeneno = false;
  bool Potvrzeno = false;
  // The files to add, as the open dialog gives them; empty when cancelled.
  std::function<QStringList()> OPD;

  QTabWidget* PCData;
  QWidget* TSObrazky;
  QWidget* TSTexty;
  QTreeWidget* LVObrazky;
  QTreeWidget* LVTexty;
  QLabel* IFoto;
  QWidget* PText;
  QPlainTextEdit* MText;
  QPlainTextEdit* RtfText;
  QPushButton* BStorno;
  QPushButton* BOK;
  QPushButton* BPripojitSoubor;
  QPushButton* BUpravit;
  QPushButton* BOdstranit;
  QLabel* LMediaNedostupna;

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override;

 private:
  TOblast* oblast_ = nullptr;

  QTreeWidget* Zobrazeny() const;
  TData* PrvniVybrana() const;
  void Napln();
  void NastavTlacitka(bool vyber);
  void ZobrazFoto(const TData* data);
};

extern TFMedia* FMedia;
