#pragma once
// The map object editor: one map object of the open area created, changed or only looked at,
// with its ID, class, kind, label mode, name, note and outline, the outline's points in a list
// beside a preview map. The object is edited in place; cancel in edit mode puts it back.

#include <QDialog>
#include <memory>

#include "admin/okna/RezimEditoru.h"
#include "admin/okna/TextyObjektu.h"
#include "komponenty/PrubehOkna.h"
#include "nazvy/NazvyKonstant.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class TEntita;
class TNahledMapy;
class TOblast;
class TSeznamBodu;
class TStat;
struct TIkonyMist;

class TFObjekt : public QDialog {
  Q_OBJECT

 public:
  explicit TFObjekt(QWidget* parent = nullptr);
  ~TFObjekt() override;

  // True when the user confirmed; in view-only mode OK and Esc both confirm. A new object is
  // already the last of the area's objects. The icons are borrowed for the call.
  bool Otevri(char rezim, TOblast* oblast, TStat* stat, TEntita* entita, TNazvyKonstant nazvy,
              const TIkonyMist* ikony);

  TTextyObjekt Texty;

  // The ID offers: one above the highest of the other objects, and the lowest free one.
  qint32 NoveId();
  qint32 NejnizsiVolneId();
  void NaplnDruhy();
  // The label mode to the radio buttons and back; any mode but 2 and 3 reads back as 1.
  void NastavPopis();
  void PrevezmiPopis();
  void Zkontroluj();

  // The outline's points.
  bool PrevezmiTvar(bool vytvorit, bool prizpusobit, bool prekreslit);
  void PridejBod();
  void UpravBod();
  void OdstranBody();
  // The shape import and the hidden export, the buttons asking for the file first.
  void ImportTvaru(const QString& soubor);
  void ExportTvaru(const QString& soubor);
  void VytvorNahled();
  void PrekresliNahled();

  // Handlers.
  void FormShow();
  void CTypSelect();
  void CDruhSelect();
  void THledaniTimer();
  void RBNazevNezobrazovatClick();
  void EIDChange();
  void ENazevChange();
  void MPoznamkaChange();
  void BMinIDClick();
  void BMaxIDClick();
  void BOKClick();
  void BStornoClick();
  void BTvarPredClick();
  void BTvarZaClick();
  void BTvarImportClick();
  void Button1Click();
  void Button2Click();
  void LVTvarSelectItem();
  void LVTvarKeyUp(int klavesa);
  void TPreviewTimer();

  QLineEdit* EID;
  QPushButton* BMinID;
  QPushButton* BMaxID;
  QLineEdit* ENazev;
  QComboBox* CTyp;
  QComboBox* CDruh;
  QRadioButton* RBNazevNezobrazovat;
  QRadioButton* RBNazevVodorovne;
  QRadioButton* RBNazevRotovane;
  QPlainTextEdit* MPoznamka;
  QGroupBox* GBTvar;
  TSeznamBodu* LVTvar;
  QWidget* PTvarOvladani;
  QToolButton* BTvarPred;
  QToolButton* BTvarZa;
  QPushButton* BTvarPridej;
  QPushButton* BTvarUprav;
  QPushButton* BTvarOdstran;
  QPushButton* BTvarImport;
  QPushButton* Button1;
  QPushButton* Button2;
  TNahledMapy* Nahled;
  QProgressBar* Progress;
  QPushButton* BOK;
  QPushButton* BStorno;
  QTimer* THledani;
  QTimer* TPreview;

 public:
  // Esc: cancel, but confirm in view-only mode.
  void reject() override;

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override;
  void showEvent(QShowEvent* udalost) override;
  void done(int vysledek) override;
  void wheelEvent(QWheelEvent* udalost) override;

 private:
  void Rozvrhni();
  void NastavRezim();
  void CDruhKeyPress(QComboBox* seznam, const QString& znak);
  // The kind's default label mode, shown on the radio buttons.
  void VychoziPopis();
  void PripojNahled();
  void VlozBodMysi(qint32 x, qint32 y);
  void PrekresliSPrubehem();

  char rezim_ = EditorProhlizeni;
  TOblast* oblast_ = nullptr;
  TStat* stat_ = nullptr;
  TEntita* entita_ = nullptr;
  TNazvyKonstant nazvy_;
  const TIkonyMist* ikony_ = nullptr;
  std::unique_ptr<TEntita> kopie_;
  bool vysledek_ = false;
  bool plneni_ = true;
  QString hledani_;
  // The list the type-ahead chose in, whose choice the timer then takes.
  QComboBox* hledanyVyber_ = nullptr;
  TPrubehOkna prubeh_;
};

extern TFObjekt* FObjekt;
