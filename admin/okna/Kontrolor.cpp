/*
 * Runs the check of one area on demand and opens an editor from a finding. BKontrolaClick passes
 * the limits from Meze to KontrolujOblast and feeds the findings to PridejNalez, which stores them
 * in nalezy_ and gives the row its index there. That index ties rows to findings, so rows may be
 * reordered freely while nalezy_ must keep its order until both are cleared together. A double
 * click goes back through the index to the finding, and an edit made there sets zmeneno_, which
 * Zobraz returns when the dialog closes.
 */
#include "admin/okna/Kontrolor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "admin/okna/Cesta.h"
#include "admin/okna/Media.h"
#include "admin/okna/Misto.h"
#include "admin/okna/RezimEditoru.h"
#include "admin/okna/SeznamMist.h"
#include "komponenty/Komponenty.h"
#include "komponenty/Progress.h"

TFKontrolor* FKontrolor = nullptr;

namespace {

QString T(const char16_t* text) { return QString::fromUtf16(text); }

constexpr int RoleNalezu = Qt::UserRole;

// The range must come before the value: a new spin box spans 0 to 99, so 2500 set first would be
// cut to 99.
QSpinBox* Mez(const QString& jmeno, int hodnota, int od, int po) {
  auto* pole = Pojmenuj(new QSpinBox, jmeno);
  pole->setRange(od, po);
  pole->setValue(hodnota);
  return pole;
}

}  // namespace

TFKontrolor::TFKontrolor(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FKontrolor"));
  setWindowTitle(QStringLiteral("Kontrola oblasti"));
  LVChyby = SeznamSloupcu(QStringLiteral("LVChyby"), {QStringLiteral("ID"), T(u"Název"),
                                                      T(u"Chyba / varování"),
                                                      QStringLiteral("Detail")});
  LVChyby->setRootIsDecorated(false);
  for (const auto& [sloupec, sirka] : {std::pair{0, 90}, {1, 230}, {2, 200}})
    LVChyby->setColumnWidth(sloupec, sirka);
  LVChyby->header()->setSectionsClickable(true);
  BKontrola = Pojmenuj(new QPushButton(QStringLiteral("&Kontrola")), QStringLiteral("BKontrola"));
  BZavrit = Pojmenuj(new QPushButton(T(u"&Zavřít")), QStringLiteral("BZavrit"));
  Progress = Pojmenuj(new TProgress, QStringLiteral("Progress"));
  SEMaxSklon = Mez(QStringLiteral("SEMaxSklon"), 30, 0, 100);
  SEMinVyska = Mez(QStringLiteral("SEMinVyska"), 1, -1000, 10000);
  SEMaxVyska = Mez(QStringLiteral("SEMaxVyska"), 2500, -1000, 10000);
  SEMaxDelka = Mez(QStringLiteral("SEMaxDelka"), 10, 0, 50);

  auto* skupina = Pojmenuj(new QGroupBox(T(u"Nastavení varování")), QStringLiteral("GroupBox1"));
  auto* mrizka = new QGridLayout(skupina);
  const struct {
    const char* jmeno;
    const char16_t* text;
    QSpinBox* pole;
    const char16_t* jednotka;
  } meze[] = {
      {"Label1", u"Maximální skon", SEMaxSklon, u"%"},
      {"Label2", u"Minimální výška", SEMinVyska, u"m n.m."},
      {"Label3", u"Maximální výška", SEMaxVyska, u"m n.m."},
      {"Label4", u"Maximální délka", SEMaxDelka, u"km"},
  };
  int radek = 0;
  for (const auto& m : meze) {
    mrizka->addWidget(Pojmenuj(new QLabel(T(m.text)), QString::fromLatin1(m.jmeno)), radek, 0);
    mrizka->addWidget(m.pole, radek, 1);
    mrizka->addWidget(new QLabel(T(m.jednotka)), radek++, 2);
  }

  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(Progress, 1);
  tlacitka->addWidget(BKontrola);
  tlacitka->addWidget(BZavrit);
  auto* spodek = new QHBoxLayout;
  spodek->addWidget(skupina);
  spodek->addStretch(1);
  auto* rozlozeni = new QVBoxLayout(this);
  rozlozeni->addWidget(LVChyby, 1);
  rozlozeni->addLayout(spodek);
  rozlozeni->addLayout(tlacitka);
  resize(720, 480);

  connect(BKontrola, &QPushButton::clicked, this, &TFKontrolor::BKontrolaClick);
  connect(BZavrit, &QPushButton::clicked, this, &TFKontrolor::BZavritClick);
  connect(LVChyby->header(), &QHeaderView::sectionClicked, this,
          &TFKontrolor::LVChybyColumnClick);
  connect(LVChyby, &QTreeWidget::itemDoubleClicked, this, &TFKontrolor::LVChybyDblClick);
}

bool TFKontrolor::Zobraz(TOblast* oblast, TStat* stat, TNazvyKonstant nazvy) {
  oblast_ = oblast;
  stat_ = stat;
  nazvy_ = std::move(nazvy);
  zmeneno_ = false;
  LVChyby->clear();
  nalezy_.clear();
  exec();
  return zmeneno_;
}

// The result is filled by position, so the four values must keep this order.
TMezeKontroly TFKontrolor::Meze() const {
  return {double(SEMaxSklon->value()), double(SEMinVyska->value()), double(SEMaxVyska->value()),
          double(SEMaxDelka->value())};
}

void TFKontrolor::BKontrolaClick() {
  LVChyby->clear();
  nalezy_.clear();
  if (!oblast_) return;
  const QList<TNalez> nalezy = KontrolujOblast(*oblast_, Meze(), Progress);
  for (const auto& n : nalezy) PridejNalez(n);
}

void TFKontrolor::BZavritClick() { reject(); }

void TFKontrolor::PridejNalez(const TNalez& nalez) {
  auto* radek = new QTreeWidgetItem({nalez.Id, nalez.Nazev, nalez.Chyba, nalez.Detail});
  if (nalez.Obrazek >= 0) radek->setIcon(0, IkonaSymbolu(Ikony, nalez.Obrazek));
  // The size before the append is the index of the new finding: the third one gets 2. Appending
  // first would make the row point one too far.
  radek->setData(0, RoleNalezu, qint32(nalezy_.size()));
  nalezy_.append(nalez);
  LVChyby->addTopLevelItem(radek);
}

int TFKontrolor::LVChybyCompare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const {
  const int s = RazeniChyb.Sloupec;
  const int c = QString::localeAwareCompare(a->text(s), b->text(s));
  // localeAwareCompare promises just the sign of its result, so it is reduced to -1, 0 or 1 before
  // the direction flips it.
  const int znamenko = c < 0 ? -1 : (c > 0 ? 1 : 0);
  return RazeniChyb.Vzestupne ? znamenko : -znamenko;
}

void TFKontrolor::LVChybyColumnClick(int sloupec) {
  // LVChybyCompare reads RazeniChyb, so the click has to be recorded before the sort.
  RazeniChyb.Klik(sloupec);
  // Rows are taken out rather than cleared, since clear() would delete them. The stable sort
  // leaves equal rows in their former order, so a click on the name and then on the error sorts by
  // error and, within one error, by name.
  QList<QTreeWidgetItem*> radky;
  while (LVChyby->topLevelItemCount() > 0) radky.append(LVChyby->takeTopLevelItem(0));
  std::stable_sort(radky.begin(), radky.end(), [this](const auto* a, const auto* b) {
    return LVChybyCompare(a, b) < 0;
  });
  LVChyby->addTopLevelItems(radky);
}

void TFKontrolor::LVChybyDblClick() {
  const QTreeWidgetItem* radek = LVChyby->currentItem();
  // The current row may be unselected, or missing in an empty list; neither opens anything.
  if (!radek || !radek->isSelected()) return;
  const TNalez& n = nalezy_.at(radek->data(0, RoleNalezu).toInt());
  // The start of Id picks the editor. A place or path finding without its object matches no
  // branch, and the double click does nothing.
  if (n.Id.startsWith(T(u"Místo")) && n.Uzel) {
    if (FMisto->Otevri(EditorUprava, oblast_, n.Uzel, stat_, nazvy_)) {
      ZaradMistoPodleNazvu(*oblast_, n.Uzel);
      zmeneno_ = true;
    }
  } else if (n.Id.startsWith(QStringLiteral("Cesta")) && n.Hrana) {
    if (FCesta->Otevri(EditorUprava, oblast_, stat_, n.Hrana, nazvy_)) zmeneno_ = true;
  } else if (n.Id.startsWith(T(u"Médium"))) {
    // Opens the pictures tab without choosing. Vyber's result tells of a confirmed choice, not of
    // an edit, so the visit itself counts as a change.
    FMedia->Vyber(oblast_, true, false);
    zmeneno_ = true;
  }
}
