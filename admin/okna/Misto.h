#pragma once
// The place editor: one place of the open area shown as information, or in administration mode
// edited with its name, kind, importance, elevation, position, labels, note, photos, texts and
// seams. The fields write into the place as they change, so the preview map draws it as it
// stands; a cancelled edit gets the place back as it was.

#include <QDialog>
#include <QPoint>

#include <functional>
#include <memory>

#include "admin/okna/RezimEditoru.h"
#include "admin/okna/TextyMista.h"
#include "nazvy/NazvyKonstant.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TMapa;
class TOblast;
class TPlochaObrazu;
class TPosuvnikMapy;
class TProgress;
class TStat;
class TSvy;
class TUzel;
class TZapisPolohy;
struct TIkonyMist;
struct TSev;

class TFMisto : public QDialog {
  Q_OBJECT

 public:
  explicit TFMisto(QWidget* parent = nullptr);
  ~TFMisto() override;

  // Runs modally on the place. Mode 0 edits a place the caller has just created (and appended
  // to the area for the preview to draw it), 1 an existing one, 2 only shows it. True when
  // closed with OK, also when only shown; in mode 1 a cancel restores the place, media and seams
  // included. The id, the short note and the seams reach the place only on OK.
  bool Otevri(char rezim, TOblast* oblast, TUzel* uzel, TStat* stat, TNazvyKonstant nazvy);

  // The place-kind pictograms of the kind list and the preview, handed in by the main window.
  const TIkonyMist* Ikony = nullptr;
  // The GPS file to import a point from, as the open dialog gives it; empty when cancelled.
  std::function<QString()> OD;

  // Opening and closing.
  void VyplnMinuty();
  void VyplnVteriny();
  void ZobrazFotku();
  void ZobrazText();
  void VytvorNahled();
  void PrekresliNahled();
  void BOKClick();
  void BStornoClick();
  bool Zkontroluj();

  // The fields, written into the place as they change.
  void ENazevChange();
  void EVyskaChange();
  void ESirkaChange();
  void EDelkaChange();
  void SEDulezitostChange();
  void CBNazevNadPiktogramemClick();
  void CBZobrazovatVyskuClick();
  void CTypChange();
  void CTypKeyPress(const QString& znak);
  void THledaniTimer();
  void TPreviewTimer();
  void EPohostinChange();
  void LPohostinClick();
  void MPoznamkaChange();
  void CZapisChange();
  void BMinIDClick();
  void BMaxIDClick();
  void BImportujPrvniClick(bool posledni);
  void FormMouseWheelDown();
  void FormMouseWheelUp();

  // Photos, texts and seams.
  void BFotkaPredClick();
  void BFotkaZaClick();
  void BTextPredClick();
  void BTextZaClick();
  void BPridejFotkuClick();
  void BPridejTextClick();
  void BSmazFotkuClick();
  void BSmazTextClick();
  void LVSvySelectItem();
  void BPridejSevClick();
  void BUpravSevClick();
  void BOdstranSevClick();

  // The mouse on the preview.
  void PBMapaMouseDown(Qt::MouseButton tlacitko, QPoint bod);
  void PBMapaMouseMove(QPoint bod);
  void PBMapaMouseUp(Qt::MouseButton tlacitko, QPoint bod);
  void SBHorizScroll();
  // True when the wheel zoomed the preview.
  bool FormMouseWheel(int vzdalenost);
  void CTypMouseMove();
  void PCDataChange();

  TTextyMisto Texty;
  bool Potvrzeno = false;
  // Set when the media library, opened from the last call, changed the area's media; the
  // caller marks the area as changed even when the edit was cancelled.
  bool ZmenenaMedia = false;

  QLabel* LID;
  QLineEdit* EID;
  QPushButton* BMinID;
  QPushButton* BMaxID;
  QLabel* LNazev;
  QLineEdit* ENazev;
  QLabel* LDruhMista;
  QComboBox* CTyp;
  QLabel* LVyska;
  QLabel* LCislo;
  QLineEdit* EVyska;
  QLabel* LZapis;
  QComboBox* CZapis;
  QWidget* PDesetiny;
  QLabel* LSirka;
  QLineEdit* ESirka;
  QLabel* LDelka;
  QLineEdit* EDelka;
  QWidget* PMinuty;
  QWidget* PVteriny;
  TZapisPolohy* Zapis;
  QLabel* LPoznamka;
  QPlainTextEdit* MPoznamka;
  QLabel* LPohostin;
  QLineEdit* EPohostin;

  QTabWidget* PCData;
  QWidget* TSFotka;
  QWidget* TSText;
  QWidget* TSMapa;
  QFrame* PFotka;
  QLabel* IFoto;
  QLabel* LFotkaNebudeZobrazena;
  QLineEdit* ENazevFotky;
  QToolButton* BFotkaPred;
  QToolButton* BFotkaZa;
  QPushButton* BSmazFotku;
  QPushButton* BPridejFotku;
  QLabel* LPoznFotky;
  QFrame* PText;
  QPlainTextEdit* MText;
  QPlainTextEdit* RtfText;
  QLabel* LTextNebudeZobrazen;
  QLineEdit* ENazevTextu;
  QToolButton* BTextPred;
  QToolButton* BTextZa;
  QPushButton* BSmazText;
  QPushButton* BPridejText;
  QLabel* LPoznTextu;

  QLabel* LDulezitost;
  QSpinBox* SEDulezitost;
  QLabel* LNejdulezitejsi;
  QCheckBox* CBZobrazovatVysku;
  QCheckBox* CBNazevNadPiktogramem;
  QGroupBox* GBSvy;
  QTreeWidget* LVSvy;
  QPushButton* BPridejSev;
  QPushButton* BUpravSev;
  QPushButton* BOdstranSev;
  TPlochaObrazu* PBMapa;  // the preview's drawing, and the mouse over it
  TPosuvnikMapy* SBHoriz;
  TPosuvnikMapy* SBVert;

  QPushButton* BOK;
  QPushButton* BStorno;
  QPushButton* BImportujPrvni;
  QPushButton* BImportujPosledni;
  TProgress* Progress;
  QTimer* THledani;
  QTimer* TPreview;

  std::unique_ptr<TMapa> Nahled;

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override;
  void keyPressEvent(QKeyEvent* udalost) override;
  void wheelEvent(QWheelEvent* udalost) override;

 private:
  TUzel* uzel_ = nullptr;
  TOblast* oblast_ = nullptr;
  TStat* stat_ = nullptr;
  char rezim_ = EditorProhlizeni;
  int fotka_ = 0;
  int text_ = 0;
  QString hledani_;
  bool aktualizace_ = false;
  std::unique_ptr<TSvy> svy_;
  // The preview's mouse.
  QPoint stisk_;
  QPoint posledni_;
  bool posun_ = false;
  bool tazeni_ = false;
  bool mysNadNahledem_ = false;

  void FormCreate();
  bool DulezitostMaFokus() const;
  QWidget* VytvorLevouStranu();
  QWidget* VytvorFotky();
  QWidget* VytvorTexty();
  QWidget* VytvorMapu();
  void NastavRezim();
  void VyplnPole(const TNazvyKonstant& nazvy);
  void PridejRadekSvu(TSev* sev);
  void VyplnRadekSvu(QTreeWidgetItem* radek);
  void PridejMedia(bool fotky);
  void Listuj(bool fotky, int krok);
  void Smaz(bool fotky);
  void NastavTlacitkaMedii(bool fotky);
  void ZobrazNaMape();
  void PrekresliPoPosunu();
  void RestartujNahled();
  void VyplnZapis();
  void Chyba(const QString& text);
};

extern TFMisto* FMisto;
