/*
 * Turns a list of track files into paths that share one set of properties. Proved stores the area,
 * the path list and the names, resets most of the fields and blocks in exec. BOKClick, running
 * inside that exec, collects the fields through Volby, hands them to ImportujCesty with the files,
 * adds a row for each new path and reports the files that failed. provedeno_ carries the outcome
 * back to Proved.
 */
#include "admin/okna/ImportCest.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "admin/okna/SeznamMist.h"
#include "komponenty/Komponenty.h"
#include "model/Hrana.h"

TFImportCest* FImportCest = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

QListWidget* SeznamZnaceni(const QString& jmeno) {
  auto* seznam = Pojmenuj(new QListWidget, jmeno);
  seznam->setMinimumHeight(120);
  return seznam;
}

// Row i stands for marking value i and takes image prvniObrazek + i, so the base is one below the
// first image: with 101 and 11 rows the images run from 102 to 112. Zaskrtnute relies on this
// order, so the rows must not be sorted or filtered.
void NaplnZnaceni(QListWidget* seznam, const TNazvyKonstant& nazvy, TTabulkaNazvu tabulka,
                  int pocet, const TIkonyMist* ikony, int prvniObrazek) {
  seznam->clear();
  for (int i = 1; i <= pocet; ++i) {
    auto* radek = new QListWidgetItem(IkonaSymbolu(ikony, prvniObrazek + i),
                                      nazvy.Nazev(tabulka, i), seznam);
    radek->setFlags(radek->flags() | Qt::ItemIsUserCheckable);
    radek->setCheckState(Qt::Unchecked);
  }
}

// The values of the checked rows, row i standing for the value i + 1.
QList<qint32> Zaskrtnute(const QListWidget* seznam) {
  QList<qint32> hodnoty;
  for (int i = 0; i < seznam->count(); ++i)
    if (seznam->item(i)->checkState() == Qt::Checked) hodnoty << i + 1;
  return hodnoty;
}

void PridejRadek(QTreeWidget* seznam, THrana& h, const TIkonyMist* ikony) {
  const TRadekHrany r = h.DoPolozkySeznamu();
  auto* radek = new QTreeWidgetItem(QStringList{r.Titulek} + r.Podpolozky);
  // Column 0 holds the title, so image i belongs to column i + 1. A negative number means that the
  // column has no image.
  for (int i = 0; i < r.Obrazky.size(); ++i)
    if (r.Obrazky[i] >= 0) radek->setIcon(i + 1, IkonaSymbolu(ikony, r.Obrazky[i]));
  // The row carries a bare pointer to the path and does not own it, so the path must outlive any
  // use of this pointer. Code reading it back has to take it as void* first, the type stored here.
  radek->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(r.Hrana)));
  seznam->addTopLevelItem(radek);
}

}  // namespace

TFImportCest::TFImportCest(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FImportCest"));
  setWindowTitle(T(u"Hromadný import cest"));
  CTyp = Pojmenuj(new QComboBox, QStringLiteral("CTyp"));
  LVZnaceniPesi = SeznamZnaceni(QStringLiteral("LVZnaceniPesi"));
  LVZnaceniSport = SeznamZnaceni(QStringLiteral("LVZnaceniSport"));
  MPoznamka = Pojmenuj(new QLineEdit, QStringLiteral("MPoznamka"));
  MPoznamka->setMaxLength(256);
  ECislaTras = Pojmenuj(new QLineEdit, QStringLiteral("ECislaTras"));
  SEKoeficientDelky = Pojmenuj(new QSpinBox, QStringLiteral("SEKoeficientDelky"));
  SEKoeficientDelky->setRange(0, 10);
  SEKoeficientDelky->setPrefix(QStringLiteral("+"));
  SEKoeficientDelky->setSuffix(QStringLiteral(" %"));
  // Created before the layout because it supplies the file list's layout and both buttons.
  Soubory = new TSouboryImportu(
      this, QStringLiteral("OziExplorer (*.plt *.txt);;GPS eXchange (*.gpx);;Gps utility (*.gps)"));

  auto* pole = new QFormLayout;
  pole->addRow(QStringLiteral("Druh"), CTyp);
  pole->addRow(T(u"Krátká poznámka"), MPoznamka);
  pole->addRow(T(u"Označení (oddělená mezerou)"), ECislaTras);
  pole->addRow(T(u"Koeficient délky"), SEKoeficientDelky);
  auto* znaceni = new QHBoxLayout;
  for (const auto& [titulek, seznam] : {std::pair{T(u"Pěší značení"), LVZnaceniPesi},
                                        std::pair{T(u"Sportovní značení"), LVZnaceniSport}}) {
    auto* sloupec = new QVBoxLayout;
    sloupec->addWidget(new QLabel(titulek));
    sloupec->addWidget(seznam);
    znaceni->addLayout(sloupec);
  }
  auto* rozlozeni = new QVBoxLayout(this);
  rozlozeni->addLayout(pole);
  rozlozeni->addLayout(znaceni);
  rozlozeni->addLayout(Soubory->Rozlozeni(), 1);
  BOK = Soubory->BOK;
  BStorno = Soubory->BStorno;
  resize(560, 560);

  connect(BOK, &QPushButton::clicked, this, &TFImportCest::BOKClick);
}

// The oblast must not be null, since BOKClick dereferences it, and both it and seznam must stay
// alive until exec returns. SEKoeficientDelky is not reset, so the percentage chosen last carries
// over to the next opening.
bool TFImportCest::Proved(TOblast* oblast, QTreeWidget* seznam, TNazvyKonstant nazvy) {
  oblast_ = oblast;
  seznam_ = seznam;
  nazvy_ = std::move(nazvy);
  provedeno_ = false;
  CTyp->clear();
  // The index in CTyp is the path class itself, which Volby relies on. Class 0 has no image;
  // classes 1 to 10 use images 123 to 132.
  for (int i = 0; i <= 10; ++i)
    CTyp->addItem(i > 0 ? IkonaSymbolu(Ikony, 122 + i) : QIcon(),
                  nazvy_.Nazev(TTabulkaNazvu::NazevTypuCesty, i));
  CTyp->setCurrentIndex(0);
  NaplnZnaceni(LVZnaceniPesi, nazvy_, TTabulkaNazvu::NazevZnaceniPesi, 11, Ikony, 101);
  NaplnZnaceni(LVZnaceniSport, nazvy_, TTabulkaNazvu::NazevZnaceniLyze, 9, Ikony, 113);
  MPoznamka->clear();
  ECislaTras->clear();
  Soubory->Vyprazdni();
  CTyp->setFocus();
  exec();
  return provedeno_;
}

TVolbyImportuCest TFImportCest::Volby() const {
  TVolbyImportuCest volby;
  // A combo box without a selection reports -1, which becomes class 0.
  volby.TypCesty = qMax(0, CTyp->currentIndex());
  volby.Poznamka = MPoznamka->text();
  volby.Oznaceni = ECislaTras->text();
  volby.ZnaceniPesi = Zaskrtnute(LVZnaceniPesi);
  volby.ZnaceniLyze = Zaskrtnute(LVZnaceniSport);
  volby.KoeficientDelky = SEKoeficientDelky->value();
  return volby;
}

void TFImportCest::BOKClick() {
  const TVysledekImportuCest v = ImportujCesty(*oblast_, Soubory->Soubory(), Volby());
  // Without a list the paths are still imported, only no rows are added.
  if (seznam_)
    for (THrana* h : v.Nove) PridejRadek(seznam_, *h, Ikony);
  TSouboryImportu::OznamChyby(T(u"Tyto soubory nepřidaly žádnou cestu:"), v.Chyby);
  // Set even when some files failed or no path was added, so true from Proved means that the
  // import ran, not that the area changed.
  provedeno_ = true;
  accept();
}
