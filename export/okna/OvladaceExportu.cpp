/*
 * Builds controls without a parent; the caller has to put them in a layout or give them one, which
 * then owns them.
 */
#include "export/okna/OvladaceExportu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "komponenty/Komponenty.h"
#include "komponenty/Progress.h"

QLabel* Popisek(const char* jmeno, const QString& text) {
  return Pojmenuj(new QLabel(text), QString::fromLatin1(jmeno));
}

QSpinBox* Cislo(const char* jmeno, int od, int do_, int hodnota) {
  auto* cislo = Pojmenuj(new QSpinBox, QString::fromLatin1(jmeno));
  // The range must come before the value: a new spin box spans 0 to 99, so 800 set first would be
  // cut to 99.
  cislo->setRange(od, do_);
  cislo->setValue(hodnota);
  return cislo;
}

void TlacitkaExportu(QPushButton*& exportovat, QPushButton*& zavrit) {
  exportovat = Pojmenuj(new QPushButton(QStringLiteral("&Export...")), QStringLiteral("BExport"));
  exportovat->setDefault(true);
  zavrit = Pojmenuj(new QPushButton(QString::fromUtf16(u"&Zavřít")), QStringLiteral("BStorno"));
  // Otherwise focus on this button would make it the dialog's default and Enter would close
  // instead of export.
  zavrit->setAutoDefault(false);
}

QWidget* PanelPrubehu(TProgress*& prubeh) {
  auto* panel = Pojmenuj(new QWidget, QStringLiteral("PDolni"));
  panel->setFixedHeight(20);
  prubeh = Pojmenuj(new TProgress, QStringLiteral("Progress"));
  auto* rozlozeni = new QHBoxLayout(panel);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  rozlozeni->addWidget(prubeh);
  return panel;
}
