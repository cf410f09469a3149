/*
 * Holds borrowed pointers to the main window's objects and works the main map through them.
 * Subclasses supply Otevri, LzeOdstranit and Odstran, which the event filter calls for the list
 * keys. Esc leads through close() to closeEvent, so that and the title bar button both give the
 * menu item and tool button back.
 */
#include "export/okna/OknoNadMapou.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>

#include "mapview/Mapa.h"
#include "model/Prubeh.h"

TOknoNadMapou::TOknoNadMapou(const QString& jmeno, const QString& titulek, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(jmeno);
  setWindowTitle(titulek);
  QFont pismo(QStringLiteral("Tahoma"));
  pismo.setPixelSize(11);
  setFont(pismo);
}

void TOknoNadMapou::NastavOblast(TOblast* oblast, TMapa* mapa, TStat* stat) {
  oblast_ = oblast;
  mapa_ = mapa;
  stat_ = stat;
}

void TOknoNadMapou::Prevezmi(TOblast* oblast, TMapa* mapa, TStat* stat, TTrasa* trasa,
                             QAction* menu, QWidget* tlacitko, TPrubeh* prubeh) {
  NastavOblast(oblast, mapa, stat);
  trasa_ = trasa;
  menu_ = menu;
  tlacitko_ = tlacitko;
  prubeh_ = prubeh;
}

void TOknoNadMapou::Prekresli(TUzel* vybrany) {
  if (!mapa_) return;
  mapa_->Vykresli(trasa_, vybrany, true, 100);
  if (prubeh_) prubeh_->Nastav(0);
  emit MapaPrekreslena();
}

void TOknoNadMapou::SledujKlavesy(QWidget* ovladac) { ovladac->installEventFilter(this); }

void TOknoNadMapou::closeEvent(QCloseEvent* udalost) {
  if (menu_) menu_->setChecked(false);
  if (tlacitko_) tlacitko_->setEnabled(true);
  udalost->accept();
}

bool TOknoNadMapou::eventFilter(QObject* objekt, QEvent* udalost) {
  if (udalost->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(udalost)->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  // The list keys act on release, as the form library's key-up handlers do.
  if (udalost->type() == QEvent::KeyRelease && qobject_cast<QAbstractItemView*>(objekt)) {
    const auto* klavesa = static_cast<QKeyEvent*>(udalost);
    // A held key can send repeated releases; skipping them makes one press of Insert open one file
    // dialog at most.
    if (klavesa->isAutoRepeat()) return false;
    if (klavesa->key() == Qt::Key_Insert) {
      Otevri();
      return true;
    }
    // When nothing can be removed, Delete is not swallowed: it falls through to the base filter
    // and the list still receives it.
    if (klavesa->key() == Qt::Key_Delete && LzeOdstranit()) {
      Odstran();
      return true;
    }
  }
  return QWidget::eventFilter(objekt, udalost);
}
