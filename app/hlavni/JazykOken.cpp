/*
 * Carries texts between a window and a language file in both directions. PrelozOkno and ZapisOkno
 * walk the window's child objects, with the window's object name as the section and the child's
 * name as the key. Reading goes through TPrekladac, writing through ZapisKomponentu. The class
 * tests in NastavText and TextKomponenty have to agree, or a text written from one property would
 * be read back into another.
 */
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
  // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
  // grandparent. A widget without a parent gives null as well.
  auto* stoh = qobject_cast<QStackedWidget*>(stranka->parentWidget());
  return stoh ? qobject_cast<QTabWidget*>(stoh->parentWidget()) : nullptr;
}

// Keeps only a reference to the language file, which must outlive the translator.
class TPrekladac {
 public:
  TPrekladac(const TIniSoubor& jazyk, const QString& sekce) : jazyk_(jazyk), sekce_(sekce) {}

  // The first rule that fits the component's class applies.
  void Preloz(QObject* k) const {
    const QString jmeno = k->objectName();
    if (jmeno.isEmpty()) return;
    // Lists and tab bars come before the key test, since their keys carry an index and the bare
    // name need not be in the file.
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
  // Indexes start at 0, so the columns of LVMista are read from "LVMista0", "LVMista1" and so on.
  // A missing key gives an empty text, which the callers take as leaving the caption alone.
  QString Cislovany(const QString& jmeno, int i) const {
    return jazyk_.CtiText(sekce_, jmeno + QString::number(i), {});
  }

  // The order matters: menus, labels and buttons are QWidgets too, so the QWidget branch for tab
  // pages has to stay last. A tool button gets the text as its hint, not as its caption.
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

// A component's caption or hint by the rules the reader sets it by; none for Tag -1 or a class
// without one.
QString TextKomponenty(QObject* k) {
  if (Tag(k) == TagBezPrekladu) return QString();
  if (auto* tlacitko = qobject_cast<const QToolButton*>(k)) return tlacitko->toolTip();
  if (auto* polozka = qobject_cast<const QAction*>(k)) return polozka->text();
  if (auto* nabidka = qobject_cast<const QMenu*>(k)) return nabidka->title();
  if (auto* popisek = qobject_cast<const QLabel*>(k)) return popisek->text();
  if (auto* ramecek = qobject_cast<const QGroupBox*>(k)) return ramecek->title();
  if (qobject_cast<const QPushButton*>(k) || qobject_cast<const QRadioButton*>(k) ||
      qobject_cast<const QCheckBox*>(k))
    return static_cast<const QAbstractButton*>(k)->text();
  if (auto* stranka = qobject_cast<QWidget*>(k))
    if (QTabWidget* zalozky = ZalozkaStranky(stranka))
      return zalozky->tabText(zalozky->indexOf(stranka));
  return QString();
}

void ZapisKomponentu(TIniSoubor& jazyk, const QString& sekce, QObject* k) {
  const QString jmeno = k->objectName();
  // Qt's own parts, such as a tab widget's bar, share their names across windows.
  if (jmeno.isEmpty() || jmeno.startsWith(QLatin1String("qt_"))) return;
  // A one-character caption such as "T" is not written. Tab bars, and lists that are not tab pages
  // themselves, get an empty text here and so reach the branches below.
  if (const QString text = TextKomponenty(k); text.size() >= 2) {
    if (!jazyk.ObsahujeKlic(sekce, jmeno)) jazyk.ZapisText(sekce, jmeno, text);
  } else if (auto* seznam = qobject_cast<const QTreeWidget*>(k)) {
    for (int i = 0; i < seznam->columnCount(); ++i)
      jazyk.ZapisText(sekce, jmeno + QString::number(i), seznam->headerItem()->text(i));
  } else if (auto* zalozky = qobject_cast<const QTabBar*>(k)) {
    for (int i = 0; i < zalozky->count(); ++i)
      jazyk.ZapisText(sekce, jmeno + QString::number(i), zalozky->tabText(i));
  }
}

}  // namespace

void ZapisOkno(TIniSoubor& jazyk, const QWidget* okno, bool hlavni) {
  const QString sekce = okno->objectName();
  // The caption's key equals the section name, the same place PrelozOkno reads it from.
  if (!hlavni) jazyk.ZapisText(sekce, sekce, okno->windowTitle());
  // The search is recursive, so controls inside panels and tab pages are reached too. The window
  // itself is not among the results, which is why its caption is handled apart.
  for (QObject* k : okno->findChildren<QObject*>()) ZapisKomponentu(jazyk, sekce, k);
}

void PrelozOkno(const TIniSoubor& jazyk, QWidget* okno, bool hlavni) {
  const QString sekce = okno->objectName();
  if (!hlavni)
    if (const QString titulek = jazyk.CtiText(sekce, sekce, {}); !titulek.isEmpty())
      okno->setWindowTitle(titulek);
  const TPrekladac prekladac(jazyk, sekce);
  for (QObject* k : okno->findChildren<QObject*>()) prekladac.Preloz(k);
}
