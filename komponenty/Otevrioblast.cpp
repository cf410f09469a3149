/*
 * Lets the user pick a map area from three lists and shows the details of the selected row.
 * VyberMapu fills the lists with rows that hold borrowed header pointers, runs the dialog and
 * empties the lists again, so Vybrana has something to return only during that call. A change of
 * row or tab leads to ZobrazDetail, which refills the labels and frames; on a change of tab
 * NastavPrehled goes first, so that the frames are placed after the country is set. The button, a
 * double click and Enter in a list meet in Potvrd.
 */
#include "komponenty/Otevrioblast.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

#include "export/katalog/PrehledKatalogu.h"
#include "komponenty/PrehledOblasti.h"
#include "model/HlavickaOblasti.h"
#include "model/Slozky.h"
#include "model/oblast/Hlavicky.h"
#include "nazvy/Konstanty.h"

TFOblast* FOblast = nullptr;

namespace {

// The tab numbers also index LVOblasti; the third tab, 2, takes the areas of other countries.
constexpr int TabCesko = 0;
constexpr int TabSlovensko = 1;

// Enter in a list confirms like a double click.
class TEnterFiltr : public QObject {
 public:
  // The parent owns the filter, and one filter serves the three lists.
  TEnterFiltr(QObject* parent, std::function<void()> potvrd)
      : QObject(parent), potvrd_(std::move(potvrd)) {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override {
    if (udalost->type() == QEvent::KeyPress) {
      const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
      if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
        potvrd_();
        // The key ends here, so neither the list nor the dialog handles the same Enter again.
        return true;
      }
    }
    return QObject::eventFilter(objekt, udalost);
  }

 private:
  std::function<void()> potvrd_;
};

QLabel* Popisek(QFormLayout* rozlozeni, const QString& titulek, const QString& jmeno) {
  auto* popisek = new QLabel;
  popisek->setObjectName(jmeno);
  // The label has no parent yet; it gets one when the layout is set on its widget in the
  // constructor. The caption becomes a separate label made by addRow.
  rozlozeni->addRow(titulek, popisek);
  return popisek;
}

// The plain map the overview shows until the catalogue's frames are drawn onto it.
QImage PrazdnyPrehled(QSize velikost) {
  QImage obraz(velikost, QImage::Format_RGB32);
  obraz.fill(QColor(236, 242, 226));
  return obraz;
}

QLabel* Odkaz(const QString& text, const QString& jmeno) {
  // The target "#" only makes the text a link; whoever handles linkActivated supplies the real
  // address. The text is escaped because the label reads it as rich text.
  auto* odkaz = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()));
  odkaz->setObjectName(jmeno);
  odkaz->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  odkaz->setCursor(Qt::PointingHandCursor);
  return odkaz;
}

}  // namespace

TFOblast::TFOblast(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FOblast"));
  setWindowTitle(QStringLiteral("Otevřít mapu"));
  IMapaCR = PrazdnyPrehled(VelikostMapyCR);
  IMapaSR = PrazdnyPrehled(VelikostMapySR);

  PCOblasti = new QTabWidget;
  PCOblasti->setObjectName(QStringLiteral("PCOblasti"));
  const QString zalozky[] = {QStringLiteral("Česko"), QStringLiteral("Slovensko"),
                             QStringLiteral("Další")};
  auto* enter = new TEnterFiltr(this, [this] { Potvrd(); });
  for (int i = 0; i < 3; ++i) {
    auto* seznam = new QListWidget;
    seznam->setObjectName(QStringLiteral("LVOblasti%1").arg(i + 1));
    // Rows are ordered by their text, so a row number says nothing of the header's index in the
    // catalogue; the pointer stored in the row makes the link.
    seznam->setSortingEnabled(true);
    seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    seznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    seznam->setMinimumWidth(165);
    seznam->installEventFilter(enter);
    connect(seznam, &QListWidget::currentRowChanged, this, [this] { ZobrazDetail(); });
    connect(seznam, &QListWidget::itemDoubleClicked, this, [this] { Potvrd(); });
    LVOblasti[i] = seznam;
    PCOblasti->addTab(seznam, zalozky[i]);
  }
  // Connected after the tabs are added: the first addTab changes the current index, and the
  // handler uses Prehled and labels that are created further down.
  connect(PCOblasti, &QTabWidget::currentChanged, this, [this] {
    NastavPrehled();
    ZobrazDetail();
  });

  GBOblast = new QGroupBox(QStringLiteral("Informace o mapě"));
  GBOblast->setObjectName(QStringLiteral("GBOblast"));
  auto* udaje = new QFormLayout;
  LNazev = Popisek(udaje, QStringLiteral("Název"), QStringLiteral("LNazev"));
  LJmenoSpravce = Popisek(udaje, QStringLiteral("Správce"), QStringLiteral("LJmenoSpravce"));
  LEmailSpravce = Popisek(udaje, QStringLiteral("E-mail"), QStringLiteral("LEmailSpravce"));
  LEmailSpravce->setCursor(Qt::PointingHandCursor);
  LAktualizace = Popisek(udaje, QStringLiteral("Aktualizace"), QStringLiteral("LAktualizace"));
  LPocetMist = Popisek(udaje, QStringLiteral("Míst"), QStringLiteral("LPocetMist"));
  LPocetCest = Popisek(udaje, QStringLiteral("Cest"), QStringLiteral("LPocetCest"));
  LPocetTextu = Popisek(udaje, QStringLiteral("Textů"), QStringLiteral("LPocetTextu"));
  LPocetFotek = Popisek(udaje, QStringLiteral("Fotografií"), QStringLiteral("LPocetFotek"));
  LPocetObjektu = Popisek(udaje, QStringLiteral("Objektů"), QStringLiteral("LPocetObjektu"));
  LSpojeni = Popisek(udaje, QStringLiteral("Dá se spojit"), QStringLiteral("LSpojeni"));
  LSpojeni->setWordWrap(true);
  LID = Popisek(udaje, QStringLiteral("ID"), QStringLiteral("LID"));
  LMapa = new QLabel;
  LMapa->setObjectName(QStringLiteral("LMapa"));
  LWeb = Odkaz(QStringLiteral("Www stránka mapy"), QStringLiteral("LWeb"));
  // The address ends with the text of LID, which ZobrazDetail sets to the file base name of the
  // selected area, so a change to what LID shows changes the link too.
  connect(LWeb, &QLabel::linkActivated, this,
          [this] { QDesktopServices::openUrl(QUrl(PredponaStrankyOblasti + LID->text())); });
  // The address is plain text of the label; a press on it opens the mail program.
  LEmailSpravce->installEventFilter(this);
  Prehled = new TPrehledOblasti;
  Prehled->setObjectName(QStringLiteral("IMapa"));
  // A widget of its own, so that the rows make room for the neighbours' text where it wraps.
  auto* formular = new QWidget;
  udaje->setContentsMargins(0, 0, 0, 0);
  formular->setLayout(udaje);
  auto* panel = new QVBoxLayout(GBOblast);
  panel->addWidget(formular);
  panel->addWidget(LMapa);
  panel->addWidget(LWeb);
  panel->addWidget(Prehled);

  BOtevrit = new QPushButton(QStringLiteral("&Otevřít"));
  BOtevrit->setObjectName(QStringLiteral("BOtevrit"));
  BOtevrit->setEnabled(false);
  // An auto-default button would be pressed by Enter in the dialog; here Enter in a list goes
  // through TEnterFiltr instead.
  BOtevrit->setAutoDefault(false);
  connect(BOtevrit, &QPushButton::clicked, this, [this] { Potvrd(); });
  BStorno = new QPushButton(QStringLiteral("&Storno"));
  BStorno->setObjectName(QStringLiteral("BStorno"));
  BStorno->setAutoDefault(false);
  connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);

  auto* tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(BOtevrit);
  tlacitka->addWidget(BStorno);
  auto* obsah = new QHBoxLayout;
  obsah->addWidget(PCOblasti);
  obsah->addWidget(GBOblast, 1);
  auto* okno = new QVBoxLayout(this);
  okno->addLayout(obsah);
  okno->addLayout(tlacitka);
}

QString TFOblast::OdkazEmailu(const QString& jmeno, const QString& email) {
  return QStringLiteral("mailto:") + jmeno + u'<' + email + u'>';
}

bool TFOblast::eventFilter(QObject* objekt, QEvent* udalost) {
  if (objekt == LEmailSpravce && udalost->type() == QEvent::MouseButtonRelease) {
    QDesktopServices::openUrl(QUrl(OdkazEmailu(LJmenoSpravce->text(), LEmailSpravce->text())));
    return true;
  }
  return QDialog::eventFilter(objekt, udalost);
}

// The headers must outlive the call, as the rows point straight at them. KodOblasti takes the
// current row even after a cancel, and keeps its old value when there is no row, so the caller has
// to look at the returned value first.
bool TFOblast::VyberMapu(THlavicky& hlavicky) {
  Potvrzeno = false;
  Hlavicky = &hlavicky;
  // Silent, so that NastavPrehled and ZobrazDetail do not run before the lists are filled; both
  // are called once further down.
  PCOblasti->blockSignals(true);
  PCOblasti->setCurrentIndex(TabCesko);
  PCOblasti->blockSignals(false);
  for (QListWidget* seznam : LVOblasti) {
    const QSignalBlocker ticho(seznam);
    seznam->clear();
  }
  for (qint32 i = 0; i < hlavicky.Pocet(); ++i) {
    THlavickaOblasti* h = hlavicky.Hlavicka(i);
    // A header with ZemeCesko goes to list 0, one with ZemeSlovensko to list 1 and any other value
    // to list 2.
    const int tab = h->Zeme == ZemeCesko ? 0 : h->Zeme == ZemeSlovensko ? 1 : 2;
    auto* radek = new QListWidgetItem(h->Jmeno);
    // The row keeps a bare pointer and does not own the header; Vybrana casts it back from void*
    // to the same type.
    radek->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(h)));
    LVOblasti[tab]->addItem(radek);
  }
  for (QListWidget* seznam : LVOblasti) {
    const QSignalBlocker ticho(seznam);
    // A list with areas starts on its first row, so switching to its tab shows details at once. An
    // empty list has no current row and Vybrana gives null.
    if (seznam->count() > 0 && seznam->currentRow() < 0) seznam->setCurrentRow(0);
  }
  LVOblasti[TabCesko]->setFocus();
  NastavPrehled();
  ZobrazDetail();
  exec();
  // Has to come before the lists are cleared, since Vybrana reads the current row.
  if (const THlavickaOblasti* h = Vybrana()) KodOblasti = h->Soubor;
  // The headers are borrowed for this call only.
  for (QListWidget* seznam : LVOblasti) {
    const QSignalBlocker ticho(seznam);
    // With signals on, the change of current row during clearing would call ZobrazDetail for rows
    // about to vanish.
    seznam->clear();
  }
  Hlavicky = nullptr;
  return Potvrzeno;
}

THlavickaOblasti* TFOblast::Vybrana() const {
  const QListWidgetItem* radek = LVOblasti[PCOblasti->currentIndex()]->currentItem();
  return radek ? static_cast<THlavickaOblasti*>(radek->data(Qt::UserRole).value<void*>()) : nullptr;
}

void TFOblast::Potvrd() {
  // Enter in an empty list gets here too; nothing is confirmed and the dialog stays open.
  if (!Vybrana()) return;
  Potvrzeno = true;
  accept();
}

void TFOblast::NastavPrehled() {
  LMapa->hide();
  switch (PCOblasti->currentIndex()) {
    case TabCesko:
      // The overview is given a pointer to the member image, so the image has to stay in place
      // while the overview uses it.
      Prehled->NastavZemi(HraniceCeska, &IMapaCR);
      break;
    case TabSlovensko:
      Prehled->NastavZemi(HraniceSlovenska, &IMapaSR);
      break;
    default:
      // Other countries have no overview; the frames would stand on nothing.
      Prehled->hide();
      return;
  }
  Prehled->show();
}

void TFOblast::ZobrazDetail() {
  const THlavickaOblasti* h = Vybrana();
  BOtevrit->setEnabled(h);
  // The frames of the previous area go first, before the early return, so none remain when no row
  // is selected.
  Prehled->SkryjRamecky();
  GBOblast->setVisible(h);
  if (!h) return;
  LNazev->setText(h->Jmeno);
  // The header carries no administrator; the labels stay empty until it does.
  LJmenoSpravce->clear();
  LEmailSpravce->clear();
  QStringList sousede;
  int cislo = 0;
  for (const auto& spoj : h->Spoje) {
    // Numbers start at 1 because frame 0 belongs to the area itself. A neighbour missing from the
    // catalogue still uses up its number: if the second of three is missing, the text lists three,
    // but only frames 1 and 3 are placed, given PocetSousedu of at least 3.
    ++cislo;
    sousede << QString::number(spoj->Soused);
    const THlavickaOblasti* soused = Hlavicky->NajdiHlavicku(spoj->Soused);
    if (soused && cislo <= TPrehledOblasti::PocetSousedu)
      Prehled->UmistiRamecek(cislo, soused->Zapad, soused->Sever, soused->Vychod, soused->Jih);
  }
  LSpojeni->setText(sousede.isEmpty() ? QStringLiteral("Nejde aktuálně spojit s žádnou mapou")
                                      : sousede.join(QStringLiteral(", ")));
  LMapa->setVisible(h->Zeme == ZemeCesko && h->Id > 0);
  LMapa->setText(QStringLiteral("Doporučujeme Orvenda č. ") + h->Soubor);
  // The web link and the e-mail label are shown for a positive Id only; LMapa also requires
  // ZemeCesko.
  LWeb->setVisible(h->Id > 0);
  LEmailSpravce->setVisible(h->Id > 0);
  LID->setText(h->Soubor);
  // A file removed since the catalogue was read has no date to show.
  const QFileInfo soubor(SlozkaOblasti() + h->Soubor + QStringLiteral(".obl"));
  LAktualizace->setText(soubor.exists()
                            ? soubor.lastModified().date().toString(QStringLiteral("d.M.yyyy"))
                            : QString());
  LPocetMist->setText(QString::number(h->PocetMist));
  LPocetCest->setText(QString::number(h->PocetCest));
  LPocetObjektu->setText(QString::number(h->PocetEntit));
  LPocetFotek->setText(QString::number(h->PocetFotek()));
  LPocetTextu->setText(QString::number(h->PocetTextu));
  // Placed after the neighbours, under the number 0 that the loop above leaves free.
  if (h->Zeme > 0) Prehled->UmistiRamecek(0, h->Zapad, h->Sever, h->Vychod, h->Jih);
}
