/*
 * Wraps the measuring object mereni_ in a small tool window with a button strip and a three-column
 * list. Mouse moves, clicks, skips and removals are passed on to mereni_, and after each of them
 * ObnovSeznam copies its rows back into the list. Notice of drawing changes travels the other way,
 * through a callback set in the constructor that emits ZmenaKresby. The menu item and button given
 * to Zobraz are kept until closeEvent puts them back.
 */
#include "mapview/okna/Pravitko.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFPravitko* FPravitko = nullptr;

TFPravitko::TFPravitko(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FPravitko"));
  setWindowTitle(QString::fromUtf16(u"Pravítko"));
  QFont pismo(QStringLiteral("Tahoma"));
  pismo.setPixelSize(11);
  setFont(pismo);
  resize(263, 117);

  Panel = new QWidget(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setFixedHeight(23);
  BOdstranitVse = new QPushButton(QString::fromUtf16(u"Odstranit Vše"), Panel);
  BOdstranitVse->setObjectName(QStringLiteral("BOdstranitVse"));
  BOdstranitVse->setGeometry(0, 0, 80, 23);
  connect(BOdstranitVse, &QPushButton::clicked, this, &TFPravitko::BOdstranitVseClick);

  LV = new QTreeWidget(this);
  LV->setObjectName(QStringLiteral("LV"));
  LV->setRootIsDecorated(false);
  LV->setUniformRowHeights(true);
  LV->setHeaderLabels({QString::fromUtf16(u"Vzdálenost"), QString::fromUtf16(u"Šířka"),
                       QString::fromUtf16(u"Délka")});
  LV->setColumnWidth(0, 70);
  LV->setColumnWidth(1, 85);
  LV->setColumnWidth(2, 85);
  LV->header()->setStretchLastSection(false);

  auto* rozlozeni = new QVBoxLayout(this);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  rozlozeni->setSpacing(0);
  rozlozeni->addWidget(Panel);
  rozlozeni->addWidget(LV);

  mereni_.PriZmeneKresby = [this] { emit ZmenaKresby(); };
}

void TFPravitko::Zobraz(quint8 rezim, QAction* menu, QWidget* tlacitko, TMapa* mapa, TTrasa* trasa,
                        TPrubeh* prubeh) {
  menu_ = menu;
  tlacitko_ = tlacitko;
  mereni_.Zobraz(rezim, mapa, trasa, prubeh);
  setWindowTitle(TMereniPravitka::Titulek(rezim));
  // Removing everything is offered only while measuring; in the other modes the layout gives the
  // hidden strip's height to the list.
  Panel->setVisible(rezim == RezimMereni);
  ObnovSeznam();
  show();
}

void TFPravitko::UmistiKMape(const QWidget* mapa) {
  if (!mapa) return;
  const QPoint pravyHorni = mapa->mapToGlobal(QPoint(mapa->width(), 0));
  // The frame's width is used because move places the frame, not the client area: a map ending at
  // 1200 and a frame 271 wide give a left edge of 929.
  move(pravyHorni.x() - frameGeometry().width(), pravyHorni.y());
}

void TFPravitko::ZrusMereniPravitka() {
  mereni_.Zrus();
  ObnovSeznam();
}

void TFPravitko::PohybMysi(qint32 x, qint32 y) {
  mereni_.Pohyb(x, y);
  ObnovSeznam();
}

void TFPravitko::Klik(qint32 x, qint32 y) {
  mereni_.Klik(x, y);
  ObnovSeznam();
}

void TFPravitko::Preskoc() {
  mereni_.Preskoc();
  ObnovSeznam();
}

void TFPravitko::closeEvent(QCloseEvent* udalost) {
  if (menu_) menu_->setChecked(false);
  if (tlacitko_) tlacitko_->setEnabled(true);
  mereni_.OdstranVse();
  ObnovSeznam();
  // Accepting hides the window without destroying it, as the constructor sets no delete-on-close,
  // so Zobraz can show the same object again.
  udalost->accept();
}

void TFPravitko::BOdstranitVseClick() {
  mereni_.OdstranVse();
  ObnovSeznam();
}

void TFPravitko::ObnovSeznam() {
  const auto& radky = mereni_.Radky();
  const int pocet = int(radky.size());
  // Taken before the list changes, since the last step needs it to tell whether rows were added.
  const int predtim = LV->topLevelItemCount();
  if (pocet == 0) LV->clear();
  while (LV->topLevelItemCount() > pocet) delete LV->takeTopLevelItem(pocet);
  // Existing items are rewritten in place, as this runs on every mouse move: with 3 items and 5
  // rows, three are reused and two appended.
  for (int i = 0; i < pocet; ++i) {
    QTreeWidgetItem* polozka = LV->topLevelItem(i);
    if (!polozka) polozka = new QTreeWidgetItem(LV);
    polozka->setText(0, radky[size_t(i)].Vzdalenost);
    polozka->setText(1, radky[size_t(i)].Sirka);
    polozka->setText(2, radky[size_t(i)].Delka);
  }
  // Scrolls only when the list has grown, so a live row that merely changes its values does not
  // pull the view down.
  if (pocet > predtim) LV->scrollToItem(LV->topLevelItem(pocet - 1));
}
