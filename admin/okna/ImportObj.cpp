/*
 * Makes map objects out of a batch of track files and lists them in the caller's tree. Proved
 * resets the form, blocks in exec() and returns provedeno_, which BOKClick sets just before it
 * accepts. BOKClick gathers the form through Volby, hands it with the file list to ImportujObjekty
 * and turns the new objects into rows. The area and the tree are borrowed pointers kept from the
 * Proved call, so both must stay valid while the dialog runs.
 */
#include "admin/okna/ImportObj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "komponenty/Komponenty.h"
#include "model/Entita.h"

TFImportObj* FImportObj = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

// The row keeps the object's address as void*, so a reader has to take it out as void* before
// casting it back.
void PridejRadek(QTreeWidget* seznam, TEntita& e, const TNazvyKonstant& nazvy) {
  const TRadekEntity r = e.VyplnPolozku(nazvy);
  auto* radek = new QTreeWidgetItem(QStringList{r.Titulek} + r.Podpolozky);
  radek->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(r.Entita)));
  seznam->addTopLevelItem(radek);
}

}  // namespace

TFImportObj::TFImportObj(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FImportObj"));
  setWindowTitle(T(u"Hromadný import objektů"));
  CTyp = Pojmenuj(new QComboBox, QStringLiteral("CTyp"));
  CDruh = Pojmenuj(new QComboBox, QStringLiteral("CDruh"));
  ENazev = Pojmenuj(new QLineEdit, QStringLiteral("ENazev"));
  EPoznamka = Pojmenuj(new QLineEdit, QStringLiteral("EPoznamka"));
  CBNazev = Pojmenuj(new QCheckBox(T(u"Název objektu převzít z názvu souboru")),
                     QStringLiteral("CBNazev"));
  CBPoznamka = Pojmenuj(new QCheckBox(T(u"Poznámku objektu převzít z názvu souboru")),
                        QStringLiteral("CBPoznamka"));
  Soubory = new TSouboryImportu(this,
                                QStringLiteral("OziExplorer track (*.plt);;GPS eXchange (*.gpx);;"
                                               "Gps utility (*.gps);;") +
                                    T(u"Všechny soubory (*)"));

  auto* pole = new QFormLayout;
  pole->addRow(QStringLiteral("Typ objektu"), CTyp);
  pole->addRow(QStringLiteral("Druh"), CDruh);
  pole->addRow(T(u"Název objektů"), ENazev);
  pole->addRow(T(u"Poznámka objektů"), EPoznamka);
  auto* rozlozeni = new QVBoxLayout(this);
  rozlozeni->addLayout(pole);
  rozlozeni->addWidget(CBNazev);
  rozlozeni->addWidget(CBPoznamka);
  rozlozeni->addLayout(Soubory->Rozlozeni(), 1);
  BOK = Soubory->BOK;
  BStorno = Soubory->BStorno;
  resize(520, 440);

  connect(CTyp, &QComboBox::activated, this, &TFImportObj::CTypSelect);
  connect(BOK, &QPushButton::clicked, this, &TFImportObj::BOKClick);
}

bool TFImportObj::Proved(TOblast* oblast, QTreeWidget* seznam, TNazvyKonstant nazvy) {
  oblast_ = oblast;
  seznam_ = seznam;
  nazvy_ = std::move(nazvy);
  provedeno_ = false;
  CTyp->clear();
  // The row index doubles as the object class: CTypSelect and Volby compare it with EntitaLinie,
  // so the two names must keep this order.
  for (int i = 0; i < 2; ++i) CTyp->addItem(nazvy_.Nazev(TTabulkaNazvu::NazevTypuEntity, i));
  CTyp->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, which reports choices by the user, so the kinds are
  // filled by a direct call.
  CTypSelect();
  ENazev->clear();
  EPoznamka->clear();
  CBNazev->setChecked(false);
  Soubory->Vyprazdni();
  exec();
  return provedeno_;
}

void TFImportObj::CTypSelect() {
  const bool plocha = CTyp->currentIndex() != EntitaLinie;
  CDruh->clear();
  // The index in this list is what Volby passes on as Typ, so the names are added from 0 without
  // gaps.
  const int pocet = plocha ? 20 : 12;
  for (int i = 0; i < pocet; ++i)
    CDruh->addItem(nazvy_.Nazev(
        plocha ? TTabulkaNazvu::NazevPlosneEntity : TTabulkaNazvu::NazevLinioveEntity, i));
  CDruh->setCurrentIndex(0);
}

TVolbyImportuObjektu TFImportObj::Volby() const {
  TVolbyImportuObjektu volby;
  volby.Druh = CTyp->currentIndex() == EntitaLinie ? EntitaLinie : EntitaPlocha;
  // A combo box without a current row reports -1, which becomes kind 0.
  volby.Typ = qMax(0, CDruh->currentIndex());
  volby.Nazev = ENazev->text();
  volby.Poznamka = EPoznamka->text();
  volby.NazevZeSouboru = CBNazev->isChecked();
  volby.PoznamkaZeSouboru = CBPoznamka->isChecked();
  return volby;
}

void TFImportObj::BOKClick() {
  const TVysledekImportuObjektu v = ImportujObjekty(*oblast_, Soubory->Soubory(), Volby());
  // seznam_ may be null: the objects are imported all the same, just not listed.
  if (seznam_)
    for (TEntita* e : v.Nove) PridejRadek(seznam_, *e, nazvy_);
  TSouboryImportu::OznamChyby(T(u"Tyto soubory nepřidaly žádný objekt:"), v.Chyby);
  provedeno_ = true;
  accept();
}
