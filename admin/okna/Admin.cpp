/*
 * Builds the administration panel, connects its widgets to their handlers and runs it as a modal
 * dialog. The constructor creates the pages first, because the connections need the widgets on
 * them. Otevri clears the report fields, runs the dialog and returns what the handlers gathered in
 * those fields meanwhile, so they describe one opening only.
 */
#include "admin/okna/Admin.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

#include "admin/okna/Kontrolor.h"
#include "komponenty/Komponenty.h"
#include "komponenty/Progress.h"
#include "komponenty/Vystredeni.h"
#include "model/oblast/Oblast.h"

TFAdmin* FAdmin = nullptr;

namespace {

// "Text (*.x)|*.x|..." names its filters at the even places, their patterns in parentheses.
QStringList FiltryDialogu(const QString& filtr) {
  // For example "A (*.a)|*.a|B (*.b)|*.b" splits into four parts, of which 0 and 2 go to the
  // dialog.
  const QStringList casti = filtr.split(QLatin1Char('|'));
  QStringList filtry;
  for (qsizetype i = 0; i < casti.size(); i += 2) filtry += casti[i];
  return filtry;
}

}  // namespace

TFAdmin::TFAdmin(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FAdmin"));
  setWindowTitle(QStringLiteral("Administrace mapy"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setMinimumSize(652, 260);
  PC = Pojmenuj(new QTabWidget, QStringLiteral("PC"));
  TSMista = StrankaMist();
  TSCesty = StrankaCest();
  TabSheet1 = StrankaObjektu();
  TabSheet2 = StrankaOblasti();
  PC->addTab(TSMista, QString::fromUtf16(u"Místa"));
  PC->addTab(TSCesty, QStringLiteral("Cesty"));
  PC->addTab(TabSheet1, QStringLiteral("Objekty"));
  PC->addTab(TabSheet2, QString::fromUtf16(u"Připojitelné mapy"));
  auto* rozlozeni = new QVBoxLayout(this);
  rozlozeni->addWidget(PC, 1);
  rozlozeni->addWidget(SpodniPruh());
  resize(760, 440);

  // The import handlers call this member and take an empty result as a cancel, so a replacement
  // must return an empty string when nothing is chosen.
  VyberSoubor = [this](const QString& filtr) {
    OD->setNameFilters(FiltryDialogu(filtr));
    OD->selectFile(QString());
    return OD->exec() == QDialog::Accepted && !OD->selectedFiles().isEmpty()
               ? OD->selectedFiles().constFirst()
               : QString();
  };
  // Both calls use widgets made above: Propoj connects them and FormCreate sets the text and
  // visibility of BCVTZ.
  Propoj();
  FormCreate();
}

void TFAdmin::Propoj() {
  // Taking the common base class lets push buttons and tool buttons share one helper; the checked
  // state that clicked carries is dropped, as the handlers have no parameter.
  const auto tlacitko = [this](QAbstractButton* b, void (TFAdmin::*obsluha)()) {
    connect(b, &QAbstractButton::clicked, this, obsluha);
  };
  tlacitko(BNovyUzel, &TFAdmin::BNovyUzelClick);
  tlacitko(BUpravUzel, &TFAdmin::BUpravUzelClick);
  tlacitko(BSmazUzel, &TFAdmin::BSmazUzelClick);
  tlacitko(BAdminMedii, &TFAdmin::DoOziExploreru1Click);
  tlacitko(BImportUzlu, &TFAdmin::BImportUzluClick);
  tlacitko(BImportSvu, &TFAdmin::BImportSvuClick);
  tlacitko(BCVTZ, &TFAdmin::BCVTZClick);
  tlacitko(BKopirujUzel, &TFAdmin::BKopirujUzelClick);
  tlacitko(BVlozUzel, &TFAdmin::BVlozUzelClick);
  tlacitko(BNovaHrana, &TFAdmin::BNovaHranaClick);
  tlacitko(BUpravHranu, &TFAdmin::BUpravHranuClick);
  tlacitko(BSmazHranu, &TFAdmin::BSmazHranuClick);
  tlacitko(BRozdelit, &TFAdmin::BRozdelitClick);
  tlacitko(BImportHran, &TFAdmin::BImportHranClick);
  tlacitko(BKopirujHranu, &TFAdmin::BKopirujHranuClick);
  tlacitko(BVlozHranu, &TFAdmin::BVlozHranuClick);
  tlacitko(BNovaEntita, &TFAdmin::BNovaEntitaClick);
  tlacitko(BUpravEntitu, &TFAdmin::BUpravEntituClick);
  tlacitko(BSmazEntitu, &TFAdmin::BSmazEntituClick);
  tlacitko(BImportEntit, &TFAdmin::BImportEntitClick);
  tlacitko(BKopirujEntitu, &TFAdmin::BKopirujEntituClick);
  tlacitko(BVlozEntitu, &TFAdmin::BVlozEntituClick);
  tlacitko(BNovaOblast, &TFAdmin::BNovaOblastClick);
  tlacitko(BUpravOblast, &TFAdmin::BUpravOblastClick);
  tlacitko(BSmazOblast, &TFAdmin::BSmazOblastClick);
  tlacitko(BitBtn2, &TFAdmin::BitBtn2Click);
  tlacitko(BZavrit, &TFAdmin::BZavritClick);
  tlacitko(Button1, &TFAdmin::Button1Click);
  tlacitko(Button2, &TFAdmin::Button2Click);
  tlacitko(Button3, &TFAdmin::Button3Click);
  tlacitko(Button4, &TFAdmin::Button4Click);
  tlacitko(Button5, &TFAdmin::Button5Click);
  tlacitko(Button6, &TFAdmin::Button6Click);
  tlacitko(Button7, &TFAdmin::Button7Click);
  tlacitko(Button8, &TFAdmin::Button8Click);
  tlacitko(Button9, &TFAdmin::Button9Click);

  connect(EUzel, &QLineEdit::textChanged, this, &TFAdmin::EUzelChange);
  connect(EUzel1, &QLineEdit::textChanged, this, &TFAdmin::EUzel1Change);
  // Both fields filter the one list of paths, by the names of its two ends, so they share a
  // handler.
  connect(EUzel2, &QLineEdit::textChanged, this, &TFAdmin::EUzel1Change);
  connect(EObjekt, &QLineEdit::textChanged, this, &TFAdmin::EObjektChange);
  PropojSeznamy();
}

void TFAdmin::PropojSeznamy() {
  // One row per list: a click on the header, a change of selection and a double click, in that
  // order. A new list also needs a branch in eventFilter for its keys.
  const struct {
    QTreeWidget* seznam;
    void (TFAdmin::*sloupec)(int);
    void (TFAdmin::*vyber)();
    void (TFAdmin::*uprav)();
  } seznamy[] = {
      {LVUzly, &TFAdmin::LVUzlyColumnClick, &TFAdmin::LVUzlySelectItem, &TFAdmin::BUpravUzelClick},
      {LVHrany, &TFAdmin::LVHranyColumnClick, &TFAdmin::LVHranySelectItem,
       &TFAdmin::BUpravHranuClick},
      {LVEntity, &TFAdmin::LVEntityColumnClick, &TFAdmin::LVEntitySelectItem,
       &TFAdmin::BUpravEntituClick},
      {LVOblasti, &TFAdmin::LVOblastiColumnClick, &TFAdmin::LVOblastiSelectItem,
       &TFAdmin::BUpravOblastClick},
  };
  for (const auto& s : seznamy) {
    connect(s.seznam->header(), &QHeaderView::sectionClicked, this, s.sloupec);
    connect(s.seznam, &QTreeWidget::itemSelectionChanged, this, s.vyber);
    // The item and column of the signal are dropped; the edit handler takes the selected row
    // instead, just as when its button is clicked.
    connect(s.seznam, &QTreeWidget::itemDoubleClicked, this, s.uprav);
    s.seznam->installEventFilter(this);
  }
}

// Sees the events of the four lists before they do. A handler that returns true keeps the key from
// the list, and false lets the list treat it as usual. All four run on the key press, those named
// KeyUp too.
bool TFAdmin::eventFilter(QObject* objekt, QEvent* udalost) {
  if (udalost->type() != QEvent::KeyPress) return QDialog::eventFilter(objekt, udalost);
  // The cast relies on the type test above, since only key events are of this class.
  const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
  if (objekt == LVUzly) return LVUzlyKeyUp(klavesa);
  if (objekt == LVHrany) return LVHranyKeyUp(klavesa);
  if (objekt == LVEntity) return LVEntityKeyUp(klavesa);
  if (objekt == LVOblasti) return LVOblastiKeyDown(klavesa);
  return QDialog::eventFilter(objekt, udalost);
}

TVysledekAdministrace TFAdmin::Otevri(TNazvyKonstant nazvy) {
  // The panel object is reused, so results of the previous opening must go before anything can add
  // new ones.
  Zmeneno = false;
  SmazanaMista.clear();
  ZavritTrasu = false;
  // Set before the filters are cleared, because clearing one that held text emits textChanged and
  // runs its handler, which should meet the new names.
  Nazvy = std::move(nazvy);
  for (QLineEdit* filtr : {EUzel, EUzel1, EUzel2, EObjekt}) filtr->clear();
  PC->setCurrentWidget(TSMista);
  EUzel->setFocus();
  // The plain title is kept and put back after the dialog closes; otherwise each opening would
  // append another area name.
  const QString titulek = windowTitle();
  if (Oblast) setWindowTitle(titulek + QStringLiteral(" : ") + Oblast->Jmeno);
  VystredNaHlavnimOkne(*this);
  exec();
  setWindowTitle(titulek);
  // Returned however the dialog was closed, as the result of exec is not consulted.
  return {Zmeneno, SmazanaMista, ZavritTrasu};
}

void TFAdmin::BitBtn2Click() {
  // A false result leaves the lists and the change flag as they are.
  if (!FKontrolor || !FKontrolor->Zobraz(Oblast, Stat, Nazvy)) return;
  Zmeneno = true;
  // The three refills take 40, 55 and 5 of the bar, together 100, so it starts from 0 here and is
  // emptied again afterwards.
  Progress->Nastav(0);
  // The filter edits keep their texts, the lists show everything again.
  NaplnMista({}, Progress, 40);
  NaplnCesty({}, {}, Progress, 55);
  NaplnObjekty({}, Progress, 5);
  Progress->Nastav(0);
}

// Ends exec in Otevri. Rejecting undoes nothing: the changes made so far stay in the area and are
// still reported.
void TFAdmin::BZavritClick() { reject(); }
