#pragma once
// The path editor: one path of the open area created, changed or only looked at, with its ID,
// ends, length, class, kind, markings, designation, note, shape and profile, a preview map and
// the path's elevation profile. The path is edited in place while the dialog is open; cancel
// puts back what the dialog changed.

#include <QDialog>
#include <QImage>
#include <memory>

#include "admin/okna/RezimEditoru.h"
#include "admin/okna/TextyCesty.h"
#include "komponenty/PrubehOkna.h"
#include "nazvy/NazvyKonstant.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;
class THrana;
class TMapa;
class TNahledMapy;
class TOblast;
class TProfil;
class TSeznamBodu;
class TStat;
class TTrasa;
class TUzel;
class TZaveseniCesty;
struct TIkonyMist;

class TFCesta : public QDialog {
  Q_OBJECT

 public:
  explicit TFCesta(QWidget* parent = nullptr);
  ~TFCesta() override;

  // True when the user confirmed; in view-only mode OK and Esc both confirm. The path's end
  // places, where set, already list it; a new path is already in the area's path list. A
  // confirmed edit outside view-only mode empties the area's leg cache, whose legs may run over
  // the path as it was.
  bool Otevri(char rezim, TOblast* oblast, TStat* stat, THrana* hrana, TNazvyKonstant nazvy);

  // The main window's symbol list, lent for the run: place kinds, markings and path classes.
  const TIkonyMist* Ikony = nullptr;
  TTextyCesta Texty;

  // Brings the end list of end 1 (CUzel1) or 2 (CUzel2) in step with the area's places, item by
  // item, leaving out tourist stamps and geocaches.
  void NaplnMista(qint32 konec);
  qint32 NejnizsiVolneId();
  // Checks the inputs and, when they pass, accepts them and closes the dialog.
  void Zkontroluj();

  // The point lists and the preview.
  bool PrevezmiTvar(bool obnovitMapu, bool prekreslit);
  bool PrevezmiProfil();
  void PridejBodTvaru();
  void UpravBodTvaru();
  void OdstranBodyTvaru();
  void PridejBodProfilu();
  void UpravBodProfilu();
  void OdstranBodyProfilu();
  void OtocTvar();
  // The imports from the chosen file; the buttons ask for it first.
  void ImportTvaru(const QString& soubor);
  void ImportVseho(const QString& soubor);
  void VytvorTrasu();
  void VytvorProfil();
  void VytvorMapu();
  void ObnovNahled();
  void VykresliNahled();
  // Both ends chosen, different, and a length above 0.
  bool PripravenaKNahledu() const;

  // Handlers.
  void FormShow();
  void EIDChange();
  void BMinIDClick();
  void BMaxIDClick();
  void CUzel1Select();
  void CUzel2Select();
  void EDelkaChange();
  void CTypSelect();
  void CSpecialniCestaSelect();
  void MPoznamkaChange();
  void ECislaTrasChange();
  void LVZnaceniPesiChange();
  void LVZnaceniSportChange();
  void THledaniTimer();
  void BOKClick();
  void BStornoClick();
  void BProfilPredClick(QObject* tlacitko);
  void BProfilZaClick(QObject* tlacitko);
  void BOtocVseClick();
  void BTvarImportClick();
  void BImportVsehoClick();
  void LVTvarSelectItem();
  void LVTvarKeyUp(int klavesa);
  void LVProfilKeyUp(int klavesa);
  void PCDataChange();
  void TPreviewTimer();

  QLineEdit* EID;
  QPushButton* BMinID;
  QPushButton* BMaxID;
  QComboBox* CUzel1;
  QComboBox* CUzel2;
  QLineEdit* EDelka;
  QComboBox* CTyp;
  QComboBox* CSpecialniCesta;
  QListWidget* LVZnaceniPesi;
  QListWidget* LVZnaceniSport;
  QLineEdit* ECislaTras;
  QPlainTextEdit* MPoznamka;
  QTabWidget* PCData;
  QWidget* TSTvar;
  QWidget* TSProfil;
  TSeznamBodu* LVTvar;
  TSeznamBodu* LVProfil;
  QWidget* PTvarOvladani;
  QWidget* PProfilOvladani;
  QToolButton* BTvarPred;
  QToolButton* BTvarZa;
  QPushButton* BTvarPridej;
  QPushButton* BTvarUprav;
  QPushButton* BTvarOdstran;
  QPushButton* BTvarImport;
  QToolButton* BTvarOtoc;
  QToolButton* BProfilPred;
  QToolButton* BProfilZa;
  QPushButton* BProfilPridej;
  QPushButton* BProfilUprav;
  QPushButton* BProfilOdstran;
  QWidget* PImport;
  QSpinBox* SEKoeficientDelky;
  QPushButton* BImportVseho;
  QPushButton* BOtocVse;
  TNahledMapy* Nahled;
  QLabel* IProfil;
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
  QWidget* StrankaTvaru();
  QWidget* StrankaProfilu();
  void NastavRezim();
  void NaplnTypy();
  void NaplnZnaceni(QListWidget* seznam, qint32 rodina);
  void ZaskrtniZnaceni(QListWidget* seznam, qint32 rodina);
  void PrevezmiZnaceni(QListWidget* seznam, qint32 rodina);
  void ZnaceniKeyPress(QListWidget* seznam, const QString& znak, const QString& pismena);
  void CTypKeyPress(QComboBox* seznam, const QString& znak);
  void VyberKonec(qint32 konec);
  // Selects the item of the end list whose data is the place, none when no item holds it.
  void VyberMisto(QComboBox* seznam, const TUzel* uzel);
  void PrekresliPripravenou();
  // A row text that is no number: said, and the list shows the path's points again.
  void NeniCisloVRadku(TSeznamBodu* seznam, const QString& text);
  void PresunRadek(QObject* tlacitko, qint32 smer);
  // The shape's first and last points give way to the nearest places as the ends.
  void KonceZTvaru();
  void PripojNahled();
  void VlozBodMysi(qint32 x, qint32 y);
  void UkonciVolani();

  char rezim_ = EditorProhlizeni;
  TOblast* oblast_ = nullptr;
  TStat* stat_ = nullptr;
  THrana* hrana_ = nullptr;
  TNazvyKonstant nazvy_;
  std::unique_ptr<THrana> kopie_;
  std::unique_ptr<TZaveseniCesty> zaveseni_;
  bool vysledek_ = false;
  bool plneni_ = true;
  bool cekaNahled_ = false;
  QString hledani_;
  std::unique_ptr<TTrasa> trasa_;
  std::unique_ptr<TProfil> profil_;
  QImage obrazProfilu_;
  TPrubehOkna prubeh_;
};

extern TFCesta* FCesta;
