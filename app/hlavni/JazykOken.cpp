#include "app/hlavni/JazykOken.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "komponenty/Komponenty.h"
#include "platform/IniSoubor.h"

namespace {

// The tab widget whose page the widget is, or null.
QTabWidget* ZalozkaStranky(QWidget* stranka) {
  auto* stoh = qobject_cast<QStackedWidget*>(stranka->parentWidget());
  return stoh ? qobject_cast<QTabWidget*>(stoh->parentWidget()) : nullptr;
}

class TPrekladac {
 public:
  TPrekladac(const TIniSoubor& jazyk, const QString& sekce) : jazyk_(jazyk), sekce_(sekce) {}

  // The first rule that fits the component's class applies.
  void Preloz(QObject* k) const {
    const QString jmeno = k->objectName();
    if (jmeno.isEmpty()) return;
    if (auto* seznam = qobject_cast<QTreeWidget*>(k)) {
      for (int i = 0; i < seznam->columnCount(); ++i)
        if (const QString t = Cislovany(jmeno, i); !t.isEmpty())
          seznam->headerItem()->setText(i, t);
    } else if (auto* zalozky = qobject_cast<QTabBar*>(k)) {
      for (int i = 0; i < zalozky->count(); ++i)
        if (const QString t = Cislovany(jmeno, i); !t.isEmpty()) zalozky->setTabText(i, t);
    } else if (!jazyk_.ObsahujeKlic(sekce_, jmeno)) {
      return;
    } else if (const QString t = jazyk_.CtiText(sekce_, jmeno, {}); !t.isEmpty()) {
      NastavText(k, t);
    }
  }

 private:
  QString Cislovany(const QString& jmeno, int i) const {
    return jazyk_.CtiText(sekce_, jmeno + QString::number(i), {});
  }

  static void NastavText(QObject* k, const QString& t) {
    if (auto* tlacitko = qobject_cast<QToolButton*>(k)) {
      tlacitko->setToolTip(t);
    } else if (auto* polozka = qobject_cast<QAction*>(k)) {
      polozka->setText(t);
    } else if (auto* nabidka = qobject_cast<QMenu*>(k)) {
      nabidka->setTitle(t);
    } else if (auto* popisek = qobject_cast<QLabel*>(k)) {
      if (Tag(popisek) != TagBezPrekladu) popisek->setText(t);
    } else if (auto* ramecek = qobject_cast<QGroupBox*>(k)) {
      ramecek->setTitle(t);
    } else if (qobject_cast<QPushButton*>(k) || qobject_cast<QRadioButton*>(k) ||
               qobject_cast<QCheckBox*>(k)) {
      static_cast<QAbstractButton*>(k)->setText(t);
    } else if (auto* stranka = qobject_cast<QWidget*>(k)) {
      if (QTabWidget* zalozky = ZalozkaStranky(stranka))
        zalozky->setTabText(zalozky->indexOf(stranka), t);
    }
  }

  const TIniSoubor& jazyk_;
  const QString sekce_;
};

}  // namespace

void PrelozOkno(const TIniSoubor& jazyk, QWidget* okno, bool hlavni) {
  const QString sekce = okno->objectName();
  if (!hlavni)
    if (const QString titulek = jazyk.CtiText(sekce, sekce, {}); !titulek.isEmpty())
      okno->setWindowTitle(titulek);
  const TPrekladac prekladac(jazyk, sekce);
  for (QObject* k : okno->findChildren<QObject*>()) prekladac.Preloz(k);
}
